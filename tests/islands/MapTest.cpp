/*
 * Checks how an island is built from its template and its save, what its sites earn, and how the
 * depot finds the data of islands and buildings. The order in a test matters: Constructed flags go
 * into the store first, and BuildIsland then reads them to decide which sites stand. Stepping the
 * runner makes the standing sites pay, and running the checkpoint by hand writes their state
 * without waiting. The catalogue tests at the end need the managers but no island.
 */
#include "IslandScene.h"
#include "islands/BuildingSO.h"
#include "support/IslandFixtures.h"
#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using Tarvik::BuildingCategoryType;
using Tarvik::BuildingType;

namespace {
class MapTest : public IslandScene {
protected:
    void SetUp() override {
        IslandScene::SetUp();
        MakeManagers();
    }
    // Writes only to the store, so it has an effect only when called before BuildIsland.
    void StandFlags(std::initializer_list<int> sites) {
        for (int site : sites)
            store->SaveBool(SiteId(site) + "Constructed", true);
    }
    /// The first `count` sites of map standing and the others not.
    static std::vector<bool> FirstStanding(const Tarvik::Map& map, size_t count) {
        // The count is capped at the number of sites, so asking for more than the island has gives
        // a list of all true instead of writing past the end.
        std::vector<bool> standing(map.Buildings.size(), false);
        std::fill_n(standing.begin(), std::min(count, standing.size()), true);
        return standing;
    }
    // A site counts as standing only when its object is active and it is marked as constructed. If
    // the two disagree, the site reads as not standing and the comparison fails.
    std::vector<bool> Standing(const Tarvik::Map& map) {
        std::vector<bool> standing;
        for (const auto& building : map.Buildings)
            standing.push_back(building->gameObject()->ActiveSelf() && building->Constructed());
        return standing;
    }
};
} // namespace

TEST_F(MapTest, FreshIslandStandsOnlyItsFirstSite) {
    // Each island's sizes come from its own template's camera square.
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE("Map" + std::to_string(index));
        // SetUp has already prepared the first round; the second island needs a new store and new
        // managers, or it would see the state of the first.
        if (index > 0) {
            Fresh();
            MakeManagers();
        }
        Tarvik::Map* map = BuildIsland(index);
        ASSERT_NE(map, nullptr);
        const size_t sites = map->Buildings.size();
        std::vector<bool> expected(sites, false);
        expected[0] = true;
        EXPECT_EQ(Standing(*map), expected);
        EXPECT_EQ(map->UpgradeIndex(), 0);
        EXPECT_TRUE(map->NewlyCreated());
        EXPECT_FALSE(map->AllBuildingsConstructed());

        // The z of the clamp object is half the side of the camera square, and the radius is three
        // times that: a half size of 10 gives a radius of 30.
        const float halfSize = map->CameraClamp->Position().z;
        EXPECT_EQ(halfSize, IslandFixtures::HalfSize(Engine::Resources::Root(), index));
        EXPECT_EQ(map->CameraClampSize(), halfSize);
        EXPECT_EQ(map->Radius(), 3.0f * halfSize);

        // Hiding the sites saved each one's state as it went; the first one stands and saves at the checkpoint.
        for (size_t i = 1; i < sites; ++i) {
            const std::string id = SiteId(int(i), index);
            // The fallbacks 99 and true differ from the values expected, so a key that was never
            // written fails here.
            EXPECT_EQ(store->LoadInt(id + "_prevIndex", 99), -2);
            EXPECT_TRUE(store->HasKey(id + "Constructed"));
            EXPECT_FALSE(store->LoadBool(id + "Constructed", true));
        }
        Tarvik::Checkpoint::Current().Run();
        EXPECT_TRUE(store->LoadBool(SiteId(0, index) + "Constructed", false));
    }
}

TEST_F(MapTest, IslandDataFollowsTheCurrentIndex) {
    Tarvik::Map* map = BuildIsland(0);
    EXPECT_EQ(map->GetMapSo(), depot->MapSos[0].get());
    // The island asks for its data by the current index at each call and keeps no result from when
    // it was built, so the same Map0 object now returns the second asset.
    levels->IncreaseCurrentIndex();
    EXPECT_EQ(map->GetMapSo(), depot->MapSos[1].get());
    depot->MapSos.pop_back();
    EXPECT_EQ(map->GetMapSo(), nullptr) << "no data asset for the index: none, not a crash";
}

TEST_F(MapTest, RebuildsExactlyTheSitesThatStoodAndPaysEachOnce) {
    StandFlags({0, 1, 2});
    Tarvik::Map* map = BuildIsland(0);
    EXPECT_EQ(Standing(*map), FirstStanding(*map, 3));
    EXPECT_EQ(map->UpgradeIndex(), 2);
    EXPECT_FALSE(map->NewlyCreated());
    // BuildIsland has already built the sites, so this is a second call and must not start them
    // again.
    map->CreateOnStart();
    EXPECT_EQ(Standing(*map), FirstStanding(*map, 3)) << "built once";
    const int before = Money();
    Runner().StepSeconds(1.01);
    // One payment falls within 1.01 s: three sites at 100 make 300. A site with two timers would
    // pay twice and exceed that.
    EXPECT_EQ(Money(), before + 3 * 100);
}

