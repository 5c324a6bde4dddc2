// The population in the real game scene: what the upgrade branches place at island start and at a purchase,
// the units' offsets, speeds and seats, the contractors' choices, the scenery count and the pool's reuse.
#include "../islands/GameScene.h"

#include "core/PoolTracker.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/EtcPoints.h"
#include "platform/events/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Instantiate.h"
#include "platform/spline/SplineController.h"
#include "population/AnimalContractor.h"
#include "population/CharacterContractor.h"
#include "population/CityVisuals.h"
#include "population/Ikea.h"
#include "population/PrimeContractor.h"
#include "population/SubContractors.h"
#include "population/TableWithChair.h"
#include "population/UnitTemplateCheck.h"
#include "population/UpgradePoint.h"
#include "population/VehicleContractor.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradeManager.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"

#include <cmath>
#include <set>

using namespace Tarvik;

namespace {

// Tests first write progress into the store, then load the scene with Start and count what is
// active. The store outlives the world, so a test can drop the world and read back what was saved,
// or start a second one from the same progress.
class PopulationSceneTest : public GameScene {
protected:
    /// Site i of island 0 constructed at these levels, with its last played index as the game would have saved.
    void SeedSite(int i, int productivity, int training, bool constructed = true) {
        // The ids come from the map template, because no island exists yet when a test seeds the
        // store.
        auto* map = Engine::Resources::Load<Map>("Maps/Map0");
        Building* site = map->Buildings[static_cast<size_t>(i)].Get();
        store->SaveBool(site->Id + "Constructed", constructed);
        store->SaveInt(site->BuildingUpgrades[0].Value->Id, productivity);
        store->SaveInt(site->BuildingUpgrades[1].Value->Id, training);
        // Integer division: levels 4 and 5 average 4 and give -2, no branch played. An average of
        // 5 gives 0, 15 gives 1 and 50 gives 4, the last of the five branches.
        const int average = (productivity + training) / 2;
        store->SaveInt(site->Id + "_prevIndex", average < 5 ? -2 : (average - 5) / 10);
    }
    void SeedAllSites(int level) {
        for (int i = 0; i < 5; ++i)
            SeedSite(i, level, level);
    }
    /// Loads the scene and runs past the island's build (1 s after the first frame).
    void Start(int frames = 90) {
        // At 60 frames a second the default 90 frames are 1.5 seconds, enough for the build but
        // well before the first 5 second timer of the fish.
        Load();
        Frames(frames);
    }

    // The search can also return hidden objects such as templates and parked copies, so those are
    // filtered out by their active state.
    template <class T> std::vector<T*> Live() {
        std::vector<T*> found;
        for (T* unit : world->scene.FindObjectsOfType<T>())
            if (unit->gameObject()->ActiveInHierarchy()) found.push_back(unit);
        return found;
    }
    template <class T> int Count() { return static_cast<int>(Live<T>().size()); }

    // Keyed by name so that two censuses can be compared as a whole and a mismatch prints which
    // kind differs.
    std::map<std::string, int> Census() {
        return {{"Customer", Count<Customer>()},
                {"Traveller", Count<Traveller>()},
                {"Sitting", Count<Sitting>()},
                {"Table", Count<TableWithChair>()},
                {"Car", Count<Car>()},
                {"Pickup", Count<Pickup>()},
                {"Truck", Count<Truck>()},
                {"Boat", Count<Boat>()},
                {"Fish", Count<Fish>()},
                {"Plane", Count<Plane>()},
                {"Helicopter", Count<Helicopter>()},
                {"Balloon", Count<Balloon>()}};
    }
    // The site of the live island, not the template's site that SeedSite reads.
    Building* Site(int i) { return Island()->Buildings[static_cast<size_t>(i)].Get(); }
};

// The population object has holders as children and templates below them. Holders must stay
// active, or copies and lookups under them would be affected, while each template has to be hidden
// so that it is not seen as a unit.
TEST_F(PopulationSceneTest, WakeHidesEveryTemplateAndKeepsTheSubContractorsShown) {
    Load();
    Frames(1);
    Engine::GameObject* population = Find("Population");
    ASSERT_NE(population, nullptr);
    int templates = 0;
    for (Engine::Transform* holder : population->transform()->Children()) {
        EXPECT_TRUE(holder->gameObject()->ActiveSelf()) << holder->Name();
        for (Engine::Transform* unit : holder->Children()) {
            EXPECT_FALSE(unit->gameObject()->ActiveSelf()) << unit->Name();
            ++templates;
        }
    }
    // Pins the number of templates in the scene, so adding or removing one means changing this
    // count.
    EXPECT_EQ(templates, 19);
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "is not set"), 0);
}

