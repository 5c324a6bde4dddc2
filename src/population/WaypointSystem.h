#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "population/WaypointType.h"

#include <vector>

class Waypoint;

/// One path network of an island: its kind and its waypoints. The display settings are editor data that the game
/// loads and saves but never reads. Main thread only.
class WaypointSystem : public Engine::Component {
    ENGINE_COMPONENT(WaypointSystem, "WaypointSystem")
public:
    /// The kind of this network; it must equal the network's index in PathIE.
    Tarvik::WaypointType WaypointType = Tarvik::WaypointType::Walking;
    bool ShowWire = true;
    /// Editor display colours, hidden from the inspector.
    std::vector<Engine::Color> Colors{Engine::Color(0, 1, 1, 0.25f), Engine::Color(1, 0, 1, 0.25f)};
    bool editMode = true;
    float handleSize = 0.5f;
    bool BigHandleSize = false;
    /// Every waypoint of the network, each a direct child of this object.
    std::vector<Engine::Ref<Waypoint>> waypoints;

    void Reflect(Engine::FieldVisitor& visitor) override;
};
