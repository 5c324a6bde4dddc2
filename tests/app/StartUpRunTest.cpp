// Black-box runs of the program's start-up: timed pictures, scene dumps and the save file of a headless run. The
// pictures are read at the small islands' spots, so they run on that resource folder.
#include "support/IslandFixtures.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StartUpRunTest : public ::testing::Test {
protected:
    std::string At(const std::string& name) const { return folder.At(name); }

    // Runs the program with these arguments on the save a.db and the resource folder; returns the exit status
    // and keeps stderr.
    int Run(const std::string& arguments) {
        const int status = ProgramRun::Run(
            ProgramRun::Words("--save " + At("a.db") + " --resources " + resources.string() + " " + arguments),
            At("stderr.txt"));
        Stderr = ProgramRun::ReadText(At("stderr.txt"));
        return status;
    }
    int LinesWith(const std::string& part) const { return ProgramRun::LinesWith(Stderr, part); }

    void Seed(const std::string& key, int type, long long value) { save.Seed(key, type, value); }
    // "type:value", or empty when the key is absent.
    std::string Get(const std::string& key) { return save.Get(key); }

    // Whether each live object of a dump (the cached templates left out) is active in the hierarchy, by path.
    std::map<std::string, bool> Dump(const std::string& file) {
        std::ifstream in(file);
        const auto dump = nlohmann::json::parse(in);
        std::map<std::string, bool> active;
        for (const auto& object : dump.at("objects"))
            if (!object.value("isTemplate", false))
                active.emplace(object.at("path").get<std::string>(), object.at("activeInHierarchy").get<bool>());
        return active;
    }
    static bool HasObjectUnder(const std::map<std::string, bool>& objects, const std::string& prefix) {
        for (const auto& [path, active] : objects)
            if (path == prefix || path.starts_with(prefix + "/")) return true;
        return false;
    }

    // The saved-state ids of the islands' templates: every "Id" field of one template file.
    static std::vector<std::string> IdsOf(const std::string& map) {
        std::ifstream in(IslandFixtures::SmallIslands() / "Maps" / (map + ".json"));
        std::vector<std::string> ids;
        std::vector<nlohmann::json> stack{nlohmann::json::parse(in)};
        while (!stack.empty()) {
            nlohmann::json object = std::move(stack.back());
            stack.pop_back();
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.contains("fields") && component["fields"].contains("Id"))
                    ids.push_back(component["fields"]["Id"].get<std::string>());
            for (const auto& child : object.value("children", nlohmann::json::array()))
                stack.push_back(child);
        }
        return ids;
    }

    ProgramRun::TempFolder folder{"tarvik-start"};
    fs::path resources = IslandFixtures::SmallIslands();
    ProgramRun::SaveFile save{folder.Path() / "a.db"};
    std::string Stderr;
};

using ProgramRun::Picture;

const char* const Panels[] = {"AdsPanel",         "CurrencyPanel", "BuildingUpgradePanel",
                              "SessionGiftPanel", "NextMapPanel",  "ChestPanel"};

} // namespace

