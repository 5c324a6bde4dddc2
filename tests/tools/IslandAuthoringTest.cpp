// The island tool's authoring actions, run as the program itself over a copy of the fixture resources.
#include "IslandTool.h"

#include "platform/base/Log.h"
#include "platform/serializer/JsonSerializer.h"

#include "support/IslandFixtures.h"
#include "support/ProgramRun.h"
#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// One finished run of the tool. Code stays -1 when the program did not exit by itself, for example
// when a signal ended it, so it cannot be mistaken for one of the exit codes 0, 1 and 2 that the
// tests expect.
struct ToolRun {
    int Code = -1;
    std::string Out;
    std::string Err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the real program, so exit codes and the files it leaves are what a developer sees.
ToolRun RunTool(const std::string& arguments, const fs::path& scratch) {
    // Both streams go to files in the scratch folder, beside the resources copy and not inside it,
    // so a snapshot of the copy does not see them. Each run overwrites the files of the run
    // before.
    const fs::path out = scratch / "tool.out";
    const fs::path err = scratch / "tool.err";
    const std::string command =
        std::string(TARVIK_ISLAND_TOOL) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    ToolRun run;
    // std::system gives a wait status, not the exit code; the code can be read out of it only
    // after a normal exit.
    run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadAll(out);
    run.Err = ReadAll(err);
    EXPECT_FALSE(ProgramRun::HasSanitizerReport(run.Err)) << run.Err;
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every file below the folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder) {
    // Keyed by the path relative to the folder, so snapshots taken at different moments compare
    // file by file. The time is kept beside the bytes so that rewriting a file with the same
    // content also counts as a change. Folders themselves are not recorded.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = {ReadAll(entry.path()),
                                                                               entry.last_write_time()};
    return files;
}

// Each test gets its own copy of the fixture resources and points the tool at it, so a test may
// break or rewrite files without touching the fixture.
class IslandAuthoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scratch.Path() / "resources";
        fs::copy(fs::path(TARVIK_FIXTURES) / "island-tool", root, fs::copy_options::recursive);
    }

    ToolRun Run(const std::string& arguments) {
        return RunTool("--resources " + root.string() + " " + arguments, scratch.Path());
    }
    json Read(const std::string& file) { return json::parse(ReadAll(root / file)); }
    // A failed write is a fatal failure, but that leaves only this helper; the calling test goes
    // on. WriteFile's result converts to false on success.
    void Write(const std::string& file, const json& document) {
        ASSERT_FALSE(Engine::JsonSerializer::WriteFile(root / file, document));
    }

    const Testing::TempFolder scratch{"island-authoring"};
    fs::path root;
};

const std::string Guid = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

// The lines the fixture must give, as patterns; new ids are random.
const std::vector<std::string> FixtureChanges = {
    "Maps/Map0.json: Map0/Site0: Tarvik.Building.Id: \"\" -> " + Guid,
    "Maps/Map0.json: Map0/Site0: Tarvik.BuildingExtension.VisualTypes: \\[\\] -> "
    "\\[Customer, _, _, Car, Boat, _, _, _\\]",
    "Maps/Map0.json: Map0/Decor: Tarvik.MaterialSetter.list: \\[\\] -> \\[R1, R2, R3, E\\]",
    "Maps/Map0.json: Map0/Decor/R1: Engine.MeshRenderer.Material: Materials/Sand -> Materials/White",
    "Maps/Map0.json: Map0/Decor/R2: Engine.MeshRenderer.ExtraMaterials: \\[Materials/Sand\\] -> \\[Materials/Water\\]",
    "Maps/Map0.json: Map0/Decor/R2: Engine.MeshRenderer.Material: Materials/Sand -> Materials/Grass",
    "Maps/Map2.json: Map2/Site3: Tarvik.Building.Id: 00000102-0000-4000-8000-000000000102 -> " + Guid,
    "Scenes/Game.json: Managers: Tarvik.LevelIndexManager.MapAmount: 0 -> 3",
    "MapSos/Map0.json: Map0: Tarvik.MapSO.BuildingAmount: 0 -> 1",
    "MapSos/Map1.json: Map1: Tarvik.MapSO.BuildingAmount: 0 -> 5",
    "MapSos/Map2.json: Map2: Tarvik.MapSO.BuildingAmount: 0 -> 8",
    "island tool: 11 changes in 6 files"};

