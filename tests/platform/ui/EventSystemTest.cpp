/*
 * Drives a small canvas with scripted mouse and touch events and checks which pointer callbacks
 * its elements hear and what the over-UI queries answer. Recorder components append notes to a
 * vector that a file-wide pointer names; the script test runs one frame per step and joins the
 * notes into one string, so order and frame are both compared. The over-UI tests leave that
 * pointer null and ask Input and EventSystem directly. Input, platform and screen size live
 * outside the scene, so the shared base sets them before a test and puts them back afterwards.
 */
#include "platform/ui/EventSystem.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Null means nobody listens. The over-UI tests never set it although their button and panel carry
// recorders, and Note then drops the entry.
std::vector<std::string>* journal = nullptr;

// Entries look like "Button:enter" and keep the order of the calls, which is how a script can pin
// that the button hears its enter before the panel does.
void Note(const Component& who, const char* what) {
    if (journal) journal->push_back(who.Name() + ":" + what);
}

// Hears every pointer event and writes it down; OnClick runs after the note, for cases that act on a click.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
    ENGINE_COMPONENT(PointerRecorder, "Test.PointerRecorder")
public:
    // May be empty. It receives the recorder itself, so a handler can hide or destroy the very
    // object that is being clicked.
    std::function<void(PointerRecorder&)> OnClick;
    void OnPointerEnter(const PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEventData&) override { Note(*this, "exit"); }
    void OnPointerDown(const PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(const PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(const PointerEventData&) override {
        Note(*this, "click");
        // As the last statement it leaves no use of this component after a callback that destroys
        // its object.
        if (OnClick) OnClick(*this);
    }
};

// Hears only the hover, like a panel that lights up under the pointer.
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
    // With no press handlers here, a press on the bare panel leaves no note. Its enter and exit
    // show that hover also reaches the parent of the element under the pointer.
    ENGINE_COMPONENT(HoverRecorder, "Test.HoverRecorder")
public:
    void OnPointerEnter(const PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEventData&) override { Note(*this, "exit"); }
};

// Reads the over-UI flag during the game's own update, as the camera pan does.
class OverUiReader : public Component {
    ENGINE_COMPONENT(OverUiReader, "Test.OverUiReader")
public:
    // Grows by one entry per Update, so an index in it stands for a frame.
    std::vector<bool> Seen;

protected:
    void Update() override { Seen.push_back(Input::IsPointerOverUi()); }
};

// Screen 1080x1920 with the reference resolution, so canvas units are pixels. The panel is 600x600 in the
// middle (540, 960); the button is 300x200 on it, centred; its icon is 60x60 at the button's left end.
struct UiFixture {
    // Declared before the scope and the runner, which are both built from it. Members are
    // destroyed in reverse order, so the scene outlives the two.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    GameObject* icon = nullptr;
    PointerRecorder* recorder = nullptr;

    // The points follow from the layout. The icon's centre is at x = 540 - 120 = 420. The button
    // spans x 390 to 690 and the icon ends at 450, so 640 hits the button alone. The button's top
    // is at y = 1060 and the panel's at 1260, so 1200 hits only the panel. The panel starts at x =
    // 240, which leaves 100 outside.
    static constexpr Vector2 IconPoint{420, 960};
    static constexpr Vector2 ButtonPoint{640, 960};
    static constexpr Vector2 PanelPoint{540, 1200};
    static constexpr Vector2 Outside{100, 100};

    UiFixture() {
        scene.Service<InputSystem>();
        GameObject* root = scene.CreateGameObject("Canvas");
        root->AddComponent<Canvas>();
        panel = Element("Panel", root, {600, 600}, {});
        panel->AddComponent<HoverRecorder>();
        button = Element("Button", panel, {300, 200}, {});
        recorder = button->AddComponent<PointerRecorder>();
        // The icon gets no recorder, so a press that lands on it has to climb to the button to be
        // heard. The offset puts it flush with the button's left edge: 300 / 2 - 60 / 2 = 120.
        icon = Element("Icon", button, {60, 60}, {-120, 0});
    }

    // Anchors the element at its parent's centre, so position is an offset from there and {} means
    // centred. The Image carries the RaycastTarget flag that some scripts switch off, so an
    // element needs one to be found under the pointer.
    GameObject* Element(std::string name, GameObject* parent, Vector2 size, Vector2 position) {
        GameObject* object = scene.CreateGameObject(std::move(name), parent->transform());
        object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, size, position);
        object->AddComponent<Image>();
        return object;
    }
};

class UiTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Camera::SetScreenSize(1080, 1920);
    }
    // Runs after the test body, when a UiFixture built there is already gone. The journal goes
    // back to null because the vector it named was a local of that body.
    void TearDown() override {
        journal = nullptr;
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Camera::SetScreenSize(540, 960);
    }
};

// One frame of a script: the change to the scene comes first, then the input is pushed, then the
// frame runs.
struct Step {
    // May be empty. The frame still runs, which is how a script shows callbacks that come without
    // any new input.
    std::vector<InputEvent> Events;
    /// Runs before the frame, after the previous one.
    std::function<void(UiFixture&)> Before;
};

struct ScriptCase {
    // Becomes part of the test's name, so it must be unique in the list and use only letters,
    // digits and underscores, as GoogleTest demands.
    const char* Name;
    RuntimePlatform Platform;
    // Optional. Runs once on the fresh fixture, before the first step and before notes are
    // recorded.
    std::function<void(UiFixture&)> Setup;
    std::vector<Step> Steps;
    /// The events of each frame, " | " between frames, "-" for a quiet frame.
    std::string Expected;
};

// The test list names a script by its name rather than by its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.Name;
}

Step Events(std::vector<InputEvent> events) {
    return {std::move(events), {}};
}
// A frame without input: whatever callbacks it yields come from the change to the scene alone.
Step Act(std::function<void(UiFixture&)> before) {
    return {{}, std::move(before)};
}

InputEvent Move(Vector2 at) {
    return InputEvent::MouseMove(at);
}
// A press carries its own position, so a script may begin with it. The first frame then holds
// enter and down together.
InputEvent Down(Vector2 at) {
    return InputEvent::MouseDown(0, at);
}
InputEvent Up(Vector2 at) {
    return InputEvent::MouseUp(0, at);
}

