#include "support/AllocationCounter.h"
#include "core/EventManager.h"
#include "core/InputManager.h"
#include "core/RayTriggerBase.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/SimulatedAdsSdk.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/vcam/VirtualCamera.h"
#include "view/CameraController.h"
#include "view/CameraZoomController.h"
#include "view/DragDetector.h"
#include "view/PositionRestriction.h"
#include "view/RaycastManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {
class BenchTrigger : public Tarvik::RayTriggerBase {
    ENGINE_COMPONENT(BenchTrigger, "Bench.BenchTrigger")
};
// The components' frame steps, called directly so a benchmark times them and nothing else.
class SteppedDetector : public Tarvik::DragDetector {
    ENGINE_COMPONENT(SteppedDetector, "Bench.SteppedDetector")
public:
    void Step() { Update(); }
};
class SteppedPan : public Tarvik::CameraController {
    ENGINE_COMPONENT(SteppedPan, "Bench.SteppedPan")
public:
    void Step() { Update(); }
};
class SteppedZoom : public Tarvik::CameraZoomController {
    ENGINE_COMPONENT(SteppedZoom, "Bench.SteppedZoom")
public:
    void Step() { Update(); }
};
class SteppedBound : public Tarvik::PositionRestriction {
    ENGINE_COMPONENT(SteppedBound, "Bench.SteppedBound")
public:
    void Step() { FixedUpdate(); }
};
} // namespace
ENGINE_REGISTER(BenchTrigger)
ENGINE_REGISTER(SteppedDetector)
ENGINE_REGISTER(SteppedPan)
ENGINE_REGISTER(SteppedZoom)
ENGINE_REGISTER(SteppedBound)

namespace {
using Engine::Vector2;

// The timed loop of both tap benches: taps, as the detector raises them at a release ("ScreenPosition", then
// "DragControl" false), at 256 random points of the 540 x 960 screen in turn.
void TapAtRandomPoints(benchmark::State& state, Engine::EventBus& bus, std::mt19937& random) {
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f);
    std::vector<Vector2> points;
    for (int i = 0; i < 256; ++i)
        points.push_back({x(random), y(random)});
    size_t next = 0;
    for (auto _ : state) {
        bus.Raise(Tarvik::EventManager::ScreenPosition, points[next]);
        bus.Raise(Tarvik::EventManager::DragControl, false);
        next = (next + 1) % points.size();
    }
}

// One tap's dispatch, as the detector raises it at a release: "ScreenPosition", then "DragControl" false,
// a ray from an island camera looking down at 45 degrees through N scattered boxes (a sixth of them tap targets
// on the tap layer, the rest scenery on other layers), and the tap action of the target hit. Target: 0.2 ms.
void TapDispatch(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    auto* camera = scene.CreateWithComponent<Engine::Camera>("Main Camera");
    camera->Orthographic = true;
    camera->OrthographicSize = 25;
    camera->transform()->SetPosition({-60, 80, -60});
    camera->transform()->SetEulerAngles({45, 45, 0});
    auto* dispatcher = scene.CreateWithComponent<Tarvik::RaycastManager>("Managers");
    dispatcher->layerMask = static_cast<std::int32_t>(Engine::Physics::Layer(3));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f), size(0.5f, 6.0f);
    int taps = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* box = scene.CreateGameObject("Box");
        box->transform()->SetPosition({place(random), size(random), place(random)});
        box->transform()->SetLocalScale({size(random), size(random), size(random)});
        box->AddComponent<Engine::BoxCollider>();
        box->SetLayer(i % 6 == 0 ? 3 : 0);
        if (i % 6 == 0) box->AddComponent<BenchTrigger>()->Initialize([&taps] { ++taps; });
    }
    scene.CreateWithComponent<Engine::BoxCollider>("Ground")->transform()->SetLocalScale({200, 0.1f, 200});
    Engine::EventBus& bus = Engine::EventBus::Current();
    bus.Raise(Tarvik::EventManager::ScreenPosition, Vector2{0, 0}); // fix the argument kinds first
    Engine::HeadlessRunner(scene).StepFrames(1);                    // the dispatcher registers before its first frame
    TapAtRandomPoints(state, bus, random);
    state.counters["taps_hit"] =
        benchmark::Counter(static_cast<double>(taps) / static_cast<double>(state.iterations()));
}
BENCHMARK(TapDispatch)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same dispatch on the game scene with its first island built, at random points of the screen (the
// island's buildings, the worksite marker, the ocean, the panels). Target: 0.2 ms per tap.
void TapDispatch_GameScene(benchmark::State& state) {
    Engine::SaveStore::SetCurrent(nullptr);
    Engine::SimulatedAdsOptions ads;
    ads.Immediate = true;
    Engine::AdsSdk::SetCurrent(std::make_shared<Engine::SimulatedAdsSdk>(ads));
    {
        Engine::Scene scene("Game");
        Engine::ScopedCurrentScene current(scene);
        Engine::Input::Reset();
        scene.Service<Engine::InputSystem>();
        if (!Engine::SceneLoader::Load("Scenes/Game", scene).Ok()) {
            state.SkipWithError("the game scene does not load");
            return;
        }
        Engine::HeadlessRunner runner(scene);
        runner.StepSeconds(1.5);
        Engine::EventBus& bus = Engine::EventBus::Current();
        std::mt19937 random(11);
        TapAtRandomPoints(state, bus, random);
    }
    Engine::AdsSdk::SetCurrent(nullptr);
    Engine::SaveStore::SetCurrent(nullptr);
}
BENCHMARK(TapDispatch_GameScene)->Unit(benchmark::kMicrosecond);

// The detector's frame step while nothing touches the screen (most frames of a session): no allocation.
void DragDetector_IdleFrame(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    Engine::Input::Reset();
    auto* detector = scene.CreateWithComponent<SteppedDetector>("Input");
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state)
        detector->Step();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(AllocationCounter::Count() - before) /
                                                            static_cast<double>(state.iterations()));
}
BENCHMARK(DragDetector_IdleFrame);