// Compares the output with FixtureChanges position by position, so the order of the lines counts
// too. The prefix stands before each change line: "would change " for a dry run, nothing for a
// real one.
void ExpectLines(const std::string& text, const std::string& prefix) {
    const std::vector<std::string> lines = Lines(text);
    // Fatal, because the loop indexes FixtureChanges by line number: eleven changes and the
    // summary make twelve lines.
    ASSERT_EQ(lines.size(), FixtureChanges.size()) << text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool summary = i + 1 == lines.size();
        // The summary carries no prefix in either mode. regex_match needs the whole line to fit,
        // so trailing text fails as well.
        EXPECT_TRUE(std::regex_match(lines[i], std::regex((summary ? "" : prefix) + FixtureChanges[i]))) << lines[i];
    }
}

TEST_F(IslandAuthoringTest, AllFillsTheFixtureOnceAndASecondRunChangesNothing) {
    const ToolRun first = Run("all");
    EXPECT_EQ(first.Code, 0) << first.Err;
    ExpectLines(first.Out, "");

    // What was listed is what was written; the unique ids of Map1 and of Map2's other sites are kept.
    EXPECT_EQ(Read("Scenes/Game.json")["objects"][0]["components"][0]["fields"]["MapAmount"], 3);
    EXPECT_EQ(Read("MapSos/Map2.json")["fields"]["BuildingAmount"], 8);
    const json map2 = Read("Maps/Map2.json");
    EXPECT_EQ(map2["children"][2]["components"][0]["fields"]["Id"], "00000202-0000-4000-8000-000000000202");
    // Site3 of Map2 shares this id with Site2 of Map1. Map1 keeps it and Site3 gets a new one.
    EXPECT_NE(map2["children"][3]["components"][0]["fields"]["Id"], "00000102-0000-4000-8000-000000000102");
    EXPECT_EQ(Read("Maps/Map1.json"), json::parse(ReadAll(fs::path(TARVIK_FIXTURES) / "island-tool/Maps/Map1.json")));
    const json decor = Read("Maps/Map0.json")["children"][1]["children"];
    EXPECT_EQ(decor[2]["components"][0]["fields"]["ExtraMaterials"].size(), 2u) << "R3 keeps its three materials";

    // Taken after the first run, so the second is held to the finished files, modification times
    // included.
    const auto before = Snapshot(root);
    const ToolRun second = Run("all");
    EXPECT_EQ(second.Code, 0);
    EXPECT_EQ(second.Out, "island tool: 0 changes in 0 files\n");
    EXPECT_EQ(Snapshot(root), before);
}

TEST_F(IslandAuthoringTest, DryRunListsTheSameChangesAndTouchesNothing) {
    const auto before = Snapshot(root);
    const ToolRun run = Run("--dry-run all");
    // A dry run of "all" exits 1 when it finds something to change, so a caller can tell pending
    // work from a finished tree by the code alone.
    EXPECT_EQ(run.Code, 1) << "pending changes";
    ExpectLines(run.Out, "would change ");
    EXPECT_EQ(Snapshot(root), before);
    EXPECT_EQ(Run("validate").Code, 1) << "validate counts pending changes as faults";
    EXPECT_EQ(Snapshot(root), before);
}

