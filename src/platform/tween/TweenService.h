#pragma once
#include "platform/scene/Scene.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Object;

/// Runs every top-level tween and sequence of one scene, in the frame phase after components, with game time.
/// A tween made before a frame phase first updates in it; one made during the pass waits for the next pass.
/// Creating, killing and completing tweens from inside tween callbacks is safe: killed tweens are dropped once
/// no pass or kill is running.
class TweenService final : public SceneService {
public:
    explicit TweenService(Scene& scene);
    ~TweenService() override;

    /// Takes ownership and returns a weak handle.
    TweenHandle Add(std::shared_ptr<TweenBase> tween);
    /// Advances every playing tween by seconds; the frame hook calls it with Time::DeltaTime().
    void Update(float seconds);
    /// Kills every tween whose target is target, completing each first when complete; returns how many.
    int Kill(const Object* target, bool complete = false);
    /// Kills every tween of this scene; returns how many.
    int KillAll(bool complete = false);
    /// Top-level tweens that are not killed.
    int Count() const;

private:
    int KillWhere(bool complete, const std::function<bool(const TweenBase&)>& matches);
    void Compact();

    Scene& _scene;
    Scene::HookId _hook;
    std::vector<std::shared_ptr<TweenBase>> _tweens;
    bool _inUpdate = false;
    // Passes and kills running now, nested through callbacks; the list is compacted only at depth zero.
    int _depth = 0;
};

} // namespace Engine
