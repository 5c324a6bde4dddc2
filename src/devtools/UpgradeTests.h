#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class ControlPoint;
}

// Test components of the makers for purchases, upgrade branches and spline connections; they act where a
// development scene holds them.

namespace Tarvik {

class Building;

/// Buys one upgrade when the total strictly exceeds the cost, in exact decimal arithmetic.
class BigNumberTest : public InstanceBehaviour {
    ENGINE_COMPONENT(BigNumberTest, "Tarvik.BigNumberTest")
public:
    /// Decimal text ("90", "12.5"); text that is not a number buys nothing.
    std::string total = "0";
    std::int32_t currentUpgrade = 0;
    /// Decimal text.
    std::string upgradeCost = "0";

    /// total > upgradeCost: currentUpgrade + 1 and total - upgradeCost.
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void Operations(Engine::OperationTable& table) override;
};

/// Gives every empty upgrade branch of its buildings the entry Customer.
class BuildingNameEnumTest : public InstanceBehaviour {
    ENGINE_COMPONENT(BuildingNameEnumTest, "Tarvik.BuildingNameEnumTest")
public:
    std::vector<Engine::Ref<Building>> Buildings;
    /// Not read.
    Engine::Ref<Building> Vexo;

    /// Idempotent; unset buildings, roots and branches are skipped.
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void Operations(Engine::OperationTable& table) override;
};

/// Joins two spline control points with position and rotation sync.
class ConnectionTest : public InstanceBehaviour {
    ENGINE_COMPONENT(ConnectionTest, "Tarvik.ConnectionTest")
public:
    Engine::Ref<Engine::ControlPoint> one;
    Engine::Ref<Engine::ControlPoint> two;

    /// A new connection of one and two; nothing when either is unset.
    void Do();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
    void Operations(Engine::OperationTable& table) override;
};

} // namespace Tarvik
