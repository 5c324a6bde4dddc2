/*
 * Drives SceneManager with a headless runner over small scene files written to a temporary
 * directory, checking when a requested load takes effect and what a refused one leaves untouched.
 * The fixture writes the files, makes their directory the resource root and loads Boot at once;
 * tests then request a scene and step frames, because the switch comes at a frame's end. Results
 * are read from the scene itself, from the captured log and from a list that the probe components
 * append to. The log, the list, the clock and the exact timing are shared by the whole process, so
 * the fixture resets them before each test.
 */
#include "platform/serializer/SceneManager.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Lives outside the probes so that entries from destroyed ones can still be read. Loading Boot in
// the fixture already adds "Boot awake", so tests that compare the whole list clear it first.
std::vector<std::string> lifecycle;

// Records its lifecycle moments under its Label.
class SceneProbe : public Component {
    ENGINE_COMPONENT(SceneProbe, "Tests.SceneProbe")
public:
    std::string Label;
    void Reflect(FieldVisitor& visitor) override { visitor.Field("Label", Label); }

protected:
    void Awake() override { lifecycle.push_back(Label + " awake"); }
    void OnDisable() override { lifecycle.push_back(Label + " disable"); }
    void OnDestroy() override { lifecycle.push_back(Label + " destroy"); }
    void OnApplicationQuit() override { lifecycle.push_back(Label + " quit"); }
};

// The label goes into the JSON unescaped, so it must hold no quotes or backslashes. It serves as
// both object name and Label, which lets RootNames and the lifecycle entries be compared with the
// same words.
std::string ProbeObject(const std::string& label) {
    return R"({"name": ")" + label + R"(", "components": [{"type": "Tests.SceneProbe", "fields": {"Label": ")" + label +
           R"("}}]})";
}

class SceneManagerTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's directories.
    SceneManagerTest() : root(fs::temp_directory_path() / ("tarvik-scenes-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "Scenes" / "Dev");
        Write("Scenes/Boot.json", R"({"objects": [)" + ProbeObject("Boot") + "]}");
        Write("Scenes/Game.json", R"({"objects": [)" + ProbeObject("First") + "," + ProbeObject("Second") + "]}");
        // Broken is well-formed JSON that names an unknown component type, while Torn stops in the
        // middle of an array, so the two fail at different stages of loading.
        Write("Scenes/Dev/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "No.Such"}]}]})");
        Write("Scenes/Dev/Torn.json", R"({"objects": [)");
        // Set only once the files exist, and held in an optional so that the destructor can drop
        // it before it deletes the directory.
        resources.emplace(root);
        Time::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
        lifecycle.clear();
        // With a least time of zero a load completes at the next frame end, however slow the
        // worker is, so tests can step exactly one frame.
        SceneManager::SetExactTiming(0.0);
        EXPECT_TRUE(SceneManager::LoadScene("Boot", scene).Ok());
    }
    ~SceneManagerTest() override {
        // The timing is static and would otherwise carry over into tests that run later in the
        // process.
        SceneManager::SetExactTiming(std::nullopt);
        resources.reset();
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. The parent directory must already exist.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (Transform* t : scene.RootTransforms())
            names.push_back(t->gameObject()->Name());
        return names;
    }
    int Errors() const {
        int count = 0;
        for (const LogLine& line : Log::Captured())
            count += line.Level == LogLevel::Error;
        return count;
    }

    fs::path root;
    std::optional<ScopedResourceRoot> resources;
    // Declared before the two members that refer to it, so it is built first and destroyed last.
    Scene scene{"Boot"};
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(SceneManagerTest, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    lifecycle.clear();
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Game"));
    EXPECT_TRUE(SceneManager::Pending());
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Boot"}) << "nothing changes before the frame ends";
    runner.StepFrames(1);
    EXPECT_FALSE(SceneManager::Pending());
    EXPECT_EQ(scene.Name(), "Game");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"Boot disable", "Boot destroy", "First awake", "Second awake"}))
        << "the old content goes without quit notices, the new wakes in file order";
    EXPECT_EQ(Log::Count(LogLevel::Info, "Loaded scene \"Game\" (replacing \"Boot\")"), 1);
    EXPECT_NEAR(Time::GameTimeExact(), 1.0 / 60.0, 1e-9) << "game time goes on";
}

TEST_F(SceneManagerTest, NamesThatAreNoSceneGetOneErrorAndChangeNothing) {
    // The names cover empty, absolute, climbing out, a detour that would resolve to a real file, a
    // cut-off name, an unknown one and a directory.
    for (const std::string name : {"", "/Scenes/Game", "../Scenes/Game", "Dev/../Game", "Gam", "Movie", "Dev"}) {
        SCOPED_TRACE(name);
        Log::ClearCapture();
        EXPECT_FALSE(SceneManager::LoadSceneAsync(name));
        EXPECT_EQ(Errors(), 1);
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_NE(Log::Captured()[0].Text.find("\"" + name + "\""), std::string::npos) << "the line names it";
        runner.StepFrames(1);
        EXPECT_EQ(RootNames(), std::vector<std::string>{"Boot"});
    }
}

TEST_F(SceneManagerTest, ARefusedFileReplacesNothing) {
    for (const char* name : {"Dev/Broken", "Dev/Torn"}) {
        SCOPED_TRACE(name);
        Log::ClearCapture();
        // The request itself succeeds because the file exists; the failure shows only in the error
        // count after the frame.
        ASSERT_TRUE(SceneManager::LoadSceneAsync(name));
        runner.StepFrames(1);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(RootNames(), std::vector<std::string>{"Boot"});
        EXPECT_EQ(scene.Name(), "Boot");
        EXPECT_FALSE(SceneManager::Pending()) << "a later request may try again";
    }
}

TEST_F(SceneManagerTest, ASecondRequestWhileOneIsPendingIsIgnored) {
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Game"));
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Dev/Broken"));
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Scene \"Dev/Broken\" is not loaded: another scene load is pending"), 1);
    runner.StepFrames(1);
    EXPECT_EQ(scene.Name(), "Game");
}

TEST_F(SceneManagerTest, ExactRunsCompleteTheLoadAtTheFirstFrameEndPastTheLeastTime) {
    SceneManager::SetExactTiming(0.5);
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Game"));
    // At 60 frames a second, 29 frames make about 0.483 s, still short of 0.5; the 30th reaches
    // it.
    runner.StepFrames(29);
    EXPECT_EQ(scene.Name(), "Boot");
    runner.StepFrames(1);
    EXPECT_EQ(scene.Name(), "Game");
}

TEST_F(SceneManagerTest, WithoutExactTimingTheSwitchComesOnceTheWorkerIsDone) {
    SceneManager::SetExactTiming(std::nullopt);
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Game"));
    // The worker runs in real time, so each frame sleeps briefly to give it a chance. The cap of
    // 500 frames ends the test if the load never finishes.
    for (int frame = 0; frame < 500 && SceneManager::Pending(); ++frame) {
        runner.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(scene.Name(), "Game");
}

TEST_F(SceneManagerTest, QuitCancelsAPendingLoad) {
    // Ten seconds is far more than the test steps, so the load is certain to be pending when Quit
    // comes.
    SceneManager::SetExactTiming(10.0);
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Game"));
    lifecycle.clear();
    runner.Quit();
    EXPECT_FALSE(SceneManager::Pending());
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"Boot quit", "Boot disable", "Boot destroy"}));
}

} // namespace

ENGINE_REGISTER(SceneProbe)
