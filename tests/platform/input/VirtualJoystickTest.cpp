/*
 * Checks how raw input becomes named axes and buttons. The tests feed events through Frame, which
 * advances an InputFrame from a queue and then lets the joystick read that snapshot, so no scene
 * or runner is needed. Keys, controllers, the mouse and the on-screen stick all feed the same
 * names, and the tests cover each source alone and in combination. Joystick and snapshot keep
 * their state between calls to Frame, so the order of the calls within a test matters.
 */
#include "platform/input/VirtualJoystick.h"
#include "platform/input/InputFrame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace Engine;

namespace {

// Feeds one frame of events to a snapshot and the joystick, as the input snapshot does.
class VirtualJoystickTest : public ::testing::Test {
protected:
    // Plays one frame: events join the queue, the snapshot takes what fits into this frame, and
    // the joystick reads the result. The queue is a member because events that must wait, such as
    // a release right after its press, stay in it for the next call.
    void Frame(std::initializer_list<InputEvent> events = {}, bool mobile = false) {
        for (const InputEvent& event : events)
            queue.push_back(event);
        frame.Advance(queue, mobile);
        joystick.Update(frame);
    }
    // value() throws for a name without a binding, so tests of unknown names ask the joystick
    // directly.
    float Axis(const char* name) const { return joystick.Axis(name).value(); }
    ButtonState Button(const char* name) const { return joystick.Button(name).value(); }

    InputQueue queue;
    InputFrame frame;
    VirtualJoystick joystick;
};

using E = InputEvent;

const char* const allAxes[] = {"Horizontal", "Vertical", "Jump",    "Fire1",   "Mouse X", "Mouse Y",
                               "MoveX",      "MoveZ",    "RotateX", "RotateY", "Zoom"};

TEST_F(VirtualJoystickTest, EveryNameReadsExactlyZeroAtRest) {
    // A resting controller drifts a little, the mouse sits still, the stick is placed but untouched.
    joystick.Stick().Place({100, 100}, 50);
    Frame({E::MouseMove({300, 300}), E::ControllerAdded(0), E::ControllerAxisMotion(0, ControllerAxis::LeftX, 0.07f),
           E::ControllerAxisMotion(0, ControllerAxis::RightY, -0.15f),
           E::ControllerAxisMotion(0, ControllerAxis::TriggerLeft, 0.05f)});
    // A second, empty frame lets the mouse movement of the first one fade, while the controller
    // readings stay.
    Frame();
    for (const char* name : allAxes) {
        EXPECT_EQ(Axis(name), 0.0f) << name;
        EXPECT_FALSE(Button(name).Held) << name;
    }
    // An unknown name gives no value at all, which callers can tell apart from an axis at rest.
    EXPECT_FALSE(joystick.Axis("Steer").has_value());
    EXPECT_FALSE(joystick.Button("Steer").has_value());
}

TEST_F(VirtualJoystickTest, KeysDriveTheirAxes) {
    struct Case {
        std::initializer_list<KeyCode> Held;
        const char* Axis;
        float Value;
    };
    // Opposite keys cancel out, so A with D gives 0. The last row shows that the up arrow, which
    // drives Vertical, leaves MoveZ alone.
    const Case cases[] = {
        {{KeyCode::D}, "MoveX", 1},
        {{KeyCode::A}, "MoveX", -1},
        {{KeyCode::A, KeyCode::D}, "MoveX", 0},
        {{KeyCode::W}, "MoveZ", 1},
        {{KeyCode::S}, "Vertical", -1},
        {{KeyCode::LeftArrow}, "Horizontal", -1},
        {{KeyCode::UpArrow}, "Vertical", 1},
        {{KeyCode::E}, "RotateX", 1},
        {{KeyCode::Q}, "RotateX", -1},
        {{KeyCode::RightArrow}, "RotateX", 1},
        {{KeyCode::DownArrow}, "RotateY", -1},
        {{KeyCode::Minus}, "Zoom", 1},
        {{KeyCode::Equals}, "Zoom", -1},
        {{KeyCode::Space}, "Jump", 1},
        {{KeyCode::LeftControl}, "Fire1", 1},
        {{KeyCode::UpArrow}, "MoveZ", 0},
    };
    for (const Case& c : cases) {
        // Releases the keys of the previous case; D would otherwise still be held when A is tested
        // and the two would cancel.
        frame.Clear();
        for (KeyCode key : c.Held)
            queue.push_back(E::KeyDown(key));
        Frame();
        // The message names the first key of the case, so a case needs at least one.
        EXPECT_EQ(Axis(c.Axis), c.Value) << c.Axis << " with " << KeyName(*c.Held.begin());
    }
}

TEST_F(VirtualJoystickTest, ControllerSticksPassTheDeadZoneAndReachOne) {
    struct Case {
        ControllerAxis Control;
        float Raw;
        const char* Axis;
        float Value;
    };
    // The numbers fit a dead zone of 0.2 with the remaining range stretched to reach 1: a reading
    // of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and 0.2 itself gives 0.
    const Case cases[] = {
        {ControllerAxis::LeftX, 0.2f, "MoveX", 0},
        {ControllerAxis::LeftX, 0.6f, "MoveX", 0.5f},
        {ControllerAxis::LeftX, 1, "Horizontal", 1},
        {ControllerAxis::LeftY, -1, "MoveZ", -1},
        {ControllerAxis::RightX, -0.6f, "RotateX", -0.5f},
        {ControllerAxis::RightY, 1, "RotateY", 1},
        {ControllerAxis::TriggerRight, 1, "Zoom", 1},
        {ControllerAxis::TriggerLeft, 1, "Zoom", -1},
        {ControllerAxis::LeftX, 3, "MoveX", 1}, // out-of-range readings are clamped
    };
    for (const Case& c : cases) {
        frame.Clear();
        Frame({E::ControllerAxisMotion(7, c.Control, c.Raw)});
        EXPECT_NEAR(Axis(c.Axis), c.Value, 1e-6f) << ControllerAxisName(c.Control) << " " << c.Raw;
    }
    // The farthest push wins when a key and a stick feed one axis.
    frame.Clear();
    // The stick gives 0.5 and the key -1. The result is -1, not the sum of -0.5.
    Frame({E::ControllerAxisMotion(0, ControllerAxis::LeftX, 0.6f), E::KeyDown(KeyCode::A)});
    EXPECT_EQ(Axis("MoveX"), -1.0f);
    // A controller that goes away stops pushing.
    Frame({E::KeyUp(KeyCode::A), E::ControllerRemoved(0)});
    EXPECT_EQ(Axis("MoveX"), 0.0f);
}

// Space and the controller button both hold "Jump". Down belongs to the first source that presses
// and up to the last that lets go, so passing from one to the other is a single press.
TEST_F(VirtualJoystickTest, ButtonsChangeOncePerFrameWhicheverSourceHoldsThem) {
    Frame({E::KeyDown(KeyCode::Space)});
    EXPECT_TRUE(Button("Jump").Down);
    Frame({E::ControllerDown(0, ControllerButton::South)});
    EXPECT_TRUE(Button("Jump").Held);
    EXPECT_FALSE(Button("Jump").Down); // already held by the key
    Frame({E::KeyUp(KeyCode::Space)});
    EXPECT_TRUE(Button("Jump").Held);
    EXPECT_FALSE(Button("Jump").Up);
    Frame({E::ControllerUp(0, ControllerButton::South)});
    EXPECT_TRUE(Button("Jump").Up);
    EXPECT_FALSE(Button("Jump").Held);

    // Both events arrive together, but the release waits in the queue and is taken by the empty
    // frame that follows.
    Frame({E::MouseDown(0, {1, 1}), E::MouseUp(0, {1, 1})});
    EXPECT_TRUE(Button("Fire1").Down);
    Frame();
    EXPECT_TRUE(Button("Fire1").Up);
    Frame();
    EXPECT_FALSE(Button("Fire1").Up);
}

TEST_F(VirtualJoystickTest, MouseMovementAndWheelFeedTheirAxesForOneFrame) {
    // Gives the pointer a known start, so the next frame measures 30 to the right and 10 down,
    // which read as 3 and -1.
    Frame({E::MouseMove({100, 100})});
    Frame({E::MouseMove({130, 90}), E::Wheel(2)});
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Axis("Zoom"), -2.0f); // the wheel pushed away zooms in
    Frame();
    EXPECT_EQ(Axis("Mouse X"), 0.0f);
    EXPECT_EQ(Axis("Zoom"), 0.0f);
}

