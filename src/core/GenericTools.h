#pragma once
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cassert>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarvik {

/// Thrown by a random pick from an empty list, to end the step that wanted an element.
class EmptyListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Small random and activation helpers; every draw comes from the engine's shared random source.
namespace GenericTools {
/// Sets the active flag of the component's object. The component must be present: test a handle before calling.
inline void SetActive(const Engine::Component* component, bool isActive) {
    assert(component && "GenericTools::SetActive needs a component; test the handle before calling");
    if (!component) return;
    component->gameObject()->SetActive(isActive);
}

/// An engine integer draw in [0, count); 0 for an empty collection.
template <class List> int GenerateIntegerFromLength(const List& list) {
    return Engine::Random::Range(0, static_cast<int>(std::size(list)));
}

/// The element at GenerateIntegerFromLength(list). An empty list has none: EmptyListError ends the caller's step,
/// and the engine reports it in one line with the component (listName says which list was empty), so nothing is
/// made from a missing element.
template <class List> auto RandomElement(const List& list, std::string_view listName = "the list") {
    using Element = std::decay_t<decltype(*std::begin(list))>;
    int index = GenerateIntegerFromLength(list);
    if (std::size(list) == 0)
        throw EmptyListError("GenericTools.RandomElement: " + std::string(listName) +
                             " is empty, there is nothing to pick");
    return Element(*(std::begin(list) + index));
}

/// True for draws 0 to 49 out of 0 to 99.
inline bool CoinToss() {
    return Engine::Random::Range(0, 100) < 50;
}
/// True for draws below possibility (a percentage): never at 0 or less, always at 100 or more.
inline bool CoinTossPossibility(int possibility) {
    return Engine::Random::Range(0, 100) < possibility;
}
} // namespace GenericTools

} // namespace Tarvik
