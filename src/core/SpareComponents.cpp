/*
 * Holds the few method bodies of otherwise plain components, and registers them together with the
 * motion components and a data asset, whose own sources carry no registration.
 */
#include "core/SpareComponents.h"
#include "core/ChildActivator.h"
#include "core/MotionComponents.h"
#include "core/ProgressSO.h"
#include "core/SequencePlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace Tarvik {

void ChildActivator::SetChildren(bool active) {
    // Copied first: switching a child on may run code that changes the children.
    std::vector<Engine::Transform*> children = transform()->Children();
    // Switching an earlier child may have destroyed a later one, and the copied list would still
    // hold its pointer.
    for (Engine::Transform* child : children)
        if (Engine::IsAlive(child)) child->gameObject()->SetActive(active);
}

} // namespace Tarvik

void Rotation::FixedUpdate() {
    // The amount is per fixed step, not per second: the default -0.2 degrees needs 1800 steps for
    // a full turn.
    if (enabled) transform()->Rotate(Direction);
}

ENGINE_REGISTER(Tarvik::ChildActivator)
ENGINE_REGISTER(Tarvik::Step)
ENGINE_REGISTER(Tarvik::SequencePlayer)
ENGINE_REGISTER(Tarvik::HapticManager)
ENGINE_REGISTER(Tarvik::LocalManager)
ENGINE_REGISTER(Tarvik::TimerTools)
ENGINE_REGISTER(Tarvik::SignalListener)
ENGINE_REGISTER(Tarvik::SmoothFollow2D)
ENGINE_REGISTER(Tarvik::GptClass)
ENGINE_REGISTER(Tarvik::NumberExtensions)
ENGINE_REGISTER(Rotation)
ENGINE_REGISTER(Scaling)
ENGINE_REGISTER(Spring)
ENGINE_REGISTER(Swing)
ENGINE_REGISTER(Activation)
ENGINE_REGISTER_ASSET(Tarvik::ProgressSO)
