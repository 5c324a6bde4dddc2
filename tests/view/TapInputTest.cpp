/*
 * Tests the way from a press and release to a tap target. The drag detector turns pointer input
 * into a screen position and a drag-or-tap event on the bus, and the dispatcher answers a tap by
 * looking for a trigger under that position. Each table case builds a fresh world, changes it if
 * needed, plays its frames, and then compares both what the bus heard and how often the target was
 * tapped. Checking both separates a gesture that was judged wrongly from a tap that rightly found
 * nothing. A last test covers bad and unset editor values.
 */
#include "core/EventManager.h"
#include "core/RayTriggerBase.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "view/DragDetector.h"
#include "view/RaycastManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Tarvik;

namespace {
// A tap target of its own kind, as the worksite marker, a building's trigger and the chest are.
class CountingTrigger : public RayTriggerBase {
    ENGINE_COMPONENT(CountingTrigger, "Test.CountingTrigger")
};
} // namespace
ENGINE_REGISTER(CountingTrigger)

namespace {

// The middle of a 540 by 960 screen. At 48 pixels per unit the target reaches 24 pixels to each
// side, so releases a few pixels off centre still lie on it.
constexpr Vector2 Centre{270, 480};

constexpr int TapLayer = 3;

// The detector and the dispatcher over a small world: an orthographic camera whose near plane lies at z = 0,
// looking along +z at a tap target one unit wide at the screen centre (48 pixels per world unit), and a
// canvas with one full-screen panel image, inactive unless a case shows it.
struct TapWorld {
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    DragDetector* detector = nullptr;
    RaycastManager* dispatcher = nullptr;
    GameObject* target = nullptr;
    GameObject* panel = nullptr;
    int taps = 0;
    /// "at x,y" and "drag" or "tap" per event, in the order the bus raised them.
    std::vector<std::string> heard;

    TapWorld() {
        scene.Service<InputSystem>();
        auto* camera = scene.CreateWithComponent<Camera>("Main Camera");
        camera->gameObject()->SetTag("MainCamera");
        camera->Orthographic = true;
        // The size is half the visible height, so 20 units fill 960 pixels, which gives the 48
        // pixels per unit.
        camera->OrthographicSize = 10;
        camera->NearClipPlane = 0.3f;
        // Standing 0.3 behind the origin cancels the near distance of 0.3, so a box's z is also
        // its distance from the near plane.
        camera->transform()->SetPosition({0, 0, -0.3f});

        dispatcher = scene.CreateWithComponent<RaycastManager>("Managers");
        dispatcher->layerMask = static_cast<std::int32_t>(Physics::Layer(TapLayer));
        detector = scene.CreateWithComponent<DragDetector>("Input");
        target = TapTarget("Target", 10);

        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        panel = scene.CreateGameObject("Panel", canvas->transform());
        // Far larger than the screen, so every pointer position lies on the panel while it is
        // shown.
        panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {4000, 4000});
        panel->AddComponent<Image>();
        panel->SetActive(false);

        auto& bus = EventBus::Current();
        // Both listeners write to the same list, so the order between the two kinds of event is
        // tested too. They capture this, so the world must stay at one address while the bus can
        // still call them.
        bus.Register(EventManager::ScreenPosition, nullptr, "test", [this](Vector2 at) {
            // The cast drops the fraction, so a release at x = 273.01 is recorded as 273.
            heard.push_back("at " + std::to_string(static_cast<int>(at.x)) + "," +
                            std::to_string(static_cast<int>(at.y)));
        });
        bus.Register(EventManager::DragControl, nullptr, "test",
                     [this](bool dragged) { heard.push_back(dragged ? "drag" : "tap"); });
    }

    /// A box on the tap layer whose front face lies distance units from the near plane, counting its taps.
    GameObject* TapTarget(std::string name, float distance) {
        GameObject* object = Box(std::move(name), distance);
        object->AddComponent<CountingTrigger>()->Initialize([this] { ++taps; });
        return object;
    }
    GameObject* Box(std::string name, float distance) {
        GameObject* object = scene.CreateGameObject(std::move(name));
        object->SetLayer(TapLayer);
        // The box is one unit deep and placed by its middle, so half a unit is added: for a
        // distance of 10 the middle lies at 10.5 and the front face at 10.
        object->transform()->SetPosition({0, 0, distance + 0.5f});
        object->AddComponent<BoxCollider>();
        return object;
    }
};

// One step of the runner. Before changes the world first, so the events of the same frame already
// meet the changed state.
struct Frame {
    std::vector<InputEvent> Events;
    /// Runs before the frame's events are pushed.
    std::function<void(TapWorld&)> Before;
};

struct TapCase {
    const char* Name;
    RuntimePlatform Platform;
    std::function<void(TapWorld&)> Setup;
    std::vector<Frame> Frames;
    int Taps;
    /// What the bus heard, " " between entries.
    std::string Heard;
};

