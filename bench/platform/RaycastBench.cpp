#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {
// Ray casts per second against 1,000 boxes scattered through a 200-unit cube, some turned and scaled, a third
// of them under parents, cast from random points in random directions with the tap's 1000-unit limit.
void Raycast1000Boxes(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-100.0f, 100.0f), size(0.5f, 4.0f), angle(0.0f, 360.0f);
    std::vector<Engine::Transform*> parents;
    for (int i = 0; i < 10; ++i) {
        auto* parent = scene.CreateGameObject("Group")->transform();
        parent->SetPosition({place(random), place(random), place(random)});
        parent->SetEulerAngles({0, angle(random), 0});
        parents.push_back(parent);
    }
    for (int i = 0; i < 1000; ++i) {
        Engine::Transform* parent = i % 3 == 0 ? parents[static_cast<size_t>(i) % parents.size()] : nullptr;
        Engine::GameObject* box = scene.CreateGameObject("Box", parent);
        box->SetLayer(i % 4);
        box->transform()->SetPosition({place(random), place(random), place(random)});
        box->transform()->SetEulerAngles({angle(random), angle(random), 0});
        box->transform()->SetLocalScale({size(random), size(random), size(random)});
        box->AddComponent<Engine::BoxCollider>();
    }
    std::vector<Engine::Ray> rays;
    for (int i = 0; i < 256; ++i)
        rays.push_back({{place(random), place(random), place(random)}, {place(random), place(random), place(random)}});

    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        Engine::RaycastHit hit;
        hits +=
            Engine::Physics::Raycast(rays[next], 1000.0f, Engine::Physics::Layer(0) | Engine::Physics::Layer(1), hit)
                ? 1
                : 0;
        next = (next + 1) % rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Raycast1000Boxes);
} // namespace
