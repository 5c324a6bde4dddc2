#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The gift chest that shows from time to time on the ocean.
class OceanGiftManager : public MonoSingleton<OceanGiftManager> {
    ENGINE_COMPONENT(OceanGiftManager, "Tarvik.OceanGiftManager")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
