/*
 * Checks that copying an object tree gives a tree of its own, with references into the source led
 * to their counterparts and references out of it left alone. The fixture builds a two-object
 * template in a second scene, so it stays unwoken and out of the way of searches in the current
 * scene, where the copies land. The tests then copy that template, at times changed first, and
 * compare components of the copy with the pointers the fixture kept. Components that record their
 * state on being enabled show what was already in place by then.
 */
#include "platform/serializer/SerializerTestTypes.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace SerializerTest;

namespace {
// A tower whose root refers to its own child, to itself and to an object outside the tower.
class InstantiateTest : public ::testing::Test {
protected:
    // Member order matters here: `scene` is declared first because `current` and `runner` are
    // built from it. The log capture is emptied so that a later search for an error finds only
    // what this test caused.
    InstantiateTest() : current(scene), runner(scene) {
        Log::SetEcho(false);
        Log::ClearCapture();
        outside = scene.CreateGameObject("Outside");
        tower = templates.CreateInert("Tower");
        tower->transform()->SetLocalPosition({1, 0, 0});
        top = templates.CreateInert("Top", tower->transform());
        top->transform()->SetLocalPosition({0, 2, 0});
        // Linker sits on the root and Everything on the child, so references run both down and up
        // the tree, and a copy can only link them once both objects have counterparts.
        link = tower->AddComponent<Linker>();
        link->Child = top;
        link->Outside = outside;
        link->Self = link;
        link->ChildTransform = top->transform();
        auto* all = top->AddComponent<Everything>();
        all->Target = tower;
        all->LinkerRef = link;
        // One list holds a reference into the tower and one out of it, so the choice to remap has
        // to be made for each element, not for the whole field.
        all->Levels = {{1, "a", top}, {2, "b", outside}};
        all->Named["root"] = tower;
        all->Numbers = {4, 5};
    }

    Scene scene;
    ScopedCurrentScene current;
    HeadlessRunner runner;
    Scene templates{"Templates"};
    GameObject* outside;
    GameObject* tower;
    GameObject* top;
    Linker* link;
};

TEST_F(InstantiateTest, RefsIntoTheCopyAreRemappedAndOutsideRefsKept) {
    GameObject* copy = Instantiate(tower);
    ASSERT_TRUE(copy);
    EXPECT_EQ(&copy->GetScene(), &scene);
    GameObject* copyTop = copy->transform()->GetChild(0)->gameObject();
    auto* copyLink = copy->GetComponent<Linker>();
    auto* copyAll = copyTop->GetComponent<Everything>();
    // Stops the test before the lines below dereference a component that was not copied.
    ASSERT_TRUE(copyLink && copyAll);

    EXPECT_EQ(copyLink->Child.Get(), copyTop);
    EXPECT_EQ(copyLink->Self.Get(), copyLink);
    EXPECT_EQ(copyLink->ChildTransform.Get(), copyTop->transform());
    EXPECT_EQ(copyLink->Outside.Get(), outside);
    EXPECT_EQ(copyAll->Target.Get(), copy);
    EXPECT_EQ(copyAll->LinkerRef.Get(), copyLink);
    EXPECT_EQ(copyAll->Levels[0].Marker.Get(), copyTop);
    EXPECT_EQ(copyAll->Levels[1].Marker.Get(), outside);
    EXPECT_EQ(copyAll->Named.at("root").Get(), copy);
    EXPECT_EQ(copyAll->Numbers, (std::vector<int>{4, 5}));

    // The original still points at itself.
    EXPECT_EQ(link->Child.Get(), top);
    EXPECT_EQ(top->GetComponent<Everything>()->Levels[0].Marker.Get(), top);
    // Waking belongs to the copy alone; the template must stay inert to serve for further copies.
    EXPECT_TRUE(copyLink->WasWoken());
    EXPECT_FALSE(link->WasWoken());
}

TEST_F(InstantiateTest, PlacementIsAppliedBeforeOnEnable) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    InstantiateParams placement;
    placement.Position = Vector3{5, 0, 1};
    placement.Rotation = turn;
    GameObject* copy = Instantiate(tower, placement);
    auto* copyLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLink->Enables, 1);
    // Linker noted this position when it was enabled. Placement applied any later would show here
    // as the template's own (1, 0, 0).
    EXPECT_EQ(copyLink->PositionAtEnable, Vector3(5, 0, 1));
    EXPECT_LT(Quaternion::Angle(copyLink->RotationAtEnable, turn), 0.01f);

    GameObject* parent = scene.CreateGameObject("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    struct Case {
        Placement Mode;
        Vector3 WorldPosition;
    };
    // The template's local position is (1, 0, 0) and the parent stands at (10, 0, 0). KeepLocal
    // adds them up to (11, 0, 0); KeepWorld holds the world position at (1, 0, 0), which makes the
    // local x -9.
    for (const Case& c : {Case{Placement::KeepLocal, {11, 0, 0}}, Case{Placement::KeepWorld, {1, 0, 0}}}) {
        InstantiateParams underParent;
        underParent.Parent = parent->transform();
        underParent.ParentPlacement = c.Mode;
        GameObject* placed = Instantiate(tower, underParent);
        EXPECT_EQ(placed->transform()->Parent(), parent->transform());
        EXPECT_EQ(placed->GetComponent<Linker>()->PositionAtEnable, c.WorldPosition);
    }
}

