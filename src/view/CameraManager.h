#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Frames the camera on each island.
class CameraManager : public MonoSingleton<CameraManager> {
    ENGINE_COMPONENT(CameraManager, "Tarvik.CameraManager")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
};

} // namespace Tarvik
