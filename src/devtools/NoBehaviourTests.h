#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

// Test components of the makers that have no behaviour; development scenes may carry them.

namespace Tarvik {

class Building;

/// No behaviour.
class IconTest : public InstanceBehaviour {
    ENGINE_COMPONENT(IconTest, "Tarvik.IconTest")
};

/// A list of buildings; no behaviour.
class BuildingHandler : public InstanceBehaviour {
    ENGINE_COMPONENT(BuildingHandler, "Tarvik.BuildingHandler")
public:
    std::vector<Engine::Ref<Building>> Buildings;
    void Reflect(Engine::FieldVisitor& visitor) override;
};

/// No behaviour.
class SequencePlayerTest : public InstanceBehaviour {
    ENGINE_COMPONENT(SequencePlayerTest, "Tarvik.SequencePlayerTest")
};

} // namespace Tarvik
