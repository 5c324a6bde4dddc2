/*
 * Runs the boot scene's LoadingBar headless and checks both the filling of its image and the
 * switch to the next scene. Boot fixes how long a load takes and loads the starting scene; tests
 * then step time and read the scene's name, the fill and the captured log. The bar's fill and the
 * load run side by side, so either may finish first.
 */
#include "ui/LoadingBar.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The shipped boot scene, run as a headless run runs it.
class LoadingBarTest : public ::testing::Test {
protected:
    LoadingBarTest() {
        Time::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    // The exact load time is a global setting; it is cleared so that later tests do not inherit
    // it.
    ~LoadingBarTest() override { SceneManager::SetExactTiming(std::nullopt); }
    void Boot(double loadSeconds, std::string_view name = "Boot") {
        // The load time is set before anything is loaded, so it already holds when the bar starts
        // its own load.
        SceneManager::SetExactTiming(loadSeconds);
        ASSERT_TRUE(SceneManager::LoadScene(name, scene).Ok());
    }
    float Fill() const {
        GameObject* fill = scene.Find("FillImg");
        // A fill amount lies between 0 and 1, so -1 stands out as "no such image in the scene".
        return fill ? fill->GetComponent<Image>()->FillAmount() : -1;
    }

    Scene scene{"Boot"};
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(LoadingBarTest, TheBootSceneSwitchesToTheGameAtTheEndOfTheFirstFrame) {
    Boot(0);
    EXPECT_EQ(scene.FindObjectOfType<LoadingBar>()->sceneToLoad, "Game");
    runner.StepFrames(1);
    EXPECT_EQ(scene.Name(), "Game");
    // Two further seconds would reveal a second load; the count below must stay at one.
    runner.StepSeconds(2);
    EXPECT_EQ(Log::Count(LogLevel::Info, "Loaded scene \"Game\" (replacing \"Boot\")"), 1);
    EXPECT_EQ(Log::Captured().front().Text, "Loaded scene \"Game\" (replacing \"Boot\")") << "before any game line";
    EXPECT_EQ(scene.FindObjectOfType<LoadingBar>(true), nullptr);
}

TEST_F(LoadingBarTest, TheBarFillsOverTwoSecondsWhileTheLoadRuns) {
    Boot(3);
    runner.StepSeconds(1);
    EXPECT_EQ(scene.Name(), "Boot");
    EXPECT_NEAR(Fill(), 0.75f, 0.01f) << "out-quad: 1 - (1 - 1/2)^2";
    // At 2.5 s the two-second fill is complete but the three-second load is not, so a full bar
    // alone does not switch scenes.
    runner.StepSeconds(1.5);
    EXPECT_EQ(scene.Name(), "Boot");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    runner.StepSeconds(0.5);
    EXPECT_EQ(scene.Name(), "Game");
}

TEST_F(LoadingBarTest, ASceneThatIsNoSceneLeavesTheBarFilling) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path root = fs::temp_directory_path() / ("tarvik-bar-" + std::to_string(::getpid()));
    fs::create_directories(root / "Scenes" / "Dev");
    fs::copy_file(fs::path(TARVIK_TEST_DATA) / "scenes" / "LoadingBarMissing.json",
                  root / "Scenes" / "Dev" / "LoadingBarMissing.json", fs::copy_options::overwrite_existing);
    {
        // The temporary folder is the resource root only inside this block, so the root is given
        // back before the folder is deleted. The folder holds one scene, which makes "Movie"
        // impossible to find.
        ScopedResourceRoot resources(root);
        Boot(0, "Dev/LoadingBarMissing");
        runner.StepSeconds(3);
        int errors = 0;
        for (const LogLine& line : Log::Captured())
            errors += line.Level == LogLevel::Error;
        // Exactly one error over three seconds shows that the failed load is not tried or reported
        // again each frame.
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene \"Movie\" cannot be loaded: no such scene in Scenes/"));
        EXPECT_EQ(scene.Name(), "Dev/LoadingBarMissing");
        EXPECT_FLOAT_EQ(Fill(), 1.0f);
    }
    fs::remove_all(root);
}

TEST_F(LoadingBarTest, ABarWithoutItsImageIsReportedAndStillLoads) {
    SceneManager::SetExactTiming(0);
    // The bar is built by hand in an otherwise empty scene, so there is no FillImg for it to fill.
    auto* bar = scene.CreateWithComponent<LoadingBar>("LoadingBar");
    bar->sceneToLoad = "Game";
    std::vector<std::string> missing;
    bar->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"FillImg"});
    runner.StepFrames(1);
    EXPECT_EQ(scene.Name(), "Game");
}

} // namespace
