/*
 * Plays scripted events through the input system and checks what game code would read from Input
 * after each frame. Events enter through a ScriptedInput source, the InputSystem service of the
 * current scene turns them into a snapshot as the runner steps, and Describe renders that snapshot
 * as one line of text. The timeline test compares such lines frame by frame for the desktop and
 * for phones, while the other tests query Input directly. Input, Log and the platform are global
 * state, so the fixture resets them around each test.
 */
#include "platform/input/Input.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Turns a phase into the word used in the expected lines; a value outside the enum gives "?",
// which makes the comparison fail visibly.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "?";
}

// One line per frame: each touch as "f<id> <phase> x,y [dx,dy]", each active mouse button as m<b>+ (went down),
// m<b>= (held) or m<b>- (went up) followed by the pointer, and Space the same way; "-" for a quiet frame.
std::string Describe() {
    std::ostringstream out;
    // Writes the divider once something is in the stream, so the first item of a line has none
    // before it.
    auto separate = [&] {
        if (out.tellp() > 0) out << " | ";
    };
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        separate();
        out << "f" << touch.FingerId << " " << PhaseName(touch.Phase) << " " << touch.Position.x << ","
            << touch.Position.y;
        // The movement is left out when it is zero, so a resting finger reads "f0 Stationary
        // 10,10" while one moved from 50 to 60 reads "f1 Moved 60,10 d10,0".
        if (touch.DeltaPosition != Vector2()) out << " d" << touch.DeltaPosition.x << "," << touch.DeltaPosition.y;
    }
    bool anyButton = false;
    for (int b = 0; b < MouseButtonCount; ++b) {
        // Down and up are asked before held, so a button pressed in this frame prints "+" even if
        // it also reads as held. An idle button gives null and is skipped.
        const char* mark = Input::GetMouseButtonDown(b) ? "+"
                           : Input::GetMouseButtonUp(b) ? "-"
                           : Input::GetMouseButton(b)   ? "="
                                                        : nullptr;
        if (!mark) continue;
        separate();
        out << "m" << b << mark;
        anyButton = true;
    }
    // The pointer is written once after the last button, so two buttons pressed together give "m0+
    // | m1+ @7,7".
    if (anyButton) out << " @" << Input::MousePosition().x << "," << Input::MousePosition().y;
    if (const char* mark = Input::GetKeyDown(KeyCode::Space) ? "+"
                           : Input::GetKeyUp(KeyCode::Space) ? "-"
                           : Input::GetKey(KeyCode::Space)   ? "="
                                                             : nullptr) {
        separate();
        out << "Space" << mark;
    }
    return out.tellp() > 0 ? out.str() : "-";
}

// Counts the fixed steps in which Space reads as just pressed, so a frame with several fixed steps
// can add more than one.
class FixedReader : public Component {
    ENGINE_COMPONENT(FixedReader, "Test.InputFixedReader")
public:
    int DownInFixed = 0;

protected:
    void FixedUpdate() override { DownInFixed += Input::GetKeyDown(KeyCode::Space) ? 1 : 0; }
};

struct Timed {
    int Frame;
    InputEvent Event;
};

// One scripted run and the text expected of it. The length of Frames also sets how many frames are
// played, so a trailing "-" proves that nothing lingers after the last event.
struct TimelineCase {
    const char* Name;
    RuntimePlatform Platform;
    std::vector<Timed> Events;
    std::vector<std::string> Frames; ///< Describe() after each frame, from frame 1
};

class InputTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    // The platform is process-wide, so it goes back to Desktop here; otherwise a case that ended
    // on a phone would change how later tests treat the mouse.
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
    }

    // Runs one case in a fresh scene and returns one described line per frame. The platform is set
    // before any frame runs because it decides whether mouse or touch events count.
    std::vector<std::string> Play(const TimelineCase& c) {
        Application::SetPlatform(c.Platform);
        Scene scene;
        ScopedCurrentScene current(scene);
        scene.Service<InputSystem>();
        HeadlessRunner runner(scene);
        auto script = std::make_shared<ScriptedInput>();
        for (const Timed& timed : c.Events)
            script->At(timed.Frame, timed.Event);
        // The source is handed to global state that outlives this function, which is why the
        // caller resets Input before the next case.
        Input::AddSource(script);
        std::vector<std::string> seen;
        for (size_t frame = 0; frame < c.Frames.size(); ++frame) {
            // Describe has to follow each single step, since a press or a release shows for one
            // frame and would be lost if several frames were stepped at once.
            runner.StepFrames(1);
            seen.push_back(Describe());
        }
        return seen;
    }
};

