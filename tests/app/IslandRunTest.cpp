// Black-box runs of the program on the real game scene: a save file in, a headless run, the save file read back.
// The money and levels they expect are those of the small islands, so they run on that resource folder.
#include "platform/serializer/JsonSerializer.h"
#include "support/IslandFixtures.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ProgramRun::SaveFile;

struct Site {
    std::string Id, Productivity, Training;
};

// The saved-state ids of Map0's sites, read from its template.
std::vector<Site> Map0Sites() {
    std::string error;
    auto document = Engine::JsonSerializer::ReadFile(IslandFixtures::SmallIslands() / "Maps/Map0.json", error);
    std::vector<Site> sites;
    for (const auto& child : (*document)["children"])
        if (child["name"] == "Sites")
            for (const auto& site : child["children"]) {
                Site ids;
                for (const auto& component : site["components"])
                    if (component["type"] == "Tarvik.Building") {
                        ids.Id = component["fields"]["Id"];
                    } else if (component["type"] == "Tarvik.BuildingUpgradeSaver") {
                        (ids.Productivity.empty() ? ids.Productivity : ids.Training) = component["fields"]["Id"];
                    }
                sites.push_back(ids);
            }
    return sites;
}

class IslandRunTest : public ::testing::Test {
protected:
    // Runs the program headless, with an input script when one is given (one step a line); returns its stderr.
    std::string Run(double seconds, const std::string& script = "", const std::string& extra = "") {
        std::vector<std::string> arguments = ProgramRun::Words(
            "--headless --seed 1 --seconds " + std::to_string(seconds) + " --save " + save.Path().string() +
            " --resources " + IslandFixtures::SmallIslands().string() + " " + extra);
        if (!script.empty()) {
            const fs::path file = folder.Path() / "input.txt";
            std::ofstream(file) << script;
            arguments.insert(arguments.end(), {"--input-script", file.string()});
        }
        const fs::path errors = folder.Path() / "stderr.txt";
        EXPECT_EQ(ProgramRun::Run(arguments, errors), 0) << extra;
        return ProgramRun::ReadText(errors);
    }
    // The live object at this path of the scene dump written at the end of the last run, or nullptr.
    const nlohmann::json* Dumped(const std::string& path) {
        if (dump.is_null()) dump = ProgramRun::ReadDump(folder.Path() / "dump.json");
        return ProgramRun::DumpedObject(dump, path);
    }
    // The text of the world or UI text on the dumped object at path.
    std::string DumpedText(const std::string& path) {
        if (const nlohmann::json* object = Dumped(path))
            for (const auto& component : (*object)["components"])
                if (component["type"] == "Engine.WorldText" || component["type"] == "Engine.Text")
                    return component["fields"].value("Text", "");
        return "<no " + path + ">";
    }
    bool DumpedActive(const std::string& path) {
        const nlohmann::json* object = Dumped(path);
        return object && object->value("activeInHierarchy", false);
    }

    ProgramRun::TempFolder folder{"tarvik-island-run"};
    nlohmann::json dump;
    SaveFile save{fs::temp_directory_path() / "unused.db"};
};

} // namespace

TEST_F(IslandRunTest, AFreshRunStandsTheFirstSiteAndSavesEveryOther) {
    save = SaveFile(folder.Path() / "a.db");
    Run(2.0);
    const std::vector<Site> sites = Map0Sites();
    ASSERT_EQ(sites.size(), 5u);
    for (size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE("site " + std::to_string(i));
        EXPECT_EQ(save.Get(sites[i].Id + "Constructed"), i == 0 ? "2:1" : "2:0");
        EXPECT_EQ(save.Get(sites[i].Id + "_prevIndex"), "1:-2");
        EXPECT_EQ(save.Get(sites[i].Productivity), "1:0");
        EXPECT_EQ(save.Get(sites[i].Training), "1:0");
    }
}