TEST_F(VirtualJoystickTest, OnScreenStickFollowsTheFingerThatLandedOnIt) {
    joystick.Stick().Place({100, 100}, 50);
    constexpr bool mobile = true;
    Frame({E::FingerDown(0, {400, 400})}, mobile); // a pan elsewhere does not take the stick
    Frame({E::FingerMove(0, {110, 100})}, mobile); // nor does moving across it
    EXPECT_EQ(Axis("MoveX"), 0.0f);
    // The finger lands 25 above the centre of a stick with radius 50, which is half a push.
    Frame({E::FingerDown(1, {100, 125})}, mobile);
    EXPECT_EQ(joystick.Stick().Finger(), 1);
    EXPECT_FLOAT_EQ(Axis("MoveZ"), 0.5f);
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.5f);
    Frame({E::FingerMove(1, {300, 100})}, mobile); // dragged far out: full push, not more
    EXPECT_FLOAT_EQ(Axis("MoveX"), 1.0f);
    EXPECT_EQ(Axis("MoveZ"), 0.0f);
    // About 2.2 from the centre is under 5 percent of the radius, so it counts as rest while the
    // finger still owns the stick.
    Frame({E::FingerMove(1, {102, 101})}, mobile); // back inside the dead zone
    EXPECT_EQ(Axis("MoveX"), 0.0f);
    Frame({E::FingerMove(1, {75, 100})}, mobile);
    EXPECT_FLOAT_EQ(Axis("MoveX"), -0.5f);
    Frame({E::FingerUp(1, {75, 100})}, mobile);
    EXPECT_EQ(Axis("MoveX"), 0.0f);
    EXPECT_FALSE(joystick.Stick().Finger().has_value());
}

TEST_F(VirtualJoystickTest, ATableOfOwnBindingsReplacesTheDefaults) {
    // The first key of a pair pushes towards 1 and the second towards -1, so F reads as -1. The
    // new table replaces the old one whole, which is why "Horizontal" is unknown afterwards.
    joystick.SetBindings(
        {{"Throttle", {BindingInput::Key(KeyCode::R, KeyCode::F), BindingInput::MouseButtonInput(1)}}});
    Frame({E::KeyDown(KeyCode::F)});
    EXPECT_EQ(Axis("Throttle"), -1.0f);
    // A push in either direction counts as pressing the button.
    EXPECT_TRUE(Button("Throttle").Down);
    EXPECT_FALSE(joystick.Axis("Horizontal").has_value());
    // The key lets go and the mouse button takes over in the same frame, so the button stays held
    // and does not go down again.
    Frame({E::KeyUp(KeyCode::F), E::MouseDown(1, {0, 0})});
    EXPECT_EQ(Axis("Throttle"), 1.0f);
    EXPECT_TRUE(Button("Throttle").Held);
    EXPECT_FALSE(Button("Throttle").Down);
}

} // namespace
