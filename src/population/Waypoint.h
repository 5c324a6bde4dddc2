#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <vector>

class WaypointSystem;

/// One node of a path network; a direct child of its network's object. Main thread only.
class Waypoint : public Engine::Component {
    ENGINE_COMPONENT(Waypoint, "Waypoint")
public:
    /// Directed edges from this waypoint; empty entries are passed over by every walk.
    std::vector<Engine::Ref<Waypoint>> connections;

    /// World position of the waypoint's transform.
    Engine::Vector3 Position() const;

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    /// The network of the direct parent object, or nullptr.
    WaypointSystem* _spline() const;
};
