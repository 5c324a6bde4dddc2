/*
 * Builds small transform hierarchies and checks world and local placement, re-parenting, sibling
 * order and the scene's count of transform changes. Values set in one space are read back in the
 * other, so the conversion through parent position, rotation and scale is tested both ways. Steps
 * inside a test depend on their order, because each move or re-parenting starts from the state the
 * previous one left.
 */
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using namespace Engine;

TEST(TransformTest, WorldAndLocalPlacementThroughParents) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = scene.CreateGameObject("Child", parent)->transform();
    // The local point is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then shifted
    // by 10 along x to give (12, 0, 0). The inverse undoes these steps in the opposite order.
    child->SetLocalPosition({0, 0, 1});

    ExpectNear(child->Position(), {12, 0, 0}); // forward of a parent turned right, scaled twice
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // The world offset from the parent is (0, 4, 0); the turn about y leaves it alone and the
    // scale of 2 halves it to (0, 2, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {0, 2, 0});
}

TEST(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    Scene scene;
    Transform* a = scene.CreateGameObject("A")->transform();
    a->SetPosition({5, 0, 0});
    a->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* item = scene.CreateGameObject("Item")->transform();
    item->SetPosition({1, 2, 3});

    // With no placement given, the world position is kept. Item also leaves the root list, so one
    // root remains.
    item->SetParent(a);
    ExpectNear(item->Position(), {1, 2, 3});
    EXPECT_EQ(a->ChildCount(), 1);
    EXPECT_EQ(scene.RootTransforms().size(), 1u);

    item->SetParent(nullptr, Placement::KeepLocal);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(scene.RootTransforms().size(), 2u);

    Log::SetEcho(false);
    // Item is a root again at this point, so A can go under it. A then has no children, the
    // fallback picks A itself, and Item would end up below its own child.
    a->SetParent(item);
    item->SetParent(a->GetChild(0) ? a->GetChild(0) : a); // would be a cycle: refused
    EXPECT_EQ(item->Parent(), nullptr);
}

TEST(TransformTest, SiblingOrderAndLookups) {
    Scene scene;
    Transform* root = scene.CreateGameObject("Root")->transform();
    Transform* a = scene.CreateGameObject("A", root)->transform();
    Transform* b = scene.CreateGameObject("B", root)->transform();
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("A"), a);
    // Find looks below the transform it is called on, so root does not find itself.
    EXPECT_EQ(root->Find("Root"), nullptr);
    EXPECT_TRUE(a->IsChildOf(root));
    EXPECT_EQ(a->Root(), root);
}

// The physics broad phase trusts this count to say that nothing moved, so every way of moving must raise it.
TEST(TransformTest, EveryMoveRaisesTheScenesChangeCount) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    Transform* item = scene.CreateGameObject("Item", parent)->transform();
    Transform* other = scene.CreateGameObject("Other")->transform();
    // The lambdas hold references and run in list order on the same objects. Item must still be
    // under parent when the parent moves, and the re-parenting entries take it to other, back to
    // parent, then to no parent.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"local position",
         [&] {
             item->SetLocalPosition({1, 2, 3});
         }},
        {"local rotation", [&] { item->SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"local scale",
         [&] {
             item->SetLocalScale({2, 1, 1});
         }},
        {"world position",
         [&] {
             item->SetPosition({4, 0, 0});
         }},
        {"world rotation", [&] { item->SetRotation(Quaternion::Euler(10, 0, 0)); }},
        {"translate",
         [&] {
             item->Translate({0, 1, 0});
         }},
        {"rotate",
         [&] {
             item->Rotate({0, 0, 5});
         }},
        {"look at",
         [&] {
             item->LookAt({9, 9, 9});
         }},
        {"parent's position",
         [&] {
             parent->SetLocalPosition({0, 5, 0});
         }},
        {"re-parent keeping local values", [&] { item->SetParent(other, Placement::KeepLocal); }},
        {"re-parent keeping the world place", [&] { item->SetParent(parent, Placement::KeepWorld); }},
        {"made a root", [&] { item->SetParent(nullptr, Placement::KeepLocal); }},
        {"parented object destroyed", [&] { scene.DestroyImmediate(scene.CreateGameObject("Gone", other)); }},
    };
    for (const auto& [name, move] : moves) {
        // Sampled again before each move, so a rise caused by an earlier entry cannot count for a
        // later one.
        const uint64_t before = scene.TransformChanges();
        move();
        EXPECT_GT(scene.TransformChanges(), before) << name;
    }
}
