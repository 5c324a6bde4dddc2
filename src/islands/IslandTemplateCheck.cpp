#include "islands/IslandTemplateCheck.h"

#include "core/IdBase.h"
#include "islands/Building.h"
#include "islands/BuildingTrigger.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/EtcPoints.h"
#include "islands/Map.h"
#include "platform/physics/BoxCollider.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace Tarvik::IslandTemplateCheck {
namespace {

// Every building needs one branch per upgrade index 0 to 4.
constexpr size_t BuildingBranchCount = 5;

class Faults {
public:
    Faults(std::string_view file, std::vector<Engine::LoadError>& out) : _file(file), _out(out) {}

    void Add(const Engine::GameObject& object, const Engine::Component& component, std::string field,
             std::string message) {
        _out.push_back({_file, PathOf(object), component.GetType().Name, std::move(field), std::move(message)});
    }
    void AddObject(const Engine::GameObject& object, std::string message) {
        _out.push_back({_file, PathOf(object), "", "", std::move(message)});
    }

private:
    std::string _file;
    std::vector<Engine::LoadError>& _out;
};

bool IsInside(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::Transform* at = object.transform(); at; at = at->Parent())
        if (at == root.transform()) return true;
    return false;
}

// A site's flags load only when it is enabled at instantiation, so it and its parents must be active.
bool ActiveUpTo(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::Transform* at = object.transform(); at; at = at->Parent()) {
        if (!at->gameObject()->ActiveSelf()) return false;
        if (at == root.transform()) break;
    }
    return true;
}

bool BranchesComplete(const VisualUpgradeRootIE& root, size_t count) {
    const auto& branches = root.Branches();
    return branches.size() >= count &&
           std::all_of(branches.begin(), branches.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const auto& branch) { return static_cast<bool>(branch); });
}

void CheckTracks(const Building& building, Faults& faults) {
    const auto& object = *building.gameObject();
    std::set<UiUpgradeType> seen;
    for (const auto& entry : building.BuildingUpgrades) {
        if (!entry.Value) {
            faults.Add(object, building, "BuildingUpgrades", "a track is not set");
            continue;
        }
        if (entry.Value->gameObject() != &object)
            faults.Add(object, building, "BuildingUpgrades", "a track lies on another object");
        if (!seen.insert(entry.Key).second)
            faults.Add(object, building, "BuildingUpgrades", "two tracks of one upgrade type");
    }
    for (UiUpgradeType type : {UiUpgradeType::Productivity, UiUpgradeType::Training})
        if (!seen.contains(type)) faults.Add(object, building, "BuildingUpgrades", "no track of every upgrade type");
}

void CheckFittings(const Building& building, Faults& faults) {
    const auto& object = *building.gameObject();
    if (!building.EtcPoints)
        faults.Add(object, building, "EtcPoints", "is not set");
    else if (!building.EtcPoints->CanvasPoint)
        faults.Add(*building.EtcPoints->gameObject(), *building.EtcPoints, "CanvasPoint", "is not set");
    if (!building.BuildingTrigger) {
        faults.Add(object, building, "BuildingTrigger", "is not set");
    } else {
        const auto& trigger = *building.BuildingTrigger->gameObject();
        if (trigger.transform()->Parent() != object.transform())
            faults.Add(object, building, "BuildingTrigger", "is not on a direct child of the site");
        if (!trigger.GetComponent<Engine::BoxCollider>())
            faults.Add(trigger, *building.BuildingTrigger, "", "has no box collider beside it");
    }
    if (!building.VisualUpgradePointIE) faults.Add(object, building, "VisualUpgradePointIE", "is not set");
    if (!building.VisualUpgradeRootIE)
        faults.Add(object, building, "VisualUpgradeRootIE", "is not set");
    else if (!BranchesComplete(*building.VisualUpgradeRootIE, BuildingBranchCount))
        faults.Add(object, building, "VisualUpgradeRootIE", "holds fewer than five branches");
}

void CheckIds(const Engine::GameObject& root, Faults& faults) {
    std::unordered_set<std::string> seen;
    for (IdBase* identified : root.GetComponentsInChildren<IdBase>(true)) {
        const auto& object = *identified->gameObject();
        if (!IsWellFormedId(identified->Id))
            faults.Add(object, *identified, "Id", "is not a lowercase 36-character GUID");
        else if (!seen.insert(identified->Id).second)
            faults.Add(object, *identified, "Id", "is used twice in the template");
    }
}

} // namespace

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* at = object.transform()->Parent(); at; at = at->Parent())
        path = at->gameObject()->Name() + "/" + path;
    return path;
}

bool IsWellFormedId(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::vector<Engine::LoadError> Validate(const Engine::GameObject& root, std::string_view file) {
    std::vector<Engine::LoadError> found;
    Faults faults(file, found);
    const Map* map = root.GetComponent<Map>();
    if (!map) {
        faults.AddObject(root, "the root carries no Tarvik.Map");
        return found;
    }
    if (!map->CameraClamp) {
        faults.Add(root, *map, "CameraClamp", "is not set");
    } else {
        // The bounds are read in the template's own space: the island is built with its root at the origin.
        const Engine::Vector3 at = map->CameraClamp->Position() - root.transform()->Position();
        if (!(at.z > 0.0f) || !(at.x < at.z))
            faults.Add(root, *map, "CameraClamp", "needs world x below world z and z above 0");
    }
    if (!map->VisualUpgradeRootIE) faults.Add(root, *map, "VisualUpgradeRootIE", "is not set");
    if (!map->PathIE) faults.Add(root, *map, "PathIE", "is not set");
    if (map->Buildings.empty()) faults.Add(root, *map, "Buildings", "is empty");

    std::unordered_set<const Building*> seen;
    for (size_t i = 0; i < map->Buildings.size(); ++i) {
        const Building* building = map->Buildings[i].Get();
        const std::string entry = "Buildings[" + std::to_string(i) + "]";
        if (!building) {
            faults.Add(root, *map, entry, "is not set");
            continue;
        }
        if (!seen.insert(building).second) {
            faults.Add(root, *map, entry, "lists a site a second time");
            continue;
        }
        if (!IsInside(*building->gameObject(), root)) {
            faults.Add(root, *map, entry, "lies outside the template");
            continue;
        }
        if (!ActiveUpTo(*building->gameObject(), root))
            faults.AddObject(*building->gameObject(), "the site is inactive in the template");
        if (map->VisualUpgradeRootIE &&
            (building->Index < 0 || !BranchesComplete(*map->VisualUpgradeRootIE, size_t(building->Index) + 1)))
            faults.Add(*building->gameObject(), *building, "Index", "has no island-wide branch");
        CheckTracks(*building, faults);
        CheckFittings(*building, faults);
    }
    CheckIds(root, faults);
    return found;
}

} // namespace Tarvik::IslandTemplateCheck
