#define GLM_ENABLE_EXPERIMENTAL
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/spline/CatmullRom.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineController.h"

#include <benchmark/benchmark.h>
#include <glm/gtx/spline.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <vector>

namespace {

// One frame of 10,000 controllers looping along 100 Catmull-Rom unit paths of 8 points, through the main loop.
void Controllers10k_Frame(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    std::vector<Engine::Spline*> paths;
    for (int p = 0; p < 100; ++p) {
        auto* spline = scene.CreateWithComponent<Engine::Spline>("Path");
        for (int i = 0; i < 8; ++i)
            spline->AddPoint({static_cast<float>(i * 3), std::sin(static_cast<float>(i + p)), static_cast<float>(p)});
        paths.push_back(spline);
    }
    for (int i = 0; i < 10000; ++i) {
        auto* unit = scene.CreateWithComponent<Engine::SplineController>("Unit");
        unit->EndMode = Engine::SplineEndMode::Loop;
        unit->Speed = 1.0f + 0.0003f * static_cast<float>(i);
        unit->StartPercent = static_cast<float>(i % 97) / 97.0f;
        unit->SetSpline(paths[static_cast<size_t>(i % 100)]);
    }
    Engine::HeadlessRunner runner(scene);
    runner.StepFrames(1);
    for (auto _ : state)
        runner.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Controllers10k_Frame);

struct Quad {
    Engine::Vector3 p[4];
};

// The same 1,024 random point quads for every Catmull-Rom benchmark below.
const std::vector<Quad>& Quads() {
    static const std::vector<Quad> quads = [] {
        std::vector<Quad> made(1024);
        unsigned seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 20.0f - 10.0f;
        };
        for (Quad& quad : made)
            for (auto& point : quad.p)
                point = {next(), next(), next()};
        return made;
    }();
    return quads;
}

void CatmullRom_Ours(benchmark::State& state) {
    const auto& quads = Quads();
    float t = 0;
    for (auto _ : state) {
        for (const Quad& q : quads) {
            benchmark::DoNotOptimize(Engine::CatmullRomPoint(q.p[0], q.p[1], q.p[2], q.p[3], t));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(quads.size()));
}
BENCHMARK(CatmullRom_Ours);

// Ours with alpha 0, the uniform curve, which is what the peer computes.
void CatmullRom_OursUniform(benchmark::State& state) {
    const auto& quads = Quads();
    float t = 0;
    for (auto _ : state) {
        for (const Quad& q : quads) {
            benchmark::DoNotOptimize(Engine::CatmullRomPoint(q.p[0], q.p[1], q.p[2], q.p[3], t, 0.0f));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(quads.size()));
}
BENCHMARK(CatmullRom_OursUniform);

void CatmullRom_Peer(benchmark::State& state) {
    std::vector<glm::vec3> points;
    for (const Quad& q : Quads())
        for (const auto& p : q.p)
            points.emplace_back(p.x, p.y, p.z);
    float t = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < points.size(); i += 4) {
            benchmark::DoNotOptimize(glm::catmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], t));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size() / 4));
}
BENCHMARK(CatmullRom_Peer);

} // namespace
