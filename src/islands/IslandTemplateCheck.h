#pragma once
#include "platform/scene/GameObject.h"
#include "platform/serializer/JsonSerializer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

/// The checks an island template must pass before it is built: the island root, its sites and their tracks,
/// fittings and branches, the camera bounds, and the saved-state ids. Each fault names the file, the object
/// path and the field; a template with any fault is refused rather than half-built.
namespace IslandTemplateCheck {

/// Every fault of the template whose root is given (empty when it may be built). file names the file in
/// the messages ("Maps/Map0.json").
std::vector<Engine::LoadError> Validate(const Engine::GameObject& root, std::string_view file);

/// Whether text is a 36-character lowercase hyphenated GUID.
bool IsWellFormedId(std::string_view text);

/// The slash path of an object from its tree's root ("Map0/Sites/Site2").
std::string PathOf(const Engine::GameObject& object);

} // namespace IslandTemplateCheck
} // namespace Tarvik