TEST_F(MapTest, StandingSitesThatAreNotTheFirstOnesAreMovedToTheFront) {
    // Two sites stand but not the first two, so the island keeps their number and changes their
    // places: site 1 is built and site 2 is cleared. Both changed sites are named in a single
    // warning.
    StandFlags({0, 2});
    Tarvik::Map* map = BuildIsland(0);
    EXPECT_EQ(Standing(*map), FirstStanding(*map, 2));
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Warning, "Map0"), 1);
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Warning, "sites 1, 2"), 1);
    EXPECT_FALSE(store->LoadBool(SiteId(2) + "Constructed", true)) << "the cleared site saved when hidden";

    // Each standing site has one timer: two sites pay 2 x 100 per second.
    const int before = Money();
    Runner().StepSeconds(9.01);
    EXPECT_EQ(Money(), before + 9 * 200);
    // Site 1 was newly built and not hidden, so its flag reaches the store only with a checkpoint,
    // unlike that of site 2.
    Tarvik::Checkpoint::Current().Run();
    EXPECT_TRUE(store->LoadBool(SiteId(1) + "Constructed", false));
}

TEST_F(MapTest, AllSitesStanding) {
    const int sites = IslandFixtures::SiteCount(Engine::Resources::Root(), 0);
    for (int site = 0; site < sites; ++site)
        StandFlags({site});
    Tarvik::Map* map = BuildIsland(0);
    EXPECT_TRUE(map->AllBuildingsConstructed());
    // UpgradeIndex is the index of the last standing site, so it ends at the count minus one and
    // does not run past the list.
    EXPECT_EQ(map->UpgradeIndex(), sites - 1);
}

TEST_F(MapTest, CatalogueFindsTheFirstCategoryInFileOrder) {
    // Shop is listed after Public on purpose: file order, not key order, decides.
    depot->BuildingCategoryDict = {{BuildingCategoryType::Shop, {BuildingType::Cinema, BuildingType::Bar}},
                                   {BuildingCategoryType::Public, {BuildingType::School, BuildingType::Bar}}};
    // Bar is in both lists and must come out as Shop, the category listed first. Marina and 999
    // are in neither and give None.
    const struct {
        BuildingType Type;
        BuildingCategoryType Expected;
    } cases[] = {{BuildingType::Cinema, BuildingCategoryType::Shop},
                 {BuildingType::Bar, BuildingCategoryType::Shop},
                 {BuildingType::School, BuildingCategoryType::Public},
                 {BuildingType::Marina, BuildingCategoryType::None},
                 {static_cast<BuildingType>(999), BuildingCategoryType::None}};
    for (const auto& c : cases)
        EXPECT_EQ(depot->GetBuildingCategoryType(c.Type), c.Expected) << static_cast<int>(c.Type);
}

TEST_F(MapTest, BuildingDataIsLoadedFromItsCategoryFolder) {
    // Declared before resources, so the folder outlives the resource root that points into it.
    const Testing::TempFolder scratchRoot("tarvik-building-sos");
    const std::filesystem::path root = scratchRoot.Path();
    std::filesystem::create_directories(root / "BuildingSos/Shop");
    std::filesystem::create_directories(root / "BuildingSos/None");
    std::ofstream(root / "BuildingSos/Shop/Cinema.json")
        << R"({"type": "Tarvik.BuildingSO", "fields": {"BuildingType": "Cinema", "Title": "Cinema"}})";
    // This file is bait: a lookup that wrote an unnamed type as its number, under the category
    // None, would find it and return an asset.
    std::ofstream(root / "BuildingSos/None/999.json")
        << R"({"type": "Tarvik.BuildingSO", "fields": {"Title": "a number"}})";
    ScopedResourceRoot resources(root);
    depot->BuildingCategoryDict = {{BuildingCategoryType::Shop, {BuildingType::Cinema}}};

    auto cinema = depot->GetBuildingSo(BuildingType::Cinema);
    ASSERT_NE(cinema, nullptr);
    EXPECT_EQ(cinema->Path(), "BuildingSos/Shop/Cinema");
    EXPECT_EQ(depot->GetBuildingSo(BuildingType::Bar), nullptr) << "no asset there";
    EXPECT_EQ(depot->GetBuildingSo(static_cast<BuildingType>(999)), nullptr) << "a number names no type";
    // Neither of the null results above may log an error.
    EXPECT_EQ(LogLinesWith(Engine::LogLevel::Error, "BuildingSos"), 0);
}

TEST_F(MapTest, IslandDataOutsideTheCatalogueIsNone) {
    // Exactly one mention is required, so a field reported twice fails as well.
    auto reportsMapSos = [&] {
        std::vector<std::string> fields;
        depot->MissingEditorData(fields);
        return std::count(fields.begin(), fields.end(), "MapSos") == 1;
    };
    EXPECT_FALSE(reportsMapSos());
    levels->MapAmount = 3;
    EXPECT_TRUE(reportsMapSos()) << "fewer data assets than islands";
    levels->MapAmount = 2;

    EXPECT_EQ(depot->MapSoAt(2), nullptr);
    EXPECT_EQ(depot->MapSoAt(-1), nullptr);
    // The list keeps its length here, so the report has to look at the entries and not only
    // compare the size with the island count.
    depot->MapSos[1] = nullptr;
    EXPECT_EQ(depot->MapSoAt(1), nullptr);
    EXPECT_TRUE(reportsMapSos()) << "an empty entry";
}
