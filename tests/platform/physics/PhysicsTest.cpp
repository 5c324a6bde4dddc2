/*
 * Checks ray casts and sphere checks against box colliders, then follows scripted taps through
 * input, camera and ray to the object hit. The queries take no scene argument, so BoxWorld makes
 * its own scene the current one while it lives. The cast table builds a new BoxWorld for each row,
 * and the fixture inherits one for the single tests. The tap test makes a further scene for each
 * platform and puts the shared input and platform state back at the end.
 */
#include "platform/physics/Physics.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A scene of box colliders, made current for as long as it lives.
struct BoxWorld {
    // Position is in world space even under a parent: a child placed at z 20 below a parent at z
    // 20 stays at 20. The parent's scale and rotation still shape the box. By default it is a unit
    // cube on layer 0, so its faces lie 0.5 from the centre.
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(), int layer = 0,
                    Transform* parent = nullptr) {
        GameObject* object = scene.CreateGameObject(name, parent);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->Size = size;
        return object;
    }

    // Must come before the guard below, which refers to it: members are built in this order and
    // destroyed in reverse.
    Scene scene;
    ScopedCurrentScene current{scene};
};

class PhysicsTest : public ::testing::Test, public BoxWorld {};

// One row of the cast table. Build fills an empty world, then a single ray is cast with the given
// limit, mask and trigger rule.
struct CastCase {
    const char* Name;
    std::function<void(BoxWorld&, Scene&)> Build;
    Ray Cast;
    float MaxDistance;
    LayerMask Mask;
    const char* Expected; ///< name of the object hit, or "" for no hit
    // Distance from the ray's origin to the face it enters; not looked at when no hit is expected.
    float Distance;
    // Last and defaulted, so that only rows about triggers have to name it.
    QueryTriggers Triggers = QueryTriggers::Collide;
};

