/*
 * Checks the wiring of an island template's object tree and returns the problems as a list of load
 * errors instead of stopping at the first. Validate runs the map checks, then the building checks
 * for the listed sites that lie inside the template; both groups can also be run alone on one
 * component. The helpers append to one vector through a shared collector, so the order of the
 * calls is the order of the list. That order matters, because FirstFault reduces a list to its
 * first entry.
 */
#include "islands/IslandTemplateCheck.h"

#include "core/IdBase.h"
#include "islands/Building.h"
#include "islands/BuildingTrigger.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/EtcPoints.h"
#include "islands/Map.h"
#include "platform/physics/BoxCollider.h"
#include "population/PathIE.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"
#include "population/WaypointSystem.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace Tarvik::IslandTemplateCheck {
namespace {

// Every building needs one branch per upgrade index 0 to 4.
constexpr size_t BuildingBranchCount = 5;

// Stamps each fault with the file and the object's path. The file name is copied, but the list is
// only referenced, so the caller's vector must outlive this object.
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

// Climbs the parents until it meets the root; the root itself counts as inside.
bool IsInside(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::Transform* at = object.transform(); at; at = at->Parent())
        if (at == root.transform()) return true;
    return false;
}

// A site's flags load only when it is enabled at instantiation, so it and its parents must be active.
bool ActiveUpTo(const Engine::GameObject& object, const Engine::GameObject& root) {
    // Asks for each object's own flag on the way up, the root's included, and ignores anything
    // above the root. The object must lie inside the root, or the climb runs on to the top of its
    // own tree; MapFaults therefore tests IsInside first.
    for (const Engine::Transform* at = object.transform(); at; at = at->Parent()) {
        if (!at->gameObject()->ActiveSelf()) return false;
        if (at == root.transform()) break;
    }
    return true;
}

// The size test comes first because the range below would otherwise run past the end. Branches
// beyond count are not looked at, so an empty slot there passes.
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
            // An empty track does not count as seen, so an unset Productivity entry gives two
            // faults: this one and the missing type below. A track on another object does count,
            // and gives only its own fault.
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

// Looks inside a reference only once it is known to be set, so a missing part gives one fault and
// no null is followed. A fault inside a part is filed under that part's own object and component,
// which is where it has to be mended.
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

// Units index the networks by their kind, so network i must be of kind i, all five present.
void CheckNetworks(const PathIE& paths, Faults& faults) {
    constexpr int NetworkCount = 5;
    const auto& networks = paths.WaypointSystems;
    bool ordered = networks.size() == NetworkCount;
    // The loop stops at the first mismatch, and an empty slot is caught before its type is read.
    // Types 0, 1, 2, 4, 3 fail at index 3, and the whole list is reported once.
    for (size_t i = 0; ordered && i < networks.size(); ++i)
        ordered = networks[i] && static_cast<int>(networks[i]->WaypointType) == static_cast<int>(i);
    if (!ordered)
        faults.Add(*paths.gameObject(), paths, "WaypointSystems", "needs the five networks in waypoint-type order");
}

void CheckIds(const Engine::GameObject& root, Faults& faults) {
    std::unordered_set<std::string> seen;
    // Inactive objects are searched too. A malformed Id never enters the seen set, so two equal
    // malformed ones are each reported for their form and not as duplicates.
    for (IdBase* identified : root.GetComponentsInChildren<IdBase>(true)) {
        const auto& object = *identified->gameObject();
        if (!IsWellFormedId(identified->Id))
            faults.Add(object, *identified, "Id", "is not a lowercase 36-character GUID");
        else if (!seen.insert(identified->Id).second)
            faults.Add(object, *identified, "Id", "is used twice in the template");
    }
}

} // namespace

