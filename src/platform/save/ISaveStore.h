#pragma once
#include "platform/save/DateTime.h"
#include "platform/save/SaveValue.h"

#include <optional>
#include <string_view>

namespace Engine {

/// Typed values under text keys that outlive the game session. Keys are stored verbatim (any
/// bytes). Writes land in the store at once and reach disk only on Commit. A key holds one type
/// at a time: saving an int under a bool's key replaces it, and loading a key as another type
/// than it holds gives the default and logs a warning. Used from the main thread only.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    /// The int under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual int LoadInt(std::string_view key, int defaultValue) = 0;
    /// The bool under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual bool LoadBool(std::string_view key, bool defaultValue) = 0;
    /// The date under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual DateTime LoadDateTime(std::string_view key, DateTime defaultValue) = 0;
    /// The date under `key`, or nullopt when the key is missing or holds another type.
    virtual std::optional<DateTime> TryLoadDateTime(std::string_view key) = 0;
    /// The value under `key` whatever its type, with no warning (for callers that judge the value
    /// themselves); nullopt when the key is missing.
    virtual std::optional<SaveValue> TryLoadValue(std::string_view key) = 0;

    /// Sets `key` to an int, replacing whatever it held; on disk after the next Commit.
    virtual void SaveInt(std::string_view key, int value) = 0;
    /// Sets `key` to a bool, replacing whatever it held; on disk after the next Commit.
    virtual void SaveBool(std::string_view key, bool value) = 0;
    /// Sets `key` to a date (kept to the microsecond), replacing whatever it held.
    virtual void SaveDateTime(std::string_view key, DateTime value) = 0;

    /// True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) = 0;
    /// Removes the key (a missing key is fine); the removal reaches disk on Commit.
    virtual void DeleteKey(std::string_view key) = 0;

    /// Writes every change since the last successful Commit in one transaction. Returns true at
    /// once when nothing changed; on failure logs an error, keeps the changes for the next try
    /// and returns false. Called by the engine at the end of each frame and when quitting.
    virtual bool Commit() = 0;
    /// True when there are changes that Commit has not yet written.
    virtual bool Dirty() const = 0;
};

} // namespace Engine
