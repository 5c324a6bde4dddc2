/*
 * Times Engine::Instantiate on a large object tree whose components hold plain numbers, a vector,
 * a string, an object reference and a list. Each component type names its fields to a visitor in
 * Reflect. BuildTemplate assembles the tree once in a scene of its own; the benchmark then copies
 * it repeatedly while a second scene is current, and removes each copy from that scene before
 * making the next.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
class BenchMover : public Engine::Component {
    ENGINE_COMPONENT(BenchMover, "Bench.Mover")
public:
    float Speed = 1.5f;
    Engine::Vector3 Direction{0, 0, 1};
    int Lane = 0;
    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("speed", Speed);
        v.Field("direction", Direction);
        v.Field("lane", Lane);
    }
};

class BenchLabel : public Engine::Component {
    ENGINE_COMPONENT(BenchLabel, "Bench.Label")
public:
    std::string Text = "House";
    Engine::Ref<Engine::GameObject> Owner;
    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("text", Text);
        v.Field("owner", Owner);
    }
};

class BenchStock : public Engine::Component {
    ENGINE_COMPONENT(BenchStock, "Bench.Stock")
public:
    std::vector<int> Amounts{1, 2, 3, 4};
    void Reflect(Engine::FieldVisitor& v) override { v.Field("amounts", Amounts); }
};

// Root, 9 rows, 110 objects per row: 1,000 objects, each with a mover, a label referring to its row
// (remapped into the copy) and a stock list.
Engine::GameObject* BuildTemplate(Engine::Scene& templates) {
    // Each owner passed in lies inside the template tree, so every label has a counterpart to
    // point at in the copy. The root owns itself, rows point at the root and houses at their row.
    auto decorate = [](Engine::GameObject* object, Engine::GameObject* owner) {
        object->AddComponent<BenchMover>();
        object->AddComponent<BenchLabel>()->Owner = owner;
        object->AddComponent<BenchStock>();
    };
    Engine::GameObject* root = templates.CreateInert("Town");
    decorate(root, root);
    for (int row = 0; row < 9; ++row) {
        Engine::GameObject* rowObject = templates.CreateInert("Row" + std::to_string(row), root->transform());
        decorate(rowObject, root);
        for (int i = 0; i < 110; ++i) {
            Engine::GameObject* house = templates.CreateInert("House" + std::to_string(i), rowObject->transform());
            house->transform()->SetLocalPosition({static_cast<float>(i), 0, static_cast<float>(row)});
            decorate(house, rowObject);
        }
    }
    // The total is 1 root + 9 rows + 9 * 110 houses = 1,000 objects, the figure the benchmark
    // reports as items per iteration.
    return root;
}

// Deep copy with reference remapping and activation (wake and enable of 3,000 components) of a 1,000-object
// template; destroying the copy is left out of the timing.
void InstantiateTemplate1000(benchmark::State& state) {
    Engine::Scene game;
    Engine::ScopedCurrentScene current{game};
    Engine::Scene templates("Templates");
    Engine::GameObject* town = BuildTemplate(templates);
    for (auto _ : state) {
        Engine::GameObject* copy = Engine::Instantiate(town);
        benchmark::DoNotOptimize(copy);
        // The copy goes while the clock is stopped. Without this step the game scene would grow by
        // 1,000 objects per iteration.
        state.PauseTiming();
        game.DestroyImmediate(copy);
        game.FlushDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(InstantiateTemplate1000)->Unit(benchmark::kMillisecond);
} // namespace