TEST(RaycastTable, CastsFindTheNearestAcceptableBox) {
    using T = BoxWorld;
    // Most rows use this ray along +z with a unit cube centred at z 10, whose near face gives the
    // distance 10 - 0.5 = 9.5.
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    // With a direction 7 long, a distance counted in multiples of the direction would be wrong by
    // that factor; the row using it expects plain world units.
    const Ray forwardLong{{0, 0, 0}, {0, 0, 7}}; // the length of the direction does not matter
    const CastCase cases[] = {
        {"a box on a layer in the mask",
         [](T& t, Scene&) {
             t.Box("A", {0, 0, 10}, Vector3::One(), 3);
         },
         forward, 1000, Physics::Layer(3), "A", 9.5f},
        {"a box on a layer outside the mask",
         [](T& t, Scene&) {
             t.Box("A", {0, 0, 10}, Vector3::One(), 3);
         },
         forward, 1000, Physics::Layer(4) | Physics::Layer(2), "", 0},
        {"layer 31 is a bit like any other",
         [](T& t, Scene&) {
             // Bit 31 is the sign bit of a signed 32-bit number, where a shift or a comparison
             // with zero goes wrong most easily.
             t.Box("A", {0, 0, 10}, Vector3::One(), 31);
         },
         forward, 1000, Physics::Layer(31), "A", 9.5f},
        {"999.5 units away with a maximum of 1000",
         [](T& t, Scene&) {
             // The limit applies to the face, not the centre: this centre is at 1000 but its face
             // at 999.5 is in reach, while in the next row the face at 1000.5 is not.
             t.Box("Far", {0, 0, 1000});
         },
         forwardLong, 1000, Physics::AllLayers, "Far", 999.5f},
        {"1000.5 units away with a maximum of 1000",
         [](T& t, Scene&) {
             t.Box("Far", {0, 0, 1001});
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"an inactive object",
         [](T& t, Scene&) {
             t.Box("A", {0, 0, 10})->SetActive(false);
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"a child of an inactive parent",
         [](T& t, Scene& s) {
             GameObject* parent = s.CreateGameObject("Parent");
             // The child itself is never switched off, so the query has to take the state of its
             // parents into account.
             t.Box("Child", {0, 0, 10}, Vector3::One(), 0, parent->transform());
             parent->SetActive(false);
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"reactivated again",
         [](T& t, Scene&) {
             GameObject* box = t.Box("A", {0, 0, 10});
             // Switching off and on again must leave the collider as findable as before.
             box->SetActive(false);
             box->SetActive(true);
         },
         forward, 1000, Physics::AllLayers, "A", 9.5f},
        {"a disabled collider",
         [](T& t, Scene&) {
             // Here the object stays active and only its collider is off, which has to be enough
             // to hide it.
             t.Box("A", {0, 0, 10})->GetComponent<BoxCollider>()->SetEnabled(false);
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"a destroyed object",
         [](T& t, Scene& s) {
             s.DestroyImmediate(t.Box("A", {0, 0, 10}));
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"the nearer of two, whatever the order made",
         [](T& t, Scene&) {
             // The farther box is made first, so a cast that stopped at the first box found would
             // answer Back.
             t.Box("Back", {0, 0, 20});
             t.Box("Front", {0, 0, 10});
         },
         forward, 1000, Physics::AllLayers, "Front", 9.5f},
        {"the nearer of two on the mask's layers",
         [](T& t, Scene&) {
             // The nearer box is outside the mask and must not block the one behind it.
             t.Box("Front", {0, 0, 10}, Vector3::One(), 1);
             t.Box("Back", {0, 0, 20}, Vector3::One(), 2);
         },
         forward, 1000, Physics::Layer(2), "Back", 19.5f},
        {"a start inside a box passes through it",
         [](T& t, Scene&) {
             // This box reaches from -1 to 1 around the origin. The face through which the ray
             // leaves is not reported as a hit, so the cast goes on to the box behind.
             t.Box("Around", {0, 0, 0}, {2, 2, 2});
             t.Box("Beyond", {0, 0, 10});
         },
         forward, 1000, Physics::AllLayers, "Beyond", 9.5f},
        {"a start inside the only box hits nothing",
         [](T& t, Scene&) {
             t.Box("Around", {0, 0, 0}, {2, 2, 2});
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"a zero direction",
         [](T& t, Scene&) {
             // A zero vector cannot be normalised; the cast has to answer with a miss instead of
             // passing NaN along.
             t.Box("A", {0, 0, 0.2f});
         },
         Ray{{0, 0, 0}, {0, 0, 0}}, 1000, Physics::AllLayers, "", 0},
        {"a box behind the origin",
         [](T& t, Scene&) {
             t.Box("A", {0, 0, -10});
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"a ray passing beside",
         [](T& t, Scene&) {
             // The box covers x from 0.1 to 1.1, so the ray at x = 0 passes 0.1 beside it.
             t.Box("A", {0.6f, 0, 10});
         },
         forward, 1000, Physics::AllLayers, "", 0},
        {"a box turned a quarter about y spans z",
         [](T& t, Scene&) {
             // The quarter turn lays the 10-long side along z, so the near face is at 10 - 5 = 5.
             // Bounds that ignored the rotation would give 9.5.
             t.Box("Beam", {0, 0, 10}, {10, 1, 1})->transform()->SetEulerAngles({0, 90, 0});
         },
         forward, 1000, Physics::AllLayers, "Beam", 5.0f},
        {"a box scaled by its parent",
         [](T& t, Scene& s) {
             GameObject* parent = s.CreateGameObject("Parent");
             parent->transform()->SetPosition({0, 0, 20});
             // The parent's scale stretches the child's half size from 0.5 to 2, which gives 20 -
             // 2 = 18.
             parent->transform()->SetLocalScale({1, 1, 4});
             t.Box("Child", {0, 0, 20}, Vector3::One(), 0, parent->transform());
         },
         forward, 1000, Physics::AllLayers, "Child", 18.0f},
        {"a turned parent with an uneven scale",
         [](T& t, Scene& s) {
             GameObject* parent = s.CreateGameObject("Parent");
             parent->transform()->SetPosition({0, 0, 20});
             // The scale acts along the parent's own x axis, which the quarter turn then points
             // along z: half of 6 is 3, and 20 - 3 = 17. Scaling after turning would leave the
             // depth at 1 and give 19.5.
             parent->transform()->SetLocalScale({6, 1, 1});
             parent->transform()->SetEulerAngles({0, 90, 0});
             t.Box("Child", {0, 0, 20}, Vector3::One(), 0, parent->transform());
         },
         forward, 1000, Physics::AllLayers, "Child", 17.0f},
        {"a box moved after it was made is found where it is now",
         [](T& t, Scene&) {
             // Guards against a position remembered from creation: the cast must use the transform
             // as it stands now.
             t.Box("A", {0, 0, 10})->transform()->SetPosition({0, 0, 30});
         },
         forward, 1000, Physics::AllLayers, "A", 29.5f},
        {"the collider's own centre and size",
         [](T& t, Scene&) {
             auto* collider = t.Box("A", {0, 0, 10})->GetComponent<BoxCollider>();
             // Center is an offset from the object, which moves the box to z 15. With half of its
             // depth 4 taken off, the near face is at 13.
             collider->Center = {0, 0, 5};
             collider->Size = {1, 1, 4};
         },
         forward, 1000, Physics::AllLayers, "A", 13.0f},
        {"a flat box can still be hit",
         [](T& t, Scene&) {
             // With no thickness, the ray enters and leaves at the same distance of 10, so an
             // overlap test that demands a positive interval would lose it.
             t.Box("Sheet", {0, 0, 10}, {4, 4, 0});
         },
         forward, 1000, Physics::AllLayers, "Sheet", 10.0f},
        {"a trigger is hit by default",
         [](T& t, Scene&) {
             t.Box("Trigger", {0, 0, 10})->GetComponent<BoxCollider>()->IsTrigger = true;
         },
         forward, 1000, Physics::AllLayers, "Trigger", 9.5f},
        {"a trigger is passed when the cast ignores triggers",
         [](T& t, Scene&) {
             t.Box("Trigger", {0, 0, 10})->GetComponent<BoxCollider>()->IsTrigger = true;
             // The trigger is nearer but ignored, so the wall's face at 19.5 is the answer.
             t.Box("Wall", {0, 0, 20});
         },
         forward, 1000, Physics::AllLayers, "Wall", 19.5f, QueryTriggers::Ignore},
    };
    for (const CastCase& c : cases) {
        // A new world for each row keeps boxes from one case out of the next.
        BoxWorld world;
        c.Build(world, world.scene);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.Cast, c.MaxDistance, c.Mask, hit, c.Triggers);
        const std::string expected = c.Expected;
        // An assertion rather than an expectation, because the checks below read the hit and mean
        // nothing if the cast went the wrong way.
        ASSERT_EQ(found, !expected.empty()) << c.Name;
        if (!found) continue;
        ASSERT_NE(hit.Object(), nullptr) << c.Name;
        EXPECT_EQ(hit.Object()->Name(), expected) << c.Name;
        EXPECT_NEAR(hit.Distance, c.Distance, 1e-3f) << c.Name;
    }
}

TEST_F(PhysicsTest, HitGivesPointAndFaceNormal) {
    Box("A", {0, 0, 10});
    RaycastHit hit;
    // The ray is off centre, so a hit point that merely returned the middle of the face would show
    // up in x.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.2f, 0.1f, 0}, {0, 0, 1}}, 1000, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.Point.x, 0.2f, 1e-4f);
    // The normal points out of the box, back towards the ray's origin.
    EXPECT_NEAR(hit.Normal.z, -1.0f, 1e-5f);

    // From above, the top face at y 0.5 is 9.5 below the origin. The same hit object is reused, so
    // its earlier values must be overwritten.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 10, 10}, {0, -1, 0}}, 1000, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.Distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.Normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), scene.Find("A")->transform());
}

TEST_F(PhysicsTest, HitOutlivesItsColliderSafely) {
    GameObject* box = Box("A", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 1000, Physics::AllLayers, hit));
    scene.DestroyImmediate(box);
    // The hit does not keep the collider alive. Once the object is destroyed, the reference tests
    // as false and Object gives null, so a stored hit has to be checked before use.
    EXPECT_FALSE(hit.Collider);
    EXPECT_EQ(hit.Object(), nullptr);
}

TEST_F(PhysicsTest, SphereChecks) {
    struct Case {
        const char* Name;
        Vector3 Center;
        float Radius;
        LayerMask Mask;
        bool Touches;
    };
    Box("Cube", {0, 0, 0}, {2, 2, 2}, 1);
    GameObject* turned = Box("Turned", {10, 0, 0}, {2, 2, 2}, 2);
    turned->transform()->SetEulerAngles({0, 45, 0});
    // From (2, 2, 0) the nearest edge of the cube is the square root of 2, about 1.414, away, so
    // radius 1.4 misses and 1.42 touches. The turned cube's edge points along x and reaches 10 +
    // 1.414; from 11.9 that is 0.486 away, inside the radius of 0.5, and from 12 it is 0.586.
    const Case cases[] = {
        {"centre inside", {0.5f, 0, 0}, 0.1f, Physics::AllLayers, true},
        {"reaching a face", {2, 0, 0}, 1.01f, Physics::AllLayers, true},
        {"just short of a face", {2, 0, 0}, 0.99f, Physics::AllLayers, false},
        {"short of a corner that the faces would reach", {2, 2, 0}, 1.4f, Physics::AllLayers, false},
        {"reaching a corner", {2, 2, 0}, 1.42f, Physics::AllLayers, true},
        {"on a layer outside the mask", {0.5f, 0, 0}, 0.1f, Physics::Layer(2), false},
        {"a turned box reaches farther along its diagonal", {10 + 1.9f, 0, 0}, 0.5f, Physics::Layer(2), true},
        {"but not as far as that", {10 + 2.0f, 0, 0}, 0.5f, Physics::Layer(2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics::CheckSphere(c.Center, c.Radius, c.Mask), c.Touches) << c.Name;
    turned->GetComponent<BoxCollider>()->IsTrigger = true;
    // The same sphere touched this box in the table, so only the change to a trigger can account
    // for the miss.
    EXPECT_FALSE(Physics::CheckSphere({11.9f, 0, 0}, 0.5f, Physics::Layer(2), QueryTriggers::Ignore));
}

// Remembers what the pointer's release hit, read the way the game's tap dispatch reads it.
class TapProbe : public Component {
    ENGINE_COMPONENT(TapProbe, "Test.TapProbe")
public:
    // Changed by the test between taps; at first only layer 0 can be hit.
    LayerMask Mask = Physics::Layer(0);
    std::vector<std::string> Hits;

protected:
    // Adds one entry to Hits for each release and returns early on other frames, so the list shows
    // the order and number of taps as well as their targets. A release over empty space is
    // recorded as "nothing".
    void Update() override {
        Vector2 released;
        if (Application::IsMobile()) {
            // On mobile, a release is a single touch in its Ended phase; with a second finger down
            // the frame is ignored.
            if (Input::TouchCount() != 1 || Input::GetTouch(0).Phase != TouchPhase::Ended) return;
            released = Input::GetTouch(0).Position;
        } else {
            if (!Input::GetMouseButtonUp(0)) return;
            released = Input::MousePosition();
        }
        RaycastHit hit;
        const Ray ray = Camera::Main()->ScreenPointToRay(Vector3::FromXY(released));
        // The cast fills hit before the chosen branch reads it, so Object is only asked for after
        // a success.
        Hits.push_back(Physics::Raycast(ray, 1000, Mask, hit) ? hit.Object()->Name() : "nothing");
    }
};

// Runs the same taps once as mouse input and once as touches, and expects identical hits from
// both.
TEST_F(PhysicsTest, ScriptedTapsReachTheObjectUnderThemThroughTheCamera) {
    for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android}) {
        // Input is shared between the rounds, so sources left over from the previous one have to
        // go before new ones are added.
        Input::Reset();
        Application::SetPlatform(platform);
        Scene tapScene;
        // Takes over from the fixture's scene for this round. It is declared after tapScene, so it
        // is destroyed before the scene it refers to.
        ScopedCurrentScene tapCurrent(tapScene);
        tapScene.Service<InputSystem>();
        HeadlessRunner runner(tapScene);

        // An orthographic camera 20 units up looking straight down: 540x960 pixels show 5.625 by 10 units,
        // 96 pixels to the unit, the screen's middle over the world origin and screen up along +z.
        Camera::SetScreenSize(540, 960);
        GameObject* cameraObject = tapScene.CreateGameObject("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 20, 0});
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->Orthographic = true;
        camera->OrthographicSize = 5;

        auto boxAt = [&](const char* name, Vector3 position, int layer) {
            GameObject* object = tapScene.CreateGameObject(name);
            object->SetLayer(layer);
            object->transform()->SetPosition(position);
            object->AddComponent<BoxCollider>();
        };
        boxAt("Left", {-2, 0, 0}, 0);
        boxAt("Right", {2, 0, 0}, 0);
        boxAt("Ahead", {0, 0, 3}, 0);
        boxAt("Glass", {2, 5, 0}, 5); // above Right, on a layer the tap does not look at
        auto* probe = tapScene.CreateWithComponent<TapProbe>("Probe");

        auto script = std::make_shared<ScriptedInput>();
        // At 96 pixels to the unit, 192 pixels right of the middle is world x 2, over Right, and
        // 288 pixels up is z 3, over Ahead. The last tap is at the origin, where there is no box.
        script->Tap(2, {270 + 2 * 96, 480}).Tap(5, {270 - 2 * 96, 480}).Tap(8, {270, 480 + 3 * 96}).Tap(11, {270, 480});
        Input::AddSource(script);
        runner.StepFrames(12);
        const std::vector<std::string> expected{"Right", "Left", "Ahead", "nothing"};
        EXPECT_EQ(probe->Hits, expected) << (platform == RuntimePlatform::Desktop ? "desktop" : "android");

        // With every layer allowed, Glass wins over Right below it: its top at y 5.5 is 14.5 from
        // the camera, against 19.5.
        probe->Mask = Physics::AllLayers;
        // The script is shared with the input system, so a tap appended after AddSource is still
        // played.
        script->Tap(13, {270 + 2 * 96, 480});
        runner.StepFrames(2);
        EXPECT_EQ(probe->Hits.back(), "Glass");
    }
    // Leaves the shared input and platform settings at desktop defaults for whichever test runs
    // next.
    Input::Reset();
    Application::SetPlatform(RuntimePlatform::Desktop);
}

} // namespace
