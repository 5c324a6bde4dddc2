#pragma once
#include "platform/scene/Scene.h"

namespace Engine {

/// Takes the input snapshot at the start of every frame of its scene. Make it once per game scene with
/// `scene.Service<InputSystem>()`; until then Input reads as if nothing were touched.
class InputSystem : public SceneService {
public:
    /// Runs before every other hook of Phase::InputSnapshot.
    static constexpr int HookOrder = -1000000;

    explicit InputSystem(Scene& scene);
    ~InputSystem() override;

private:
    Scene& _scene;
    Scene::HookId _hook;
};

} // namespace Engine
