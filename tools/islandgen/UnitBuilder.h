#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

/// Builds the unit templates and the game scene's "Population" object that holds them with their contractors.
namespace UnitBuilder {
/// The materials the units use, by path relative to the resource folder.
std::map<std::string, std::string> MaterialFiles();
/// The "Population" object: the five contractors on it, one child per sub-contractor (plus the fish and table
/// holders), each holding its templates. The materials must be loadable.
Engine::GameObject* BuildPopulation(Engine::Scene& scene);
/// Every template under population, by name, for the resource files under Units/.
std::map<std::string, const Engine::GameObject*> Templates(const Engine::GameObject& population);
} // namespace UnitBuilder
