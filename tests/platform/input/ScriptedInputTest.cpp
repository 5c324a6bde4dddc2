/*
 * Checks scripted input from both ends: steps built in code or parsed from text, and the state
 * Input reports while they play. The fixture owns a scene with an InputSystem and a runner, and
 * Install hands a script to Input, after which stepping the runner plays it. Mistakes in script
 * text are checked through the empty result of Parse and the messages captured by Log. Because
 * Input, the platform and the quit request are global, they are restored after each test.
 */
#include "platform/input/ScriptedInput.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
        // A quit step in one test would otherwise still be pending in the next, which checks that
        // no quit has been requested yet.
        Application::ClearQuitRequest();
        scene.Service<InputSystem>();
    }
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Application::ClearQuitRequest();
    }

    // Moves the script into shared ownership, because Input keeps a reference while the test may
    // still need one. The returned pointer lets a test add steps after playing has begun.
    std::shared_ptr<ScriptedInput> Install(ScriptedInput script) {
        auto shared = std::make_shared<ScriptedInput>(std::move(script));
        Input::AddSource(shared);
        return shared;
    }

    // The order matters: the next two members refer to the scene, so it must be built before them
    // and destroyed after them.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

// The same Tap step becomes a left click or a touch depending on the platform when it plays. Down
// comes in the given frame and up in the next, so Tap(2) is pressed in frame 2 and released in
// frame 3.
TEST_F(ScriptedInputTest, TapIsAClickOnTheDesktopAndATouchOnPhones) {
    Install(ScriptedInput().Tap(2, {100, 200}));
    runner.StepFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input::TouchCount(), 0);
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Drops the first script and any state it left, so that the second half starts without a
    // pressed button or an old pointer.
    Input::Reset();
    Application::SetPlatform(RuntimePlatform::Android);
    Install(ScriptedInput().Tap(1, {100, 200}));
    runner.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    runner.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(100, 200));
}

// Three drag frames take five frames in all: the press in frame 1, moves of a third of the way
// (10,20) in frames 2 to 4, and the release in frame 5 at the end point.
TEST_F(ScriptedInputTest, DragMovesEvenlyAndReleasesAFrameAfterArriving) {
    Application::SetPlatform(RuntimePlatform::IPhone);
    Install(ScriptedInput().Drag(1, {0, 0}, {30, 60}, 3));
    std::vector<std::pair<TouchPhase, Vector2>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        runner.StepFrames(1);
        // An assertion rather than an expectation, because the next line reads touch 0 and needs
        // it to exist.
        ASSERT_EQ(Input::TouchCount(), 1) << frame;
        seen.emplace_back(Input::GetTouch(0).Phase, Input::GetTouch(0).Position);
    }
    const std::vector<std::pair<TouchPhase, Vector2>> expected{{TouchPhase::Began, {0, 0}},
                                                               {TouchPhase::Moved, {10, 20}},
                                                               {TouchPhase::Moved, {20, 40}},
                                                               {TouchPhase::Moved, {30, 60}},
                                                               {TouchPhase::Ended, {30, 60}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptedInputTest, PinchSpreadsTwoFingersAboutItsCentre) {
    Application::SetPlatform(RuntimePlatform::Android);
    // The two distances are between the fingers, which lie on a horizontal line through the
    // centre. At 100 apart they are 50 to each side, at x 150 and 250; at 300 apart they are at 50
    // and 350.
    Install(ScriptedInput().Pinch(1, {200, 300}, 100, 300, 2));
    runner.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(150, 300));
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(250, 300));
    runner.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(50, 300));
    // Two move frames cover the 100 pixels each finger travels, so the last of them shows a step
    // of 50.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(-50, 0));
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(350, 300));
    runner.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Ended);
    runner.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Covers comments, blank lines and several commands at once. The test steps to the frame of each
