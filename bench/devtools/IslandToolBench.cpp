// The island tool's inert load and save of a large template, its validation of the shipped resources, and a
// route drawn in the scene view. Targets: the round trip at most 2x the load alone; validate at most 3 s;
// WaypointTest over 200 waypoints at most 1 ms per frame.
#include "IslandTool.h"

#include "platform/base/Log.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using json = nlohmann::json;

// One root with 1,000 objects below it in rows, each with a renderer and a reference to its row's first object.
json LargeTemplate() {
    json rows = json::array();
    int id = 1;
    for (int row = 0; row < 10; ++row) {
        json children = json::array();
        const int first = id;
        for (int i = 0; i < 99; ++i, ++id)
            children.push_back({{"name", "Item" + std::to_string(i)},
                                {"id", id},
                                {"transform", {{"position", {i, 0, row}}}},
                                {"components",
                                 {{{"type", "Engine.MeshRenderer"}, {"fields", {{"Mesh", "Box"}}}},
                                  {{"type", "Tarvik.MaterialSetter"}, {"fields", {{"list", {{{"ref", first}}}}}}}}}});
        rows.push_back({{"name", "Row" + std::to_string(row)}, {"children", children}});
    }
    return {{"name", "Large"}, {"children", rows}};
}

void IslandTool_InertLoad(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const json document = LargeTemplate();
    Engine::Scene scene("Bench");
    for (auto _ : state) {
        Engine::TreeLoadResult loaded =
            Engine::JsonSerializer::LoadObjects(document, scene, "Large.json", Engine::DataChecks::Skip);
        benchmark::DoNotOptimize(loaded.Roots.data());
        for (Engine::GameObject* root : loaded.Roots)
            scene.DestroyImmediate(root);
    }
}
BENCHMARK(IslandTool_InertLoad)->Unit(benchmark::kMillisecond);

void IslandTool_RoundTrip(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const json document = LargeTemplate();
    Engine::Scene scene("Bench");
    for (auto _ : state) {
        Engine::TreeLoadResult loaded =
            Engine::JsonSerializer::LoadObjects(document, scene, "Large.json", Engine::DataChecks::Skip);
        std::string text =
            Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveObject(*loaded.Roots[0], &loaded.Ids));
        benchmark::DoNotOptimize(text.data());
        for (Engine::GameObject* root : loaded.Roots)
            scene.DestroyImmediate(root);
    }
}
BENCHMARK(IslandTool_RoundTrip)->Unit(benchmark::kMillisecond);
// The two halves of the round trip's save, to see where its time goes.
void IslandTool_SaveOnly(benchmark::State& state) {
    const json document = LargeTemplate();
    Engine::Scene scene("Bench");
    Engine::TreeLoadResult loaded =
        Engine::JsonSerializer::LoadObjects(document, scene, "Large.json", Engine::DataChecks::Skip);
    for (auto _ : state) {
        json j = Engine::JsonSerializer::SaveObject(*loaded.Roots[0], &loaded.Ids);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(IslandTool_SaveOnly)->Unit(benchmark::kMillisecond);
void IslandTool_TextOnly(benchmark::State& state) {
    const json document = LargeTemplate();
    Engine::Scene scene("Bench");
    Engine::TreeLoadResult loaded =
        Engine::JsonSerializer::LoadObjects(document, scene, "Large.json", Engine::DataChecks::Skip);
    json j = Engine::JsonSerializer::SaveObject(*loaded.Roots[0], &loaded.Ids);
    for (auto _ : state) {
        std::string t = Engine::JsonSerializer::ToText(j);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(IslandTool_TextOnly)->Unit(benchmark::kMillisecond);

void IslandTool_Validate(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out, err;
        if (IslandTool::Run({"validate"}, out, err) != IslandTool::Done) state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(IslandTool_Validate)->Unit(benchmark::kMillisecond);

// A straight line of waypoints, each linked both ways to its neighbours, with the test at one end and its
// finish at the other.
void WaypointTest_SceneView(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    json waypoints = json::array();
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        json links = json::array();
        if (i > 0) links.push_back({{"ref", 1000 + i - 1}});
        if (i + 1 < count) links.push_back({{"ref", 1000 + i + 1}});
        waypoints.push_back(
            {{"name", "W" + std::to_string(i)},
             {"transform", {{"position", {i * 2, 0, 0}}}},
             {"components", {{{"type", "Waypoint"}, {"id", 1000 + i}, {"fields", {{"connections", links}}}}}}});
        list.push_back({{"ref", 1000 + i}});
    }
    const json scene = {
        {"objects",
         {{{"name", "Walking"},
           {"components", {{{"type", "WaypointSystem"}, {"id", 1}, {"fields", {{"waypoints", list}}}}}},
           {"children", waypoints}},
          {{"name", "Finish"}, {"id", 2}, {"transform", {{"position", {(count - 1) * 2, 0, 0}}}}},
          {{"name", "Test"},
           {"components",
            {{{"type", "Tarvik.WaypointTest"}, {"fields", {{"finish", {{"ref", 2}}}, {"spline", {{"ref", 1}}}}}}}}}}}};
    Engine::Scene live("Bench");
    Engine::TreeLoadResult loaded = Engine::JsonSerializer::LoadObjects(scene, live, "Bench.json");
    if (!loaded.Ok()) {
        state.SkipWithError(loaded.Error->ToString().c_str());
        return;
    }
    // Only the test draws: the waypoints' own drawing asks the catalogue, which this scene does not hold.
    Engine::GameObject* test = loaded.Roots[2];
    for (auto _ : state) {
        Engine::GizmoRecording recording;
        for (const auto& component : test->Components())
            component->OnDrawGizmos();
        benchmark::DoNotOptimize(recording.Commands().data());
    }
}
BENCHMARK(WaypointTest_SceneView)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
