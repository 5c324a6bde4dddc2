#pragma once
#include "platform/save/ISaveStore.h"

#include <memory>

namespace Engine {

/// The save store the game reads and writes through. Until SetCurrent is called it is a
/// MemorySaveStore, so nothing persists. Main thread only.
class SaveStore {
public:
    /// The active store; the reference stays valid until the next SetCurrent.
    static ISaveStore& Current();
    /// Makes `store` the active one and destroys the previous store without committing it
    /// (commit first if its changes matter). A null `store` puts a fresh MemorySaveStore back.
    static void SetCurrent(std::unique_ptr<ISaveStore> store);
};

} // namespace Engine