// One frame of the camera rig on a phone: the pan under one moving finger (range 0) or the pinch of two
// spreading fingers (range 1), the lens easing, and one fixed step of the bound on an island of half size 50.
// The input snapshot is taken outside the timed part. Target: 2 us per frame, no allocation.
void CameraRig_Frame(benchmark::State& state) {
    const bool pinch = state.range(0) == 1;
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    Engine::Input::Reset();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    scene.CreateWithComponent<Tarvik::InputManager>("Input")->SetEnabled(true);
    auto* maps = scene.CreateWithComponent<Tarvik::MapManager>("MapManager");
    Engine::GameObject* island = scene.CreateGameObject("Map0");
    Engine::GameObject* clamp = scene.CreateGameObject("CameraClamp", island->transform());
    clamp->transform()->SetPosition({-50, 0, 50});
    auto* map = island->AddComponent<Tarvik::Map>();
    map->CameraClamp = clamp->transform();
    maps->CurrentMap = map;
    Engine::Transform* target = scene.CreateGameObject("CameraTarget")->transform();
    auto* pan = target->gameObject()->AddComponent<SteppedPan>();
    pan->Target = target;
    auto* bound = target->gameObject()->AddComponent<SteppedBound>();
    Engine::GameObject* rig = scene.CreateGameObject("Island Rig");
    auto* lens = rig->AddComponent<Engine::VirtualCamera>();
    auto* zoom = rig->AddComponent<SteppedZoom>();
    zoom->mirvexCamera = lens;

    Engine::Input::Push(Engine::InputEvent::FingerDown(0, {200, 480}));
    if (pinch) Engine::Input::Push(Engine::InputEvent::FingerDown(1, {340, 480}));
    Engine::Input::TakeSnapshot();
    pan->Step();
    float offset = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        offset = offset > 100 ? 0 : offset + 1;
        Engine::Input::Push(Engine::InputEvent::FingerMove(0, {200 - offset, 480 + offset}));
        if (pinch) Engine::Input::Push(Engine::InputEvent::FingerMove(1, {340 + offset, 480}));
        Engine::Input::TakeSnapshot();
        const std::size_t before = AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        pan->Step();
        zoom->Step();
        bound->Step();
        const auto stop = std::chrono::steady_clock::now();
        allocations += AllocationCounter::Count() - before;
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    benchmark::DoNotOptimize(target->Position());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
    Engine::Input::Reset();
}
BENCHMARK(CameraRig_Frame)->ArgName("pinch")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kNanosecond);
} // namespace