// Runs the same progress through two worlds in a row. The first shows that the replay follows the
// saved levels, the second that replaying does not add to what the first one left in the store.
TEST_F(PopulationSceneTest, TheReplayRebuildsTheStandingSitesFromTheirLevelsAndARestartShowsTheSame) {
    // Averages 50, 15 and 4: all five branches, branches 0 and 1, nothing; sites 3 and 4 do not stand.
    SeedSite(0, 50, 50);
    SeedSite(1, 15, 15);
    SeedSite(2, 4, 5);
    SeedSite(3, 50, 50, false);
    // A point of a site that does not stand keeps what it loaded; a standing site's points are laid out anew.
    auto* map = Engine::Resources::Load<Map>("Maps/Map0");
    // Site 2 stands but averages 4, so it plays no branch. Its saved mark can therefore disappear
    // only by the clearing that precedes a replay, not by a table being placed.
    const std::string standingPoint = map->Buildings[2]->VisualUpgradePointIE->GetPointList()[0]->Id;
    const std::string idlePoint = map->Buildings[3]->VisualUpgradePointIE->GetPointList()[0]->Id;
    store->SaveBool("Activated" + standingPoint, true);
    store->SaveBool("Activated" + idlePoint, true);
    Start();
    // The customers of the branches that play, as the template lists them: all five of site 0, 0 and 1 of site 1.
    int customers = 0;
    // The count is read from the branches rather than written down, so editing the customers of
    // the island's template does not break the test.
    for (const auto& [site, played] : {std::pair{0, 5}, std::pair{1, 2}})
        for (int k = 0; k < played; ++k)
            for (VisualUpgradeType entry :
                 Site(site)->VisualUpgradeRootIE->Branches()[static_cast<size_t>(k)]->Entries())
                customers += entry == VisualUpgradeType::Customer ? 1 : 0;
    // With no customers listed the comparison below would prove nothing about them.
    ASSERT_GT(customers, 0);
    // Three sites stand, so island branches 0 to 2 play. Tables are limited by free points: site 0
    // has two points and cannot show more than two tables, however many its five branches list.
    const std::map<std::string, int> expected = {
        // Site 0 (2 points): tables from branches 0 and 1. Site 1 (4 points): two tables. Island branches of
        // Index 0-2: [Traveller, Car], [Traveller, Pickup], [Boat, Fish, _].
        {"Customer", customers},
        {"Traveller", 2},
        {"Table", 4},
        {"Car", 1},
        {"Pickup", 1},
        {"Truck", 0},
        {"Boat", 1},
        {"Fish", 1},
        {"Plane", 0},
        {"Helicopter", 0},
        {"Balloon", 0}};
    std::map<std::string, int> first = Census();
    // The number of guests is random, one to four per table, so four tables give 4 to 16. It is
    // taken out of the census before the exact comparison.
    const int guests = first["Sitting"];
    EXPECT_GE(guests, 4);
    EXPECT_LE(guests, 16);
    first.erase("Sitting");
    EXPECT_EQ(first, expected);
    auto activated = [&](int site) {
        std::vector<bool> states;
        for (const auto& point : Site(site)->VisualUpgradePointIE->GetPointList())
            states.push_back(point->Activated());
        return states;
    };
    // Points fill from the front. Site 0 has both taken, site 1 two of four, and site 2 none,
    // although one of its points was saved as taken.
    EXPECT_EQ(activated(0), (std::vector<bool>{true, true}));
    EXPECT_EQ(activated(1), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(activated(2), (std::vector<bool>{false, false, false, false}));

    // The world is destroyed before the store is read, so the values are those a restart would
    // find.
    world.reset();
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check.
    EXPECT_FALSE(store->LoadBool("Activated" + standingPoint, true));
    EXPECT_TRUE(store->LoadBool("Activated" + idlePoint, false));
    Start();
    std::map<std::string, int> again = Census();
    again.erase("Sitting");
    EXPECT_EQ(again, expected);
    EXPECT_EQ(activated(1), (std::vector<bool>{true, true, false, false}));
}

// Each site gets units that give away a wrong replay: a Helicopter means an unbuilt site played, a
// Truck means a site below average 5 did, and a Fish means site 1 went past its branch 1.
TEST_F(PopulationSceneTest, TheReplayOfAFixtureIslandPlaysExactlyTheStandingSitesBranches) {
    using V = VisualUpgradeType;
    // The shipped island's template, its branches rewritten before the island is made from it.
    auto* map = Engine::Resources::Load<Map>("Maps/Map0");
    // Outer rows are sites 0 to 3, inner rows their branches 0 to 4. Site 4 is neither rewritten
    // nor seeded.
    const std::vector<std::vector<std::vector<V>>> sites = {
        {{V::Customer, V::_, V::Customer, V::Car}, {V::TableWithChair}, {V::Truck}, {V::Pickup}, {V::Balloon}},
        {{V::Boat}, {V::TableWithChair, V::TableWithChair}, {V::Fish}, {V::Fish}, {V::Fish}},
        {{V::Traveller}, {V::Traveller}, {V::Traveller}, {V::Traveller}, {V::Traveller}},
        {{V::Helicopter}, {V::Helicopter}, {V::Helicopter}, {V::Helicopter}, {V::Helicopter}}};
    for (size_t i = 0; i < sites.size(); ++i)
        for (size_t k = 0; k < 5; ++k)
            map->Buildings[i]->VisualUpgradeRootIE->Branches()[k]->SetArray(sites[i][k]);
    // Three standing sites play branches 0 to 2: one Plane, nothing for the separator, two Cars.
    // The Boat in branch 3 must stay out, so the single expected Boat is the one from site 1.
    const std::vector<std::vector<V>> island = {{V::Plane}, {V::_____________}, {V::Car, V::Car}, {V::Boat}, {}};
    for (size_t k = 0; k < island.size(); ++k)
        map->VisualUpgradeRootIE->Branches()[k]->SetArray(island[k]);
    SeedSite(0, 4, 5);
    SeedSite(1, 15, 15);
    SeedSite(2, 50, 50);
    SeedSite(3, 50, 50, false);
    auto pointId = [&](int site, int point) {
        return map->Buildings[static_cast<size_t>(site)]
            ->VisualUpgradePointIE->GetPointList()[static_cast<size_t>(point)]
            ->Id;
    };
    // Stale marks on both kinds of site: site 0 stands and must lose its mark, site 3 does not
    // stand and must keep it.
    store->SaveBool("Activated" + pointId(0, 0), true);
    store->SaveBool("Activated" + pointId(3, 0), true);
    Start();
    std::map<std::string, int> census = Census();
    const int guests = census["Sitting"];
    census.erase("Sitting");
    // Site 1 at average 15 adds one Boat and two tables, and site 2 at average 50 adds five
    // Travellers. Site 0 at average 4 adds nothing, so there are no Customers.
    const std::map<std::string, int> expected = {{"Customer", 0}, {"Traveller", 5},  {"Table", 2},  {"Car", 2},
                                                 {"Pickup", 0},   {"Truck", 0},      {"Boat", 1},   {"Fish", 0},
                                                 {"Plane", 1},    {"Helicopter", 0}, {"Balloon", 0}};
    EXPECT_EQ(census, expected);
    // Two tables with one to four guests each.
    EXPECT_GE(guests, 2);
    EXPECT_LE(guests, 8);
    world.reset();
    // Site 1 has two tables, so its first two points are marked and the third is not. As before,
    // the defaults oppose the expected values.
    EXPECT_TRUE(store->LoadBool("Activated" + pointId(1, 0), false));
    EXPECT_TRUE(store->LoadBool("Activated" + pointId(1, 1), false));
    EXPECT_FALSE(store->LoadBool("Activated" + pointId(1, 2), true));
    EXPECT_FALSE(store->LoadBool("Activated" + pointId(0, 0), true));
    EXPECT_TRUE(store->LoadBool("Activated" + pointId(3, 0), false));
    // A replay leaves the last played index as it was seeded; 9 would show up only if the key were
    // gone.
    EXPECT_EQ(store->LoadInt(map->Buildings[0]->Id + "_prevIndex", 9), -2);
    EXPECT_EQ(store->LoadInt(map->Buildings[1]->Id + "_prevIndex", 9), 1);
    EXPECT_EQ(store->LoadInt(map->Buildings[2]->Id + "_prevIndex", 9), 4);
}

// The levels start at (5, 4), whose average rounds down to 4. One upgrade makes (5, 5), the
// average reaches 5, and (5 - 5) / 10 gives branch 0.
TEST_F(PopulationSceneTest, APurchaseThatBringsTheAverageTo5PlaysBranch0AndShowsOneScenePiece) {
    SeedSite(0, 5, 4);
    // Enough money that the purchases do not depend on the upgrade prices.
    store->SaveInt("Money", 1'000'000);
    Start();
    auto* visuals = Island()->gameObject()->GetComponentInChildren<CityVisuals>();
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->Counter(), 0);
    EXPECT_EQ(Count<Customer>(), 0);
    // Map0's site 0 branch 0 is [Customer, TableWithChair].
    Site(0)->BuildingUpgrades[1].Value->Upgrade();
    EXPECT_EQ(Count<Customer>(), 1);
    EXPECT_EQ(Count<TableWithChair>(), 1);
    EXPECT_EQ(Site(0)->PrevIndex(), 0);
    // The scenery counter moves with the played branch, and pieces appear in list order, so the
    // first is shown and the second still hidden.
    EXPECT_EQ(visuals->Counter(), 1);
    EXPECT_TRUE(visuals->Meshes[0]->ActiveSelf());
    EXPECT_FALSE(visuals->Meshes[1]->ActiveSelf());
    // (6, 5) still averages 5: nothing more.
    Site(0)->BuildingUpgrades[0].Value->Upgrade();
    // 11 / 2 is 5 in whole numbers, so the index stays 0 and neither units nor scenery are added
    // again.
    EXPECT_EQ(Count<Customer>(), 1);
    EXPECT_EQ(visuals->Counter(), 1);
}

