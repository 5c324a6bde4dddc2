/*
 * Runs the whole game scene to check a move between islands: the order of its events, what the
 * save holds at each moment, and what remains when a template is refused or the saved index is out
 * of range. Each test writes its save before Load, because loading starts the managers that read
 * it. Time then advances by exact frame counts at 60 per second, with the first island built in
 * frame 60. Damaged templates come from a temporary copy of the resources, so the real ones are
 * never edited. Tests that loop over cases set up a new game for each case.
 */
#include "GameScene.h"

#include "population/CityVisuals.h"
#include "support/IslandFixtures.h"
#include "support/ScopedResourceRoot.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// A copy of the game's resources in which one island template is broken or missing.
class BrokenResources {
public:
    // The process id keeps test processes that run at the same time in separate folders. Two
    // objects alive in one process would share a folder, so only one may exist at a time.
    BrokenResources() : _root(fs::temp_directory_path() / ("tarvik-maps-" + std::to_string(::getpid()))) {
        // A run that ended early may have left a folder with the same name, and its files would
        // mix with the copy.
        fs::remove_all(_root);
        fs::copy(Resources::Root(), _root, fs::copy_options::recursive);
    }
    ~BrokenResources() { fs::remove_all(_root); }
    // Only the Buildings list of the Tarvik.Map component is emptied. The rest of the template
    // stays as it was, so the file still parses and the empty list alone is the reason for a
    // refusal.
    void EmptyBuildings(const std::string& map) {
        const fs::path file = _root / "Maps" / (map + ".json");
        nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
        for (auto& component : document["components"])
            if (component["type"] == "Tarvik.Map") component["fields"]["Buildings"] = nlohmann::json::array();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(file) << document.dump(2);
    }
    void Remove(const std::string& map) { fs::remove(_root / "Maps" / (map + ".json")); }
    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

class MapManagerTest : public GameScene {
protected:
    // Takes the id from the template itself, so the save keys built from it follow the resources.
    static std::string CityVisualsId(int index) {
        auto* root = Resources::Load<GameObject>("Maps/Map" + std::to_string(index));
        return root->GetComponentInChildren<Tarvik::CityVisuals>(true)->Id;
    }
};
} // namespace

TEST_F(MapManagerTest, AMoveReplacesTheIslandAndTheSaveNeverMixesTwoIslands) {
    store->SaveInt("Money", 3000000);
    Load();
    // Frame 100 lies between the building of the island in frame 60 and its first revenue in frame
    // 120, so the money is the saved 3,000,000 plus the gift of 100,000.
    Frames(100);
    // The reference turns false once the island is destroyed, which lets the test tell an island
    // waiting for the end of the frame from one that is gone.
    Ref<Tarvik::Map> left = Island();
    const int moneyLeft = Currency().MoneyAmount();
    EXPECT_EQ(moneyLeft, 3100000) << "the session gift of one hour; the first revenue comes at frame 120";

    // What a process killed while the new island's handlers run would find in its save.
    std::optional<std::pair<int, int>> savedMidSwitch;
    // The handler reads the store while AfterCreateMap is being raised. The optional stays empty
    // if the event never comes, so that case fails on its own instead of looking like a wrong
    // value.
    EventBus::Current().Register(Tarvik::EventManager::AfterCreateMap, nullptr, "mid-switch", [&] {
        savedMidSwitch = {store->LoadInt("GameLevelIndex", -1), store->LoadInt("Money", -1)};
    });
    events.clear();
    Log::ClearCapture();
    MoveToNextIsland();

    // Both money changes come before AfterCreateMap, yet the save read at that event must still
    // hold the old index and the old amount together.
    EXPECT_EQ(events,
              (std::vector<std::string>{"MapDestroyed", "MoneyAmountChanged", "MoneyAmountChanged", "AfterCreateMap"}));
    ASSERT_TRUE(savedMidSwitch);
    EXPECT_EQ(*savedMidSwitch, std::make_pair(0, moneyLeft)) << "the island left, with its money";
    EXPECT_EQ(store->LoadInt("GameLevelIndex", -1), 1);
    EXPECT_EQ(store->LoadInt("Money", -1), 1000) << "the new island after its reset";
    EXPECT_FALSE(store->Dirty()) << "both states are committed";
    ASSERT_NE(Island(), nullptr);
    EXPECT_EQ(Island()->Name(), "Map1");
    EXPECT_TRUE(left) << "the old island lives until the end of the frame";

    Frames(1);
    EXPECT_FALSE(left);
    EXPECT_EQ(Log::Count(LogLevel::Info, "Loop iptal edildi."), 1) << "the first island's one timer";
    EXPECT_TRUE(store->LoadBool(SiteId(0) + "Constructed", false));
    Frames(529); // 10.5 s: Map1's timer from frame 100 has paid at frames 160 ... 580
    // The eight payments at frames 160, 220 and so on to 580 add 800 to the starting 1,000. The
    // test stops at frame 630, before the next payment at 640.
    EXPECT_EQ(Currency().MoneyAmount(), 1800);
    EXPECT_EQ(LogLinesWith(LogLevel::Error, ""), 0);
}