using E = InputEvent;
constexpr auto Desktop = RuntimePlatform::Desktop;
constexpr auto Android = RuntimePlatform::Android;
constexpr auto IPhone = RuntimePlatform::IPhone;

// The rule behind many of these cases is that a button, key or finger changes at most once per
// frame, and a further change waits for the next one. In the first case down and up both arrive in
// frame 1, yet the press shows in frame 1 and the release in frame 2, so game code that polls once
// per frame misses neither.
TEST_F(InputTimelineTest, TimelinesGiveTheseSnapshots) {
    // Events within one frame are applied in the order listed. In the third case the move to 30,20
    // comes after the press, so frame 1 still reports 10,20 and the new position appears with the
    // release in frame 2.
    const TimelineCase cases[] = {
        {"quick click within one frame",
         Desktop,
         {{1, E::MouseDown(0, {10, 20})}, {1, E::MouseUp(0, {10, 20})}},
         {"m0+ @10,20", "m0- @10,20", "-"}},
        {"down, up and down again in one frame take three frames",
         Desktop,
         {{1, E::MouseDown(0, {5, 5})}, {1, E::MouseUp(0, {5, 5})}, {1, E::MouseDown(0, {5, 5})}},
         {"m0+ @5,5", "m0- @5,5", "m0+ @5,5", "m0= @5,5"}},
        {"a press shows where it was pressed, the release where it was released",
         Desktop,
         {{1, E::MouseDown(0, {10, 20})}, {1, E::MouseMove({30, 20})}, {1, E::MouseUp(0, {30, 20})}},
         {"m0+ @10,20", "m0- @30,20"}},
        {"two buttons may change in one frame",
         Desktop,
         {{1, E::MouseDown(0, {7, 7})}, {1, E::MouseDown(1, {7, 7})}, {2, E::MouseUp(1, {7, 7})}},
         {"m0+ | m1+ @7,7", "m0= | m1- @7,7"}},
        {"a press held over frames",
         Desktop,
         {{1, E::MouseDown(0, {0, 0})}, {3, E::MouseMove({4, 0})}, {4, E::MouseUp(0, {4, 0})}},
         {"m0+ @0,0", "m0= @0,0", "m0= @4,0", "m0- @4,0", "-"}},
        {"two fingers",
         Android,
         {{1, E::FingerDown(0, {10, 10})},
          {1, E::FingerDown(1, {50, 10})},
          {2, E::FingerMove(1, {60, 10})},
          {3, E::FingerUp(0, {10, 10})},
          {4, E::FingerUp(1, {60, 10})}},
         {"f0 Began 10,10 | f1 Began 50,10", "f0 Stationary 10,10 | f1 Moved 60,10 d10,0",
          "f0 Ended 10,10 | f1 Stationary 60,10", "f1 Ended 60,10", "-"}},
        {"an ended touch is counted in its last frame, even down and up in one frame",
         IPhone,
         {{1, E::FingerDown(3, {5, 5})}, {1, E::FingerMove(3, {8, 5})}, {1, E::FingerUp(3, {8, 5})}},
         {"f3 Began 5,5", "f3 Ended 8,5 d3,0", "-"}},
        {"a cancelled touch",
         Android,
         {{1, E::FingerDown(0, {1, 2})}, {3, E::FingerCancel(0)}},
         {"f0 Began 1,2", "f0 Stationary 1,2", "f0 Canceled 1,2", "-"}},
        {"a finger id reused after its touch ended",
         Android,
         {{1, E::FingerDown(0, {1, 1})}, {2, E::FingerUp(0, {1, 1})}, {2, E::FingerDown(0, {9, 9})}},
         {"f0 Began 1,1", "f0 Ended 1,1", "f0 Began 9,9"}},
        {"moves of an unknown finger say nothing",
         Android,
         {{1, E::FingerMove(4, {1, 1})}, {2, E::FingerUp(4, {1, 1})}},
         {"-", "-"}},
        {"mouse events are ignored on mobile",
         Android,
         {{1, E::MouseDown(0, {3, 3})}, {1, E::FingerDown(0, {4, 4})}, {2, E::MouseUp(0, {3, 3})}},
         {"f0 Began 4,4", "f0 Stationary 4,4"}},
        {"touch events are ignored on the desktop",
         Desktop,
         {{1, E::MouseDown(0, {3, 3})}, {1, E::FingerDown(0, {4, 4})}, {2, E::MouseUp(0, {3, 3})}},
         {"m0+ @3,3", "m0- @3,3"}},
        {"a key pressed and released in one frame",
         Desktop,
         {{1, E::KeyDown(KeyCode::Space)}, {1, E::KeyUp(KeyCode::Space)}},
         {"Space+", "Space-", "-"}},
        {"keys work on mobile too",
         IPhone,
         {{1, E::KeyDown(KeyCode::Space)}, {3, E::KeyUp(KeyCode::Space)}},
         {"Space+", "Space=", "Space-"}},
    };
    for (const TimelineCase& c : cases) {
        Input::Reset();
        EXPECT_EQ(Play(c), c.Frames) << c.Name;
    }
}

