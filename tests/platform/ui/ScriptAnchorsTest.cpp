#include "platform/ui/ScriptAnchors.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {
// A saved identity as the game keeps it: a stored string field named "Id".
class Identified : public Component {
    ENGINE_COMPONENT(Identified, "Test.Identified")
public:
    std::string Id;
    void Reflect(FieldVisitor& visitor) override { visitor.Field("Id", Id); }
};

// An orthographic camera looking along +z: 96 pixels to the unit, the world origin at the screen's middle
// (270, 480). "Island Rig/Buildings/House" carries its collider on a child, and the UI button lies over the
// middle of that collider.
class ScriptAnchorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
        Application::ClearQuitRequest();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Camera::SetScreenSize(540, 960);
        scene.Service<InputSystem>();
        GameObject* cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->Orthographic = true;
        camera->OrthographicSize = 5;

        GameObject* rig = scene.CreateGameObject("Island Rig");
        GameObject* buildings = scene.CreateGameObject("Buildings", rig->transform());
        house = scene.CreateGameObject("House", buildings->transform());
        house->transform()->SetPosition({1, 0, 0});
        scene.CreateGameObject("Body", house->transform())->AddComponent<BoxCollider>();
        rock = Box("Rock", {-2, 0, 0});
        rock->AddComponent<Identified>()->Id = "0b7c-rock";
        Box("Twin", {0, 3, 0});
        Box("Twin", {0, -3, 0}, rig);
        Box("Sleeper", {0, 2, 0})->SetActive(false);
        Box("Far", {100, 0, 0});
        Box("Hidden", {-1, -2, 5}); // right behind Shield as the camera sees it
        Box("Shield", {-1, -2, 0});

        // The canvas's units are half pixels on this screen.
        GameObject* hud = scene.CreateGameObject("Hud");
        hud->AddComponent<Canvas>();
        GameObject* button = scene.CreateGameObject("Button", hud->transform());
        button->AddComponent<RectTransform>()->Place({0, 0}, {80, 40}, {692, 940});
        button->AddComponent<Image>();
        GameObject* closed = scene.CreateGameObject("Closed", hud->transform());
        closed->AddComponent<RectTransform>()->Place({0, 0}, {200, 200}, {0, 0});
        closed->SetActive(false);
        runner.StepFrames(1);
    }
    void TearDown() override {
        Input::Reset();
        Application::ClearQuitRequest();
    }

    GameObject* Box(const char* name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* object = scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
        return object;
    }

    ScriptedInput::AnchorResult Resolve(const std::string& text) {
        ScriptedInput::Anchor anchor;
        if (text.starts_with("@@")) {
            anchor = {ScriptedInput::Anchor::Kind::Centre, text.substr(2), text};
        } else if (text.starts_with("@id:")) {
            anchor = {ScriptedInput::Anchor::Kind::Id, text.substr(4), text};
        } else {
            anchor = {ScriptedInput::Anchor::Kind::Reachable, text.substr(1), text};
        }
        return ScriptAnchors::Resolve(scene, anchor);
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    GameObject* house = nullptr;
    GameObject* rock = nullptr;
};

TEST_F(ScriptAnchorsTest, AnchorsResolveToPointsThatReachTheirObject) {
    // Exact points where nothing covers the middle.
    struct Case {
        const char* Anchor;
        Vector2 Point;
    };
    for (const Case& c :
         {Case{"@Rock", {78, 480}}, Case{"@id:0b7c-rock", {78, 480}}, Case{"@@Island Rig/Buildings/House", {366, 480}},
          Case{"@Hud/Button", {366, 480}}, Case{"@Hud/Closed", {50, 50}}}) {
        SCOPED_TRACE(c.Anchor);
        auto result = Resolve(c.Anchor);
        ASSERT_TRUE(result.Point) << result.Why;
        EXPECT_NEAR(result.Point->x, c.Point.x, 0.01f);
        EXPECT_NEAR(result.Point->y, c.Point.y, 0.01f);
    }
    // The house's collider sits on a child and the button covers its middle: the point found lies on the
    // collider, out from under the button, and a ray through it hits the house first.
    for (const char* anchor : {"@Island Rig/Buildings/House", "@**/House", "@Island Rig/**/Body"}) {
        SCOPED_TRACE(anchor);
        auto result = Resolve(anchor);
        ASSERT_TRUE(result.Point) << result.Why;
        const Vector2 point = *result.Point;
        EXPECT_FALSE(point.x >= 346 && point.x <= 386 && point.y >= 470 && point.y <= 490);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Camera::Main()->ScreenPointToRay({point.x, point.y, 0}), Physics::Infinity,
                                     Physics::AllLayers, hit));
        EXPECT_EQ(hit.Object()->Name(), "Body");
    }
}

TEST_F(ScriptAnchorsTest, UnreachableAnchorsSayWhy) {
    struct Case {
        const char* Anchor;
        const char* Why;
    };
    const Case cases[] = {
        {"@Nope", "no such object"},
        {"@Island Rig/House", "no such object"}, // whole names, one level at a time
        {"@**/Twin", "matches 2 objects: Twin, Island Rig/Twin"},
        {"@Sleeper", "inactive"},
        {"@Far", "off screen"},
        {"@@Far", "off screen"},
        {"@Hidden", "hidden behind other colliders"},
        {"@Hud", "no enabled collider on it or below it"},
        {"@id:nobody", "no object has this Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Anchor);
        auto result = Resolve(c.Anchor);
        EXPECT_FALSE(result.Point);
        EXPECT_EQ(result.Why, c.Why);
    }
}

TEST_F(ScriptAnchorsTest, AGestureResolvesOnceAtItsFirstFrameAndAnUnreachableOneTapsNothing) {
    auto script = ScriptedInput::Parse("2 hold @Rock 3\n9 tap @Sleeper\n9 tap 5 5", "play.txt");
    ASSERT_TRUE(script);
    auto shared = std::make_shared<ScriptedInput>(std::move(*script));
    shared->SetAnchorResolver(ScriptAnchors::For(scene));
    Input::AddSource(shared);
    runner.StepFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_LT((Input::MousePosition() - Vector2(78, 480)).Magnitude(), 0.01f);
    rock->transform()->SetPosition({0, 0, 0}); // moving the target does not move the held press
    runner.StepFrames(3);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_LT((Input::MousePosition() - Vector2(78, 480)).Magnitude(), 0.01f);

    runner.StepFrames(4);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "play.txt:2: cannot reach @Sleeper (inactive)"));
    EXPECT_TRUE(shared->Unreachable());
    EXPECT_TRUE(Application::QuitRequested());
    // Only the tap on line 3 reached the pointer, not a tap into empty space for line 2.
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 5));
}

} // namespace
ENGINE_REGISTER(Identified)
