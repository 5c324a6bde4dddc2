/*
 * Checks stateless helpers for random picks, distances, transform hierarchies and lists of
 * references. Most are called directly on small values or on a scene built in the test. A pick
 * from an empty list is tested inside a running frame, because it raises an exception that must
 * end one component's update and leave the others running. Random draws start from a fixed seed
 * where their spread is measured, and destruction is delayed, so objects can still be counted
 * after they are destroyed.
 */
#include "core/CollectionTools.h"
#include "core/GenericTools.h"
#include "core/TransformTools.h"
#include "core/VectorTools.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tarvik;

TEST(GenericToolsTest, CoinTossesAndRandomPicksKeepTheirBounds) {
    // A fixed seed makes the draws repeatable, so the counts below do not vary between runs.
    Random::InitState(7);
    int heads = 0;
    for (int i = 0; i < 2000; ++i) {
        // The ends of the percentage scale must hold for every roll: 0 never succeeds and 100
        // always does.
        EXPECT_FALSE(GenericTools::CoinTossPossibility(0));
        EXPECT_TRUE(GenericTools::CoinTossPossibility(100));
        heads += GenericTools::CoinToss() ? 1 : 0;
    }
    // 2000 fair tosses give about 1000 heads with a standard deviation near 22, so 150 either way
    // leaves wide room and still catches a biased coin.
    EXPECT_GT(heads, 850);
    EXPECT_LT(heads, 1150);

    std::vector<int> values{3, 5, 9};
    for (int i = 0; i < 200; ++i) {
        int picked = GenericTools::RandomElement(values);
        EXPECT_TRUE(picked == 3 || picked == 5 || picked == 9);
    }
    std::vector<int> empty;
    // An empty list gives index 0, which is not a valid index into it, so the caller must check
    // for emptiness first.
    EXPECT_EQ(GenericTools::GenerateIntegerFromLength(empty), 0);
}

namespace {
// Makes something from a random pick every frame, and counts what it made.
class Picker : public Component {
    ENGINE_COMPONENT(Picker, "Test.Picker")
public:
    std::vector<int> Choices;
    int Made = 0;
    int Updates = 0;
    // The two counters stand on either side of the pick: when it throws, Updates has grown and
    // Made has not.
    void Update() override {
        ++Updates;
        GenericTools::RandomElement(Choices, "the picker's choices");
        ++Made;
    }
};
} // namespace
ENGINE_REGISTER(Picker)

TEST(GenericToolsTest, APickFromAnEmptyListEndsTheStepWithOneLineAndTheFrameGoesOn) {
    Log::SetEcho(false);
    Log::ClearCapture();
    Scene scene;
    ScopedCurrentScene current(scene);
    // Created before the full one, so the test shows that a failure does not stop a component
    // created after it.
    auto* empty = scene.CreateWithComponent<Picker>("Empty");
    auto* full = scene.CreateWithComponent<Picker>("Full");
    full->Choices = {4};
    HeadlessRunner runner(scene);
    runner.StepFrames(1);
    EXPECT_EQ(empty->Updates, 1);
    EXPECT_EQ(empty->Made, 0) << "nothing is made from a missing element";
    EXPECT_EQ(full->Made, 1) << "the rest of the frame ran";
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].Text, "Exception in Test.Picker.Update on 'Empty': GenericTools.RandomElement: the "
                                       "picker's choices is empty, there is nothing to pick");
}

TEST(VectorToolsTest, NearIsStrictAndRandomXZStaysOnTheDiagonal) {
    // The distance is exactly 5 (9 + 16 = 25), so it is not near at a limit of 5 but is at 5.001.
    EXPECT_FALSE(VectorTools::Near({0, 0, 0}, {3, 4, 0}, 5));
    EXPECT_TRUE(VectorTools::Near({0, 0, 0}, {3, 4, 0}, 5.001f));
    // A range with equal ends leaves a single possible result.
    EXPECT_EQ(VectorTools::Random({5, 5}), 5.0f);
    for (int i = 0; i < 100; ++i) {
        Vector3 p = VectorTools::RandomXZ({0, 0, 0}, 1);
        // One draw serves both x and z, so the points lie on a diagonal line and do not fill the
        // square.
        EXPECT_EQ(p.x, p.z);
        EXPECT_LE(std::abs(p.x), 1.0f);
    }
}

TEST(TransformToolsTest, DeepSearchIsPreOrderAndIncludesInactiveObjects) {
    Scene scene;
    Transform* root = scene.CreateGameObject("Root")->transform();
    Transform* a = scene.CreateGameObject("A", root)->transform();
    Transform* grandchild = scene.CreateGameObject("Target", a)->transform();
    Transform* b = scene.CreateGameObject("Target", root)->transform();
    grandchild->gameObject()->SetActive(false);

    // Two objects share the name. The search finishes A's subtree before moving on to B, so the
    // deeper, inactive one is found first; a level-by-level search would return b.
    EXPECT_EQ(TransformTools::FindDeepChild(root, "Target"), grandchild);
    EXPECT_EQ(TransformTools::FindDeepChild(root, "Root"), nullptr) << "the parent itself is never tested";
    auto all = TransformTools::GetAllChildren(root);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], a->gameObject());
    EXPECT_EQ(all[1], grandchild->gameObject());
    EXPECT_EQ(all[2], b->gameObject());
    EXPECT_TRUE(TransformTools::GetAllChildren(b).empty());
}

TEST(TransformToolsTest, CoordinatesAndRotationalPosition) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    Transform* t = scene.CreateGameObject("T", parent)->transform();
    t->SetLocalPosition({1, 2, 3});
    TransformTools::PosX(t, 0);
    // PosX sets the world coordinate: with the parent at x = 10, world 0 becomes local -10. LocY
    // below writes the local coordinate directly.
    EXPECT_FLOAT_EQ(t->Position().x, 0);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, -10);
    TransformTools::LocY(t, 7);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 7);
    TransformTools::SameScale(t, 2);
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));

    Transform* camera = scene.CreateGameObject("Camera")->transform();
    camera->SetRotation(Quaternion::Euler(0, 90, 0)); // faces +x
    Vector3 p = TransformTools::RotationalPosition(parent, camera, 5);
    // Turning by 90 degrees is not exact in floating point, so the result is compared with a
    // tolerance.
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
}

TEST(CollectionToolsTest, ClearKeepsTheLengthDestroyArrayEmptiesIt) {
    Scene scene;
    std::vector<Ref<Transform>> items{scene.CreateGameObject("A")->transform(),
                                      scene.CreateGameObject("B")->transform()};
    // A separate copy of the references: Clear empties the slots of items, and the copy still
    // reaches the objects to show that they live.
    auto kept = items;
    CollectionTools::Clear(items);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]);
    EXPECT_TRUE(kept[0]) << "clearing does not destroy";

    CollectionTools::SetActiveAll(kept, false);
    EXPECT_FALSE(kept[1]->gameObject()->ActiveSelf());
    CollectionTools::DestroyArray(kept);
    EXPECT_TRUE(kept.empty());
    // No frame has ended, so both objects are still counted although the list is already empty.
    EXPECT_EQ(scene.ObjectCount(), 2u) << "freed at the end of the frame";
}