TEST_F(MapManagerTest, ARefusedTemplateKeepsTheIslandOnShowAndChangesNothing) {
    // Named lists the texts that must all appear in the one error logged, so that the message
    // leads to the file and the field.
    struct Case {
        const char* Name;
        const char* Map;
        bool Missing;
        bool AtStartUp;
        std::vector<std::string> Named;
    };
    const Case cases[] = {
        {"empty site list at start-up", "Map0", false, true, {"Maps/Map0.json", "Map0", "Tarvik.Map.Buildings"}},
        {"empty site list at a move", "Map1", false, false, {"Maps/Map1.json", "Map1", "Tarvik.Map.Buildings"}},
        {"missing template at a move", "Map1", true, false, {"Maps/Map1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        BrokenResources resources;
        if (c.Missing)
            resources.Remove(c.Map);
        else
            resources.EmptyBuildings(c.Map);
        // Set before Load so that the templates are read from the copy, and declared after
        // resources so that it is destroyed while the folder still exists.
        ScopedResourceRoot root(resources.Root());
        store->SaveInt("Money", 3000000);
        Load();
        Ref<GameObject> plate = Find("EmptyPlane");
        // 59 frames stop just before the first island would be built, so the single frame below
        // triggers the refusal. For a move the first island already stands at frame 100.
        Frames(c.AtStartUp ? 59 : 100);
        // At start-up this is null, and the comparisons below then check that there is still no
        // island.
        Ref<Tarvik::Map> shown = Island();
        const int money = Currency().MoneyAmount();
        events.clear();
        Log::ClearCapture();
        if (c.AtStartUp)
            Frames(1);
        else
            MoveToNextIsland();

        ASSERT_EQ(LogLinesWith(LogLevel::Error, ""), 1);
        for (const std::string& part : c.Named)
            EXPECT_EQ(LogLinesWith(LogLevel::Error, part), 1) << part;
        EXPECT_TRUE(events.empty()) << "nothing is raised";
        EXPECT_EQ(Island(), shown.Get());
        EXPECT_EQ(Levels().CurrentIndex(), 0) << "back on the island on show";
        EXPECT_EQ(Currency().MoneyAmount(), money);
        EXPECT_EQ(plate->ActiveSelf(), c.AtStartUp) << "the placeholder plate stays until an island stands";
        // Two more seconds let the regular checkpoints run, so a wrong index kept in memory would
        // reach the save by now.
        Frames(120);
        EXPECT_EQ(store->LoadInt("GameLevelIndex", -1), 0);
        EXPECT_EQ(Island(), shown.Get()) << "the game runs on";
        TearDown();
    }
}

TEST_F(MapManagerTest, ASavedIndexBeyondTheIslandsBuildsTheNearestIsland) {
    struct Case {
        int Saved;
        int Built;
        int Untouched;
    };
    const int last = IslandFixtures::IslandCount(Resources::Root()) - 1;
    // Untouched is the island at the other end of the range. With two islands, last is 1: a saved
    // 7 builds Map1 and must leave Map0 alone, and a saved -3 does the reverse.
    for (const Case c : {Case{last + 6, last, 0}, Case{-3, 0, last}}) {
        SCOPED_TRACE("saved " + std::to_string(c.Saved));
        SetUp();
        store->SaveInt("GameLevelIndex", c.Saved);
        Load();
        // The island is built in frame 60, which leaves one second for a checkpoint to write the
        // corrected index.
        Frames(120);
        ASSERT_NE(Island(), nullptr);
        EXPECT_EQ(Island()->Name(), "Map" + std::to_string(c.Built));
        EXPECT_EQ(store->LoadInt("GameLevelIndex", -1), c.Built);
        EXPECT_EQ(LogLinesWith(LogLevel::Warning, std::to_string(c.Saved)), 1);
        EXPECT_TRUE(store->HasKey("Counter" + CityVisualsId(c.Built)));
        EXPECT_FALSE(store->HasKey("Counter" + CityVisualsId(c.Untouched)));
        EXPECT_FALSE(store->HasKey(SiteId(0, c.Untouched) + "Constructed"));
        TearDown();
    }
}
