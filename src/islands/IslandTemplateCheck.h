#pragma once
#include "platform/scene/GameObject.h"
#include "platform/serializer/JsonSerializer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

class Building;
class Map;

/// The checks an island template must pass before it is built: the island root, its sites and their tracks,
/// fittings and branches, the camera bounds, and the saved-state ids. Each fault names the file, the object
/// path and the field; a template with any fault is refused rather than half-built.
namespace IslandTemplateCheck {

/// Every fault of the template whose root is given (empty when it may be built). file names the file in
/// the messages ("Maps/Map0.json").
std::vector<Engine::LoadError> Validate(const Engine::GameObject& root, std::string_view file);
/// The faults of the island root itself: bounds, references, the site list, the networks and the ids.
std::vector<Engine::LoadError> MapFaults(const Map& map, std::string_view file);
/// The faults of one site: its tracks, fittings and branches.
std::vector<Engine::LoadError> BuildingFaults(const Building& building, std::string_view file);
/// The first fault as the load-time check reports it for this component, or nothing.
std::optional<Engine::DataFault> FirstFault(const Engine::Component& component,
                                            const std::vector<Engine::LoadError>& faults);

/// Whether text is a 36-character lowercase hyphenated GUID.
bool IsWellFormedId(std::string_view text);

/// The slash path of an object from its tree's root ("Map0/Sites/Site2").
std::string PathOf(const Engine::GameObject& object);

} // namespace IslandTemplateCheck
} // namespace Tarvik
