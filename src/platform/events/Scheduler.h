#pragma once
#include "platform/base/Object.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// One-shot calls after a delay of game time, run in the Frame phase of the scene.
///
/// A call is due at the first Frame phase whose game time has reached the scheduling time plus the delay; a call
/// scheduled from inside a due call runs at the next Frame phase at the earliest. Due calls run in order of due
/// time, then of scheduling. A call whose owner has been destroyed is skipped and forgotten. A call that throws
/// is logged. Main thread only.
class Scheduler : public SceneService {
public:
    using CallId = std::uint64_t;

    explicit Scheduler(Scene& scene);
    ~Scheduler() override;

    /// The scheduler of the current scene (made on first use); asserts that a scene is current.
    static Scheduler& Current();

    /// Calls call once, delaySeconds of game time from now, while owner lives (a null owner never dies).
    CallId Schedule(const Object* owner, float delaySeconds, std::function<void()> call);
    /// Forgets a pending call; unknown or finished ids do nothing.
    void Cancel(CallId id);
    /// Calls still waiting, dead owners included until their due time.
    size_t PendingCount() const { return _pending.size(); }

private:
    struct Call {
        CallId Id;
        double Due;
        const Object* Owner;
        std::shared_ptr<const Life> OwnerLife;
        std::function<void()> Run;
    };
    void RunDue();

    Scene& _scene;
    Scene::HookId _hook;
    std::vector<Call> _pending;
    CallId _nextId = 1;
    std::vector<CallId> _cancelledDuringRun;
    bool _running = false;
};

} // namespace Engine