// A count above the number of pieces shows them all and is kept as saved, while a negative count
// shows none and is stored again as 0.
TEST_F(PopulationSceneTest, TheSavedSceneryCountShowsThatManyPiecesAndABadCountShowsNone) {
    const CityVisuals* scenery =
        Engine::Resources::Load<Map>("Maps/Map0")->gameObject()->GetComponentInChildren<CityVisuals>(true);
    // The id is copied out before any world starts, since it forms the store key for each case.
    const std::string id = scenery->Id;
    const int pieces = static_cast<int>(scenery->Meshes.size());
    struct Case {
        int Saved;
        int Shown;
        int Kept;
    };
    // Each case runs its own world over the same store, with the count overwritten first.
    for (const Case c :
         {Case{2, 2, 2}, Case{pieces, pieces, pieces}, Case{pieces + 15, pieces, pieces + 15}, Case{-3, 0, 0}}) {
        store->SaveInt("Counter" + id, c.Saved);
        Start();
        auto* visuals = Island()->gameObject()->GetComponentInChildren<CityVisuals>();
        int shown = 0;
        for (const auto& mesh : visuals->Meshes)
            shown += mesh->ActiveSelf();
        EXPECT_EQ(shown, c.Shown) << c.Saved;
        // Dropping the world comes before the read, so that whatever it saves on its way out is
        // included. No case expects the default of 99.
        world.reset();
        EXPECT_EQ(store->LoadInt("Counter" + id, 99), c.Kept) << c.Saved;
    }
}

