#pragma once
#include "core/InstanceBehaviour.h"

namespace Tarvik {

/// Marks an island's root object; no data of its own.
class Island : public InstanceBehaviour {
    ENGINE_COMPONENT(Island, "Tarvik.Island")
};

} // namespace Tarvik
