/*
 * Checks how SDL events turn into the engine's input state. Each helper fills one event and hands
 * it to the SdlInput of the fixture; Input::TakeSnapshot then makes the collected changes visible,
 * so a test must take a snapshot before it asks Input anything. Input and the platform setting are
 * static and outlive a test, which is why the fixture resets them.
 */
#include "platform/backend/sdl/SdlInput.h"
#include "platform/base/Application.h"
#include "platform/input/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Feeds hand-made SDL events through SdlInput into the engine's snapshot; no window is opened.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Gives the window size in points, then in pixels. The positions expected below all follow
        // from 1080 by 1920 pixels.
        sdl.SetScreen(540, 960, 1080, 1920); // a HiDPI window: two pixels to the point
    }
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
    }

    // Motion and button events keep their position in different members of the SDL_Event union, so
    // the type decides which one is filled. Every type other than motion is treated as a button
    // event.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
        }
        sdl.HandleEvent(event);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y running down, not
    // as points.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 77;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        sdl.HandleEvent(event);
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        sdl.HandleEvent(event);
    }

    SdlInput sdl;
};

TEST_F(SdlInputTest, MouseCoordinatesBecomeBottomLeftPixels) {
    Mouse(SDL_MOUSEMOTION, 10, 0);
    Input::TakeSnapshot();
    // SDL counts y down from the top: x is 10 * 2 = 20, y is (960 - 0) * 2 = 1920.
    EXPECT_EQ(Input::MousePosition(), Vector2(20, 1920));
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT);
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vector2(540, 960));
    Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_RIGHT);
    // The release and this press arrive before the same snapshot, yet they are seen one after the
    // other: the release in the first snapshot, the press in the second.
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 960, SDL_BUTTON_MIDDLE);
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_EQ(Input::MousePosition(), Vector2(0, 0));
}

TEST_F(SdlInputTest, FingersAreNumberedFromZeroInTheOrderTheyLand) {
    Application::SetPlatform(RuntimePlatform::Android);
    Finger(SDL_FINGERDOWN, 900001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 900002, 0.5f, 1.0f);
    Input::TakeSnapshot();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    // x is 0.25 * 1080 = 270, y is (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(270, 1440));
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(540, 0));

    Finger(SDL_FINGERUP, 900001, 0.25f, 0.25f);
    Finger(SDL_FINGERMOTION, 123, 0.1f, 0.1f); // a finger never seen going down
    Input::TakeSnapshot();
    // A lifted finger is still listed for one snapshot, with the phase Ended, so game code can
    // react to it.
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    Finger(SDL_FINGERDOWN, 900003, 0.0f, 0.0f); // takes the lowest free number again
    Input::TakeSnapshot();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The index in the touch list is not the finger number: the new finger comes second in the
    // list but carries number 0, as the finger still held keeps number 1.
    EXPECT_EQ(Input::GetTouch(1).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(0, 1920));
    // The stray motion of finger 123 has not been counted as a finger down.
    EXPECT_EQ(sdl.FingersDown(), 2);
}

TEST_F(SdlInputTest, KeysIgnoreRepeatsAndLosingFocusLetsGoOfEverything) {
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_w, 1);
    Key(SDL_KEYDOWN, SDLK_CAPSLOCK); // not a key the game knows
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("MoveZ"), 1.0f);
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));

    // No key-up or button-up event is sent here: losing the focus alone has to release W and the
    // left button, because their real releases may go to another window.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.HandleEvent(focus);
    Input::TakeSnapshot();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetAxis("MoveZ"), 0.0f);
}

TEST_F(SdlInputTest, ControllerSticksPointUpAndFeedTheNamedAxes) {
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 3;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y is negative when pushed up, so the sign is turned. The range is lopsided,
    // -32768 to 32767: dividing by 32767 without a clamp would give slightly more than the exact 1
    // expected below.
    axis.caxis.value = -32768; // pushed fully forward
    sdl.HandleEvent(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 3;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    sdl.HandleEvent(button);
    Input::TakeSnapshot();
    EXPECT_EQ(Input::GetAxis("MoveZ"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

} // namespace
