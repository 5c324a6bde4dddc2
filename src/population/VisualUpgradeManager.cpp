/*
 * Turns upgrade branches into units by asking PrimeContractor for them entry by entry. Three
 * routes end in BranchCreator: a building's current branch during play, an island branch played
 * without a building, and the replay after "AfterCreateMap", which goes through the current
 * island's buildings. A missing branch is logged and skipped, so it does not stop the others.
 */
#include "population/VisualUpgradeManager.h"

#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/scene/GameObject.h"
#include "population/PrimeContractor.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"

namespace Tarvik {
namespace {
// Lets the warnings below be written even when there is no current island.
std::string IslandName(const Map* map) {
    return map ? map->gameObject()->Name() : std::string("(no island)");
}
} // namespace

void VisualUpgradeManager::Awake() {
    MonoSingleton::Awake();
    if (!KeptByWake()) return;
    // An instance that is not kept returns before this, so it does not replay the units a second
    // time.
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &VisualUpgradeManager::VisualsOnStart);
}

void VisualUpgradeManager::MapVisualsOnCreate(int index) {
    Map* map = MapManager()->CurrentMap.Get();
    // Null is carried through each step, so a missing island, root or branch all end in the one
    // warning below.
    VisualUpgradeRootIE* root = map ? map->VisualUpgradeRootIE.Get() : nullptr;
    VisualUpgradeBranchIE* branch = root ? (*root)[index] : nullptr;
    if (!branch) {
        Engine::Log::Warning("Tarvik.VisualUpgradeManager: island " + IslandName(map) + " has no island branch " +
                             std::to_string(index) + "; nothing is placed for that building");
        return;
    }
    // With no building given, BranchCreator skips customers and tables.
    BranchCreator(*branch, nullptr);
}

void VisualUpgradeManager::BuildingVisualsOnPlay(Building& building) {
    // Plays one branch only: at upgrade index 3 this is branch 3, while the replay at island start
    // plays 0 to 3.
    if (VisualUpgradeBranchIE* branch = BuildingBranch(building, building.UpgradeIndex()))
        BranchCreator(*branch, &building);
}

VisualUpgradeBranchIE* VisualUpgradeManager::BuildingBranch(Building& building, int index) const {
    VisualUpgradeRootIE* root = building.VisualUpgradeRootIE.Get();
    VisualUpgradeBranchIE* branch = root ? (*root)[index] : nullptr;
    if (!branch)
        Engine::Log::Warning("Tarvik.VisualUpgradeManager: island " + IslandName(MapManager()->CurrentMap.Get()) +
                             ", building " + building.gameObject()->Name() + " has no branch " + std::to_string(index) +
                             "; it is skipped");
    return branch;
}

void VisualUpgradeManager::BranchCreator(const VisualUpgradeBranchIE& visualUpgradeBranchIE, Building* building) {
    auto* prime = PrimeContractor();
    if (!prime) return;
    // Repeated entries count each time: Car, Car, Boat asks for two cars, then one boat.
    for (VisualUpgradeType entry : visualUpgradeBranchIE) {
        switch (entry) {
        case VisualUpgradeType::Customer:
        case VisualUpgradeType::TableWithChair:
            // Only a building's own branches may hold these; an island-wide one has no building to serve.
            if (!building) {
                Engine::Log::Warning("Tarvik.VisualUpgradeManager: " +
                                     std::string(entry == VisualUpgradeType::Customer ? "Customer" : "TableWithChair") +
                                     " in the island branch " + visualUpgradeBranchIE.gameObject()->Name() +
                                     " needs a building; the entry is skipped");
                // Leaves the switch only; the loop goes on with the next entry.
                break;
            }
            if (entry == VisualUpgradeType::Customer)
                prime->CreateCustomer(*building);
            else
                prime->CreateTableWithChair(*building);
            break;
        case VisualUpgradeType::Traveller:
            prime->CreateTraveller();
            break;
        case VisualUpgradeType::Car:
            prime->CreateCar();
            break;
        case VisualUpgradeType::Boat:
            prime->CreateBoat();
            break;
        case VisualUpgradeType::Plane:
            prime->CreatePlane();
            break;
        case VisualUpgradeType::Fish:
            prime->CreateFish();
            break;
        case VisualUpgradeType::Helicopter:
            prime->CreateHelicopter();
            break;
        case VisualUpgradeType::Pickup:
            prime->CreatePickup();
            break;
        case VisualUpgradeType::Truck:
            prime->CreateTruck();
            break;
        case VisualUpgradeType::Balloon:
            prime->CreateBalloon();
            break;
        default:
            break; // the separators and numbers that name no kind make nothing
        }
    }
}

void VisualUpgradeManager::VisualsOnStart() {
    BuildingVisualsOnStart();
}

void VisualUpgradeManager::BuildingVisualsOnStart() {
    Map* map = MapManager()->CurrentMap.Get();
    if (!map) return;
    // The island's index names the last building to replay, itself included. With index 2 and five
    // buildings, 0, 1 and 2 are visited; with index 6 the size test stops after 4; a negative
    // index visits none.
    const int last = map->UpgradeIndex();
    for (int i = 0; i <= last && static_cast<size_t>(i) < map->Buildings.size(); ++i) {
        Building* building = map->Buildings[static_cast<size_t>(i)].Get();
        if (!building) continue;
        // Points still marked from before would count as taken. They are freed once per building,
        // ahead of the branch loop, so tables from branch 0 keep their points while branch 1
        // plays.
        if (building->VisualUpgradePointIE) building->VisualUpgradePointIE->ClearActivations();
        const int upgradeIndex = building->UpgradeIndex();
        // Every branch up to the current index is played, because the units of earlier upgrades
        // have to be made again too.
        for (int k = 0; k <= upgradeIndex; ++k)
            if (VisualUpgradeBranchIE* branch = BuildingBranch(*building, k)) BranchCreator(*branch, building);
    }
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradeManager)