// Builds the path from the object upwards by putting each parent's name in front, up to the
// topmost parent and not just the template's root: a Door under Site under Isle gives
// "Isle/Site/Door".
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
        // The hyphens split the text into groups of 8, 4, 4, 4 and 12; the other places take only
        // digits and a to f, so an uppercase letter fails.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::vector<Engine::LoadError> MapFaults(const Map& map, std::string_view file) {
    std::vector<Engine::LoadError> found;
    Faults faults(file, found);
    const Engine::GameObject& root = *map.gameObject();
    if (!map.CameraClamp) {
        faults.Add(root, map, "CameraClamp", "is not set");
    } else {
        // The bounds are read in the template's own space: the island is built with its root at the origin.
        const Engine::Vector3 at = map.CameraClamp->Position() - root.transform()->Position();
        // The negated comparisons make NaN fail as well. An offset with x -10 and z 25 passes; x 5
        // and z 5 fails, since x must be strictly below z.
        if (!(at.z > 0.0f) || !(at.x < at.z))
            faults.Add(root, map, "CameraClamp", "needs world x below world z and z above 0");
    }
    if (!map.VisualUpgradeRootIE) faults.Add(root, map, "VisualUpgradeRootIE", "is not set");
    if (!map.PathIE)
        faults.Add(root, map, "PathIE", "is not set");
    else
        CheckNetworks(*map.PathIE, faults);
    if (map.Buildings.empty()) faults.Add(root, map, "Buildings", "is empty");

    std::unordered_set<const Building*> seen;
    for (size_t i = 0; i < map.Buildings.size(); ++i) {
        const Building* building = map.Buildings[i].Get();
        // The index goes into the field name, so the fault points at one slot of the list, such as
        // "Buildings[3]".
        const std::string entry = "Buildings[" + std::to_string(i) + "]";
        if (!building) {
            faults.Add(root, map, entry, "is not set");
            continue;
        }
        if (!seen.insert(building).second) {
            faults.Add(root, map, entry, "lists a site a second time");
            // The remaining tests would only repeat what the site's first entry already reported.
            continue;
        }
        if (!IsInside(*building->gameObject(), root)) {
            faults.Add(root, map, entry, "lies outside the template");
            continue;
        }
        if (!ActiveUpTo(*building->gameObject(), root))
            faults.Add(root, map, entry, "is inactive in the template, so its saved state would never load");
        // Index 6 needs seven filled branches, 0 to 6. The negative test must come first: -1 cast
        // to size_t and raised by 1 wraps to 0, and a demand for zero branches would pass. An
        // unset root is reported above, so it is not repeated for each site.
        if (map.VisualUpgradeRootIE &&
            (building->Index < 0 || !BranchesComplete(*map.VisualUpgradeRootIE, size_t(building->Index) + 1)))
            faults.Add(root, map, entry, "has an Index with no island-wide branch");
    }
    // A tap target finds its building on its parent; one without a building there would tap nothing.
    for (const BuildingTrigger* trigger : root.GetComponentsInChildren<BuildingTrigger>(true)) {
        const Engine::Transform* parent = trigger->transform()->Parent();
        if (!parent || !parent->gameObject()->GetComponent<Building>())
            faults.Add(*trigger->gameObject(), *trigger, "", "has no building on its parent object");
    }
    CheckIds(root, faults);
    return found;
}

// Looks at the one building only, so it needs no map. Track faults come before fitting faults,
// which decides what FirstFault shows when both exist.
std::vector<Engine::LoadError> BuildingFaults(const Building& building, std::string_view file) {
    std::vector<Engine::LoadError> found;
    Faults faults(file, found);
    CheckTracks(building, faults);
    CheckFittings(building, faults);
    return found;
}

std::vector<Engine::LoadError> Validate(const Engine::GameObject& root, std::string_view file) {
    const Map* map = root.GetComponent<Map>();
    // Without a map there is nothing to walk, so this is the sole fault; its component and field
    // stay empty because no component exists to blame.
    if (!map) return {{std::string(file), PathOf(root), "", "", "the root carries no Tarvik.Map"}};
    std::vector<Engine::LoadError> found = MapFaults(*map, file);
    // Empty and outside entries are passed over here because MapFaults has already reported them;
    // following them would mean a null or an object of another tree.
    for (const auto& entry : map->Buildings)
        if (const Building* building = entry.Get(); building && IsInside(*building->gameObject(), root))
            for (auto& fault : BuildingFaults(*building, file))
                found.push_back(std::move(fault));
    return found;
}

// An empty list gives no fault. Otherwise only the first entry is passed on, and the later ones
// come to light once it is mended.
std::optional<Engine::DataFault> FirstFault(const Engine::Component& component,
                                            const std::vector<Engine::LoadError>& faults) {
    if (faults.empty()) return std::nullopt;
    const Engine::LoadError& fault = faults.front();
    // The loader names the checking component's own object; a fault found on another object says where.
    if (fault.ObjectPath == PathOf(*component.gameObject()) && fault.Component == component.GetType().Name)
        return Engine::DataFault{fault.Field, fault.Message};
    // Path "Isle/Site", component "C" and field "F" give "Isle/Site: C.F: is not set"; an empty
    // component or field is left out with its separator. The returned field stays empty because it
    // would be read as one of the checking component's own.
    std::string where = fault.ObjectPath;
    if (!fault.Component.empty()) where += ": " + fault.Component + (fault.Field.empty() ? "" : "." + fault.Field);
    return Engine::DataFault{"", where + ": " + fault.Message};
}

} // namespace Tarvik::IslandTemplateCheck
