#include "platform/tasks/TaskScheduler.h"

#include "platform/base/Time.h"
#include "platform/tasks/MainThread.h"

#include <cassert>

namespace Engine {

TaskScheduler::TaskScheduler(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::Frame, [this] { Advance(); });
    // Tasks often wait for work handed back from other threads, so a scene with tasks always drains posts.
    _scene.Service<MainThread>();
}

namespace {
// Every wait asks for the current scene's scheduler; remembering the last answer spares a service lookup per wait.
Scene* cachedScene = nullptr;
TaskScheduler* cachedScheduler = nullptr;
} // namespace

TaskScheduler::~TaskScheduler() {
    if (cachedScheduler == this) {
        cachedScene = nullptr;
        cachedScheduler = nullptr;
    }
    _scene.RemoveHook(_hook);
    _tearingDown = true;
    // Destroying a frame runs its locals' destructors, which might begin another wait; those are destroyed by
    // Enqueue at once, so this loop ends.
    std::vector<WaitState*> waiting;
    waiting.swap(_waiting);
    for (WaitState* state : waiting)
        state->Handle.destroy();
}

TaskScheduler& TaskScheduler::Current() {
    Scene* scene = Scene::Current();
    assert(scene && "a task wait needs a current scene");
    if (scene != cachedScene) {
        cachedScheduler = &scene->Service<TaskScheduler>();
        cachedScene = scene;
    }
    return *cachedScheduler;
}

void TaskScheduler::Enqueue(WaitState& state) {
    if (_tearingDown) {
        state.Handle.destroy();
        return;
    }
    _waiting.push_back(&state);
}

bool TaskScheduler::Finished(WaitState& state) {
    switch (state.What) {
    case WaitState::Kind::NextFrame:
        return true;
    case WaitState::Kind::GameSeconds:
        return state.Elapsed + 1e-6 >= state.Seconds;
    case WaitState::Kind::RealSeconds:
        return Time::RealTime() + 1e-6 >= state.Seconds; // the frame clock sums frame lengths, with rounding
    case WaitState::Kind::While:
        try {
            return !state.Condition();
        } catch (...) {
            // The failure belongs to the task, so it is handed back through the wait and surfaces in its body.
            state.Failure = std::current_exception();
            return true;
        }
    }
    return true;
}

void TaskScheduler::Advance() {
    const int frame = Time::FrameCount();
    const double delta = static_cast<double>(Time::DeltaTime());
    // The pass walks its own list; waits begun by resumed tasks land in the fresh _waiting behind the ones kept.
    _pass.swap(_waiting);
    for (WaitState* state : _pass) {
        if (state->StartFrame == frame) {
            _waiting.push_back(state);
            continue;
        }
        if (state->Token.stop_requested()) {
            state->Cancelled = true;
        } else {
            if (state->What == WaitState::Kind::GameSeconds) state->Elapsed += delta;
            if (!Finished(*state)) {
                _waiting.push_back(state);
                continue;
            }
        }
        state->Handle.resume();
    }
    _pass.clear();
}

} // namespace Engine
