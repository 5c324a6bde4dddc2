#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "population/WaypointNetworkIndex.h"
#include "population/WaypointType.h"

#include <memory>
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

    /// The route-search copy of the network, built on first use and again when the list's size changed.
    /// Valid until the next call that rebuilds it.
    const Tarvik::WaypointNetworkIndex& Index() const;
    /// Drops the route-search copy; call after changing waypoints, connections or positions.
    void NetworkChanged() const { _index.reset(); }

private:
    mutable std::shared_ptr<const Tarvik::WaypointNetworkIndex> _index;
};
