#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(TransformTest, WorldAndLocalPlacementThroughParents) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = scene.CreateGameObject("Child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});

    ExpectNear(child->Position(), {12, 0, 0}); // forward of a parent turned right, scaled twice
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});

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

    item->SetParent(a);
    ExpectNear(item->Position(), {1, 2, 3});
    EXPECT_EQ(a->ChildCount(), 1);
    EXPECT_EQ(scene.RootTransforms().size(), 1u);

    item->SetParent(nullptr, Placement::KeepLocal);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(scene.RootTransforms().size(), 2u);

    Log::SetEcho(false);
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
    EXPECT_EQ(root->Find("Root"), nullptr);
    EXPECT_TRUE(a->IsChildOf(root));
    EXPECT_EQ(a->Root(), root);
}
