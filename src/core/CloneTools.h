#pragma once
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/serializer/Resources.h"

#include <string_view>

namespace Tarvik {

/// Makes objects from templates in the resource folder and puts them at local position zero.
namespace CloneTools {
/// The object forms of Instantiate and InstantiateRandom.
Engine::GameObject* InstantiateObject(std::string_view path, Engine::Transform* parent);
Engine::GameObject* InstantiateRandomObject(std::string_view path, Engine::Transform* parent);

/// One copy of the template at path: without a parent (or a destroyed one) at the scene root with the
/// template's own rotation; with one, as its child with world rotation identity. Returns the copy's component
/// of type T, or nullptr (with an error line) when the path holds no template.
template <class T> T* Instantiate(std::string_view path, Engine::Transform* parent = nullptr) {
    Engine::GameObject* copy = InstantiateObject(path, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

/// One copy of a template chosen at random among those under path, as a child of parent (or at the root)
/// keeping the template's values as local ones. Returns nullptr (with an error line) when no template lies
/// under the path.
template <class T> T* InstantiateRandom(std::string_view path, Engine::Transform* parent = nullptr) {
    Engine::GameObject* copy = InstantiateRandomObject(path, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
} // namespace CloneTools

} // namespace Tarvik
