/*
 * Compares the physics world's ray cast with a plain loop over all colliders. Both benchmarks
 * build their own BoxField, cycle through its rays in the same order, and use the same mask and
 * distance limit, so they answer the same queries. Each adds up its hits and hands the total to
 * DoNotOptimize, which keeps the casts from being discarded as unused.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {
// 1,000 boxes scattered through a 200-unit cube, some turned and scaled, a third of them under parents, and 256
// rays from random points in random directions.
struct BoxField {
    Engine::Scene Scene;
    std::vector<Engine::Ray> Rays;

    BoxField() {
        Engine::ScopedCurrentScene current(Scene);
        // The fixed seed gives both benchmarks the same boxes and rays. The order of the draws
        // below matters too: adding or moving one changes everything drawn after it.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-100.0f, 100.0f), size(0.5f, 4.0f), angle(0.0f, 360.0f);
        std::vector<Engine::Transform*> parents;
        for (int i = 0; i < 10; ++i) {
            auto* parent = Scene.CreateGameObject("Group")->transform();
            parent->SetPosition({place(random), place(random), place(random)});
            parent->SetEulerAngles({0, angle(random), 0});
            parents.push_back(parent);
        }
        for (int i = 0; i < 1000; ++i) {
            // Multiples of 3 get a parent, 334 boxes in all. The index modulo 10 picks which:
            // boxes 0, 3, 6, 9, 12 go to parents 0, 3, 6, 9, 2, so all ten are used.
            Engine::Transform* parent = i % 3 == 0 ? parents[static_cast<size_t>(i) % parents.size()] : nullptr;
            Engine::GameObject* box = Scene.CreateGameObject("Box", parent);
            // Layers run from 0 to 3 in turn. The mask below takes 0 and 1, so 500 of the 1,000
            // boxes can be hit.
            box->SetLayer(i % 4);
            box->transform()->SetPosition({place(random), place(random), place(random)});
            box->transform()->SetEulerAngles({angle(random), angle(random), 0});
            box->transform()->SetLocalScale({size(random), size(random), size(random)});
            box->AddComponent<Engine::BoxCollider>();
        }
        for (int i = 0; i < 256; ++i)
            Rays.push_back(
                {{place(random), place(random), place(random)}, {place(random), place(random), place(random)}});
    }
};

constexpr Engine::LayerMask Mask = Engine::Physics::Layer(0) | Engine::Physics::Layer(1);
constexpr float MaxDistance = 1000.0f; // the tap's limit

// Ray casts through the physics world's broad phase, the boxes standing still between casts.
void Raycast1000Boxes(benchmark::State& state) {
    BoxField field;
    Engine::ScopedCurrentScene current(field.Scene);
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        Engine::RaycastHit hit;
        hits += Engine::Physics::Raycast(field.Rays[next], MaxDistance, Mask, hit) ? 1 : 0;
        // Wraps after the last ray, so iteration 256 casts ray 0 again.
        next = (next + 1) % field.Rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Raycast1000Boxes);

// The baseline the broad phase is measured against: every collider's box worked out afresh and tested in turn.
void Raycast1000Boxes_Sweep(benchmark::State& state) {
    BoxField field;
    const auto& colliders = field.Scene.Service<Engine::PhysicsWorld>().Colliders();
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Engine::Ray& ray = field.Rays[next];
        // The stored directions are random vectors of arbitrary length. Normalizing makes the
        // entry distance comparable with MaxDistance in world units.
        const Engine::Vector3 direction = ray.Direction.Normalized();
        const Engine::BoxCollider* nearest = nullptr;
        float best = MaxDistance;
        for (const Engine::BoxCollider* collider : colliders) {
            if (!Engine::PhysicsWorld::Accepts(*collider, Mask, Engine::QueryTriggers::Collide)) continue;
            // The best distance so far is passed as the limit, so it shrinks from 1,000 as nearer
            // boxes are found.
            const auto entry =
                Engine::IntersectRay(Engine::WorldBox::Of(*collider->transform(), collider->Center, collider->Size),
                                     ray.Origin, direction, best);
            // While nothing has been hit, any entry is taken, even one exactly at the limit. After
            // that an equal distance loses, so the first collider of a tie stays.
            if (!entry || (nearest && entry->Distance >= best)) continue;
            nearest = collider;
            best = entry->Distance;
        }
        hits += nearest ? 1 : 0;
        next = (next + 1) % field.Rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Raycast1000Boxes_Sweep);
} // namespace
