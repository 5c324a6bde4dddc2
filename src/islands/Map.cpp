#include "islands/Map.h"

#include "core/CollectionTools.h"
#include "islands/Building.h"
#include "islands/DepotManager.h"
#include "islands/IslandTemplateCheck.h"
#include "islands/LevelIndexManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "population/PathIE.h"
#include "population/PopulationTemplateCheck.h"
#include "population/VisualUpgradeRootIE.h"

#include <algorithm>

namespace Tarvik {

void Map::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("CameraClamp", CameraClamp);
    visitor.Field("VisualUpgradeRootIE", VisualUpgradeRootIE);
    visitor.Field("PathIE", PathIE);
    visitor.Field("Buildings", Buildings);
}

std::optional<Engine::DataFault> Map::CheckLoadedData() const {
    // The population copes with these (the entry or piece is skipped), so they are reported, not refused.
    for (const std::string& warning : PopulationTemplateCheck::Warnings(*this))
        Engine::Log::Warning("Maps/" + gameObject()->Name() + ".json: " + warning);
    return IslandTemplateCheck::FirstFault(*this, IslandTemplateCheck::MapFaults(*this, ""));
}

int Map::UpgradeIndex() const {
    return static_cast<int>(
               std::count_if(Buildings.begin(), Buildings.end(), [](const auto& b) { return b && b->Constructed(); })) -
           1;
}

bool Map::AllBuildingsConstructed() const {
    return std::all_of(Buildings.begin(), Buildings.end(), [](const auto& b) { return b && b->Constructed(); });
}

MapSO* Map::GetMapSo() const {
    return DepotManager()->MapSoAt(LevelIndexManager()->CurrentIndex());
}

bool Map::NewlyCreated() const {
    return UpgradeIndex() == 0 && !Buildings.empty() && Buildings[0] && Buildings[0]->MassUpgrade() == 0;
}

void Map::CreateOnStart() {
    // A second build would hide the standing sites again, and Create leaves standing sites alone.
    if (_built) return;
    _built = true;
    if (CameraClamp) {
        const float halfSize = CameraClamp->Position().z;
        _radius = halfSize * 3.0f;
        _cameraClampSize = halfSize;
    }
    RepairConstructedPrefix();
    CollectionTools::SetActiveAll(Buildings, false);
    if (!Buildings.empty() && Buildings[0]) Buildings[0]->SetConstructed(true);
    for (const auto& building : Buildings)
        if (building && building->Constructed()) building->Create();
}

void Map::RepairConstructedPrefix() {
    // Standing sites must be the first ones of the list: the worksite sells the site after the newest standing
    // one, so a gap (an edited save, a reordered template) would sell a standing site a second time. k flagged
    // sites become the first k; levels are left as saved.
    int flagged = 0;
    for (const auto& building : Buildings)
        if (building && building->Constructed()) ++flagged;
    std::string moved;
    for (int i = 0; i < static_cast<int>(Buildings.size()); ++i) {
        Building* building = Buildings[static_cast<size_t>(i)].Get();
        if (!building) continue;
        const bool shouldStand = i < flagged;
        if (building->Constructed() == shouldStand) continue;
        moved += (moved.empty() ? "" : ", ") + std::to_string(i);
        building->SetConstructed(shouldStand);
    }
    if (!moved.empty())
        Engine::Log::Warning(Name() + ": the standing sites were not the first " + std::to_string(flagged) +
                             " of the list; sites " + moved + " were changed so that the first " +
                             std::to_string(flagged) + " stand");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Map)
