/*
 * Feeds mouse and key events to a headless scene and checks how the buttons, toggle group, slider
 * and title bar respond. Events are queued and handled in the next stepped frame, so tests work in
 * the pattern push, step, compare. The fixture places one pulsing button on a canvas and can
 * journal its pointer events as words; the other widgets are created inside their own tests. Input
 * and screen size are shared state, which the fixture sets and resets around each test.
 */
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CustomButton.h"
#include "ui/CustomSlider.h"
#include "ui/CustomToggle.h"
#include "ui/TitleBar.h"
#include "ui/ToggleGroup.h"
#include "ui/UIPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Tarvik;

namespace {
// A button whose pulse the test can start, as the buy button does after each purchase.
class PulsingButton : public CustomButton {
    ENGINE_COMPONENT(PulsingButton, "Test.PulsingButton")
public:
    void Pulse() { Animate(); }
};

// A panel whose own Hide is heard, as the upgrade panel's forgets its building.
class HidingPanel : public UIPanel {
    ENGINE_COMPONENT(HidingPanel, "Test.HidingPanel")
public:
    int Hides = 0;
    void Hide() override {
        // The base Hide runs first, so the visible part is already off when the count goes up.
        UIPanel::Hide();
        ++Hides;
    }
};
} // namespace
ENGINE_REGISTER(PulsingButton)
ENGINE_REGISTER(HidingPanel)

namespace {

// A 1080x1920 screen with a canvas in reference pixels and one 300x200 button image in its middle.
class PointerWidgetsTest : public ::testing::Test {
protected:
    // The 300x200 button around this centre covers x from 390 to 690 and y from 860 to 1060, so
    // the point (100, 100) is well outside.
    static constexpr Vector2 OnButton{540, 960};
    static constexpr Vector2 Outside{100, 100};

    void SetUp() override {
        Input::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        // The screen size matches the points above; with another size the middle of the canvas
        // would not be at (540, 960).
        Camera::SetScreenSize(1080, 1920);
        scene.Service<InputSystem>();
        GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = scene.CreateGameObject("Button", canvas->transform());
        object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 200});
        object->AddComponent<Image>();
        button = object->AddComponent<PulsingButton>();
    }
    void TearDown() override {
        Input::Reset();
        Camera::SetScreenSize(540, 960);
    }

    /// Subscribes a note for every pointer event of the button.
    void Journal() {
        // Subscribing does not enable the button, so a journal stays empty until IsEnabled is set.
        button->OnClick().Subscribe([this] { heard.push_back("click"); });
        button->OnPointerEnterCallbacks().Subscribe([this](const PointerEventData&) { heard.push_back("enter"); });
        button->OnPointerExitCallbacks().Subscribe([this](const PointerEventData&) { heard.push_back("exit"); });
        button->OnPointerDownCallbacks().Subscribe([this](const PointerEventData&) { heard.push_back("down"); });
        button->OnPointerUpCallbacks().Subscribe([this](const PointerEventData&) { heard.push_back("up"); });
    }
    void Frame(std::vector<InputEvent> events = {}) {
        // All events given in one call are handled in the same frame; use separate calls where
        // their order over time matters.
        for (const InputEvent& event : events)
            Input::Push(event);
        runner.StepFrames(1);
    }
    void Click(Vector2 at) {
        // Move, press and release get a frame each, so the pointer is over the target before the
        // button goes down.
        Frame({InputEvent::MouseMove(at)});
        Frame({InputEvent::MouseDown(0, at)});
        Frame({InputEvent::MouseUp(0, at)});
    }
    std::string Heard() const {
        std::string text;
        for (const std::string& entry : heard)
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    PulsingButton* button = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PointerWidgetsTest, AButtonForwardsPointerEventsOnlyWhileEnabled) {
    Journal();
    // This also leaves the pointer on the button, which is why the next click brings no "enter".
    Click(OnButton);
    EXPECT_EQ(Heard(), "") << "a button its owner never initialized ignores presses and clicks";

    button->IsEnabled = true;
    Click(OnButton);
    EXPECT_EQ(Heard(), "down up click") << "the pointer entered while the button was still silent";

    heard.clear();
    Frame({InputEvent::MouseMove(Outside)});
    Frame({InputEvent::MouseMove(OnButton)});
    Frame({InputEvent::MouseDown(0, OnButton)});
    // Leaving with the mouse held gives "exit" at once, yet the release is still sent to the
    // button that was pressed.
    Frame({InputEvent::MouseMove(Outside)});
    Frame({InputEvent::MouseUp(0, Outside)});
    EXPECT_EQ(Heard(), "exit enter down exit up") << "released outside: no click";

    heard.clear();
    button->IsEnabled = false;
    Click(OnButton);
    EXPECT_EQ(Heard(), "") << "disabling silences every list without dropping it";
    button->IsEnabled = true;
    // No move is needed: the silent click above left the pointer on the button.
    Frame({InputEvent::MouseDown(0, OnButton)});
    Frame({InputEvent::MouseUp(0, OnButton)});
    EXPECT_EQ(Heard(), "down up click");
}

