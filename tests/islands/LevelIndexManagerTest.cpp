/*
 * Checks which island index the manager starts with, how that index is kept inside the island
 * count, and when it goes back to the GameLevelIndex key. The fixture prepares the save and the
 * island count first and activates the manager last, since activation is when the save is read. A
 * table of saved values covers loading and one increase; a second test steps time to see the
 * writes, and a third checks the report of an unset count. The current save store and the captured
 * log are shared by the whole process, so both are reset before each test.
 */
#include "islands/LevelIndexManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneLoader.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;
using Tarvik::LevelIndexManager;

namespace {
class LevelIndexManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no store set, Current() still has to give a usable one, because Make and the tests
        // write to it straight away.
        SaveStore::SetCurrent(nullptr);
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { SaveStore::SetCurrent(nullptr); }

    // A manager with this island count, enabled over a save that holds saved (or no index at all).
    LevelIndexManager* Make(int mapAmount, std::optional<int> saved) {
        if (saved) SaveStore::Current().SaveInt("GameLevelIndex", *saved);
        GameObject* object = scene.CreateGameObject("Managers");
        // The object stays inactive while the component is added, so that MapAmount is in place
        // when the manager is enabled. Added to an active object, the manager would judge the
        // saved index against the default count.
        object->SetActive(false);
        auto* manager = object->AddComponent<LevelIndexManager>();
        manager->MapAmount = mapAmount;
        object->SetActive(true);
        return manager;
    }

    Scene scene;
    // Declared after scene, so it is destroyed first, while the scene it refers to still exists.
    ScopedCurrentScene current{scene};
};

// One save and the answers expected from it: Loaded and LastMap are read right after enabling,
// AfterIncrease after one call of IncreaseCurrentIndex.
struct IndexCase {
    int MapAmount;
    std::optional<int> Saved;
    int Loaded;
    bool LastMap;
    int AfterIncrease;
    int Warnings;
};
} // namespace

TEST_F(LevelIndexManagerTest, TheIndexStaysOnTheIslandsThereAre) {
    const IndexCase cases[] = {
        {2, std::nullopt, 0, false, 1, 0}, // first launch
        {3, 0, 0, false, 1, 0},            //
        {3, 2, 2, true, 2, 0},             // the last island stays the last
        {2, 7, 1, true, 1, 1},             // a save from a build with more islands
        {2, -3, 0, false, 1, 1},           //
        {1, 0, 0, true, 0, 0},             // a single island is always the last
        {0, 1, 0, true, 0, 1},             // a forgotten island count counts as one island
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE("MapAmount " + std::to_string(c.MapAmount) + ", saved " +
                     (c.Saved ? std::to_string(*c.Saved) : std::string("none")));
        // The rows share one fixture, so each starts with a new store and an empty log; otherwise
        // the warnings of earlier rows would be counted again.
        SetUp();
        LevelIndexManager* manager = Make(c.MapAmount, c.Saved);
        EXPECT_EQ(manager->CurrentIndex(), c.Loaded);
        EXPECT_EQ(manager->IndexPlus(), c.Loaded + 1);
        EXPECT_EQ(manager->LastMap(), c.LastMap);
        int warnings = 0;
        for (const LogLine& line : Log::Captured())
            if (line.Level == LogLevel::Warning) {
                ++warnings;
                // A warning has to name the rejected value, the island used instead and the save
                // key. For two islands and a saved 7 it names 7, island 1 and GameLevelIndex.
                EXPECT_NE(line.Text.find(std::to_string(*c.Saved)), std::string::npos) << line.Text;
                EXPECT_NE(line.Text.find("island " + std::to_string(c.Loaded)), std::string::npos) << line.Text;
                EXPECT_NE(line.Text.find("GameLevelIndex"), std::string::npos) << line.Text;
            }
        EXPECT_EQ(warnings, c.Warnings);
        manager->IncreaseCurrentIndex();
        EXPECT_EQ(manager->CurrentIndex(), c.AfterIncrease);
        scene.DestroyImmediate(manager->gameObject());
    }
}

TEST_F(LevelIndexManagerTest, TheIndexIsSavedBeforeASwitchAtEveryCheckpointAndWhenDisabled) {
    HeadlessRunner runner(scene);
    LevelIndexManager* manager = Make(3, std::nullopt);
    auto& store = SaveStore::Current();
    runner.StepSeconds(1.05);
    EXPECT_EQ(store.LoadInt("GameLevelIndex", -1), 0) << "the once-a-second checkpoint writes the index";

    // The switch's first checkpoint comes before the change, so a process killed during the switch restarts on
    // the island it left.
    store.SaveInt("GameLevelIndex", 99);
    // 99 is a marker that no island index here can produce, so reading 0 afterwards proves that
    // the call itself wrote the index being left.
    manager->IncreaseCurrentIndex();
    EXPECT_EQ(store.LoadInt("GameLevelIndex", -1), 0);
    EXPECT_EQ(manager->CurrentIndex(), 1);
    runner.StepSeconds(1.05);
    EXPECT_EQ(store.LoadInt("GameLevelIndex", -1), 1);

    // The increase writes only the index left, 1. No time passes before the object is disabled, so
    // the 2 can come only from disabling.
    manager->IncreaseCurrentIndex();
    manager->gameObject()->SetActive(false);
    EXPECT_EQ(store.LoadInt("GameLevelIndex", -1), 2);
}

TEST_F(LevelIndexManagerTest, AMissingIslandCountIsReportedWhenTheSceneLoads) {
    LevelIndexManager* manager = Make(0, std::nullopt);
    SceneLoader::ReportMissingEditorData("Scenes/Game.json", {manager->gameObject()});
    EXPECT_TRUE(
        Log::Contains(LogLevel::Error, "Scenes/Game.json: Managers: Tarvik.LevelIndexManager.MapAmount is not set"));
    Log::ClearCapture();
    manager->MapAmount = 2;
    SceneLoader::ReportMissingEditorData("Scenes/Game.json", {manager->gameObject()});
    EXPECT_TRUE(Log::Captured().empty());
}
