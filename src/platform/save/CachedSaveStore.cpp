/*
 * Serves loads and saves from an ordered map in memory and records changed keys in _pending. Typed
 * loads go through Find and typed saves through Store, while Commit turns the pending entries into
 * one list for WriteChanges. A derived store fills the cache through SetCommitted.
 */
#include "platform/save/CachedSaveStore.h"

#include "platform/base/Log.h"

namespace Engine {

// A value of another type is logged and treated as missing. The pointer leads into the cache, so
// callers read it at once.
const SaveValue* CachedSaveStore::Find(std::string_view key, SaveValueType wanted) {
    const auto it = _entries.find(key);
    if (it == _entries.end() || !it->second.Present) return nullptr;
    if (it->second.Value.Type != wanted) {
        Log::Warning("save: key '" + std::string(key) + "' holds a " + ToString(it->second.Value.Type) + ", not a " +
                     ToString(wanted) + "; using the default");
        return nullptr;
    }
    return &it->second.Value;
}

void CachedSaveStore::Store(std::string_view key, SaveValue value) {
    // One search finds either the existing entry or the place to insert, which then serves as the
    // hint.
    auto it = _entries.lower_bound(key);
    if (it == _entries.end() || it->first != key) {
        it = _entries.emplace_hint(it, std::string(key), Entry{});
    } else if (it->second.Present && it->second.Value == value) {
        // Games tend to save the same value every frame; skipping those keeps Commit a no-op.
        return;
    }
    it->second.Value = value;
    it->second.Present = true;
    // A key is queued once however often it changes, so Commit writes only its latest value.
    if (!it->second.Pending) {
        it->second.Pending = true;
        _pending.push_back(it);
    }
}

int CachedSaveStore::LoadInt(std::string_view key, int defaultValue) {
    const SaveValue* value = Find(key, SaveValueType::Int);
    return value != nullptr ? static_cast<int>(value->Value) : defaultValue;
}

bool CachedSaveStore::LoadBool(std::string_view key, bool defaultValue) {
    const SaveValue* value = Find(key, SaveValueType::Bool);
    return value != nullptr ? value->Value != 0 : defaultValue;
}

DateTime CachedSaveStore::LoadDateTime(std::string_view key, DateTime defaultValue) {
    return TryLoadDateTime(key).value_or(defaultValue);
}

// Also empty when the stored number lies outside the range DateTime accepts, in which case
// LoadDateTime falls back to its default.
std::optional<DateTime> CachedSaveStore::TryLoadDateTime(std::string_view key) {
    const SaveValue* value = Find(key, SaveValueType::DateTime);
    if (value == nullptr) return std::nullopt;
    return DateTime::FromMicroseconds(value->Value);
}

std::optional<SaveValue> CachedSaveStore::TryLoadValue(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end() || !it->second.Present) return std::nullopt;
    return it->second.Value;
}

void CachedSaveStore::SaveInt(std::string_view key, int value) {
    Store(key, {SaveValueType::Int, value});
}

void CachedSaveStore::SaveBool(std::string_view key, bool value) {
    Store(key, {SaveValueType::Bool, value ? 1 : 0});
}

void CachedSaveStore::SaveDateTime(std::string_view key, DateTime value) {
    Store(key, {SaveValueType::DateTime, value.Microseconds()});
}

bool CachedSaveStore::HasKey(std::string_view key) {
    const auto it = _entries.find(key);
    return it != _entries.end() && it->second.Present;
}

void CachedSaveStore::DeleteKey(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end() || !it->second.Present) return;
    // The entry must outlive the deletion, since Commit takes the key from it.
    it->second.Present = false;
    if (!it->second.Pending) {
        it->second.Pending = true;
        _pending.push_back(it);
    }
}

bool CachedSaveStore::Commit() {
    if (_pending.empty()) return true;
    _changes.clear();
    for (const auto it : _pending) {
        _changes.push_back({it->first, it->second.Present ? &it->second.Value : nullptr});
    }
    // On failure the queue and the Pending flags stay as they are, so the next Commit tries the
    // same keys again.
    if (!WriteChanges(_changes)) return false;
    for (const auto it : _pending) {
        if (it->second.Present) {
            it->second.Pending = false;
        } else {
            // Erasing one map entry leaves the other queued iterators valid; the erased one is
            // dropped by the clear below.
            _entries.erase(it);
        }
    }
    _pending.clear();
    _changes.clear();
    return true;
}

// Clearing the entries invalidates the iterators in _pending, so both go together and unsaved
// changes are dropped. The source map has the same key order, so each entry is appended at the
// end.
void CachedSaveStore::SetCommitted(const ValueMap& values) {
    _entries.clear();
    _pending.clear();
    for (const auto& [key, value] : values)
        _entries.emplace_hint(_entries.end(), key, Entry{value, true, false});
}

} // namespace Engine