// Expected has as many groups as the script has steps. An up goes to the element that took the
// press, wherever the release happens, even if it was disabled or hidden meanwhile; a click also
// needs the pointer to be back over that element. So leaving and releasing outside ends in
// "Button:up", while leaving, returning and releasing ends in "Button:up Button:click".
std::vector<ScriptCase> Scripts() {
    constexpr Vector2 icon = UiFixture::IconPoint, button = UiFixture::ButtonPoint, panel = UiFixture::PanelPoint,
                      outside = UiFixture::Outside;
    // The two touch scripts differ from the mouse ones in their hover. A finger has none before
    // its press, so enter and down share a frame, and after the release the exits follow the click
    // in the same frame. The cancelled touch has already left the button, so its hold ends with an
    // up and no click.
    return {
        {"DownAndUpInside",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}), Events({Up(button)})},
         "Button:enter Panel:enter | Button:down | Button:up Button:click"},
        {"PressOnAChildWithoutHandlersBubblesToTheButton",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(icon)}), Events({Down(icon)}), Events({Up(icon)}), Events({Move(button)})},
         "Button:enter Panel:enter | Button:down | Button:up Button:click | -"},
        {"MovingOutBeforeReleaseGivesNoClick",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}), Events({Move(outside)}), Events({Up(outside)})},
         "Button:enter Panel:enter | Button:down | Button:exit Panel:exit | Button:up"},
        {"MovingOntoThePanelLeavesOnlyTheButton",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}), Events({Move(panel)}), Events({Up(panel)})},
         "Button:enter Panel:enter | Button:down | Button:exit | Button:up"},
        {"ReleaseBackOnTheButtonStillClicks",
         RuntimePlatform::Desktop,
         {},
         {Events({Down(button)}), Events({Move(outside)}), Events({Move(button)}), Events({Up(button)})},
         "Button:enter Panel:enter Button:down | Button:exit Panel:exit | Button:enter Panel:enter | Button:up "
         "Button:click"},
        {"HoveredButtonLosingItsRaycastFlagDuringAHoldGetsItsExit",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}),
          Act([](UiFixture& ui) { ui.button->GetComponent<Image>()->RaycastTarget = false; }), Events({Up(button)})},
         "Button:enter Panel:enter | Button:down | Button:exit | Button:up"},
        {"HoveredButtonDeactivatedDuringAHoldGetsExitAndUp",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}), Act([](UiFixture& ui) { ui.button->SetActive(false); }),
          Events({Up(button)})},
         "Button:enter Panel:enter | Button:down | Button:exit | Button:up"},
        {"ButtonHiddenByItsOwnClickExitsNextFrame",
         RuntimePlatform::Desktop,
         [](UiFixture& ui) {
             // The hidden button still gets its exit, but one frame later. The final press at the
             // same spot is quiet because it now meets the panel, which is already hovered and
             // hears no presses.
             ui.recorder->OnClick = [](PointerRecorder& self) { self.gameObject()->SetActive(false); };
         },
         {Events({Move(button)}), Events({Down(button)}), Events({Up(button)}), Events({}), Events({Down(button)})},
         "Button:enter Panel:enter | Button:down | Button:up Button:click | Button:exit | -"},
        {"ButtonDestroyedByItsOwnClickHearsNothingMore",
         RuntimePlatform::Desktop,
         [](UiFixture& ui) {
             // Unlike the hidden button, a destroyed one gets no exit: the frame after the click
             // is quiet, even though it brings a new press at the same spot.
             ui.recorder->OnClick = [](PointerRecorder& self) {
                 self.gameObject()->GetScene().Destroy(self.gameObject());
             };
         },
         {Events({Move(button)}), Events({Down(button)}), Events({Up(button)}), Events({Down(button)})},
         "Button:enter Panel:enter | Button:down | Button:up Button:click | -"},
        {"PressBesideAndReleaseOnTheButtonIsNoClick",
         RuntimePlatform::Desktop,
         {},
         {Events({Down(outside)}), Events({Move(button)}), Events({Up(button)})},
         "- | Button:enter Panel:enter | -"},
        {"DisabledHandlerHearsNoPressButItsUpStillEndsAHold",
         RuntimePlatform::Desktop,
         {},
         {Events({Move(button)}), Events({Down(button)}), Act([](UiFixture& ui) { ui.recorder->SetEnabled(false); }),
          Events({Up(button)})},
         "Button:enter Panel:enter | Button:down | - | Button:up"},
        {"TouchEntersAtThePressAndExitsAfterTheRelease",
         RuntimePlatform::Android,
         {},
         {Events({InputEvent::FingerDown(3, button)}), Events({}), Events({InputEvent::FingerUp(3, button)}),
          Events({})},
         "Button:enter Panel:enter Button:down | - | Button:up Button:click Button:exit Panel:exit | -"},
        {"CancelledTouchOffTheButtonIsNoClick",
         RuntimePlatform::IPhone,
         {},
         {Events({InputEvent::FingerDown(0, button)}), Events({InputEvent::FingerMove(0, outside)}),
          Events({InputEvent::FingerCancel(0)})},
         "Button:enter Panel:enter Button:down | Button:exit Panel:exit | Button:up"},
    };
}

// Takes the bare parameter interface because UiTestBase already derives from Test; TestWithParam
// would bring in a second Test base.
class PointerScriptTest : public UiTestBase, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(PointerScriptTest, CallbacksFollowTheScript) {
    const ScriptCase& script = GetParam();
    // Overrides the Desktop set in SetUp, and does so before the fixture exists, so the whole
    // script runs on one platform.
    Application::SetPlatform(script.Platform);
    UiFixture ui;
    if (script.Setup) script.Setup(ui);
    std::vector<std::string> frame;
    journal = &frame;
    std::string got;
    for (const Step& step : script.Steps) {
        if (step.Before) step.Before(ui);
        for (const InputEvent& event : step.Events)
            Input::Push(event);
        // Cleared after Before and the pushes, so the group holds only what the frame itself
        // caused.
        frame.clear();
        ui.runner.StepFrames(1);
        std::string line;
        for (const std::string& entry : frame)
            line += (line.empty() ? "" : " ") + entry;
        // A quiet frame is written out instead of skipped. That keeps groups and steps aligned, so
        // a callback that comes one frame late lands in the wrong group and fails the comparison.
        got += (got.empty() ? "" : " | ") + (line.empty() ? std::string("-") : line);
    }
    EXPECT_EQ(got, script.Expected);
}

// ValuesIn copies the cases, so the vector that Scripts returns need not outlive this statement.
// The lambda replaces the numeric suffix with the script's name, which can then be used in a test
// filter.
INSTANTIATE_TEST_SUITE_P(Scripts, PointerScriptTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& test) { return std::string(test.param.Name); });

