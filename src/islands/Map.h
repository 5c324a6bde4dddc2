#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <vector>

namespace Tarvik {

class Building;
class MapSO;
class PathIE;
class VisualUpgradeRootIE;

/// The root of an island template: its building sites in purchase order, its camera bounds, its island-wide
/// upgrade branches and its path networks. Main thread only.
class Map : public InstanceBehaviour {
    ENGINE_COMPONENT(Map, "Tarvik.Map")
public:
    /// World x is the lower, world z the upper bound of the camera square; z is the island's half size.
    Engine::Ref<Engine::Transform> CameraClamp;
    /// Island-wide upgrade branches, one per building Index.
    Engine::Ref<Tarvik::VisualUpgradeRootIE> VisualUpgradeRootIE;
    /// The path networks, one per waypoint type.
    Engine::Ref<Tarvik::PathIE> PathIE;
    /// The building sites in purchase order; the standing ones are always the first.
    std::vector<Engine::Ref<Building>> Buildings;

    /// Ring radius for aircraft: 3 x the half size once the island is built (150 before).
    float Radius() const { return _radius; }
    /// The island's half size once built (50 before).
    float CameraClampSize() const { return _cameraClampSize; }

    /// Number of sites whose constructed flag is set, minus 1.
    int UpgradeIndex() const;
    /// Every site's constructed flag is set.
    bool AllBuildingsConstructed() const;
    /// The data asset of the current island index, or nullptr when the catalogue has none there.
    MapSO* GetMapSo() const;
    /// Only the first building stands and no level of it has been bought.
    bool NewlyCreated() const;

    /// Builds the island once it is the current one: derived sizes, every site hidden, the first marked
    /// constructed, and every constructed site created in list order. Constructed flags that do not form a
    /// prefix of the list are repaired first (with one warning): k flags stand as the first k sites. Runs once
    /// per island; a second call does nothing.
    void CreateOnStart();

    void Reflect(Engine::FieldVisitor& visitor) override;
    /// Refuses a template whose root breaks the island rules (bounds, references, sites, networks, ids).
    std::optional<Engine::DataFault> CheckLoadedData() const override;

private:
    void RepairConstructedPrefix();

    float _radius = 150.0f;
    float _cameraClampSize = 50.0f;
    bool _built = false;
};

} // namespace Tarvik
