#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

// Test components of the makers that act in the scene view (and on request); they act where a development
// scene holds them.

namespace Tarvik {

/// Places two transforms 100 units from the world origin on opposite sides and joins them by a debug line.
class AirlineTest : public InstanceBehaviour {
    ENGINE_COMPONENT(AirlineTest, "Tarvik.AirlineTest")
public:
    Engine::Ref<Engine::Transform> t0;
    Engine::Ref<Engine::Transform> t1;

    /// t0 at 100 x a random horizontal unit vector, t1 at minus that (both at the origin for a vector no longer
    /// than 0.00001).
    void Initialize();
    /// Initialize.
    void Do();
    /// A debug line from t0 to t1.
    void OnDrawGizmos() override;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
    void Operations(Engine::OperationTable& table) override;
};

/// Keeps subMain's roll at 0 in the scene view.
class BendraRotTest : public InstanceBehaviour {
    ENGINE_COMPONENT(BendraRotTest, "Tarvik.BendraRotTest")
public:
    Engine::Ref<Engine::Transform> subMain;
    /// subMain's world Euler angles become (x, y, 0).
    void OnDrawGizmos() override;
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

/// Places its object distance units from source against the main camera's view direction.
class DirectionPositionTest : public InstanceBehaviour {
    ENGINE_COMPONENT(DirectionPositionTest, "Tarvik.DirectionPositionTest")
public:
    Engine::Ref<Engine::Transform> source;
    float distance = 0;

    /// The main camera's transform, or nullptr without one.
    Engine::Transform* target() const;
    /// Position = source - camera forward x distance; nothing without a source or camera.
    void SetPos();
    void OnValidate() override { SetPos(); }

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

/// Casts a ray from the main camera along its forward direction in the scene view and logs what it hits.
class RaycastTest : public InstanceBehaviour {
    ENGINE_COMPONENT(RaycastTest, "Tarvik.RaycastTest")
public:
    /// Layers cast against, as a bit set (-1: all).
    std::int32_t layerMask = -1;

    /// Up to 500 units; a hit logs its object's name as an info line; nothing without a camera.
    void OnDrawGizmos() override;
    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    Engine::RaycastHit hit;
    Engine::Ray ray;
};

} // namespace Tarvik
