#pragma once
#include "platform/save/ISaveStore.h"

namespace Engine {

/// A save store for tools that must never write player data: every read gives the default,
/// every write or delete is refused with an error line naming the key, and Commit has nothing
/// to do.
class NullSaveStore final : public ISaveStore {
public:
    int LoadInt(std::string_view, int defaultValue) override { return defaultValue; }
    bool LoadBool(std::string_view, bool defaultValue) override { return defaultValue; }
    DateTime LoadDateTime(std::string_view, DateTime defaultValue) override { return defaultValue; }
    std::optional<DateTime> TryLoadDateTime(std::string_view) override { return std::nullopt; }
    std::optional<SaveValue> TryLoadValue(std::string_view) override { return std::nullopt; }
    void SaveInt(std::string_view key, int value) override;
    void SaveBool(std::string_view key, bool value) override;
    void SaveDateTime(std::string_view key, DateTime value) override;
    bool HasKey(std::string_view) override { return false; }
    void DeleteKey(std::string_view key) override;
    bool Commit() override { return true; }
    bool Dirty() const override { return false; }
};

} // namespace Engine