// Runs one fully upgraded island for 12 seconds and then checks each kind of unit against its own
// ranges. All values are random, so the test checks bounds and relations instead of exact numbers.
TEST_F(PopulationSceneTest, UnitsTakeTheirOffsetsSpeedsAndSeatsAsTheirKindSays) {
    SeedAllSites(50);
    // The island is built after about 1 second, which leaves some 11 seconds for the fish timers
    // to end twice.
    Start(60 * 12);
    const auto boats = Live<Boat>();
    const auto fishes = Live<Fish>();
    ASSERT_FALSE(boats.empty());
    ASSERT_FALSE(fishes.empty());
    for (Boat* boat : boats) {
        // Boats are offset sideways in whole steps: -2, -1, 0 or 1.
        const float x = boat->SubMain()->LocalPosition().x;
        EXPECT_EQ(x, std::round(x));
        EXPECT_GE(x, -2.0f);
        EXPECT_LE(x, 1.0f);
        EXPECT_GE(boat->SplineController->Speed, 1.0f);
        EXPECT_LE(boat->SplineController->Speed, 4.0f);
    }
    for (Fish* fish : fishes) {
        // Fish offsets are not limited to whole steps, and y stays at -1 or lower, which keeps
        // them below their path.
        const Engine::Vector3 local = fish->SubMain()->LocalPosition();
        EXPECT_GE(local.x, -3.0f);
        EXPECT_LE(local.x, 3.0f);
        EXPECT_GE(local.y, -5.0f);
        EXPECT_LE(local.y, -1.0f);
        // Two timer ends have passed (5 s and 10 s after placement).
        const float animatorSpeed = fish->AnimationBase->GetAnimator()->Speed();
        EXPECT_FLOAT_EQ(fish->SplineController->Speed, 2 * animatorSpeed);
        EXPECT_GE(animatorSpeed, 0.5f);
        EXPECT_LE(animatorSpeed, 1.0f);
    }
    // Units may turn and pitch along their path but must not roll, so just the z angle is checked.
    for (auto* unit : world->scene.FindObjectsOfType<SubMainBase>()) {
        if (!unit->gameObject()->ActiveInHierarchy()) continue;
        EXPECT_LT(std::abs(unit->transform()->EulerAngles().z), 0.01f) << unit->Name();
    }
    // Index picks the animation: 1 for the two walking kinds here, 2 for seated guests further
    // down.
    for (Customer* customer : Live<Customer>())
        EXPECT_EQ(customer->AnimationBase->GetAnimator()->GetInteger("Index"), 1);
    for (Traveller* traveller : Live<Traveller>())
        EXPECT_EQ(traveller->AnimationBase->GetAnimator()->GetInteger("Index"), 1);

    // Exactly one guest at each shown chair's point, with its rotation; none elsewhere; the first chair always.
    const auto guests = Live<Sitting>();
    // Collects the guests found at chairs, so that guests sitting elsewhere can be detected
    // afterwards.
    std::set<const Sitting*> seated;
    for (TableWithChair* table : Live<TableWithChair>()) {
        EXPECT_TRUE(table->Chairs[0]->gameObject()->ActiveSelf());
        for (const auto& chair : table->Chairs) {
            if (!chair->gameObject()->ActiveSelf()) continue;
            // Counting all matches, not stopping at the first, also catches two guests placed on
            // one chair.
            int here = 0;
            for (const Sitting* guest : guests)
                if ((guest->transform()->Position() - chair->CharacterPoint->Position()).Magnitude() < 1e-4f) {
                    ++here;
                    seated.insert(guest);
                    EXPECT_LT(
                        Engine::Quaternion::Angle(guest->transform()->Rotation(), chair->CharacterPoint->Rotation()),
                        0.01f);
                }
            EXPECT_EQ(here, 1);
        }
    }
    // Equal sizes mean no live guest is away from a shown chair.
    EXPECT_EQ(seated.size(), guests.size());
    for (const Sitting* guest : guests)
        EXPECT_EQ(guest->GetAnimator()->GetInteger("Index"), 2);

    // Aircraft start on the island's radius (3 x its half size), 100 up.
    const float radius = Island()->Radius();
    for (auto* aircraft : world->scene.FindObjectsOfType<SubMainBase>()) {
        // The three aircraft kinds are looked up through their common base and picked out by cast,
        // since the other units share that base.
        if (!dynamic_cast<Plane*>(aircraft) && !dynamic_cast<Helicopter*>(aircraft) &&
            !dynamic_cast<Balloon*>(aircraft))
            continue;
        if (!aircraft->gameObject()->ActiveInHierarchy()) continue;
        const Engine::Vector3 at = aircraft->transform()->Position();
        EXPECT_FLOAT_EQ(at.y, 100.0f);
        // The distance is measured in the ground plane, leaving out the height of 100 that was
        // checked just before.
        EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), radius, 1e-3f);
    }
}