TEST_F(PointerWidgetsTest, InitializeReplacesTheWholeListWhileSubscribingAdds) {
    std::vector<std::string> calls;
    button->OnClick().Subscribe([&] { calls.push_back("subscriber"); });
    // Each InitializeClick drops everything in the list, earlier subscribers included, and enables
    // the button. Of the first three callbacks only "second" remains.
    button->InitializeClick([&] { calls.push_back("first"); });
    button->InitializeClick([&] { calls.push_back("second"); });
    EXPECT_TRUE(button->IsEnabled);
    // The returned value identifies this one subscription and is what Unsubscribe needs later.
    const auto extra = button->OnClick().Subscribe([&] { calls.push_back("extra"); });
    Click(OnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "extra"}));

    calls.clear();
    button->OnClick().Unsubscribe(extra);
    Click(OnButton);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // A callback that replaces its own list mid-call lets the running list finish.
    calls.clear();
    button->OnClick().Replace([&] {
        calls.push_back("a");
        button->OnClick().Replace([&] { calls.push_back("c"); });
    });
    button->OnClick().Subscribe([&] { calls.push_back("b"); });
    // The first click runs "a", which swaps the list, and still goes on to "b"; the second click
    // finds only "c".
    Click(OnButton);
    Click(OnButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PointerWidgetsTest, PulsesInQuickSuccessionStartFromTheRestingScale) {
    Transform* transform = button->transform();
    button->Pulse();
    runner.StepSeconds(0.05);
    EXPECT_LT(transform->LocalScale().x, 0.99f) << "shrinking";
    // Starting from the half-shrunk scale would make that smaller scale the new rest, and quick
    // presses would shrink the button for good.
    button->Pulse();
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f) << "the running pulse was completed back to rest";
    // A tenth of a second into the pulse the scale is at its low point of about 0.9; after 0.25 s
    // in all it is back at 1.
    runner.StepSeconds(0.1);
    EXPECT_NEAR(transform->LocalScale().x, 0.9f, 0.01f);
    runner.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(transform->LocalScale().z, 1.0f);
}

TEST_F(PointerWidgetsTest, ToggleGroupIconFollowsTheToggleFlagNotTheArgument) {
    GameObject* object = scene.CreateGameObject("Toggle");
    auto* toggle = object->AddComponent<CustomToggle>();
    auto* group = object->AddComponent<ToggleGroup>();
    auto* icon = scene.CreateGameObject("Icon")->AddComponent<Image>();
    // The two shapes are empty but the sprites are separate objects, so comparing them tells which
    // one was chosen.
    auto off = Sprite::FromShape({});
    auto on = Sprite::FromShape({});
    int extra = 0;
    group->CustomToggle = toggle;
    group->Icon = icon;
    group->OnClickAdditional = [&] { ++extra; };

    group->DoOnClickAdditional(true);
    EXPECT_EQ(icon->GetSprite(), nullptr) << "without two sprites the icon stays as it is";
    group->Sprites = {off, on};
    // The argument is true while the toggle's flag is still false, so the first sprite is
    // expected; below, the two values are swapped and the second sprite is expected.
    group->DoOnClickAdditional(true);
    EXPECT_EQ(icon->GetSprite(), off);
    toggle->IsToggleEnabled = true;
    group->DoOnClickAdditional(false);
    EXPECT_EQ(icon->GetSprite(), on);
    // The extra action ran on all three calls, including the one without sprites.
    EXPECT_EQ(extra, 3);
    group->Icon = nullptr;
    group->DoOnClickAdditional(false); // nothing to show it on
    EXPECT_EQ(extra, 4);
}

TEST_F(PointerWidgetsTest, SliderAnimatesItsFillAndWritesTheValue) {
    GameObject* object = scene.CreateGameObject("Slider");
    auto* fill = scene.CreateGameObject("Fill")->AddComponent<Image>();
    fill->SetFillAmount(0);
    auto* text = scene.CreateGameObject("Number")->AddComponent<Text>();
    auto* slider = object->AddComponent<CustomSlider>();
    slider->ValueDisplay = fill;
    slider->Text = text;
    slider->MaxValue = 100;

    // The text changes at once while the fill moves towards 50 / 100 = 0.5.
    slider->SetValue(50);
    EXPECT_EQ(text->GetText(), "50");
    runner.StepSeconds(0.1);
    // With a third of the time gone, cubic-out gives 1 - (2/3)^3, about 0.70, and 0.70 of 0.5 is
    // about 0.35. A linear move would only be at about 0.17.
    EXPECT_GT(fill->FillAmount(), 0.25f) << "cubic-out is past half way after a third of the time";
    runner.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);

    slider->SetValue(42.5f);
    EXPECT_EQ(text->GetText(), "42.5");
    // Dividing by a MaxValue of zero has no usable result, so the fill must go to 0 while the text
    // still shows the number.
    slider->MaxValue = 0;
    slider->SetValue(7);
    runner.StepSeconds(0.35);
    EXPECT_EQ(fill->FillAmount(), 0.0f) << "no full-bar value gives an empty bar, not an undefined one";
    EXPECT_EQ(text->GetText(), "7");

    // The Escape key sets a number this test does not predict, so only its range is checked: from
    // 0 up to but not including MaxValue.
    slider->MaxValue = 100;
    Frame({InputEvent::KeyDown(KeyCode::Escape)});
    Frame({InputEvent::KeyUp(KeyCode::Escape)});
    const int shown = std::stoi(text->GetText());
    EXPECT_GE(shown, 0);
    EXPECT_LT(shown, 100);
}

TEST_F(PointerWidgetsTest, TitleBarClosesItsPanelThroughThePanelsOwnHide) {
    GameObject* object = scene.CreateGameObject("Panel");
    GameObject* subMain = scene.CreateGameObject("SubMain", object->transform());
    auto* panel = object->AddComponent<HidingPanel>();
    auto* bar = scene.CreateGameObject("TitleBar", object->transform())->AddComponent<TitleBar>();
    // The count of 1 below also proves that this click, made with no panel set, did not reach the
    // panel.
    bar->Click(); // no panel yet: nothing
    bar->UIPanel = panel;
    bar->Click();
    // The count rises only in the override, so the bar must have called the virtual Hide and not
    // just switched SubMain off.
    EXPECT_EQ(panel->Hides, 1);
    EXPECT_FALSE(subMain->ActiveSelf());
}

} // namespace