// Movement and wheel belong to the frame in which they happened, while the pointer position stays
// until the next move.
TEST_F(InputTimelineTest, MouseDeltaAndWheelLastOneFrame) {
    Scene scene;
    ScopedCurrentScene current(scene);
    scene.Service<InputSystem>();
    HeadlessRunner runner(scene);
    auto script = std::make_shared<ScriptedInput>();
    // The move in frame 1 sets a known starting point, so frame 2 measures from 10 to 25. Its two
    // wheel events are added together: 1 + 2 = 3.
    script->MouseMove(1, {10, 10}).MouseMove(2, {25, 10}).Wheel(2, 1).Wheel(2, 2);
    Input::AddSource(script);
    runner.StepFrames(2);
    // The pointer went 15 pixels to the right and the axis reads 1.5, a tenth of that distance.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 3.0f);
    runner.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::MouseScrollDelta(), 0.0f);
    EXPECT_EQ(Input::MousePosition(), Vector2(25, 10));
}

// Space goes down in frame 2. If the fixed steps ran before the snapshot was taken, they would
// still see the state of frame 1 and the count would stay 0.
TEST_F(InputTimelineTest, SnapshotIsTakenBeforeTheFixedSteps) {
    Scene scene;
    ScopedCurrentScene current(scene);
    scene.Service<InputSystem>();
    HeadlessRunner runner(scene, 0.04); // two fixed steps per frame
    auto* reader = scene.CreateWithComponent<FixedReader>("Reader");
    auto script = std::make_shared<ScriptedInput>();
    script->KeyDown(2, KeyCode::Space);
    Input::AddSource(script);
    runner.StepFrames(1);
    EXPECT_EQ(reader->DownInFixed, 0);
    runner.StepFrames(1);
    // Every fixed step of the frame sees the same snapshot.
    EXPECT_EQ(reader->DownInFixed, 2);
}

// An unknown name is a mistake in game code that may be repeated each frame, so it reads as zero
// or false and logs one error rather than flooding the log. The axis is asked for twice to prove
// that.
TEST_F(InputTimelineTest, UnknownNamesReadZeroAndAreReportedOnce) {
    Scene scene;
    ScopedCurrentScene current(scene);
    scene.Service<InputSystem>();
    HeadlessRunner runner(scene);
    runner.StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    EXPECT_EQ(Log::Count(LogLevel::Error, "Input: no axis named \"Throttle\" in the binding table"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "Input: no button named \"Fire9\" in the binding table"), 1);
}

TEST_F(InputTimelineTest, PointerOverUiComesFromTheInstalledTest) {
    EXPECT_FALSE(Input::IsPointerOverUi());
    bool over = true;
    // The provider is asked anew at each query, so changing the local flag changes the answer
    // without installing it again.
    Input::SetPointerOverUiProvider([&] { return over; });
    EXPECT_TRUE(Input::IsPointerOverUi());
    over = false;
    EXPECT_FALSE(Input::IsPointerOverUi());
    // The provider refers to a local variable and Input outlives this body, so it is removed here.
    // An empty function brings back the default answer, false.
    Input::SetPointerOverUiProvider({});
    EXPECT_FALSE(Input::IsPointerOverUi());
}

} // namespace
