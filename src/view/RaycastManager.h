#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Dispatches taps to the object under the pointer.
class RaycastManager : public MonoSingleton<RaycastManager> {
    ENGINE_COMPONENT(RaycastManager, "Tarvik.RaycastManager")
};

} // namespace Tarvik
