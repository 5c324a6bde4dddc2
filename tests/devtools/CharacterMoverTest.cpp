/*
 * Plays a scripted key press against a character mover in a headless scene and compares the
 * character's height before and after it. The same scene is built anew for four pairs of gravity
 * and jump height. The clock, the input and the log echo are set through static calls outside the
 * scene, so they are prepared before the scene exists.
 */
#include "devtools/CharacterMover.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A character standing on a floor presses Jump in frame 5; what it does depends on its gravity and height.
TEST(CharacterMoverTest, JumpsWithARealSpeedOnlyAndNeverTurnsItsPositionNaN) {
    // The textbook jump speed is sqrt(-2 * gravity * height). For {3, 2} the root would be taken
    // of -12 and for {-9.81, -1} of -19.62, which gives NaN in floating point; these cases check
    // that no such value reaches the position.
    const struct {
        float Gravity;
        float JumpHeight;
        // 1: the jump lifts it; 0: it stays on the floor; -1: an upward gravity moves it anyway, so only the
        // numbers are checked.
        int Rises;
    } cases[] = {{-9.81f, 2.0f, 1}, {0.0f, 2.0f, 0}, {3.0f, 2.0f, -1}, {-9.81f, -1.0f, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Gravity);
        SCOPED_TRACE(test.JumpHeight);
        Engine::Time::UseFrameClock(true);
        Engine::Input::Reset();
        Engine::Log::SetEcho(false);
        {
            Engine::Scene scene("Dev");
            Engine::ScopedCurrentScene current(scene);
            scene.Service<Engine::InputSystem>();
            auto* floor = scene.CreateWithComponent<Engine::BoxCollider>("Floor");
            floor->Size = {20, 1, 20};
            // The box is 1 high and centred at -0.5, so its top lies at y = 0. The walker stands
            // at y = 1 with its feet 1 lower, exactly on that top.
            floor->transform()->SetPosition({0, -0.5f, 0});
            Engine::GameObject* walker = scene.CreateGameObject("Walker");
            walker->transform()->SetPosition({0, 1.0f, 0});
            walker->AddComponent<Engine::CharacterController>();
            Engine::GameObject* feet = scene.CreateGameObject("Feet", walker->transform());
            feet->transform()->SetLocalPosition({0, -1.0f, 0});
            auto* mover = walker->AddComponent<Tarvik::_CharacterMover>();
            mover->gravity = test.Gravity;
            mover->jumpHeight = test.JumpHeight;
            mover->groundCheck = feet->transform();
            auto script = Engine::ScriptedInput::Parse("5 press Space 1\n");
            ASSERT_TRUE(script);
            Engine::Input::AddSource(std::make_shared<Engine::ScriptedInput>(std::move(*script)));
            Engine::HeadlessRunner runner(scene);
            // Four frames pass before the press, so the height read next is that of the character
            // at rest; the following three cover frames 5 to 7, the press included.
            runner.StepFrames(4);
            const float before = walker->transform()->Position().y;
            runner.StepFrames(3);
            const Engine::Vector3 after = walker->transform()->Position();
            EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
            EXPECT_TRUE(std::isfinite(mover->Velocity().y));
            if (test.Rises == 1) {
                EXPECT_GT(after.y, before + 0.1f);
            } else if (test.Rises == 0) {
                EXPECT_LE(after.y, before + 1e-4f);
            }
        }
        Engine::Input::Reset();
        Engine::Time::UseFrameClock(false);
    }
}

} // namespace
