#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/ui/OperationTable.h"

namespace Tarvik {

/// Moves the main camera a fifth of the way toward a followed object plus an offset every frame (per frame, with
/// no time factor). Idle until Initialize, and again once the followed object is gone. Main thread only.
class FollowingCamera : public InstanceBehaviour {
    ENGINE_COMPONENT(FollowingCamera, "Tarvik.FollowingCamera")
public:
    /// Starts following target, aiming at its position plus offset.
    void Initialize(Engine::Transform* target, Engine::Vector3 offset);
    /// Offers the operations that editor bindings call.
    void Operations(Engine::OperationTable& table) override;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset{};
};

} // namespace Tarvik
