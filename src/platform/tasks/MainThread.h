#pragma once
#include "platform/scene/Scene.h"

#include <functional>

namespace Engine {

/// Hands work from any thread to the main loop. The latest MainThread service made is the target of every post;
/// its scene drains the posts in its Frame phase, in the order posted. Every scene with tasks has one; a scene
/// without tasks gets one through MainThread::Attach.
class MainThread : public SceneService {
public:
    explicit MainThread(Scene& scene);
    ~MainThread() override;

    /// Makes sure the scene drains posts (the scene's MainThread service, made on first use). Main thread only.
    static MainThread& Attach(Scene& scene);
    /// Queues call to run on the main loop; safe from any thread. With no MainThread service alive the call is
    /// dropped with a warning. Calls still queued when the service goes are dropped.
    static void Post(std::function<void()> call);
    /// Posts still waiting for the next Frame phase.
    static size_t PendingCount();

    /// Runs what has been posted so far; a call that throws is logged. Main thread only.
    void Drain();

private:
    Scene& _scene;
    Scene::HookId _hook;
};

} // namespace Engine
