/*
 * Tests how a camera turns about a focus object: its yaw and pitch limits, its fixed distance,
 * mouse drags, and what happens while a reference is unset. The fixture builds a scene with one
 * focus and one camera. Tests call Move directly or queue pointer events by frame number, then
 * step the headless runner so that the camera's position catches up. Input sources and the screen
 * size are shared by the whole process, so they are reset around the tests. The last test repeats
 * the check on a scene loaded from disk.
 */
#include "view/OrbitCamera.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneManager.h"
#include "support/ExpectNear.h"
#include "view/CameraMouseInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// Sets one stored field by name, as a scene file would.
template <class T> class FieldSetter final : public FieldVisitor {
public:
    FieldSetter(std::string_view name, T value) : _name(name), _value(std::move(value)) {}
    // The field arrives as an untyped pointer, so T must be the field's own stored type. A name
    // that matches no field changes nothing and reports nothing.
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        if (name == _name) type.Copy(&_value, value);
    }

private:
    std::string_view _name;
    T _value;
};
// T is deduced from the argument, so a caller wraps a pointer, as in Ref<OrbitCamera>(camera), to
// match a reference field.
template <class T> void SetField(Component& component, std::string_view name, T value) {
    FieldSetter<T> setter(name, std::move(value));
    component.Reflect(setter);
}

class OrbitCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Camera::SetScreenSize(540, 960);
        scene.Service<InputSystem>();
        focus = scene.CreateWithComponent<FocusPoint>("Focus");
        camera = scene.CreateWithComponent<OrbitCamera>("Camera");
        camera->SetTarget(focus);
    }
    void TearDown() override {
        Input::Reset();
        Camera::SetScreenSize(540, 960);
    }
    float Distance() const {
        return Vector3::Distance(camera->transform()->Position(), focus->transform()->Position());
    }

    // The scene is declared first because the next two members are built from it; members are
    // destroyed in reverse order, so it also outlives them.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    FocusPoint* focus = nullptr;
    OrbitCamera* camera = nullptr;
};

TEST_F(OrbitCameraTest, MovesAreHeldWithinTheFocusLimits) {
    struct Case {
        const char* Name;
        float YawLimit, PitchLimit;
        std::vector<std::pair<float, float>> Moves;
        float Yaw, Pitch;
    };
    // Yaw is expected as a reading from 0 to 360: a move of -60 is cut to -45 and reads as 315.
    // The cut applies to the running turn, so 30 + 30 gives 45, while 120 + 40 under limits of 180
    // gives 160.
    const Case cases[] = {
        {"yaw 60 in two moves is cut to 45", 45, 45, {{30, 0}, {30, 0}}, 45, 0},
        {"exactly at the limit stays", 45, 45, {{45, 0}}, 45, 0},
        {"the other side reads as 315", 45, 45, {{-60, 0}}, 315, 0},
        {"pitch is cut on its own", 45, 45, {{10, 50}}, 10, 45},
        {"limits of 180 leave the turn free", 180, 180, {{120, 0}, {40, 30}}, 160, 30},
        {"a negative limit counts as 0", -10, -10, {{0, 0}, {20, 20}}, 0, 0},
        {"non-finite deltas are ignored",
         45,
         45,
         {{10, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0, std::numeric_limits<float>::infinity()}},
         10,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own focus and camera, so no turn or limit carries over from the case
        // before.
        auto* f = scene.CreateWithComponent<FocusPoint>("F");
        SetField(*f, "_yawLimit", c.YawLimit);
        SetField(*f, "_pitchLimit", c.PitchLimit);
        auto* cam = scene.CreateWithComponent<OrbitCamera>("C");
        cam->SetTarget(f);
        for (auto [yaw, pitch] : c.Moves)
            cam->Move(yaw, pitch);
        EXPECT_NEAR(cam->Yaw(), c.Yaw, 0.01f);
        // Adding 360 before the remainder brings a pitch of either sign into one range: -45
        // becomes 315, and 10 goes through 370 back to 10.
        EXPECT_NEAR(std::fmod(cam->Pitch() + 360.0f, 360.0f), c.Pitch, 0.01f);
        EXPECT_TRUE(std::isfinite(cam->Yaw()) && std::isfinite(cam->Pitch()));
    }
}

TEST_F(OrbitCameraTest, LimitsAreMeasuredFromTheFocusObjectsOwnYaw) {
    focus->transform()->SetEulerAngles({0, 90, 0});
    camera->Move(150, 0); // 150 from the focus' 90 is 60 past it
    // The allowed range is centred on the focus object's yaw, here 45 to 135, so the turn stops at
    // 90 + 45.
    EXPECT_NEAR(camera->Yaw(), 135, 0.01f);
    EXPECT_EQ(OrbitCamera::OffsetAngle(Quaternion::Identity(), Quaternion::Euler(0, 0.1f, 0)), 0.0f)
        << "offsets under about 0.162 degrees count as none";
}

TEST_F(OrbitCameraTest, TheCameraSwingsAtItsExactDistanceAndSettlesOnTheWantedTurn) {
    focus->transform()->SetPosition({1, 2, 3});
    runner.StepFrames(1);
    // Before any turn the camera stands five units behind the focus along z: 3 - 5 = -2.
    ExpectNear(camera->transform()->Position(), {1, 2, -2});
    camera->Move(37.5f, 0);
    for (int frame = 0; frame < 360; ++frame) {
        runner.StepFrames(1);
        // The distance is checked in every frame, not just at the end, because a straight line
        // between two points on the circle cuts inside it: halfway through a turn of 37.5 degrees
        // it would be 5 * cos(18.75), about 4.73 units, from the focus.
        ASSERT_NEAR(Distance(), 5.0f, 1e-4f) << "frame " << frame;
    }
    // At yaw r the camera stands at -5 * sin(r) in x and -5 * cos(r) in z from the focus, so a
    // positive yaw swings it towards -x.
    const float r = 37.5f * Mathf::Deg2Rad;
    ExpectNear(camera->transform()->Position(), Vector3(1, 2, 3) + Vector3(-5 * std::sin(r), 0, -5 * std::cos(r)),
               1e-3f);
}

TEST_F(OrbitCameraTest, WithoutAFocusObjectNothingMoves) {
    camera->SetTarget(nullptr);
    std::vector<std::string> missing;
    camera->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"_target"});
    // A position that no orbit would produce, so even a single write by the camera in the next
    // frames would show.
    camera->transform()->SetPosition({7, 7, 7});
    camera->Move(30, 0);
    runner.StepFrames(3);
    EXPECT_EQ(camera->transform()->Position(), Vector3(7, 7, 7));
    EXPECT_NEAR(camera->Yaw(), 0, 1e-4f);
}