TEST_F(InstantiateTest, InertCopyWaitsForActivate) {
    InstantiateParams inert;
    inert.Activate = false;
    GameObject* copy = Instantiate(tower, inert);
    auto* copyLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLink->Enables, 0);
    // The inert copy is already in the scene, yet a search passes over it until Activate, which
    // also runs the OnEnable that was held back.
    EXPECT_EQ(scene.FindObjectOfType<Linker>(), nullptr);
    scene.Activate(copy);
    EXPECT_EQ(copyLink->Enables, 1);
    EXPECT_EQ(scene.FindObjectOfType<Linker>(), copyLink);
}

TEST_F(InstantiateTest, KeepsInactiveObjectsAndDisabledComponents) {
    // The flags are changed on the template itself, so the copy has to carry them over before it
    // wakes: the inactive child is never woken, and the disabled Linker gets no OnEnable though
    // its object is active.
    top->SetActive(false);
    link->SetEnabled(false);
    GameObject* copy = Instantiate(tower);
    GameObject* copyTop = copy->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(copyTop->ActiveSelf());
    EXPECT_FALSE(copyTop->GetComponent<Everything>()->WasWoken());
    EXPECT_FALSE(copy->GetComponent<Linker>()->Enabled());
    EXPECT_EQ(copy->GetComponent<Linker>()->Enables, 0);
}

TEST_F(InstantiateTest, CopiesALiveObjectAndAComponentHandle) {
    GameObject* live = Instantiate(tower);
    GameObject* second = Instantiate(live);
    EXPECT_EQ(second->GetComponent<Linker>()->Child.Get(), second->transform()->GetChild(0)->gameObject());
    // A copy placed under its own original copies the original as it was, not itself again.
    InstantiateParams underItself;
    underItself.Parent = live->transform();
    GameObject* nested = Instantiate(live, underItself);
    EXPECT_EQ(nested->transform()->Parent(), live->transform());
    // The two children are the copied Top and the nested copy. The nested copy has only its Top,
    // since it was taken without itself.
    EXPECT_EQ(live->transform()->ChildCount(), 2);
    EXPECT_EQ(nested->transform()->ChildCount(), 1);
    // Given a component, Instantiate returns the matching component of the copy, so Self must lead
    // to the returned pointer.
    Linker* third = Instantiate(link);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Self.Get(), third);
    // The cast gives the null a type, as Instantiate takes both objects and components. A missing
    // source yields null and a logged error, not a crash.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Instantiate was given a missing object"));
}

TEST_F(InstantiateTest, TemplateFromTheResourceFolder) {
    ScopedResourceRoot resourceRoot(ResourceRoot());
    GameObject* island = Resources::Load<GameObject>("Templates/Everything");
    ASSERT_TRUE(island);
    GameObject* copy = Instantiate(island);
    auto* all = copy->GetComponent<Everything>();
    GameObject* house = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(all->Target.Get(), house);
    EXPECT_EQ(all->Config, island->GetComponent<Everything>()->Config);
    // Here Outside refers to the template's root, which is part of the copied tree, so it is
    // remapped like any inner reference. What counts is where a reference leads, not which field
    // holds it.
    EXPECT_EQ(house->GetComponent<Linker>()->Outside.Get(), copy);
    EXPECT_EQ(scene.FindObjectOfType<Everything>(), all);
}

} // namespace