// The pool records which template each copy was made from, so counting distinct templates shows
// how each kind chooses. Vehicles draw from their whole list, while characters keep to the first
// entry and vary by material instead.
TEST_F(PopulationSceneTest, CharactersTakeTheFirstTemplateVehiclesEveryTemplateAndLooksEveryMaterial) {
    Start();
    auto& pool = Engine::ObjectPool::Current();
    auto* prime = PrimeContractor::Instance();
    std::set<const Engine::GameObject*> carTemplates, travellerTemplates;
    std::set<const Engine::Material*> looks;
    // Three traveller templates: characters still always copy the first.
    auto* travellers = CharacterContractor::Instance()->TravellerSubContractor.Get();
    for (int i = 0; i < 2; ++i) {
        // The extra templates are hidden like the original ones, or they would be counted as live
        // travellers that did not come from the pool.
        Engine::GameObject* copy = Engine::Instantiate(travellers->Units[0]->gameObject());
        copy->SetActive(false);
        travellers->Units.emplace_back(copy->GetComponent<Traveller>());
    }
    // With three equally likely templates, 60 cars are practically certain to use each of them.
    for (int i = 0; i < 60; ++i)
        prime->CreateCar();
    // Ten looks need more draws than three templates: if all are equally likely, 100 travellers
    // miss one of them in about 3 of 10,000 runs.
    for (int i = 0; i < 100; ++i)
        prime->CreateTraveller();
    for (Car* car : Live<Car>())
        carTemplates.insert(pool.InfoOf(*car->gameObject())->Template);
    for (Traveller* traveller : Live<Traveller>()) {
        travellerTemplates.insert(pool.InfoOf(*traveller->gameObject())->Template);
        // Shared materials are compared by address, so the same look on many travellers counts
        // once.
        looks.insert(traveller->SkinnedBase->MeshRenderer->SharedMaterial().get());
    }
    EXPECT_EQ(carTemplates.size(), 3u);
    EXPECT_EQ(travellerTemplates, (std::set<const Engine::GameObject*>{travellers->Units[0]->gameObject()}));
    EXPECT_EQ(looks.size(), 10u);
}

