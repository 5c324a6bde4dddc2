/*
 * Describes the component's editor-set reference to the field visitor.
 */
#include "core/InputManager.h"

#include "platform/scene/Reflection.h"
#include "view/DragDetector.h"

namespace Tarvik {

void InputManager::Reflect(Engine::FieldVisitor& visitor) {
    // The short name works because MonoSingleton<InputManager> injects it into its derived class.
    MonoSingleton::Reflect(visitor);
    visitor.Field("DragDetector", DragDetector);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::InputManager)
