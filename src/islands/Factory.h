#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// A marker component that templates may carry; no data of its own.
class Factory : public InstanceBehaviour {
    ENGINE_COMPONENT(Factory, "Tarvik.Factory")
};

} // namespace Tarvik
