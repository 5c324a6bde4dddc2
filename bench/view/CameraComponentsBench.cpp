#include "support/AllocationCounter.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/vcam/OrbitalFollow.h"
#include "ui/ArabicFixer.h"
#include "view/CameraMouseInput.h"
#include "view/FollowingCamera.h"
#include "view/OrbitCamera.h"
#include "view/Turntable.h"
#include "view/WASDCameraController.h"

#include <benchmark/benchmark.h>

namespace {

// Idle is a component whose frame does nothing (without the A key), for the engine's share of a walk.
enum Kinds : int { Orbit = 1, Mouse = 2, Joystick = 4, Follower = 8, Turner = 16, All = 31, Idle = 32 };

// 1,000 each of the chosen kinds: the orbit camera (with its focus point), its mouse input, the switched-on
// joystick camera, the follower and the turntable, stepped one frame of 0.02 s (one fixed step) at a time.
// Reports the allocations per frame of the whole frame, engine included.
void CameraComponents1000(benchmark::State& state) {
    const auto kinds = static_cast<int>(state.range(0));
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    auto* mainCamera = scene.CreateWithComponent<Engine::Camera>("Main Camera");
    mainCamera->gameObject()->SetTag("MainCamera");
    Engine::Transform* followed = scene.CreateGameObject("Followed")->transform();
    for (int i = 0; i < 1000; ++i) {
        if (kinds & Orbit) {
            auto* focus = scene.CreateWithComponent<FocusPoint>("Focus");
            auto* orbit = scene.CreateWithComponent<OrbitCamera>("Orbit");
            orbit->SetTarget(focus);
            orbit->Move(static_cast<float>(i % 90), 10);
        }
        if (kinds & Mouse) scene.CreateWithComponent<CameraMouseInput>("Mouse");
        if (kinds & Joystick) {
            auto* follow = scene.CreateWithComponent<Engine::OrbitalFollow>("Rig");
            auto* joystick = scene.CreateWithComponent<Tarvik::WASDCameraController>("Joystick");
            joystick->Target = scene.CreateGameObject("Target")->transform();
            joystick->MirvexOrbitalFollow = follow;
            joystick->SetEnabling(true);
        }
        if (kinds & Follower)
            scene.CreateWithComponent<Tarvik::FollowingCamera>("Follower")->Initialize(followed, {0, 5, 0});
        if (kinds & Turner) scene.CreateWithComponent<Tarvik::Turntable>("Turntable");
        if (kinds & Idle) scene.CreateWithComponent<Tarvik::ArabicFixer>("Idle");
    }
    Engine::HeadlessRunner runner(scene, 0.02);
    runner.StepFrames(3); // first frames: starts and first-use caches
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state)
        runner.StepFrames(1);
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(CameraComponents1000)
    ->ArgName("kinds")
    ->Arg(All)
    ->Arg(Orbit)
    ->Arg(Mouse)
    ->Arg(Joystick)
    ->Arg(Follower)
    ->Arg(Turner)
    ->Arg(Idle)
    ->Unit(benchmark::kMicrosecond);

// The same frame with none of these components, for the engine's own share.
void EmptyFrame(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    Engine::HeadlessRunner runner(scene, 0.02);
    runner.StepFrames(3);
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state)
        runner.StepFrames(1);
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
