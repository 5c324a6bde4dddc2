// The route finder over spline control points at the sizes the island tool meets: 100 splines of 20 points
// (target: at most 20 ms per route) and the removal of close pairs from 1,000 points (target: at most 10 ms).
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"
#include "population/BendraPathFinder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Engine::Vector3;

// 100 parallel splines of 20 points, each one's last point joined to the next one's first, so the route from the
// first spline's start to the last one's end walks all 2,000 points.
void SplineRoute(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Scene scene("Bench");
    std::vector<Engine::Spline*> splines;
    for (int s = 0; s < 100; ++s) {
        auto* spline = scene.CreateGameObject("Road")->AddComponent<Engine::Spline>();
        std::vector<Vector3> points;
        for (int p = 0; p < 20; ++p)
            points.push_back({static_cast<float>(p) * 5.0f, 0, static_cast<float>(s) * 5.0f});
        spline->AddPoints(points, Engine::SplineSpace::World);
        if (!splines.empty())
            Engine::SplineConnection::Connect({splines.back()->GetPoint(19), spline->GetPoint(0)}, false, false);
        splines.push_back(spline);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tarvik::BendraPathFinder::GetPath({0, 0, 0}, {95, 0, 495}, splines));
        Engine::Log::ClearCapture();
    }
}
BENCHMARK(SplineRoute)->Unit(benchmark::kMillisecond);

// 1,000 points of which every other one lies within 0.01 of an earlier point: 500 removals, each logged.
void RemoveClosePair(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Scene scene("Bench");
    auto* spline = scene.CreateGameObject("Route")->AddComponent<Engine::Spline>();
    std::vector<Vector3> points;
    for (int p = 0; p < 1000; ++p) {
        const float base = static_cast<float>(p / 2) * 3.0f;
        points.push_back({base + (p % 2 ? 0.004f : 0.0f), 0, 0});
    }
    spline->AddPoints(points, Engine::SplineSpace::World);
    const std::vector<Engine::ControlPoint*> all = spline->Points();
    for (auto _ : state) {
        std::vector<Engine::ControlPoint*> list = all;
        Tarvik::BendraPathFinder::RemoveClosePair(list);
        benchmark::DoNotOptimize(list.data());
        Engine::Log::ClearCapture();
    }
}
BENCHMARK(RemoveClosePair)->Unit(benchmark::kMillisecond);

} // namespace