TEST_F(StartUpRunTest, TheFirstSecondShowsThePlateThenTheIslandAndThePlayScreen) {
    struct Case {
        const char* Seconds;
        int Index;
        const char* Island;
        std::vector<std::string> Shown;
    };
    const Case cases[] = {
        {"0.5", 0, nullptr, {}},
        {"4.5", 0, "Map0", {"CurrencyPanel", "NextMapPanel"}},
        {"4.5", 1, "Map1", {"CurrencyPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Seconds) + " s on island " + std::to_string(c.Index));
        fs::remove(At("a.db"));
        Seed("GameLevelIndex", 1, c.Index);
        ASSERT_EQ(Run(std::string("--headless --seconds ") + c.Seconds + " --dump-scene " + At("dump.json")), 0)
            << Stderr;
        const auto objects = Dump(At("dump.json"));
        EXPECT_EQ(objects.at("EmptyPlane"), c.Island == nullptr);
        EXPECT_EQ(HasObjectUnder(objects, "Map0"), c.Island && std::string(c.Island) == "Map0");
        EXPECT_EQ(HasObjectUnder(objects, "Map1"), c.Island && std::string(c.Island) == "Map1");
        if (c.Island) {
            EXPECT_TRUE(objects.at(std::string(c.Island) + "/Sites/Site0")) << "the first site stands";
        }
        std::vector<std::string> shown;
        for (const char* panel : Panels) {
            EXPECT_TRUE(objects.at(std::string("UI/") + panel)) << "the panel object stays active";
            if (objects.at(std::string("UI/") + panel + "/SubMain")) shown.emplace_back(panel);
        }
        EXPECT_EQ(shown, c.Shown);
        for (const char* line : {"No instance of", "Another instance of", "is not set", "[error]"})
            EXPECT_EQ(LinesWith(line), 0) << Stderr;
    }
}

TEST_F(StartUpRunTest, PicturesShowThePlateTheIslandAndTheOffer) {
    const int early = Run("--screenshot " + At("early.png") + " --seconds 0.5");
    if (early == 2) GTEST_SKIP() << "no display for the window: " << Stderr;
    ASSERT_EQ(early, 0) << Stderr;
    ASSERT_EQ(Run("--screenshot " + At("island.png") + " --seconds 4.5"), 0) << Stderr;
    fs::remove(At("a.db"));
    Seed("GameLevelIndex", 1, 1);
    ASSERT_EQ(Run("--screenshot " + At("last.png") + " --seconds 4.5"), 0) << Stderr;

    const Picture plate = Picture::Read(At("early.png")), island = Picture::Read(At("island.png")),
                  last = Picture::Read(At("last.png"));
    ASSERT_EQ(plate.Width, 540);
    ASSERT_EQ(island.Width, 540);
    ASSERT_EQ(last.Width, 540);
    // The middle of the screen shows the sand-coloured plate first; once the island is framed its first building
    // stands there, with grass around it.
    const auto sand = plate.At(270, 480), grass = island.At(100, 650);
    EXPECT_GT(sand[0], sand[2] + 60) << "sand is warm";
    EXPECT_GT(grass[1], grass[0] + 40) << "grass is green";
    // The money panel's dark bar at the top (right of its figure) once the play screen shows, and the offer's grey
    // button at the bottom only where a next island exists.
    for (const Picture* picture : {&island, &last}) {
        const auto bar = picture->At(368, 60);
        EXPECT_LT(bar[0] + bar[1] + bar[2], 300);
    }
    const auto platesTop = plate.At(368, 60);
    EXPECT_GT(platesTop[0] + platesTop[1] + platesTop[2], 300) << "no panel before the first island";
    const auto offer = island.At(270, 892), none = last.At(270, 892);
    EXPECT_LT(std::abs(offer[0] - offer[1]) + std::abs(offer[1] - offer[2]), 20) << "the grey offer button";
    EXPECT_GT(std::abs(none[0] - none[1]) + std::abs(none[1] - none[2]), 40) << "no offer on the last island";
}

TEST_F(StartUpRunTest, ASavedIndexOutsideTheIslandsIsClampedWithOneWarning) {
    const std::vector<std::string> map0 = IdsOf("Map0"), map1 = IdsOf("Map1");
    struct Case {
        int Saved;
        const char* Used;
    };
    for (const Case c : {Case{7, "1:1"}, Case{-3, "1:0"}}) {
        SCOPED_TRACE("saved " + std::to_string(c.Saved));
        fs::remove(At("a.db"));
        Seed("GameLevelIndex", 1, c.Saved);
        ASSERT_EQ(Run("--headless --seconds 2"), 0) << Stderr;
        EXPECT_EQ(Get("GameLevelIndex"), c.Used);
        EXPECT_EQ(LinesWith("[warning]"), 1) << Stderr;
        EXPECT_EQ(LinesWith(std::to_string(c.Saved)), 1) << Stderr;
        const std::vector<std::string>& shown = c.Saved > 0 ? map1 : map0;
        const std::vector<std::string>& other = c.Saved > 0 ? map0 : map1;
        int shownKeys = 0, otherKeys = 0;
        for (const std::string& id : shown)
            shownKeys += !Get("Counter" + id).empty() || !Get(id + "Constructed").empty();
        for (const std::string& id : other)
            otherKeys += !Get("Counter" + id).empty() || !Get(id + "Constructed").empty() || !Get(id).empty();
        EXPECT_GT(shownKeys, 0);
        EXPECT_EQ(otherKeys, 0);
    }
}

TEST_F(StartUpRunTest, ARefusedFirstIslandLeavesTheGameRunningWithMoneyAndIndexKept) {
    resources = folder.Path() / "resources";
    fs::copy(IslandFixtures::SmallIslands(), resources, fs::copy_options::recursive);
    const fs::path map0 = resources / "Maps" / "Map0.json";
    nlohmann::json document = nlohmann::json::parse(std::ifstream(map0));
    for (auto& component : document["components"])
        if (component["type"] == "Tarvik.Map") component["fields"]["Buildings"] = nlohmann::json::array();
    std::ofstream(map0) << document.dump(2);

    Seed("Money", 1, 5000);
    ASSERT_EQ(Run("--headless --seconds 3"), 0) << Stderr;
    EXPECT_EQ(LinesWith("[error]"), 1) << Stderr;
    EXPECT_EQ(LinesWith("Maps/Map0.json: Map0: Tarvik.Map.Buildings"), 1) << Stderr;
    EXPECT_EQ(Get("Money"), "1:5000");
    EXPECT_EQ(Get("GameLevelIndex"), "1:0");
}

// Pictures of the main road: no figure before the first revenue, the "100" over the first building at frame
// 130, the upgrade burst during a held buy button, and none once it is hidden. The figure and the burst are the
// only warm yellow over the island, so they are counted by that colour in the middle of the screen.
TEST_F(StartUpRunTest, PicturesShowTheRevenueFigureAndTheUpgradeBurst) {
    std::ifstream in(IslandFixtures::SmallIslands() / "Maps/Map0.json");
    const auto island = nlohmann::json::parse(in);
    std::string site0;
    for (const auto& child : island["children"])
        if (child["name"] == "Sites")
            for (const auto& component : child["children"][0]["components"])
                if (component["type"] == "Tarvik.Building") site0 = component["fields"]["Id"];
    ASSERT_FALSE(site0.empty());
    Seed("Money", 1, 1000); // 101,000 once the session gift pays at frame 60
    // The gift panel's coin would count as yellow: it is closed first.
    std::ofstream(At("road.txt")) << "72 tap @**/SessionGiftPanel/**/CloseBtn\n110 screenshot " << At("f110.png")
                                  << "\n130 screenshot " << At("f130.png") << "\n300 tap @id:" << site0
                                  << "\n330 hold @**/ProductivityRow/UpgradeButton 40\n345 screenshot "
                                  << At("hold.png") << "\n400 screenshot " << At("after.png") << "\n";
    // A screenshot run steps exact frames, so frame 110 comes at the same game time however loaded the machine is.
    const int code = Run("--screenshot " + At("end.png") + " --seconds 7 --input-script " + At("road.txt"));
    if (code == 2) GTEST_SKIP() << "no display for the window: " << Stderr;
    ASSERT_EQ(code, 0) << Stderr;
    auto yellow = [](const Picture& picture) {
        int count = 0;
        for (int y = 150; y < 510; ++y)
            for (int x = 100; x < 440; ++x) {
                const auto p = picture.At(x, y);
                count += p[0] > 200 && p[1] >= 170 && p[1] <= 235 && p[2] < 120;
            }
        return count;
    };
    EXPECT_LT(yellow(Picture::Read(At("f110.png"))), 10) << "no figure before the first revenue";
    EXPECT_GT(yellow(Picture::Read(At("f130.png"))), 40) << "the first revenue's figure";
    EXPECT_GT(yellow(Picture::Read(At("hold.png"))), 1000) << "the burst during the hold";
    EXPECT_LT(yellow(Picture::Read(At("after.png"))), 500) << "hidden 0.2 s after the release";
}
