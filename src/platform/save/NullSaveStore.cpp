/*
 * Sends each refused write or delete through one helper that logs an error and returns normally,
 * so callers get no failure signal.
 */
#include "platform/save/NullSaveStore.h"

#include "platform/base/Log.h"

#include <string>

namespace Engine {
namespace {
void Refuse(std::string_view action, std::string_view key) {
    // string_view has no operator+ with std::string here, hence the explicit copies.
    Log::Error("save: refused to " + std::string(action) + " key '" + std::string(key) +
               "': this program runs without a save store");
}
} // namespace

void NullSaveStore::SaveInt(std::string_view key, int) {
    Refuse("save", key);
}
void NullSaveStore::SaveBool(std::string_view key, bool) {
    Refuse("save", key);
}
void NullSaveStore::SaveDateTime(std::string_view key, DateTime) {
    Refuse("save", key);
}
void NullSaveStore::DeleteKey(std::string_view key) {
    Refuse("delete", key);
}

} // namespace Engine
