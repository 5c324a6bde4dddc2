#include "platform/tasks/MainThread.h"

#include "platform/base/Log.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

namespace {
// One queue for the process: a thread that posts knows nothing of scenes, so target and queue sit behind one lock
// and a post can never reach a service that is being destroyed.
struct PostQueue {
    std::mutex Lock;
    MainThread* Target = nullptr;
    std::vector<std::function<void()>> Calls;
};

PostQueue& Queue() {
    static PostQueue queue;
    return queue;
}
} // namespace

MainThread::MainThread(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(
        Phase::Frame, [this] { Drain(); }, -100);
    std::lock_guard lock(Queue().Lock);
    Queue().Target = this;
}

MainThread::~MainThread() {
    _scene.RemoveHook(_hook);
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(Queue().Lock);
        if (Queue().Target != this) return;
        Queue().Target = nullptr;
        dropped.swap(Queue().Calls);
    }
    // The dropped calls are destroyed here, outside the lock, since their captures may post again.
}

MainThread& MainThread::Attach(Scene& scene) {
    return scene.Service<MainThread>();
}

void MainThread::Post(std::function<void()> call) {
    {
        std::lock_guard lock(Queue().Lock);
        if (Queue().Target) {
            Queue().Calls.push_back(std::move(call));
            return;
        }
    }
    Log::Warning("MainThread::Post with no main loop to run it; the call was dropped");
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(Queue().Lock);
    return Queue().Calls.size();
}

void MainThread::Drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(Queue().Lock);
        if (Queue().Target != this) return;
        calls.swap(Queue().Calls);
    }
    for (auto& call : calls) {
        if (!call) continue;
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error(std::string("A posted call failed: ") + error.what());
        } catch (...) {
            Log::Error("A posted call failed with an unknown exception");
        }
    }
}

} // namespace Engine