TEST_F(IslandRunTest, StandingSitesWithAGapAreMovedToTheFrontOnce) {
    save = SaveFile(folder.Path() / "b.db");
    const std::vector<Site> sites = Map0Sites();
    save.Seed(sites[0].Id + "Constructed", 2, 1);
    save.Seed(sites[2].Id + "Constructed", 2, 1);
    save.Seed("Money", 1, 1000);
    const std::string log = Run(10.5);
    EXPECT_EQ(ProgramRun::LinesWith(log, "the standing sites were not the first"), 1) << log;
    EXPECT_EQ(save.Get(sites[0].Id + "Constructed"), "2:1");
    EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:1");
    EXPECT_EQ(save.Get(sites[2].Id + "Constructed"), "2:0");
    // Two sites pay 200 a second from 2 s to 10 s, never twice, on top of the session gift of one hour.
    EXPECT_EQ(save.Get("Money"), "1:102800");
}

TEST_F(IslandRunTest, SavedLevelsOutsideTheRangeAreClampedAndSavedBackClamped) {
    save = SaveFile(folder.Path() / "c.db");
    const std::vector<Site> sites = Map0Sites();
    save.Seed(sites[0].Productivity, 1, 999);
    save.Seed(sites[0].Training, 1, -3);
    Run(10.5);
    EXPECT_EQ(save.Get(sites[0].Productivity), "1:50");
    EXPECT_EQ(save.Get(sites[0].Training), "1:0");
    // Average 25 pays 2600 a second from 2 s to 10 s, on top of the session gift of one hour.
    EXPECT_EQ(save.Get("Money"), "1:124400");
}

// 1,000 are seeded (a save with money: no reset) and the session gift of one hour pays 100,000 at frame 60, so
// every figure below starts from 101,000, building 0 paying at 120, 180, ...
TEST_F(IslandRunTest, TheWorksiteSellsTheSecondSiteAtItsShownPrice) {
    const std::vector<Site> sites = Map0Sites();
    for (const char* platform : {"", "--platform android"}) {
        SCOPED_TRACE(platform);
        save = SaveFile(folder.Path() / (std::string("w") + (*platform ? "a" : "") + ".db"));
        save.Seed("Money", 1, 1000);
        // 102,000 at frame 690; the purchase in 691 leaves 0; site 0 then pays 14 times, site 1 13 times.
        dump = nullptr;
        const std::string log = Run(30, "690 tap @WorksiteLocation\n1510 quit\n",
                                    std::string(platform) + " --dump-scene " + (folder.Path() / "dump.json").string());
        EXPECT_EQ(save.Get("Money"), "1:2700") << log;
        // The marker moved on to the third site with its price; each standing site has one canvas.
        EXPECT_EQ(DumpedText("WorksiteLocation/MoneyTmp"), "153K");
        ASSERT_TRUE(Dumped("WorksiteLocation") && Dumped("Map0/Sites/Site2"));
        EXPECT_EQ((*Dumped("WorksiteLocation"))["position"], (*Dumped("Map0/Sites/Site2"))["position"]);
        EXPECT_TRUE(DumpedActive("Map0/Sites/Site1/BuildingCanvas"));
        EXPECT_EQ(DumpedText("Map0/Sites/Site1/BuildingCanvas/MoneyMain/MoneyTmp"), "100");
        EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:1");
        EXPECT_EQ(save.Get(sites[2].Id + "Constructed"), "2:0");
        EXPECT_EQ(save.Get(sites[0].Id + "_prevIndex"), "1:-2");
        EXPECT_EQ(save.Get(sites[1].Id + "_prevIndex"), "1:-2");
    }
    // A restart on the same save keeps both sites standing and paying, with no reset of the money.
    save = SaveFile(folder.Path() / "w.db");
    dump = nullptr;
    Run(10.5, "", "--dump-scene " + (folder.Path() / "dump.json").string());
    for (const char* site : {"Site0", "Site1"}) {
        const std::string path = std::string("Map0/Sites/") + site + "/BuildingCanvas";
        EXPECT_TRUE(DumpedActive(path)) << "one canvas per standing site after the rebuild";
        EXPECT_EQ(std::count_if(dump["objects"].begin(), dump["objects"].end(),
                                [&](const auto& object) { return object["path"] == path; }),
                  1);
    }
    EXPECT_EQ(save.Get("Money"), "1:" + std::to_string(2700 + 100000 + 2 * 9 * 100))
        << "no reset, the restart's session gift, two sites paying";
    EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:1");
}

