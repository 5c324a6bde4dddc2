#pragma once
#include "platform/scene/Scene.h"

#include <vector>

namespace Engine {

class VirtualCamera;

/// Gives the main camera the active rig's pose and lens in every late update (after every component's
/// LateUpdate), so that ray casts in the next frame use the pose that is drawn.
class CameraBrain final : public SceneService {
public:
    explicit CameraBrain(Scene& scene);
    ~CameraBrain() override;

    /// The rig the main camera follows: highest priority, and on a tie the one enabled last; nullptr when none.
    VirtualCamera* ActiveCamera() const;
    /// Updates the active rig and copies it to the main camera now; the late-frame hook calls this.
    void Apply();

    void Add(VirtualCamera* rig);
    void Remove(VirtualCamera* rig);

private:
    Scene& _scene;
    Scene::HookId _hook;
    std::vector<VirtualCamera*> _rigs;
    long long _enableCounter = 0;
};

} // namespace Engine