// Five requests meet four points. The fifth finds no free point and must place nothing, rather
// than stack a second table.
TEST_F(PopulationSceneTest, TablesTakeTheFirstFreePointsAndAPointIsMarkedOnlyWhenATableStandsOnIt) {
    Start();
    Building& site = *Site(1); // a shop with four points
    auto* prime = PrimeContractor::Instance();
    for (int i = 0; i < 5; ++i)
        prime->CreateTableWithChair(site);
    const auto tables = Live<TableWithChair>();
    ASSERT_EQ(tables.size(), 4u);
    // Pairs table i with point i, which relies on the scene returning the tables in the order they
    // were placed.
    for (size_t i = 0; i < tables.size(); ++i) {
        const Engine::Transform* point = site.VisualUpgradePointIE->GetPointList()[i]->transform();
        EXPECT_LT((tables[i]->transform()->Position() - point->Position()).Magnitude(), 1e-4f);
        EXPECT_LT(Engine::Quaternion::Angle(tables[i]->transform()->Rotation(), point->Rotation()), 0.01f);
    }
    // With no template nothing is placed, and the point stays free for a later table.
    site.VisualUpgradePointIE->ClearActivations();
    // Kept so that the template can be put back at the end of the test.
    Engine::Ref<TableWithChair> original = Ikea::Instance()->TableWithChair;
    Ikea::Instance()->TableWithChair = nullptr;
    prime->CreateTableWithChair(site);
    // The first point is still the next free one, so a point is marked after the table exists and
    // not when it is chosen.
    EXPECT_EQ(site.VisualUpgradePointIE->FirstNonActivated(), site.VisualUpgradePointIE->GetPointList()[0].Get());
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "TableWithChair is not set"), 1);
    Ikea::Instance()->TableWithChair = original;
}

// A guest starts in the default state and switches to sitting after a random delay. Pooling adds
// two risks the test covers: an old state left on the copy, and a delayed switch that fires after
// the copy was parked.
TEST_F(PopulationSceneTest, AReusedGuestStartsFromTheDefaultStateAndForgetsItsPendingSwitch) {
    Start();
    auto* sittingSub = CharacterContractor::Instance()->SittingSubContractor.Get();
    Engine::GameObject* chair = world->scene.CreateGameObject("Chair point");
    sittingSub->Create(*chair->transform());
    Frames(150); // past the longest delay
    Sitting* first = Live<Sitting>().at(0);
    EXPECT_EQ(first->GetAnimator()->GetInteger("Index"), 2);
    // Parks the live units in the pool, as happens when an island goes away, so the next request
    // takes up the same copy.
    PoolTracker::Instance()->OnMapDestroyed();
    sittingSub->Create(*chair->transform());
    Sitting* again = Live<Sitting>().at(0);
    ASSERT_EQ(again, first); // the same copy, reused
    // Index was 2 when the guest was parked, so 0 proves that it was reset on reuse.
    EXPECT_EQ(again->GetAnimator()->GetInteger("Index"), 0);

    // A guest parked before its switch never switches when placed again by a later request.
    PoolTracker::Instance()->OnMapDestroyed();
    // Placed and parked again without a frame in between, so its switch is still pending when it
    // goes back.
    sittingSub->Create(*chair->transform());
    PoolTracker::Instance()->OnMapDestroyed();
    Frames(150);
    // Read through the earlier pointer, because a parked guest is not among the live ones.
    EXPECT_EQ(first->GetAnimator()->GetInteger("Index"), 0);
}

