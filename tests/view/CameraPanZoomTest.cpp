#include "core/InputManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/ExpectNear.h"
#include "view/CameraController.h"
#include "view/CameraZoomController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Tarvik;

namespace {

// The camera rig without an island: a target turned 45 degrees about y (as the game's rig is), the pan and the
// zoom on a virtual camera whose lens starts at 25, input switched on, and a panel on the left half of the
// screen that is hidden unless a case shows it.
class CameraPanZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Android);
        scene.Service<InputSystem>();
        input = scene.CreateWithComponent<InputManager>("Input");
        input->SetEnabled(true);
        target = scene.CreateGameObject("CameraTarget")->transform();
        target->SetEulerAngles({0, 45, 0});
        pan = target->gameObject()->AddComponent<CameraController>();
        pan->Target = target;
        auto* rig = scene.CreateGameObject("Island Rig");
        lens = rig->AddComponent<VirtualCamera>();
        lens->Lens.OrthographicSize = 25;
        zoom = rig->AddComponent<CameraZoomController>();
        zoom->mirvexCamera = lens;

        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        panel = scene.CreateGameObject("Panel", canvas->transform());
        panel->AddComponent<RectTransform>()->Place({0, 0.5f}, {1080, 4000});
        panel->AddComponent<Image>();
        panel->SetActive(false);
    }
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
    }

    void Frame(std::vector<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            Input::Push(event);
        runner.StepFrames(1);
    }
    /// The target's offset from where it started, in its own axes.
    Vector3 Moved() const { return target->InverseTransformDirection(target->Position()); }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    InputManager* input = nullptr;
    Transform* target = nullptr;
    CameraController* pan = nullptr;
    VirtualCamera* lens = nullptr;
    CameraZoomController* zoom = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(CameraPanZoomTest, OneFingerPansByDragSpeedPerPixelInTheTargetsOwnAxes) {
    Frame({InputEvent::FingerDown(0, {600, 500})});
    Frame(); // stationary: no pan
    ExpectNear(Moved(), {0, 0, 0});
    Frame({InputEvent::FingerMove(0, {610, 505})});
    ExpectNear(Moved(), {-6, 0, -6});
    Frame({InputEvent::FingerMove(0, {611, 505})});
    ExpectNear(Moved(), {-6.6f, 0, -6});
    Frame({InputEvent::FingerMove(0, {611, 506})});
    ExpectNear(Moved(), {-6.6f, 0, -7.2f});
    Frame({InputEvent::FingerUp(0, {611, 506})});
    Frame({InputEvent::FingerDown(0, {100, 100})});
    Frame({InputEvent::FingerMove(0, {100, 101})});
    ExpectNear(Moved(), {-6.6f, 0, -8.4f}); // a new press starts from its own point
}

TEST_F(CameraPanZoomTest, TheMousePansOffPhonesAndNothingPansWhileInputIsOff) {
    Application::SetPlatform(RuntimePlatform::Desktop);
    input->SetEnabled(false);
    Frame({InputEvent::MouseDown(0, {300, 300})});
    Frame({InputEvent::MouseMove({320, 300})});
    Frame({InputEvent::MouseUp(0, {320, 300})});
    ExpectNear(Moved(), {0, 0, 0});

    input->SetEnabled(true);
    Frame({InputEvent::MouseDown(0, {300, 300})});
    Frame({InputEvent::MouseMove({310, 300})});
    Frame(); // held still: no pan
    ExpectNear(Moved(), {-6, 0, 0});
    Frame({InputEvent::MouseUp(0, {310, 300})});
    Frame({InputEvent::MouseMove({400, 400})});
    ExpectNear(Moved(), {-6, 0, 0}); // a released button does not pan
}

TEST_F(CameraPanZoomTest, ThePanReanchorsInsteadOfJumping) {
    // After a pinch the remaining finger pans from where it is, not from the first finger's press.
    Frame({InputEvent::FingerDown(0, {200, 500})});
    Frame({InputEvent::FingerDown(1, {800, 500})});
    Frame({InputEvent::FingerMove(1, {850, 500})});
    Frame({InputEvent::FingerUp(0, {200, 500})});
    Frame({InputEvent::FingerMove(1, {860, 500})}); // one finger, another finger than before: anchor only
    ExpectNear(Moved(), {0, 0, 0});
    Frame({InputEvent::FingerMove(1, {870, 500})});
    ExpectNear(Moved(), {-6, 0, 0});
    Frame({InputEvent::FingerUp(1, {870, 500})});

    // A drag that crosses a panel does not jump by the distance covered over it.
    Application::SetPlatform(RuntimePlatform::Desktop);
    panel->SetActive(true);
    const Vector3 before = Moved();
    Frame({InputEvent::MouseDown(0, {700, 500})});
    Frame({InputEvent::MouseMove({600, 500})});
    Frame({InputEvent::MouseMove({300, 500})}); // over the panel: skipped
    Frame({InputEvent::MouseMove({200, 500})});
    Frame({InputEvent::MouseMove({700, 500})}); // back off the panel: anchor only
    Frame({InputEvent::MouseMove({710, 500})});
    ExpectNear(Moved() - before, {60 - 6, 0, 0});
}

TEST_F(CameraPanZoomTest, TwoFingersPinchTheTargetSizeAndTheLensEasesTowardIt) {
    Frame({InputEvent::FingerDown(0, {490, 960}), InputEvent::FingerDown(1, {590, 960})});
    // Spread 100 to 120 in one frame: the target drops from 25 to 23, and the lens eases a sixth of the gap
    // per frame of 1/60 s.
    Frame({InputEvent::FingerMove(0, {480, 960}), InputEvent::FingerMove(1, {600, 960})});
    const float expected[] = {24.666667f, 24.388889f, 24.157408f, 23.964506f, 23.803755f};
    EXPECT_NEAR(lens->Lens.OrthographicSize, expected[0], 1e-4f);
    for (int i = 1; i < 5; ++i) {
        Frame();
        EXPECT_NEAR(lens->Lens.OrthographicSize, expected[i], 1e-4f) << "frame " << i;
    }
    runner.StepFrame(0.1);
    EXPECT_FLOAT_EQ(lens->Lens.OrthographicSize, 23) << "a frame of 0.1 s closes the whole gap";

    // Far apart then together again: the target stops at the limits 5 and 60.
    Frame({InputEvent::FingerMove(0, {0, 960}), InputEvent::FingerMove(1, {1080, 960})});
    runner.StepFrame(0.1);
    EXPECT_FLOAT_EQ(lens->Lens.OrthographicSize, 5);
    Frame({InputEvent::FingerMove(0, {539, 960}), InputEvent::FingerMove(1, {541, 960})});
    runner.StepFrame(0.1);
    EXPECT_FLOAT_EQ(lens->Lens.OrthographicSize, 60);
}

} // namespace
