#include "platform/input/ScriptedInput.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
        Application::ClearQuitRequest();
        scene.Service<InputSystem>();
    }
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Application::ClearQuitRequest();
    }

    std::shared_ptr<ScriptedInput> Install(ScriptedInput script) {
        auto shared = std::make_shared<ScriptedInput>(std::move(script));
        Input::AddSource(shared);
        return shared;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};

TEST_F(ScriptedInputTest, TapIsAClickOnTheDesktopAndATouchOnPhones) {
    Install(ScriptedInput().Tap(2, {100, 200}));
    runner.StepFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input::TouchCount(), 0);
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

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

TEST_F(ScriptedInputTest, DragMovesEvenlyAndReleasesAFrameAfterArriving) {
    Application::SetPlatform(RuntimePlatform::IPhone);
    Install(ScriptedInput().Drag(1, {0, 0}, {30, 60}, 3));
    std::vector<std::pair<TouchPhase, Vector2>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        runner.StepFrames(1);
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
    Install(ScriptedInput().Pinch(1, {200, 300}, 100, 300, 2));
    runner.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(150, 300));
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(250, 300));
    runner.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(50, 300));
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(-50, 0));
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(350, 300));
    runner.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Ended);
    runner.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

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
    EXPECT_EQ(parsed->LastFrame(), 5);
    Install(std::move(*parsed));
    runner.StepFrames(2);
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 6));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f); // the key outweighs the half-pushed stick
    runner.StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Application::QuitRequested());
    runner.StepFrames(1);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ScriptedInputTest, MistakesNameTheLineAndEveryOneIsReported) {
    struct Case {
        const char* Line;
        const char* Error;
    };
    const Case cases[] = {
        {"tap 1 2", "t:1: expected a frame number, found \"tap\""},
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
        Log::ClearCapture();
        EXPECT_FALSE(ScriptedInput::Parse(c.Line, "t").has_value()) << c.Line;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.Error)) << c.Line;
    }

    Log::ClearCapture();
    EXPECT_FALSE(ScriptedInput::Parse("1 tap 0 0\n2 bad\n3 tap 0 0\n4 worse\n", "t").has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "t:2: unknown command \"bad\""));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "t:4: unknown command \"worse\""));
}

TEST_F(ScriptedInputTest, LoadFileReadsTheShippedExampleAndReportsMissingFiles) {
    auto example = ScriptedInput::LoadFile(std::string(TARVIK_SOURCE_RESOURCES) + "/InputScripts/TapPanPinch.txt");
    ASSERT_TRUE(example.has_value());
    EXPECT_EQ(example->LastFrame(), 200);

    EXPECT_FALSE(ScriptedInput::LoadFile("no/such/script.txt").has_value());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Cannot open input script \"no/such/script.txt\""));
}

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
