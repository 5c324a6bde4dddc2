#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "population/WaypointType.h"

#include <optional>
#include <vector>

class WaypointSystem;

namespace Tarvik {

/// The island root's five path networks, held at the index of their WaypointType. Main thread only.
class PathIE : public InstanceBehaviour {
    ENGINE_COMPONENT(PathIE, "Tarvik.PathIE")
public:
    /// The network of type i at index i.
    std::vector<Engine::Ref<WaypointSystem>> WaypointSystems;

    /// The network of the given type, or nullptr when its slot is missing or empty.
    WaypointSystem* operator[](WaypointType waypointType) const;

    /// The networks in index order.
    auto begin() const { return WaypointSystems.begin(); }
    auto end() const { return WaypointSystems.end(); }

    /// Makes every connection of every network two-way and drops repeated connections, network by network in
    /// index order; logs one info line per link it completes.
    void AddMissingConnections();

    void Reflect(Engine::FieldVisitor& visitor) override;
    /// Refuses networks the route search cannot trust (see PathNetworkCheck) and logs what it only warns of.
    std::optional<Engine::DataFault> CheckLoadedData() const override;

private:
    void Add(WaypointSystem& waypointSystem);
};

} // namespace Tarvik
