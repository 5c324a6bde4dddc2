#pragma once
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Tarvik {

/// The load-time check of a unit or table template: the pieces the units' code reaches for.
namespace UnitTemplateCheck {
/// Adds "<field> (why)" for a missing template, a missing "SubMain", an animated part without an animator, a
/// moving unit without a controller, a character without a look renderer, a table without chairs and a chair
/// without a character point.
void Collect(const Engine::Component* unit, const std::string& field, std::vector<std::string>& faults);
} // namespace UnitTemplateCheck

} // namespace Tarvik
