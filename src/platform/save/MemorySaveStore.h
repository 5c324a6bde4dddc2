#pragma once
#include "platform/save/CachedSaveStore.h"

namespace Engine {

/// A save store that lives only as long as the object: for tests, and the fallback when no
/// save file can be used. Commit only clears the dirty flag.
class MemorySaveStore final : public CachedSaveStore {
protected:
    bool WriteChanges(std::span<const Change>) override { return true; }
};

} // namespace Engine
