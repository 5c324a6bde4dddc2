#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The offer of the next island.
class NextMapManager : public MonoSingleton<NextMapManager> {
    ENGINE_COMPONENT(NextMapManager, "Tarvik.NextMapManager")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
