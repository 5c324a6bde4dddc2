/*
 * Holds the one active store in a function-local static, shared by reading and replacing.
 */
#include "platform/save/SaveStore.h"

#include "platform/save/MemorySaveStore.h"

namespace Engine {
namespace {
std::unique_ptr<ISaveStore>& Slot() {
    // Built on the first call, so even static initialisers elsewhere can use it.
    static std::unique_ptr<ISaveStore> store = std::make_unique<MemorySaveStore>();
    return store;
}
} // namespace

ISaveStore& SaveStore::Current() {
    return *Slot();
}

void SaveStore::SetCurrent(std::unique_ptr<ISaveStore> store) {
    Slot() = store ? std::move(store) : std::make_unique<MemorySaveStore>();
}

} // namespace Engine
