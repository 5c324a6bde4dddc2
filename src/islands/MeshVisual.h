#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// A marker component that templates may carry; no data of its own.
class MeshVisual : public InstanceBehaviour {
    ENGINE_COMPONENT(MeshVisual, "Tarvik.MeshVisual")
};

} // namespace Tarvik