// A frame with events only; the touch cases use it for finger events as well.
Frame Mouse(std::vector<InputEvent> events) {
    return {std::move(events), {}};
}
Frame Act(std::function<void(TapWorld&)> before, std::vector<InputEvent> events = {}) {
    return {std::move(events), std::move(before)};
}
InputEvent Down(Vector2 at) {
    return InputEvent::MouseDown(0, at);
}
InputEvent Up(Vector2 at) {
    return InputEvent::MouseUp(0, at);
}
InputEvent MoveTo(Vector2 at) {
    return InputEvent::MouseMove(at);
}
Vector2 Off(float dx, float dy) {
    return {Centre.x + dx, Centre.y + dy};
}

// A press at the centre, the pointer held at the offset for a frame, then released there.
TapCase Threshold(const char* name, float dx, float dy, bool tap) {
    const Vector2 at = Off(dx, dy);
    std::string heard = "at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    return {name,        RuntimePlatform::Desktop,
            {},          {Mouse({Down(Centre)}), Mouse({MoveTo(at)}), Mouse({Up(at)})},
            tap ? 1 : 0, heard + (tap ? " tap" : " drag")};
}

// The straight distance from the press decides, and exactly 3 pixels still count as a tap: (2, 2)
// is about 2.83 and a tap, (3, 1) is about 3.16 and a drag. A limit per axis would accept (3, 1),
// so that case tells the two rules apart.
std::vector<TapCase> Cases() {
    const Vector2 c = Centre;
    // The release position is what counts: going 10 pixels away and back to 1 is a tap, while
    // resting 10 pixels away stays a drag however long it lasts. A press that the detector missed,
    // or that began on the panel, ends as a drag. A tap over the panel is still raised on the bus
    // but does not reach the target. A cancelled finger carries no position, so the last known one
    // is reported.
    return {
        Threshold("ThreeAlongXIsATap", 3, 0, true),
        Threshold("TwoTwoIsATap", 2, 2, true),
        Threshold("ThreeDownIsATap", 0, -3, true),
        Threshold("ThreeOneIsADrag", 3, 1, false),
        Threshold("FourUpIsADrag", 0, 4, false),
        Threshold("ThreePointZeroOneIsADrag", 3.01f, 0, false),
        {"AwayAndBackWithinTheThresholdIsATap",
         RuntimePlatform::Desktop,
         {},
         {Mouse({Down(c)}), Mouse({MoveTo(Off(10, 0))}), Mouse({MoveTo(Off(1, 0))}), Mouse({Up(Off(1, 0))})},
         1,
         "at 271,480 tap"},
        {"HeldStillBeyondTheThresholdStaysADrag",
         RuntimePlatform::Desktop,
         {},
         {Mouse({Down(c)}), Mouse({MoveTo(Off(10, 0))}), Mouse({}), Mouse({}), Mouse({Up(Off(10, 0))})},
         0,
         "at 280,480 drag"},
        {"AFlickReleasedFarInTheNextFrameIsADrag",
         RuntimePlatform::Desktop,
         {},
         {Mouse({Down(Off(-40, 0))}), Mouse({Up(c)})},
         0,
         "at 270,480 drag"},
        {"AReleaseWithoutAPressSeenIsADrag",
         RuntimePlatform::Desktop,
         [](TapWorld& w) { w.detector->SetEnabled(false); },
         {Mouse({Down(c)}), Act([](TapWorld& w) { w.detector->SetEnabled(true); }, {Up(c)})},
         0,
         "at 270,480 drag"},
        {"APressOnAPanelThatHidesMidPressIsADrag",
         RuntimePlatform::Desktop,
         [](TapWorld& w) { w.panel->SetActive(true); },
         {Mouse({Down(c)}), Act([](TapWorld& w) { w.panel->SetActive(false); }), Mouse({Up(c)})},
         0,
         "at 270,480 drag"},
        {"ATapReleasedOverTheUiReachesNoIslandObject",
         RuntimePlatform::Desktop,
         {},
         {Mouse({Down(c)}), Act([](TapWorld& w) { w.panel->SetActive(true); }, {Up(c)})},
         0,
         "at 270,480 tap"},
        {"ALayerOutsideTheMaskIsNotTapped",
         RuntimePlatform::Desktop,
         [](TapWorld& w) { w.target->SetLayer(0); },
         {Mouse({Down(c)}), Mouse({Up(c)})},
         0,
         "at 270,480 tap"},
        {"APlainColliderInFrontHidesTheTarget",
         RuntimePlatform::Desktop,
         [](TapWorld& w) { w.Box("Wall", 5); },
         {Mouse({Down(c)}), Mouse({Up(c)})},
         0,
         "at 270,480 tap"},
        {"ATargetWithin1000UnitsIsTapped",
         RuntimePlatform::Desktop,
         [](TapWorld& w) {
             // The near target would otherwise take the tap at distance 10, and the count of 1
             // would say nothing about the far one.
             w.scene.DestroyImmediate(w.target);
             w.TapTarget("Far", 999);
         },
         {Mouse({Down(c)}), Mouse({Up(c)})},
         1,
         "at 270,480 tap"},
        {"ATargetBeyond1000UnitsIsNot",
         RuntimePlatform::Desktop,
         [](TapWorld& w) {
             // With the near target left in place the tap would count, and the expected 0 could
             // not show that 1001 units are out of reach.
             w.scene.DestroyImmediate(w.target);
             w.TapTarget("TooFar", 1001);
         },
         {Mouse({Down(c)}), Mouse({Up(c)})},
         0,
         "at 270,480 tap"},
        {"ATouchTapTaps",
         RuntimePlatform::Android,
         {},
         {Mouse({InputEvent::FingerDown(0, c)}), Mouse({InputEvent::FingerMove(0, Off(2, 2))}),
          Mouse({InputEvent::FingerUp(0, Off(2, 2))})},
         1,
         "at 272,482 tap"},
        {"ACancelledTouchTapsLikeALiftedOne",
         RuntimePlatform::IPhone,
         {},
         {Mouse({InputEvent::FingerDown(0, c)}), Mouse({}), Mouse({InputEvent::FingerCancel(0)})},
         1,
         "at 270,480 tap"},
        {"TwoFingersThenOneEndAsADrag",
         RuntimePlatform::Android,
         {},
         {Mouse({InputEvent::FingerDown(0, c)}), Mouse({InputEvent::FingerDown(1, Off(100, 0))}),
          Mouse({InputEvent::FingerUp(1, Off(100, 0))}), Mouse({}), Mouse({InputEvent::FingerUp(0, c)})},
         0,
         "at 270,480 drag"},
        {"OnPhonesTheMouseIsNotRead", RuntimePlatform::Android, {}, {Mouse({Down(c)}), Mouse({Up(c)})}, 0, ""},
        {"OffPhonesTouchesAreNotRead",
         RuntimePlatform::Desktop,
         {},
         {Mouse({InputEvent::FingerDown(0, c)}), Mouse({InputEvent::FingerUp(0, c)})},
         0,
         ""},
    };
}

