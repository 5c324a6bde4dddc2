#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// The upgrade-available arrow on a building's canvas. Main thread only.
class UpImg : public InstanceBehaviour {
    ENGINE_COMPONENT(UpImg, "Tarvik.UpImg")
public:
    /// Turns the arrow to the main camera's rotation once and hides it.
    void Initialize();
};

} // namespace Tarvik