// Compares the copies that exist at the end with the most that were shown at one time. If a
// template's copies peak at 5 over the four rounds, more than 5 in existence means that a parked
// copy was passed over and a new one made.
TEST_F(PopulationSceneTest, IslandRebuildsReuseThePooledCopiesInsteadOfMakingMore) {
    SeedAllSites(50);
    Start();
    auto& pool = Engine::ObjectPool::Current();
    // Copies of each template in the scene, shown or parked.
    auto copies = [&] {
        // Copies in use are roots of the scene and parked ones are children of the pool's root, so
        // both places are counted.
        std::map<const Engine::GameObject*, int> count;
        for (Engine::Transform* root : world->scene.RootTransforms())
            if (auto info = pool.InfoOf(*root->gameObject()); info && info->Template) ++count[info->Template];
        for (Engine::Transform* parked : pool.Root()->transform()->Children())
            if (auto info = pool.InfoOf(*parked->gameObject()); info && info->Template) ++count[info->Template];
        return count;
    };
    std::map<const Engine::GameObject*, int> largest;
    // The first round uses the island that Start built; the other three rebuild it.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) Maps().CreateCurrentMap();
        // Two frames are enough to place the units and too few for a speed timer to end, so the
        // speeds read next are the starting ones.
        Frames(2);
        // Reused boats and fish start at their template's speeds again, not at their last random ones.
        for (Boat* boat : Live<Boat>())
            EXPECT_FLOAT_EQ(boat->SplineController->Speed, 2.5f);
        for (Fish* fish : Live<Fish>()) {
            EXPECT_FLOAT_EQ(fish->SplineController->Speed, 1.5f);
            EXPECT_FLOAT_EQ(fish->AnimationBase->GetAnimator()->Speed(), 1.0f);
        }
        // Lets both fish timers end, so that the copies go back to the pool with changed speeds
        // and the next round really tests the reset.
        Frames(60 * 11);
        std::map<const Engine::GameObject*, int> shown;
        // Here only copies in use count. Parked and hidden ones are left out, since they are what
        // the next request should take.
        for (Engine::Transform* root : world->scene.RootTransforms())
            if (auto info = pool.InfoOf(*root->gameObject());
                info && info->Template && !info->Parked && root->gameObject()->ActiveSelf())
                ++shown[info->Template];
        for (const auto& [original, count] : shown)
            largest[original] = std::max(largest[original], count);
    }
    // An empty map would mean that no unit was seen at all, and the comparison below would have no
    // baseline.
    ASSERT_FALSE(largest.empty());
    // A template that was never seen in use gets a maximum of 0 from the lookup, so a copy of it
    // fails the check.
    for (const auto& [original, count] : copies())
        EXPECT_LE(count, largest[original]) << original->Name();
}

