/*
 * Reads the position afresh from the transform, and routes the argument-free Initialize through
 * the virtual overload, so overriding that one affects both.
 */
#include "core/CustomBehaviour.h"

#include "islands/GameManager.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

Engine::Vector3 CustomBehaviour::Position() const {
    return transform()->Position();
}

void CustomBehaviour::Initialize(Tarvik::GameManager*) {
    IsEnabled = true;
}

void CustomBehaviour::Initialize() {
    Initialize(Tarvik::GameManager::Instance());
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CustomBehaviour)
