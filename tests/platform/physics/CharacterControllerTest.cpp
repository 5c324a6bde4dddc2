/*
 * Moves a character controller among box colliders and checks where it stops and which sides it
 * reports as touched. The fixture gives each test a fresh current scene with a floor and a body;
 * tests add their own obstacles, call Move with a displacement, and read the transform straight
 * afterwards. Expected positions are the obstacle's face, less half the body's size, less the skin
 * width.
 */
#include "platform/physics/CharacterController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

class CharacterControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A floor whose top is at y = 0, and a character 2 tall and 1 wide standing just above it.
        Solid("Floor", {0, -0.5f, 0}, {100, 1, 100});
        GameObject* body = scene.CreateGameObject("Body");
        // With a height of 2, a centre at 1.5 puts the feet 0.5 above the floor, so each test
        // starts in the air.
        body->transform()->SetPosition({0, 1.5f, 0});
        character = body->AddComponent<CharacterController>();
    }

    // Returns the collider so that a test can go on to change it, for instance into a trigger.
    BoxCollider* Solid(const char* name, Vector3 position, Vector3 size) {
        GameObject* object = scene.CreateGameObject(name);
        object->transform()->SetPosition(position);
        auto* collider = object->AddComponent<BoxCollider>();
        collider->Size = size;
        return collider;
    }
    Vector3 Position() const { return character->transform()->Position(); }

    static constexpr float skin = 0.001f; // the controller's default skin width

    // Declared before the guard that refers to it, so the scene is built first and destroyed last.
    Scene scene;
    ScopedCurrentScene current{scene};
    CharacterController* character = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndIsGrounded) {
    EXPECT_FALSE(character->IsGrounded());
    const CollisionFlags flags = character->Move({0, -3, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(character->IsGrounded());
    EXPECT_NEAR(Position().y, 1.0f + skin, 1e-4f);
    // Resting on the floor, it walks freely; a walk with no fall leaves it ungrounded.
    EXPECT_EQ(character->Move({3, 0, -2}), CollisionFlags::None);
    // Grounding reflects the latest Move alone, so a caller that wants it while walking must
    // include some downward motion.
    EXPECT_FALSE(character->IsGrounded());
    EXPECT_NEAR(Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(Position().z, -2.0f, 1e-5f);
    EXPECT_NEAR(Position().y, 1.0f + skin, 1e-4f);
}

TEST_F(CharacterControllerTest, StopsAtAWallAxisByAxisAndSlidesAlongIt) {
    Solid("Wall", {3, 1, 0}, {1, 2, 10}); // its near face at x = 2.5
    character->Move({0, -1, 0});
    const CollisionFlags flags = character->Move({5, 0, 1});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Position().x, 2.0f - skin, 1e-4f);
    EXPECT_NEAR(Position().z, 1.0f, 1e-5f); // the blocked x did not cost the z
}

TEST_F(CharacterControllerTest, ABigStepDoesNotPassThroughAThinBox) {
    Solid("Pane", {5, 1, 0}, {0.05f, 4, 4});
    character->Move({0, -1, 0});
    character->Move({20, 0, 0});
    // The step of 20 ends far beyond the pane, which is only 0.05 thick; testing just the end
    // position would miss it. The stop is at 4.474.
    EXPECT_NEAR(Position().x, 5.0f - 0.025f - 0.5f - skin, 1e-4f);
}

TEST_F(CharacterControllerTest, HitsTheCeilingWhenRising) {
    Solid("Ceiling", {0, 4, 0}, {10, 1, 10}); // underside at y = 3.5
    // The head starts at 2.5, so only 1 of the 5 units is free.
    const CollisionFlags flags = character->Move({0, 5, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(Position().y, 2.5f - skin, 1e-4f);
}

TEST_F(CharacterControllerTest, TriggersItsOwnColliderAndBoxesAlreadyEnteredDoNotHoldIt) {
    Solid("Trigger", {2, 1, 0}, {1, 2, 2})->IsTrigger = true;
    character->gameObject()->AddComponent<BoxCollider>()->Size = {1, 2, 1};
    Solid("Crate", {0, 1.5f, 0}, {1.2f, 1.2f, 1.2f}); // overlaps the body from the start
    character->Move({0, -1, 0});
    character->Move({4, 0, 0});
    // The full 4 units mean that neither the trigger, spanning x 1.5 to 2.5, nor the body's own
    // box, nor the crate cost any distance.
    EXPECT_NEAR(Position().x, 4.0f, 1e-5f);
}

TEST_F(CharacterControllerTest, JumpsAsHighAsGravityAllows) {
    // Integrates like a walking character: gravity each frame, a ground check, one jump.
    constexpr float gravity = -9.81f, jumpHeight = 2.0f, dt = 1.0f / 60.0f;
    float velocityY = 0, highest = 0;
    bool jumped = false;
    for (int frame = 0; frame < 240; ++frame) {
        // The sphere sits at the feet, so ground already counts when it is within 0.4 below them.
        const bool grounded = Physics::CheckSphere(Position() - Vector3(0, 1, 0), 0.4f);
        // A small downward speed remains, so that each Move at rest still presses on the floor and
        // reports it.
        if (grounded && velocityY < 0) velocityY = -2;
        if (frame == 60 && grounded) {
            // From v * v = 2 * g * h, the take-off speed is about 6.26.
            velocityY = std::sqrt(jumpHeight * -2 * gravity);
            jumped = true;
        }
        velocityY += gravity * dt;
        character->Move({0, velocityY * dt, 0});
        highest = std::max(highest, Position().y - 1.0f);
    }
    EXPECT_TRUE(jumped);
    // Gravity is applied before each move, which costs about v * dt / 2 = 0.05 of height.
    EXPECT_NEAR(highest, jumpHeight, 0.15f);
    EXPECT_TRUE(character->IsGrounded());
}

} // namespace