// Goes through four kinds of missing data: an empty template list, an unset sub-contractor,
// templates without their parts, and looks without a material. None may stop the game, and each
// has to be reported by name.
TEST_F(PopulationSceneTest, MissingEditorDataIsReportedAndItsRequestsMakeNothing) {
    Start();
    auto* prime = PrimeContractor::Instance();
    auto* vehicles = VehicleContractor::Instance();
    // An empty template list and an unset sub-contractor: one error each, nothing made.
    vehicles->CarSubContractor->Units.clear();
    vehicles->BoatSubContractor = nullptr;
    // Counted before the requests, so the checks do not depend on what the island had already
    // placed.
    const int boats = Count<Boat>();
    const int cars = Count<Car>();
    prime->CreateCar();
    prime->CreateBoat();
    EXPECT_EQ(Count<Car>(), cars);
    EXPECT_EQ(Count<Boat>(), boats);
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "Tarvik.CarSubContractor on Cars: no unit template"), 1);
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "BoatSubContractor is not set"), 1);
    std::vector<std::string> faults;
    // Each object reports its own gaps into the shared list, so the order of the names follows the
    // order of the two calls.
    vehicles->MissingEditorData(faults);
    vehicles->CarSubContractor->MissingEditorData(faults);
    EXPECT_EQ(faults, (std::vector<std::string>{"BoatSubContractor", "Units"}));

    // Templates that lack the pieces their units reach for are named when checked, and still place safely.
    Engine::GameObject* bare = world->scene.CreateGameObject("Bare");
    auto* car = bare->AddComponent<Car>();
    auto* table = world->scene.CreateGameObject("Table")->AddComponent<TableWithChair>();
    faults.clear();
    // The label passed in becomes the start of each fault, which lets a reader find the template's
    // place in its list.
    UnitTemplateCheck::Collect(car, "Units[0]", faults);
    UnitTemplateCheck::Collect(table, "TableWithChair", faults);
    EXPECT_EQ(faults, (std::vector<std::string>{"Units[0] (no SubMain)", "Units[0] (no SplineController)",
                                                "TableWithChair (no chairs)"}));
    vehicles->CarSubContractor->Units = {car};
    prime->CreateCar();
    EXPECT_EQ(Count<Car>(), cars + 2); // the bare template itself and its copy, which stays where it was placed
    // With no chairs there is nobody to seat, but the table itself must still be shown.
    table->Initialize();
    EXPECT_TRUE(table->gameObject()->ActiveSelf());

    // A look without a material keeps the template's, with one warning per look.
    auto* characters = CharacterContractor::Instance();
    // From here on no look has a material, so each new traveller has to keep the one its template
    // wears.
    characters->CharacterMaterialsDict.clear();
    for (int i = 0; i < 40; ++i)
        prime->CreateTraveller();
    const auto* templateLook =
        characters->TravellerSubContractor->Units[0]->SkinnedBase->MeshRenderer->SharedMaterial().get();
    int kept = 0;
    for (Traveller* traveller : Live<Traveller>())
        kept += traveller->SkinnedBase->MeshRenderer->SharedMaterial().get() == templateLook;
    // At least 40, because travellers already in the scene may wear the template's material as
    // well.
    EXPECT_GE(kept, 40);
    // Forty travellers share ten looks, so more than ten lines would mean the warning is repeated
    // per traveller.
    EXPECT_LE(LogLinesWith(Engine::LogLevel::Warning, "has no material"), 10);
    EXPECT_GE(LogLinesWith(Engine::LogLevel::Warning, "has no material"), 1);
}

// Island branches play without a building, so entries that need one have to be skipped without
// stopping the rest. The Truck stands last in the list to show that the entries before it do not
// end the loop.
TEST_F(PopulationSceneTest, AnIslandBranchSkipsBuildingBoundEntriesSeparatorsAndUnknownNumbers) {
    Start();
    Engine::GameObject* holder = world->scene.CreateGameObject("Branch");
    auto* branch = holder->AddComponent<VisualUpgradeBranchIE>();
    branch->SetArray({VisualUpgradeType::Customer, VisualUpgradeType::_, VisualUpgradeType::_____________,
                      static_cast<VisualUpgradeType>(777), VisualUpgradeType::TableWithChair,
                      VisualUpgradeType::Truck});
    // A root of its own, filled the way the editor fills one, stands in for the island's.
    Engine::GameObject* rootHolder = world->scene.CreateGameObject("Root");
    // The branch must be under the root before GetBranches runs, because the root gathers its
    // branches from its children.
    holder->transform()->SetParent(rootHolder->transform());
    auto* root = rootHolder->AddComponent<VisualUpgradeRootIE>();
    root->GetBranches();
    ASSERT_EQ((*root)[0], branch);
    Island()->VisualUpgradeRootIE = root;
    const int trucks = Count<Truck>();
    VisualUpgradeManager::Instance()->MapVisualsOnCreate(0);
    EXPECT_EQ(Count<Truck>(), trucks + 1);
    EXPECT_EQ(Count<Customer>(), 0);
    EXPECT_EQ(Count<TableWithChair>(), 0);
    // The two warnings are for Customer and TableWithChair. The separators and the unknown number
    // 777 do not add to this count.
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Warning, "needs a building; the entry is skipped"), 2);
    VisualUpgradeManager::Instance()->MapVisualsOnCreate(1);
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Warning, "has no island branch 1"), 1);
}

} // namespace