class PointerOverUiTest : public UiTestBase {};

TEST_F(PointerOverUiTest, ATapOnThePanelIsOverTheUiAndOneBesideItIsNot) {
    Application::SetPlatform(RuntimePlatform::Android);
    UiFixture ui;
    // The five single frames below give five entries: press and release on the panel, a frame
    // without touches, then press and release beside it.
    auto* reader = ui.scene.CreateWithComponent<OverUiReader>("Reader");
    Input::Push(InputEvent::FingerDown(0, UiFixture::PanelPoint));
    ui.runner.StepFrames(1);
    Input::Push(InputEvent::FingerUp(0, UiFixture::PanelPoint));
    ui.runner.StepFrames(1);
    // No touch is left in this frame, so the third entry is false although the last one ended on
    // the panel.
    ui.runner.StepFrames(1);
    Input::Push(InputEvent::FingerDown(0, UiFixture::Outside));
    ui.runner.StepFrames(1);
    Input::Push(InputEvent::FingerUp(0, UiFixture::Outside));
    ui.runner.StepFrames(1);
    // The frame of the release still counts its touch, so a tap's release is seen over the panel.
    EXPECT_EQ(reader->Seen, (std::vector<bool>{true, true, false, false, false}));
}

// Finger 0 rests beside the UI while finger 1 holds the button. Asked by id, each finger has its
// own answer; the query without an id and the one for the mouse follow finger 0 and stay false.
TEST_F(PointerOverUiTest, OnMobileOnlyTheFirstTouchCounts) {
    Application::SetPlatform(RuntimePlatform::Android);
    UiFixture ui;
    auto& events = ui.scene.Service<EventSystem>();
    Input::Push(InputEvent::FingerDown(0, UiFixture::Outside));
    Input::Push(InputEvent::FingerDown(1, UiFixture::ButtonPoint));
    ui.runner.StepFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUi());
    EXPECT_FALSE(events.IsPointerOverUi(0));
    EXPECT_TRUE(events.IsPointerOverUi(1));
    EXPECT_FALSE(events.IsPointerOverUi(EventSystem::MousePointerId)) << "the mouse's test answers for the first touch";

    Input::Push(InputEvent::FingerUp(0, UiFixture::Outside));
    Input::Push(InputEvent::FingerUp(1, UiFixture::ButtonPoint));
    // Two frames, because the frame of a release still counts its touch. Only after the second is
    // the next press a new first touch.
    ui.runner.StepFrames(2);
    Input::Push(InputEvent::FingerDown(0, UiFixture::ButtonPoint));
    ui.runner.StepFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi());
    EXPECT_TRUE(events.IsPointerOverUi(EventSystem::MousePointerId)) << "a press on the UI is over it on a phone too";
}

TEST_F(PointerOverUiTest, TheMouseCountsOnDesktopAndHiddenOrNonTargetElementsDoNot) {
    UiFixture ui;
    Input::Push(InputEvent::MouseMove(UiFixture::PanelPoint));
    ui.runner.StepFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi());

    // No mouse event follows this change. The pointer rests where it was, and the next frame has
    // to notice the flag by itself.
    ui.panel->GetComponent<Image>()->RaycastTarget = false;
    ui.runner.StepFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUi()) << "a panel that takes no input is not UI under the pointer";

    // The button still counts although its parent no longer does: the flag concerns one image and
    // not the children under it.
    Input::Push(InputEvent::MouseMove(UiFixture::ButtonPoint));
    ui.runner.StepFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi());
    // Deactivating works on the whole subtree, so the button goes with the panel and nothing
    // remains under the pointer.
    ui.panel->SetActive(false);
    ui.runner.StepFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUi());
}

TEST_F(PointerOverUiTest, NothingIsOverTheUiOnceTheSceneIsGone) {
    {
        // Lives in an inner block so that the scene is destroyed before the last check. No frame
        // runs in between, so the answer has to turn false without one.
        UiFixture ui;
        Input::Push(InputEvent::MouseMove(UiFixture::PanelPoint));
        ui.runner.StepFrames(1);
        EXPECT_TRUE(Input::IsPointerOverUi());
    }
    EXPECT_FALSE(Input::IsPointerOverUi());
}

} // namespace
