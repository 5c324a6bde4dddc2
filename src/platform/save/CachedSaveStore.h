#pragma once
#include "platform/save/ISaveStore.h"
#include "platform/save/SaveValue.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The shared body of the stores that keep every value in memory and remember which keys
/// changed: loads and saves touch only the cache, and Commit hands the changed keys to
/// WriteChanges. Saving the value a key already holds is not a change.
class CachedSaveStore : public ISaveStore {
public:
    /// One key to write on commit; `Value` is null when the key was deleted. Both point into
    /// the cache and stay valid only during WriteChanges.
    struct Change {
        std::string_view Key;
        const SaveValue* Value;
    };
    using ValueMap = std::map<std::string, SaveValue, std::less<>>;

    int LoadInt(std::string_view key, int defaultValue) override;
    bool LoadBool(std::string_view key, bool defaultValue) override;
    DateTime LoadDateTime(std::string_view key, DateTime defaultValue) override;
    std::optional<DateTime> TryLoadDateTime(std::string_view key) override;
    std::optional<SaveValue> TryLoadValue(std::string_view key) override;
    void SaveInt(std::string_view key, int value) override;
    void SaveBool(std::string_view key, bool value) override;
    void SaveDateTime(std::string_view key, DateTime value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    bool Commit() final;
    bool Dirty() const final { return !_pending.empty(); }

protected:
    /// Writes `changes` (in the order the keys first changed) as one unit. Returns false, after
    /// logging why, when nothing was written.
    virtual bool WriteChanges(std::span<const Change> changes) = 0;
    /// Replaces the cache with values already on disk; marks nothing as changed.
    void SetCommitted(const ValueMap& values);

private:
    // A deleted key stays in the map, not Present, until its deletion is committed.
    struct Entry {
        SaveValue Value;
        bool Present = false;
        bool Pending = false;
    };
    using EntryMap = std::map<std::string, Entry, std::less<>>;

    const SaveValue* Find(std::string_view key, SaveValueType wanted);
    void Store(std::string_view key, SaveValue value);

    EntryMap _entries;
    // Map iterators stay valid while other keys come and go, so these need no lookups.
    std::vector<EntryMap::iterator> _pending;
    std::vector<Change> _changes;
};

} // namespace Engine