class TapInputTest : public ::testing::TestWithParam<TapCase> {
protected:
    void SetUp() override {
        Input::Reset();
        // The platform decides whether mouse or touch input is read. It holds for the whole
        // process, so TearDown puts the desktop back for later tests.
        Application::SetPlatform(GetParam().Platform);
    }
    void TearDown() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
    }
};

TEST_P(TapInputTest, ReleasesAreReportedAndOnlyTapsReachTheTarget) {
    const TapCase& tapCase = GetParam();
    TapWorld world;
    world.runner.StepFrames(1); // the dispatcher registers before its first frame
    // Setup runs after the first frame, so a case that switches the detector off does so in a
    // world that has already started.
    if (tapCase.Setup) tapCase.Setup(world);
    for (const Frame& frame : tapCase.Frames) {
        if (frame.Before) frame.Before(world);
        for (const InputEvent& event : frame.Events)
            Input::Push(event);
        world.runner.StepFrames(1);
    }
    // Two further frames without input bring out any late or repeated event, which would then
    // appear in the joined text or the tap count.
    world.runner.StepFrames(2);
    std::string heard;
    for (const std::string& entry : world.heard)
        heard += (heard.empty() ? "" : " ") + entry;
    EXPECT_EQ(heard, tapCase.Heard);
    EXPECT_EQ(world.taps, tapCase.Taps);
}

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gestures, TapInputTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(TapInputSetupTest, BadEditorValuesAreReportedWhenTheComponentsWake) {
    Log::SetEcho(false);
    Log::ClearCapture();
    Scene scene;
    ScopedCurrentScene current(scene);
    GameObject* holder = scene.CreateGameObject("Input");
    // The holder is inactive while the component is added, so the bad value can be set before it
    // wakes; switching the holder on then runs the check.
    holder->SetActive(false);
    auto* detector = holder->AddComponent<DragDetector>();
    detector->dragThreshold = -1;
    holder->SetActive(true);
    // A threshold of -1 is replaced by 3, and exactly one message names the object, the type and
    // the field.
    EXPECT_EQ(detector->dragThreshold, 3.0f);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_NE(Log::Captured()[0].Text.find("Input: Tarvik.DragDetector.dragThreshold"), std::string::npos);

    std::vector<std::string> missing;
    scene.CreateWithComponent<RaycastManager>("Managers")->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"layerMask"});
}

} // namespace
