/*
 * Checks Physics::Raycast against a plain loop over the world's colliders that keeps nothing
 * between casts. The fixture fills one scene with boxes, parents and rays from a seeded generator,
 * and the test runs a list of changes over it in order. After each change ExpectLikeASweep casts
 * the rays both ways and compares collider, distance and normal, so a stale box or a lost entry in
 * the broad phase shows up as a difference. The changes pile up on the same scene, so a later one
 * relies on what the earlier ones left behind.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// What a ray cast must answer: every listed collider swept in turn, its box worked out afresh.
BoxCollider* Sweep(Scene& scene, const Ray& ray, LayerMask mask, QueryTriggers triggers, BoxEntry& best) {
    PhysicsWorld* world = scene.FindService<PhysicsWorld>();
    const Vector3 direction = ray.Direction.Normalized();
    BoxCollider* nearest = nullptr;
    // Must equal the length given to Physics::Raycast in ExpectLikeASweep, or a box beyond the
    // shorter of the two would be found by one side and missed by the other.
    best = {1000.0f, {}};
    for (BoxCollider* collider : world->Colliders()) {
        if (!PhysicsWorld::Accepts(*collider, mask, triggers)) continue;
        const auto entry = IntersectRay(WorldBox::Of(*collider->transform(), collider->Center, collider->Size),
                                        ray.Origin, direction, best.Distance);
        // A box replaces the current one when it is strictly nearer, so of two at the same
        // distance the one listed first stays. Testing nearest lets a first hit at exactly 1000
        // count, since best.Distance starts there.
        if (!entry || (nearest && entry->Distance >= best.Distance)) continue;
        nearest = collider;
        best = *entry;
    }
    return nearest;
}

// 150 boxes in a 40-unit cube, a third under three turned and scaled parents, on four layers, some triggers,
// cast at by 200 rays; every change below is made after the broad phase has been built for the scene before.
class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorldTest() {
        for (int i = 0; i < 3; ++i) {
            Transform* parent = scene.CreateGameObject("Group")->transform();
            parent->SetPosition(RandomPoint());
            parent->SetEulerAngles({0, Angle(), 30.0f * static_cast<float>(i)});
            parent->SetLocalScale({1.0f + 0.5f * static_cast<float>(i), 1.0f, 0.7f});
            parents.push_back(parent);
        }
        // Boxes 0, 3, 6 and 9 go under parents 0, 1, 2 and 0, and so on; the rest are roots. The
        // changes in the test pick roots or children by this rule.
        for (int i = 0; i < 150; ++i)
            boxes.emplace_back(AddBox(i % 3 == 0 ? parents[static_cast<size_t>(i / 3) % parents.size()] : nullptr, i));
        // A direction is the difference of two points and so not of unit length; Sweep and OnRay
        // normalise it before measuring along it.
        for (int i = 0; i < 200; ++i)
            rays.push_back({RandomPoint(), RandomPoint() - RandomPoint()});
    }

    Vector3 RandomPoint() { return {place(random), place(random), place(random)}; }
    float Angle() { return std::uniform_real_distribution<float>(0.0f, 360.0f)(random); }
    // The number fixes name, layer, width and trigger flag: 14 gives layer 2, an x scale of 5 and
    // a trigger. The collider is not put into boxes here; the constructor does that, while boxes
    // added later stay out of the list and are left alone by the last change.
    BoxCollider* AddBox(Transform* parent, int i) {
        GameObject* object = scene.CreateGameObject("Box" + std::to_string(i), parent);
        object->SetLayer(i % 4);
        object->transform()->SetPosition(RandomPoint());
        object->transform()->SetEulerAngles({Angle(), Angle(), 0});
        object->transform()->SetLocalScale({1.0f + static_cast<float>(i % 5), 1.0f, 2.0f});
        auto* collider = object->AddComponent<BoxCollider>();
        collider->IsTrigger = i % 7 == 0;
        return collider;
    }
    // A point some way along a ray, where a box moved to will be in its path.
    Vector3 OnRay(size_t ray) const { return rays[ray].Origin + rays[ray].Direction.Normalized() * 6.0f; }

    // Every ray under three masks and both trigger settings, against the sweep, down to the bit.
    void ExpectLikeASweep(const std::string& change) {
        // 200 rays, three masks and two trigger settings make 1200 casts; counting the hits guards
        // against passing because nothing was in the way.
        int hits = 0;
        for (const Ray& ray : rays)
            for (LayerMask mask : {Physics::AllLayers, Physics::Layer(1) | Physics::Layer(2), Physics::Layer(3)})
                for (QueryTriggers triggers : {QueryTriggers::Collide, QueryTriggers::Ignore}) {
                    BoxEntry expected{};
                    BoxCollider* want = Sweep(scene, ray, mask, triggers, expected);
                    RaycastHit hit;
                    const bool found = Physics::Raycast(ray, 1000.0f, mask, hit, triggers);
                    ASSERT_EQ(found, want != nullptr) << change;
                    if (!found) continue;
                    ++hits;
                    ASSERT_EQ(hit.Collider.Get(), want) << change;
                    ASSERT_EQ(hit.Distance, expected.Distance) << change;
                    ASSERT_EQ(hit.Normal, expected.Normal) << change;
                }
        EXPECT_GT(hits, 50) << change << ": too few hits to show anything";
    }

    // Must come before current, which is built from it. Members are destroyed in reverse, so the
    // scene also outlives that scope.
    Scene scene;
    ScopedCurrentScene current{scene};
    std::mt19937 random{11};
    std::uniform_real_distribution<float> place{-20.0f, 20.0f};
    // Plain pointers: parents[2] is destroyed part-way through the test and must not be used after
    // that, whereas a Ref in boxes tests false once its collider is gone.
    std::vector<Transform*> parents;
    std::vector<Ref<BoxCollider>> boxes;
    std::vector<Ray> rays;
};

TEST_F(PhysicsWorldTest, CastsAnswerLikeASweepThroughEveryKindOfChange) {
    struct Change {
        const char* Name;
        std::function<void()> Make;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"roots moved into rays' paths",
         [&] {
             for (size_t i = 1; i < 30; i += 3)
                 boxes[i]->transform()->SetPosition(OnRay(i));
         }},
        {"children moved into rays' paths",
         [&] {
             for (size_t i = 0; i < 30; i += 3)
                 boxes[i]->transform()->SetPosition(OnRay(i + 40));
         }},
        {"boxes turned and re-scaled",
         [&] {
             for (size_t i = 30; i < 60; ++i) {
                 boxes[i]->transform()->Rotate({0, 45, 0});
                 boxes[i]->transform()->SetLocalScale({4, 0.5f, 3});
             }
         }},
        {"sizes and centres changed",
         [&] {
             for (size_t i = 60; i < 80; ++i) {
                 // Zero depth makes a flat box, and the new centre pushes it off its transform, so
                 // a cast has to follow the collider's own fields as well as the transform.
                 boxes[i]->Size = {6, 6, 0};
                 boxes[i]->Center = {0, 3, -2};
             }
         }},
        {"a parent moved, turned and scaled",
         [&] {
             parents[1]->SetPosition(OnRay(5));
             parents[1]->Rotate({20, 0, 0});
             parents[1]->SetLocalScale({0.5f, 3, 1});
         }},
        {"children moved to another parent at the same depth",
         [&] {
             // KeepLocal leaves the local values alone, so a box jumps in the world with its new
             // parent. Box 6 is already under parents[2]; 0, 3, 9 and 12 change parent.
             for (size_t i = 0; i < 15; i += 3)
                 boxes[i]->transform()->SetParent(parents[2], Placement::KeepLocal);
         }},
        {"a root put under a child and a child made a root",
         [&] {
             // Box 3 hangs from parents[2], so box 10 goes from depth 0 to depth 2, while box 6
             // goes from 1 to 0.
             boxes[10]->transform()->SetParent(boxes[3]->transform(), Placement::KeepLocal);
             boxes[6]->transform()->SetParent(nullptr, Placement::KeepLocal);
         }},
        {"a parent put under another", [&] { parents[0]->SetParent(parents[2], Placement::KeepLocal); }},
        {"layers and triggers switched",
         [&] {
             for (size_t i = 80; i < 100; ++i) {
                 boxes[i]->gameObject()->SetLayer(3);
                 boxes[i]->IsTrigger = !boxes[i]->IsTrigger;
             }
         }},
        {"colliders disabled and objects deactivated",
         [&] {
             for (size_t i = 100; i < 110; ++i)
                 boxes[i]->SetEnabled(false);
             for (size_t i = 110; i < 120; ++i)
                 boxes[i]->gameObject()->SetActive(false);
         }},
        {"colliders enabled and objects activated again",
         [&] {
             for (size_t i = 100; i < 110; ++i)
                 boxes[i]->SetEnabled(true);
             for (size_t i = 110; i < 120; ++i)
                 boxes[i]->gameObject()->SetActive(true);
         }},
        {"boxes destroyed at once, one of them a parent",
         [&] {
             // Box 123 was made under parents[2], so it can already be gone when the loop reaches
             // it; hence the test of the Ref.
             scene.DestroyImmediate(parents[2]->gameObject());
             for (size_t i = 121; i < 130; ++i)
                 if (boxes[i]) scene.DestroyImmediate(boxes[i]->gameObject());
             // Closes the gaps, after which a box's index no longer tells its number or whether it
             // is a root; the next change asks Parent() instead.
             std::erase_if(boxes, [](const Ref<BoxCollider>& box) { return !box; });
         }},
        {"boxes added, some of them exactly on top of others in rays' paths",
         [&] {
             for (int i = 0; i < 10; ++i)
                 AddBox(nullptr, 200 + i)->transform()->SetPosition(OnRay(static_cast<size_t>(i) * 7));
             // A tie goes to the collider listed first, whichever the tree comes to first.
             size_t twins = 0;
             for (size_t i = 20; i < boxes.size() && twins < 8; ++i) {
                 Transform* original = boxes[i]->transform();
                 // A twin is a root and takes over local values, which put it on the same spot
                 // only if the original has no parent either.
                 if (original->Parent()) continue;
                 original->SetPosition(OnRay(10 * twins + 3));
                 ++twins;
                 BoxCollider* twin = AddBox(nullptr, static_cast<int>(i));
                 // With the same layer and trigger flag, a mask and trigger setting accepts both
                 // boxes or neither, so the tie is really put to the test.
                 twin->gameObject()->SetLayer(boxes[i]->gameObject()->Layer());
                 twin->IsTrigger = boxes[i]->IsTrigger;
                 twin->Center = boxes[i]->Center;
                 twin->Size = boxes[i]->Size;
                 twin->transform()->SetLocalPosition(original->LocalPosition());
                 twin->transform()->SetLocalRotation(original->LocalRotation());
                 twin->transform()->SetLocalScale(original->LocalScale());
             }
         }},
        {"every root moved, which rebuilds the tree",
         [&] {
             for (const Ref<BoxCollider>& box : boxes)
                 if (!box->transform()->Parent()) box->transform()->Translate({3, -2, 1});
         }},
    };
    for (const Change& change : changes) {
        change.Make();
        ExpectLikeASweep(change.Name);
        // A failed ASSERT leaves just ExpectLikeASweep, so without this the later changes would
        // run on and bury the first failure.
        if (HasFatalFailure()) return;
    }
}

} // namespace