TEST_F(IslandRunTest, TheWorksiteRefusesASiteItsMoneyDoesNotReach) {
    const std::vector<Site> sites = Map0Sites();
    save = SaveFile(folder.Path() / "w0.db");
    save.Seed("Money", 1, 1000);
    Run(30, "600 tap @WorksiteLocation\n1510 quit\n");
    EXPECT_EQ(save.Get("Money"), "1:103400");
    EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:0");
}

TEST_F(IslandRunTest, HeldBuyButtonsBuySixLevelsEachAndPlayTheFirstBranch) {
    const std::vector<Site> sites = Map0Sites();
    save = SaveFile(folder.Path() / "u.db");
    save.Seed("Money", 1, 1000);
    const std::string script = "300 tap @id:" + sites[0].Id +
                               "\n"
                               "330 hold @**/ProductivityRow/UpgradeButton 40\n"
                               "400 hold @**/TrainingRow/UpgradeButton 40\n"
                               "500 tap @@WorksiteLocation\n"
                               "1510 quit\n";
    const std::string log = Run(30, script, "--dump-scene " + (folder.Path() / "dump.json").string());
    const std::string row = "UI/BuildingUpgradePanel/SubMain/Background/UpgradeRows/";
    EXPECT_TRUE(DumpedActive("UI/BuildingUpgradePanel/SubMain")) << "the blocked tap on the marker left it open";
    EXPECT_EQ(DumpedText(row + "ProductivityRow/Lv"), "Lv.6");
    EXPECT_EQ(DumpedText(row + "TrainingRow/UpgradeButton/MoneyTmp"), "8.4K");
    EXPECT_FALSE(DumpedActive("UpgradeParticles/SubMain")) << "hidden 0.2 s after the release";
    EXPECT_EQ(DumpedText("Map0/Sites/Site0/BuildingCanvas/MoneyMain/MoneyTmp"), "700");
    // 101,400 at 301; 6 + 6 levels cost 50,376; level (5,0) pays 300 once, (6,3) 499 once, (6,6) 700 18 times.
    EXPECT_EQ(save.Get("Money"), "1:64423") << log;
    EXPECT_EQ(save.Get(sites[0].Productivity), "1:6");
    EXPECT_EQ(save.Get(sites[0].Training), "1:6");
    EXPECT_EQ(save.Get(sites[0].Id + "_prevIndex"), "1:0");
    EXPECT_EQ(save.Get(sites[1].Id + "Constructed"), "2:0");
}

TEST_F(IslandRunTest, EveryWayOfClosingThePanelStopsTheButtonsBuying) {
    const std::vector<Site> sites = Map0Sites();
    save = SaveFile(folder.Path() / "c.db");
    save.Seed("Money", 1, 1000);
    const std::string building = "@id:" + sites[0].Id;
    const std::string script = "300 tap " + building + "\n320 tap @**/BuildingUpgradePanel/**/CloseBtn\n330 tap " +
                               building + "\n340 tap " + building +
                               "\n350 hold @**/ProductivityRow/UpgradeButton 40\n1510 quit\n";
    const std::string log = Run(30, script);
    EXPECT_EQ(save.Get("Money"), "1:103400") << log;
    EXPECT_EQ(save.Get(sites[0].Productivity), "1:0");
    EXPECT_EQ(save.Get(sites[0].Training), "1:0");
}
