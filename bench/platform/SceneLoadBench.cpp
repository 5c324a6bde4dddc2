#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A resource root holding Scenes/Small.json (one object) and Scenes/Town.json: 10 rows of 99 objects under
// one root, 1,000 objects, each placed and turned, with an orbital follow and a focus point.
class SceneFiles {
public:
    SceneFiles() : _root(fs::temp_directory_path() / ("tarvik-bench-scenes-" + std::to_string(::getpid()))) {
        fs::create_directories(_root / "Scenes");
        auto object = [](const std::string& name, float x, float z) {
            return nlohmann::json{{"name", name},
                                  {"transform", {{"position", {x, 0, z}}, {"euler", {0, x * 3, 0}}}},
                                  {"components",
                                   {{{"type", "Engine.OrbitalFollow"}, {"fields", {{"Radius", 12.5}}}},
                                    {{"type", "FocusPoint"}, {"fields", {{"_yawLimit", 30}, {"_pitchLimit", 20}}}}}}};
        };
        nlohmann::json town = object("Town", 0, 0);
        town["children"] = nlohmann::json::array();
        for (int row = 0; row < 10; ++row) {
            nlohmann::json rowObject = object("Row" + std::to_string(row), 0, static_cast<float>(row));
            rowObject["children"] = nlohmann::json::array();
            for (int i = 0; i < 99; ++i)
                rowObject["children"].push_back(
                    object("House" + std::to_string(i), static_cast<float>(i), static_cast<float>(row)));
            town["children"].push_back(rowObject);
        }
        std::ofstream(_root / "Scenes" / "Town.json") << nlohmann::json{{"objects", {town}}}.dump(2);
        std::ofstream(_root / "Scenes" / "Small.json") << nlohmann::json{{"objects", {object("Bar", 0, 0)}}}.dump();
        _previous = Engine::Resources::Root();
        Engine::Resources::SetRoot(_root);
        Engine::Log::SetEcho(false);
    }
    ~SceneFiles() {
        Engine::Resources::SetRoot(_previous);
        fs::remove_all(_root);
    }

private:
    fs::path _root;
    fs::path _previous;
};

// The whole load on the calling thread: read, parse, build and wake 1,000 objects.
void SceneLoad_Sync(benchmark::State& state) {
    SceneFiles files;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Engine::Scene>("Small");
        state.ResumeTiming();
        Engine::SceneLoadResult result = Engine::SceneManager::LoadScene("Town", *scene);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SceneLoad_Sync)->Unit(benchmark::kMillisecond);

// The main thread's share of a switch to the same scene: the request, and the frames up to the switch (build,
// wake, and the old scene's destruction). The worker's parse runs while the timing is paused.
void SceneLoad_AsyncMainThread(benchmark::State& state) {
    SceneFiles files;
    Engine::SceneManager::SetExactTiming(std::nullopt);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Engine::Scene>("Small");
        {
            Engine::ScopedCurrentScene current(*scene);
            Engine::SceneManager::LoadScene("Small", *scene);
            Engine::HeadlessRunner runner(*scene);
            state.ResumeTiming();
            Engine::SceneManager::LoadSceneAsync("Town");
            while (Engine::SceneManager::Pending()) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                state.ResumeTiming();
                runner.StepFrames(1);
            }
            state.PauseTiming();
            if (scene->Name() != "Town") state.SkipWithError("the switch did not happen");
        }
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SceneLoad_AsyncMainThread)->Unit(benchmark::kMillisecond);

} // namespace