// Each fault is named on stderr, the run exits 1, and not one file changes, even the ones a sound action fixed.
TEST_F(IslandAuthoringTest, FaultsWriteNothing) {
    // Read once before the loop, since each case replaces the whole copy. Cases that edit JSON
    // start from these documents, so no case builds on another's damage.
    const json pristineGame = Read("Scenes/Game.json");
    const json pristineMap0 = Read("Maps/Map0.json");
    struct Case {
        const char* Name;
        std::function<void()> Break;
        std::string Action;
        std::vector<std::string> Expected;
    };
    // The lambdas hold references to root and the pristine documents and run later, inside the
    // loop. In the first case three templates still exist but the numbering stops after Map0, so
    // Map7 and Map2 both lie outside the run of islands, and the second MapSos entry loses its
    // template.
    const std::vector<Case> cases = {
        {"a gap in the island names",
         [&] { fs::rename(root / "Maps/Map1.json", root / "Maps/Map7.json"); },
         "all",
         {"Maps/Map7.json: Map1: carries a Tarvik.Map but the game builds islands only from Maps/Map0 to Maps/Map0",
          "Maps/Map2.json: Map2: carries a Tarvik.Map but",
          "Maps/Map1.json: is missing, so the island count 3 would point past the last island the game can build",
          "Scenes/Game.json: Managers: Tarvik.DepotManager.MapSos[1]: has no island template Maps/Map1"}},
        {"an island in a subfolder",
         [&] {
             // The copy is a fourth template while the numbered names end at Map2, so a count of
             // four would need Maps/Map3.json, which the expected report names as missing.
             fs::create_directories(root / "Maps/Map0");
             fs::copy_file(root / "Maps/Map1.json", root / "Maps/Map0/Extra.json");
         },
         "map-amount",
         {"Maps/Map0/Extra.json: Map1: carries a Tarvik.Map but", "Maps/Map3.json: is missing"}},
        {"an asset listed twice and one unset",
         [&] {
             json game = pristineGame;
             game["objects"][0]["components"][1]["fields"]["MapSos"] =
                 json::array({{{"asset", "MapSos/Map0"}}, {{"asset", "MapSos/Map0"}}, nullptr});
             Write("Scenes/Game.json", game);
         },
         "map-sos",
         {"Scenes/Game.json: Managers: Tarvik.DepotManager.MapSos[1]: lists MapSos/Map0 a second time (also MapSos[0])",
          "Scenes/Game.json: Managers: Tarvik.DepotManager.MapSos[2]: is not set"}},
        {"no base material",
         [&] {
             json map0 = pristineMap0;
             map0["children"][1]["components"][0]["fields"].erase("baseMat");
             Write("Maps/Map0.json", map0);
         },
         "all",
         {"Maps/Map0.json: Map0/Decor: Tarvik.MaterialSetter.baseMat: is not set"}},
        {"a branch list without a building",
         [&] {
             json map0 = pristineMap0;
             map0["children"][1]["components"].push_back({{"type", "Tarvik.BuildingExtension"}});
             Write("Maps/Map0.json", map0);
         },
         "branch-lists",
         {"Maps/Map0.json: Map0/Decor: Tarvik.BuildingExtension: has no Tarvik.Building on its object"}},
        {"an unset branch",
         [&] {
             json map0 = pristineMap0;
             map0["children"][0]["components"][2]["fields"]["VisualUpgradeBranches"][3] = nullptr;
             Write("Maps/Map0.json", map0);
         },
         "all",
         {"Maps/Map0.json: Map0/Site0: Tarvik.BuildingExtension: branch 3 of Tarvik.Building.VisualUpgradeRootIE is "
          "not "
          "set"}},
        {"no level manager",
         [&] {
             json game = pristineGame;
             // Component 0 is the LevelIndexManager, the one whose MapAmount the first test reads.
             // Without it there is no file or object to blame, so the expected message starts with
             // the program's name.
             game["objects"][0]["components"].erase(0);
             Write("Scenes/Game.json", game);
         },
         "all",
         {"tarvik-island-tool: no scene holds a Tarvik.LevelIndexManager"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The old copy is removed first, because a case may have renamed or added files that
        // copying over it would leave behind.
        fs::remove_all(root);
        fs::copy(fs::path(TARVIK_FIXTURES) / "island-tool", root, fs::copy_options::recursive);
        test.Break();
        // Taken after Break, so the damage belongs to the expected state and only what the tool
        // does can make a difference.
        const auto before = Snapshot(root);
        const ToolRun run = Run(test.Action);
        EXPECT_EQ(run.Code, 1) << run.Out << run.Err;
        for (const std::string& expected : test.Expected)
            EXPECT_NE(run.Err.find(expected), std::string::npos) << "missing: " << expected << "\n" << run.Err;
        EXPECT_NE(run.Err.find("nothing was written"), std::string::npos);
        EXPECT_EQ(Snapshot(root), before);
    }
}

TEST_F(IslandAuthoringTest, BadInputIsOneLineAndExitTwo) {
    const auto before = Snapshot(root);
    // In turn: an unknown action, a path leaving the resources, an absolute path, a template that
    // does not exist, a reset without object and component, an unknown object, and a component the
    // object does not carry.
    for (const std::string arguments :
         {"frobnicate", "all ../outside", "all /etc/passwd", "all Maps/Nowhere", "reset Maps/Map0",
          "reset Maps/Map0 Map0/Nowhere Tarvik.Building", "reset Maps/Map0 Map0/Site0 Tarvik.Map"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.Code, 2) << run.Err;
        EXPECT_FALSE(run.Err.empty());
        EXPECT_EQ(run.Out, "");
    }
    // The unnamed stream is closed at the end of the statement, so the broken text is on disk
    // before the tool starts. Unreadable JSON counts as bad input with exit 2, not as a fault with
    // exit 1.
    std::ofstream(root / "Maps/Map1.json") << "{ not json";
    const ToolRun unreadable = Run("all");
    EXPECT_EQ(unreadable.Code, 2);
    EXPECT_NE(unreadable.Err.find("Maps/Map1.json"), std::string::npos) << unreadable.Err;
    fs::copy_file(fs::path(TARVIK_FIXTURES) / "island-tool/Maps/Map1.json", root / "Maps/Map1.json",
                  fs::copy_options::overwrite_existing);
    // Mending the file gave it a new modification time. That one time is taken from the first
    // snapshot, while the file's bytes are still compared.
    auto after = Snapshot(root);
    after["Maps/Map1.json"].second = before.at("Maps/Map1.json").second;
    EXPECT_TRUE(after == before) << "nothing but the file the test broke and mended changed";
}

// A file that cannot be written stops the run before any original changes, and no temporary file stays.
TEST_F(IslandAuthoringTest, AWriteThatFailsLeavesEveryFileAsItWas) {
    // A folder at the name of the temporary file for Scenes/Game.json makes creating that file
    // fail. Snapshots list regular files only, so the folder is not part of the comparison, and
    // the search for leftovers below skips it for the same reason.
    fs::create_directories(root / "Scenes/Game.json.island-tool-tmp");
    const auto before = Snapshot(root);
    const ToolRun run = Run("all");
    EXPECT_NE(run.Code, 0);
    EXPECT_NE(run.Err.find("cannot write"), std::string::npos) << run.Err;
    EXPECT_EQ(Snapshot(root), before);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().string().find("island-tool-tmp"), std::string::npos);
        }
    }
    EXPECT_TRUE(fs::is_directory(root / "Scenes/Game.json.island-tool-tmp")) << "what the run did not make stays";
}