// command and checks its effect there.
TEST_F(ScriptedInputTest, TextTimelinePlaysTheSameAsCode) {
    auto parsed = ScriptedInput::Parse(R"(
        # comments and blank lines are skipped

        1 mouse move 5 6
        2 press Space 2      # down at 2, up at 4
        3 key down a
        3 pad axis LeftX 0.5
        5 quit
    )");
    ASSERT_TRUE(parsed.has_value());
    // The latest step counts, wherever it comes from: the release that "press" adds in frame 4
    // lies before the quit in frame 5.
    EXPECT_EQ(parsed->LastFrame(), 5);
    Install(std::move(*parsed));
    runner.StepFrames(2);
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 6));
    // The script names the Space key, and the binding table makes it the button "Jump".
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f); // the key outweighs the half-pushed stick
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    // Checked one frame early, so a quit that came before its frame would be caught.
    EXPECT_FALSE(Application::QuitRequested());
    runner.StepFrames(1);
    EXPECT_TRUE(Application::QuitRequested());
}

// A script with any mistake is refused as a whole, and each message starts with the source name
// and the line number, here "t:1:".
TEST_F(ScriptedInputTest, MistakesNameTheLineAndEveryOneIsReported) {
    struct Case {
        const char* Line;
        const char* Error;
    };
    // The rows go through the parts of a line: the time, the command, its arguments and what is
    // left over. A bare "1.5" is refused because a fraction needs the suffix s, and 2147483648,
    // one more than a 32-bit int can hold, must give the range message instead of wrapping to a
    // negative frame.
    const Case cases[] = {
        {"tap 1 2", "t:1: expected a frame number or seconds (2.5s), found \"tap\""},
        {"1.5 tap 1 2", "t:1: expected a frame number or seconds (2.5s), found \"1.5\""},
        {"xs tap 1 2", "t:1: expected seconds such as 2.5s, found \"xs\""},
        {"-1s tap 1 2", "t:1: times run from 0s to 150000s"},
        {"2147483648 tap 1 2", "t:1: frame numbers end at 10000000"},
        {"1 drag 0 0 1 1 2000000000", "t:1: drag frames must be at most 100000"},
        {"1 hold 1 2 0", "t:1: hold frames must be 1 or more"},
        {"1 path 1 2", "t:1: a path needs at least one offset dx,dy"},
        {"1 path 1 2 3", "t:1: expected an offset dx,dy, found \"3\""},
        {"1 path 1 2 3,x", "t:1: expected an offset dy, found \"x\""},
        {"1 tap @", "t:1: the anchor @ names nothing"},
        {"1 tap @id:", "t:1: the anchor @id: names nothing"},
        {"1 tap @\"Island Rig", "t:1: a quote is not closed"},
        {"1 screenshot", "t:1: expected a file name"},
        {"0 tap 1 2", "t:1: frame numbers start at 1"},
        {"3 wave 1 2", "t:1: unknown command \"wave\""},
        {"3 tap 1", "t:1: expected tap y"},
        {"3 tap 1 y", "t:1: expected tap y, found \"y\""},
        {"3 tap 1 2 3", "t:1: unexpected \"3\" at the end of the line"},
        {"3 drag 0 0 1 1 0", "t:1: drag frames must be 1 or more"},
        {"3 mouse down 5 1 1", "t:1: mouse button must be 0, 1 or 2"},
        {"3 key down Hyper", "t:1: unknown key \"Hyper\""},
        {"3 key tap A", "t:1: key takes down or up, not \"tap\""},
        {"3 touch lift 0 1 1", "t:1: touch takes down, move, up or cancel, not \"lift\""},
        {"3 pad axis Wheel 1", "t:1: unknown controller axis \"Wheel\""},
        {"3 tap nan 1", "t:1: expected tap x, found \"nan\""},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier row could satisfy the check for this one.
        Log::ClearCapture();
        EXPECT_FALSE(ScriptedInput::Parse(c.Line, "t").has_value()) << c.Line;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.Error)) << c.Line;
    }

    Log::ClearCapture();
    EXPECT_FALSE(ScriptedInput::Parse("1 tap 0 0\n2 bad\n3 tap 0 0\n4 worse\n", "t").has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "t:2: unknown command \"bad\""));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "t:4: unknown command \"worse\""));
}

