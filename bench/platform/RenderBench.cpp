#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// CPU time of building one frame's draw list for 5,000 renderers (no GPU), with the draw calls it makes.
// The argument is the number of distinct materials spread over the renderers; every fourth renderer sits
// under a parent, as units under their "SubMain" do.
void BuildDrawList5k(benchmark::State& state) {
    const int materials = static_cast<int>(state.range(0));
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    scene.CreateGameObject("Main Camera")->AddComponent<Engine::Camera>();
    std::vector<std::shared_ptr<Engine::Material>> palette;
    for (int i = 0; i < materials; ++i)
        palette.push_back(std::make_shared<Engine::Material>("M" + std::to_string(i)));
    const auto box = Engine::Mesh::Primitive(Engine::PrimitiveShape::Box);
    Engine::Transform* parent = nullptr;
    for (int i = 0; i < 5000; ++i) {
        Engine::GameObject* object = scene.CreateGameObject("Unit", i % 4 == 0 ? nullptr : parent);
        object->transform()->SetLocalPosition({static_cast<float>(i % 70), 0, static_cast<float>(i / 70)});
        if (i % 4 == 0) parent = object->transform();
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetMesh(box);
        renderer->SetSharedMaterial(palette[static_cast<size_t>(i % materials)]);
    }
    auto& system = scene.Service<Engine::RenderSystem>();
    int drawCalls = 0;
    for (auto _ : state) {
        const Engine::RenderList& list = system.Build();
        drawCalls = list.DrawCalls();
        benchmark::DoNotOptimize(list.Batches.data());
    }
    state.counters["draw_calls"] = drawCalls;
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BuildDrawList5k)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
} // namespace