TEST_F(IslandAuthoringTest, ResetRunsOneComponentsEditorReset) {
    // A run of "all" keeps this id, but reset replaces it all the same. The template is named with
    // its extension here, which the tool accepts like the short form.
    const ToolRun run = Run("reset Maps/Map1.json Map1/Site2 Tarvik.Building");
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(std::regex_match(Lines(run.Out).at(0),
                                 std::regex("Maps/Map1.json: Map1/Site2: Tarvik.Building.Id: 00000102-0000-4000-8000-"
                                            "000000000102 -> " +
                                            Guid)))
        << run.Out;
    EXPECT_EQ(Lines(run.Out).size(), 2u);
}

// The committed resources are complete: nothing to fill in, every check passes, one island count per template.
TEST(IslandAuthoringShippedTest, ValidatePassesOnTheCommittedResources) {
    const Testing::TempFolder scratch("island-authoring-shipped");
    // Without --resources the tool works on its default folder; the scratch folder only takes the
    // two output files.
    const ToolRun run = RunTool("validate", scratch.Path());
    EXPECT_EQ(run.Code, 0) << run.Out << run.Err;
    EXPECT_EQ(run.Out, "island tool: 0 changes in 0 files\n");
    int islands = 0;
    // Counts Map0, Map1 and so on up to the first gap, so a template beyond a gap is not counted.
    while (fs::exists(fs::path(TARVIK_SOURCE_RESOURCES) / ("Maps/Map" + std::to_string(islands) + ".json")))
        ++islands;
    std::string error;
    const auto game = Engine::JsonSerializer::ReadFile(fs::path(TARVIK_SOURCE_RESOURCES) / "Scenes/Game.json", error);
    ASSERT_TRUE(game) << error;
    // Starts at -1 so that a scene without the manager cannot match an island count.
    int amount = -1;
    for (const json& object : (*game)["objects"])
        for (const json& component : object.value("components", json::array()))
            if (component["type"] == "Tarvik.LevelIndexManager") amount = component["fields"]["MapAmount"];
    // Without this, a folder with no templates and a MapAmount of 0 would pass.
    EXPECT_GT(islands, 0);
    EXPECT_EQ(amount, islands);
}

// The island list names every template in island order with its site count, and writes nothing.
TEST(IslandAuthoringShippedTest, ListNamesEachIslandWithItsSiteCount) {
    const Testing::TempFolder scratch("island-authoring-list");
    const ToolRun run = RunTool("--resources " + IslandFixtures::SmallIslands().string() + " list", scratch.Path());
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, "Maps/Map0: 5 sites\nMaps/Map1: 6 sites\nisland tool: 2 islands\n");
}

} // namespace