TEST_F(OrbitCameraTest, MouseDragsTurnByTheScreenHeight) {
    // A height other than the fixture's 960 shows which size sets the scale. A drag over the full
    // height is worth 360 degrees, so 100 of 1000 pixels turn by 36, which is still below the
    // limit of 45.
    Camera::SetScreenSize(540, 1000);
    auto* mouse = scene.CreateWithComponent<CameraMouseInput>("Mouse");
    SetField(*mouse, "_cam", Ref<OrbitCamera>(camera));
    auto script = std::make_shared<ScriptedInput>();
    // Pointer moves without the button turn nothing; the later press is measured from the last position.
    script->MouseMove(1, {100, 500}).MouseMove(2, {300, 700}).MouseDown(3, 0, {300, 700});
    script->MouseMove(4, {400, 700}).MouseMove(5, {400, 800});
    Input::AddSource(script);
    runner.StepFrames(3);
    EXPECT_NEAR(camera->Yaw(), 0, 1e-3f);
    runner.StepFrames(1);
    EXPECT_NEAR(camera->Yaw(), 36, 1e-3f);
    runner.StepFrames(1);
    EXPECT_NEAR(camera->Pitch(), 360 - 36, 1e-3f) << "dragging up lowers the pitch";
}

TEST_F(OrbitCameraTest, APointerHeldInTheFirstFrameIsMeasuredFromTheOriginAndCut) {
    auto* mouse = scene.CreateWithComponent<CameraMouseInput>("Mouse");
    SetField(*mouse, "_cam", Ref<OrbitCamera>(camera));
    auto script = std::make_shared<ScriptedInput>();
    script->MouseDown(1, 0, {400, 10});
    Input::AddSource(script);
    runner.StepFrames(1);
    // From the origin to x = 400 at 360 / 960 = 0.375 degrees per pixel would be 150 degrees; the
    // yaw limit cuts it to 45.
    EXPECT_NEAR(camera->Yaw(), 45, 1e-3f);
}

TEST_F(OrbitCameraTest, WithoutItsCameraTheMouseOnlyTracksThePointer) {
    auto* mouse = scene.CreateWithComponent<CameraMouseInput>("Mouse");
    std::vector<std::string> missing;
    mouse->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"_cam"});
    auto script = std::make_shared<ScriptedInput>();
    script->MouseDown(1, 0, {300, 480}).MouseMove(2, {310, 480});
    Input::AddSource(script);
    runner.StepFrames(2); // no crash
    SetField(*mouse, "_cam", Ref<OrbitCamera>(camera));
    // The script is shared with the input system, so an event added after AddSource is still
    // played. The pointer last stood at 310, which leaves 10 pixels for this frame.
    script->MouseMove(3, {320, 480});
    runner.StepFrames(1);
    EXPECT_NEAR(camera->Yaw(), 10 * 0.375f, 1e-3f) << "measured from the refreshed previous position";
}

TEST(OrbitCameraScene, TheDevSceneTurnsByDragsWithinTheLimitsAtItsExactDistance) {
    struct Case {
        const char* Script;
        Vector3 Expected;
    };
    // One drag of 100 pixels is 37.5 degrees, which gives 5 * sin(37.5) = 3.044 and 5 * cos(37.5)
    // = 3.967. A second drag would make 75 but is cut to 45, where both parts are 3.536.
    const Case cases[] = {
        {"5 mouse move 270 480\n10 drag 270 480 370 480 10\n", {-3.044f, 0, -3.967f}},
        {"5 mouse move 270 480\n10 drag 270 480 370 480 10\n40 drag 370 480 470 480 10\n", {-3.536f, 0, -3.536f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        Input::Reset();
        Camera::SetScreenSize(540, 960);
        Scene scene;
        ScopedCurrentScene current(scene);
        scene.Service<InputSystem>();
        ASSERT_TRUE(SceneManager::LoadScene("Dev/OrbitCamera", scene).Ok());
        auto script = ScriptedInput::Parse(c.Script);
        ASSERT_TRUE(script);
        Input::AddSource(std::make_shared<ScriptedInput>(std::move(*script)));
        HeadlessRunner runner(scene);
        Transform* camera = scene.FindObjectOfType<OrbitCamera>()->transform();
        // The focus position is copied once because the focus stays put; the camera is kept as a
        // pointer so that each frame reads its new position.
        const Vector3 focus = scene.FindObjectOfType<FocusPoint>()->transform()->Position();
        for (int frame = 0; frame < 360; ++frame) {
            runner.StepFrames(1);
            ASSERT_NEAR(Vector3::Distance(camera->Position(), focus), 5.0f, 1e-4f) << "frame " << frame;
        }
        ExpectNear(camera->Position(), c.Expected, 1e-3f);
    }
    Input::Reset();
}

} // namespace
