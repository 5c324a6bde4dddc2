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

// 1,027 random points in a 20-unit cube: the chain behind 1,024 Catmull-Rom segments, each over four of them.
const std::vector<Engine::Vector3>& Chain() {
    static const std::vector<Engine::Vector3> chain = [] {
        std::vector<Engine::Vector3> made(1027);
        unsigned seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 20.0f - 10.0f;
        };
        for (auto& point : made)
            point = {next(), next(), next()};
        return made;
    }();
    return chain;
}

// Points on a baked open spline through the chain: segments 1 to 1,024 are the ones whose four points all lie on
// the chain, so each is the curve the peer computes from the same four points.
void PointsOnBakedSpline(benchmark::State& state, Engine::SplineType type) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    auto* spline = scene.CreateWithComponent<Engine::Spline>("Path");
    spline->SetType(type);
    spline->AddPoints(Chain());
    const auto segments = spline->Segments().subspan(1, 1024);
    float t = 0;
    for (auto _ : state) {
        for (const Engine::CatmullRomSegment& segment : segments) {
            benchmark::DoNotOptimize(segment.Point(t));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
}

// A point on a baked uniform spline, the curve the peer computes.
void CatmullRom_Ours(benchmark::State& state) {
    PointsOnBakedSpline(state, Engine::SplineType::UniformCatmullRom);
}
BENCHMARK(CatmullRom_Ours);

// A point on a baked centripetal spline, the kind the game's paths use.
void CatmullRom_OursCentripetal(benchmark::State& state) {
    PointsOnBakedSpline(state, Engine::SplineType::CatmullRom);
}
BENCHMARK(CatmullRom_OursCentripetal);

// The same point with nothing baked: the segment's tangents are worked out at every call.
void CatmullRom_OursUnbaked(benchmark::State& state) {
    const auto& chain = Chain();
    float t = 0;
    for (auto _ : state) {
        for (size_t i = 0; i + 3 < chain.size(); ++i) {
            benchmark::DoNotOptimize(Engine::CatmullRomPoint(chain[i], chain[i + 1], chain[i + 2], chain[i + 3], t));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(chain.size() - 3));
}
BENCHMARK(CatmullRom_OursUnbaked);

void CatmullRom_Peer(benchmark::State& state) {
    std::vector<glm::vec3> points;
    for (const auto& p : Chain())
        points.emplace_back(p.x, p.y, p.z);
    float t = 0;
    for (auto _ : state) {
        for (size_t i = 0; i + 3 < points.size(); ++i) {
            benchmark::DoNotOptimize(glm::catmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], t));
            t = t >= 1.0f ? 0.0f : t + 0.001f;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size() - 3));
}
BENCHMARK(CatmullRom_Peer);

} // namespace
