#include "platform/events/Scheduler.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace Engine {

Scheduler::Scheduler(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::Frame, [this] { RunDue(); });
}

Scheduler::~Scheduler() {
    _scene.RemoveHook(_hook);
}

Scheduler& Scheduler::Current() {
    Scene* scene = Scene::Current();
    assert(scene && "Scheduler::Current needs a current scene");
    return scene->Service<Scheduler>();
}

Scheduler::CallId Scheduler::Schedule(const Object* owner, float delaySeconds, std::function<void()> call) {
    if (!(delaySeconds >= 0)) delaySeconds = 0; // a NaN or negative delay means "as soon as possible"
    Call entry{_nextId++, Time::GameTimeExact() + static_cast<double>(delaySeconds), owner, nullptr, std::move(call)};
    if (owner) entry.OwnerLife = owner->LifeToken();
    _pending.push_back(std::move(entry));
    return _nextId - 1;
}

void Scheduler::Cancel(CallId id) {
    std::erase_if(_pending, [&](const Call& call) { return call.Id == id; });
    // A call already taken out for the running pass is held back through this list.
    if (_running) _cancelledDuringRun.push_back(id);
}

void Scheduler::RunDue() {
    if (_running) return;
    _running = true;
    // Due calls are taken out before any runs, so a call scheduled or cancelled by one of them never disturbs
    // this pass; a small tolerance keeps float delays from missing the frame that reaches them.
    const double now = Time::GameTimeExact() + 1e-6;
    std::vector<Call> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->Due <= now) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.Due < b.Due; });
    for (Call& call : due) {
        if (call.Owner && !call.OwnerLife->Alive) continue;
        if (!call.Run) continue;
        if (std::find(_cancelledDuringRun.begin(), _cancelledDuringRun.end(), call.Id) != _cancelledDuringRun.end())
            continue;
        try {
            call.Run();
        } catch (const std::exception& error) {
            Log::Error(std::string("A scheduled call failed: ") + error.what());
        } catch (...) {
            Log::Error("A scheduled call failed with an unknown exception");
        }
    }
    _running = false;
    _cancelledDuringRun.clear();
}

} // namespace Engine