TEST_F(ScriptedInputTest, HoldPathSecondsAndScreenshotsPlayWhenTheyShould) {
    // What the pointer does in each frame of a one-line script: "down", "up", "held" or "" (up and not moving).
    struct Frame {
        const char* State;
        Vector2 At;
    };
    struct Case {
        const char* Line;
        int FirstFrame;
        std::vector<Frame> Frames;
    };
    // Hold presses for the given number of frames and releases in the next: "2 hold 10 20 3" is
    // down in frame 2, held in 3 and 4, and up in 5. Path offsets count from the start point, not
    // from the previous one, so 5,0 10,0 20,5 from 10,10 gives x 15, 20 and 30, with the release
    // at the last.
    const Case cases[] = {
        {"2 hold 10 20 3", 2, {{"down", {10, 20}}, {"held", {10, 20}}, {"held", {10, 20}}, {"up", {10, 20}}}},
        {"1 path 10 10 5,0 10,0 20,5",
         1,
         {{"down", {10, 10}}, {"held", {15, 10}}, {"held", {20, 10}}, {"up", {30, 15}}}},
        {"1 path 10 10 -4,2", 1, {{"down", {10, 10}}, {"up", {6, 12}}}},
        // 1/60 s frames: frame 30's update runs at exactly 0.5 s, frame 31's at 0.5167 s.
        {"0.5s tap 7 8", 30, {{"down", {7, 8}}, {"up", {7, 8}}}},
        {"0.51s tap 7 8", 31, {{"down", {7, 8}}, {"up", {7, 8}}}},
        {"0s hold 1 1 1", 1, {{"down", {1, 1}}, {"up", {1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        Input::Reset();
        // Times in seconds are measured on the shared clock, so it has to start at zero again for
        // each case.
        Time::Reset();
        auto script = ScriptedInput::Parse(c.Line, "t");
        ASSERT_TRUE(script);
        Install(std::move(*script));
        // Stops one frame short of the expected press, so the next check catches a press that
        // comes too early.
        runner.StepFrames(c.FirstFrame - 1);
        EXPECT_FALSE(Input::GetMouseButton(0));
        for (const Frame& frame : c.Frames) {
            runner.StepFrames(1);
            const std::string state = Input::GetMouseButtonDown(0) ? "down"
                                      : Input::GetMouseButtonUp(0) ? "up"
                                      : Input::GetMouseButton(0)   ? "held"
                                                                   : "";
            EXPECT_EQ(state, frame.State) << "frame " << Time::FrameCount();
            EXPECT_EQ(Input::MousePosition(), frame.At) << "frame " << Time::FrameCount();
        }
    }

    Input::Reset();
    // A script counts its own frames from the start, so frame 2 is the second step from here
    // although the runner has already played other scripts. The quotes keep the space inside the
    // file name.
    Install(*ScriptedInput::Parse("2 screenshot \"two shots.png\"\n2 screenshot b.png", "t"));
    runner.StepFrames(1);
    EXPECT_TRUE(Application::TakeScreenshotRequests().empty());
    runner.StepFrames(1);
    // Both requests of one frame are kept, in script order.
    EXPECT_EQ(Application::TakeScreenshotRequests(), (std::vector<std::string>{"two shots.png", "b.png"}));
}

TEST_F(ScriptedInputTest, LoadFileRefusesEndlessFiles) {
    // This device supplies bytes without end, so a loader that read to the end of the file before
    // checking its size would not return.
    EXPECT_FALSE(ScriptedInput::LoadFile("/dev/zero").has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Input script \"/dev/zero\" is larger than 4 MiB"));
}

TEST_F(ScriptedInputTest, LoadFileReadsTheShippedExampleAndReportsMissingFiles) {
    auto example = ScriptedInput::LoadFile(std::string(TARVIK_SOURCE_RESOURCES) + "/InputScripts/TapPanPinch.txt");
    ASSERT_TRUE(example.has_value());
    // Tied to the text of the example file: changing the frame of its last step means changing
    // this number too.
    EXPECT_EQ(example->LastFrame(), 200);

    EXPECT_FALSE(ScriptedInput::LoadFile("no/such/script.txt").has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Cannot open input script \"no/such/script.txt\""));
}

// An empty script still counts the frames it plays. After three of them, a step added for frame 1
// is already late, so it plays in frame 4 instead of being dropped.
TEST_F(ScriptedInputTest, StepsAddedForAPlayedFramePlayNext) {
    auto script = Install(ScriptedInput());
    runner.StepFrames(3);
    script->KeyDown(1, KeyCode::E);
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_EQ(script->FramesPlayed(), 4);
    EXPECT_TRUE(script->Finished());
}

} // namespace
