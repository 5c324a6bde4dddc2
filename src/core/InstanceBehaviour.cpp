/*
 * Forwards each manager accessor to the static Instance of its manager type, so a component
 * reaches a manager without holding a reference of its own. The header only forward-declares these
 * types; calling Instance needs their full definitions, which is why the long include list belongs
 * here. For managers built on MonoSingleton, such as EventManager and InputManager, the call
 * returns the live record, else searches the current scene, else creates a temporary object, so a
 * plain read can change the scene. It gives null when nothing is recorded and no scene is current.
 */
#include "core/InstanceBehaviour.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/InputManager.h"
#include "core/PoolTracker.h"
#include "core/SceneEtcManager.h"
#include "core/Tools.h"
#include "islands/CalculationManager.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "islands/DepotManager.h"
#include "islands/GameManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/MapManager.h"
#include "islands/NextMapManager.h"
#include "islands/OceanGiftManager.h"
#include "islands/SessionGiftManager.h"
#include "islands/StreamingManager.h"
#include "islands/WorksiteManager.h"
#include "population/AnimalContractor.h"
#include "population/CharacterContractor.h"
#include "population/Ikea.h"
#include "population/PathManager.h"
#include "population/PrimeContractor.h"
#include "population/UnitHelper.h"
#include "population/VehicleContractor.h"
#include "population/VisualUpgradeManager.h"
#include "ui/ParticleManager.h"
#include "ui/UIManager.h"
#include "view/CameraManager.h"
#include "view/EnvironmentManager.h"
#include "view/RaycastManager.h"

namespace Tarvik {

Tarvik::GameManager* InstanceBehaviour::GameManager() const {
    return Tarvik::GameManager::Instance();
}
// Spelled Ui where the type is UIManager, so this accessor, unlike its neighbours, hides no type
// name.
Tarvik::UIManager* InstanceBehaviour::UiManager() const {
    return Tarvik::UIManager::Instance();
}
// The event names and ApplicationQuit are static; read them through the type,
// Tarvik::EventManager, to avoid the search or creation this call can cause.
Tarvik::EventManager* InstanceBehaviour::EventManager() const {
    return Tarvik::EventManager::Instance();
}
Tarvik::LevelIndexManager* InstanceBehaviour::LevelIndexManager() const {
    return Tarvik::LevelIndexManager::Instance();
}
Tarvik::StreamingManager* InstanceBehaviour::StreamingManager() const {
    return Tarvik::StreamingManager::Instance();
}
Tarvik::AudioManager* InstanceBehaviour::AudioManager() const {
    return Tarvik::AudioManager::Instance();
}
Tarvik::CameraManager* InstanceBehaviour::CameraManager() const {
    return Tarvik::CameraManager::Instance();
}
// The common quit routine empties this record, so a call after it searches the scene again. A
// temporary InputManager made that way starts with Enabled() false.
Tarvik::InputManager* InstanceBehaviour::InputManager() const {
    return Tarvik::InputManager::Instance();
}
Tarvik::DepotManager* InstanceBehaviour::DepotManager() const {
    return Tarvik::DepotManager::Instance();
}
Tarvik::CurrencyManager* InstanceBehaviour::CurrencyManager() const {
    return Tarvik::CurrencyManager::Instance();
}
// The const protects only the calling component: the manager comes back mutable, even inside a
// const method.
Tarvik::MapManager* InstanceBehaviour::MapManager() const {
    return Tarvik::MapManager::Instance();
}
Tarvik::RaycastManager* InstanceBehaviour::RaycastManager() const {
    return Tarvik::RaycastManager::Instance();
}
Tarvik::ParticleManager* InstanceBehaviour::ParticleManager() const {
    return Tarvik::ParticleManager::Instance();
}
Tarvik::WorksiteManager* InstanceBehaviour::WorksiteManager() const {
    return Tarvik::WorksiteManager::Instance();
}
Tarvik::CalculationManager* InstanceBehaviour::CalculationManager() const {
    return Tarvik::CalculationManager::Instance();
}
Tarvik::ConfigManager* InstanceBehaviour::ConfigManager() const {
    return Tarvik::ConfigManager::Instance();
}
Tarvik::Tools* InstanceBehaviour::Tools() const {
    return Tarvik::Tools::Instance();
}
Tarvik::VisualUpgradeManager* InstanceBehaviour::VisualUpgradeManager() const {
    return Tarvik::VisualUpgradeManager::Instance();
}
Tarvik::CharacterContractor* InstanceBehaviour::CharacterContractor() const {
    return Tarvik::CharacterContractor::Instance();
}
Tarvik::PrimeContractor* InstanceBehaviour::PrimeContractor() const {
    return Tarvik::PrimeContractor::Instance();
}
// The result is a plain pointer that does not follow the manager's lifetime; fetch it again after
// anything that may destroy scene objects.
Tarvik::PathManager* InstanceBehaviour::PathManager() const {
    return Tarvik::PathManager::Instance();
}
Tarvik::Ikea* InstanceBehaviour::Ikea() const {
    return Tarvik::Ikea::Instance();
}
Tarvik::VehicleContractor* InstanceBehaviour::VehicleContractor() const {
    return Tarvik::VehicleContractor::Instance();
}
Tarvik::PoolTracker* InstanceBehaviour::PoolTracker() const {
    return Tarvik::PoolTracker::Instance();
}
Tarvik::AnimalContractor* InstanceBehaviour::AnimalContractor() const {
    return Tarvik::AnimalContractor::Instance();
}
Tarvik::UnitHelper* InstanceBehaviour::UnitHelper() const {
    return Tarvik::UnitHelper::Instance();
}
Tarvik::SceneEtcManager* InstanceBehaviour::SceneEtcManager() const {
    return Tarvik::SceneEtcManager::Instance();
}
Tarvik::SessionGiftManager* InstanceBehaviour::SessionGiftManager() const {
    return Tarvik::SessionGiftManager::Instance();
}
Tarvik::EnvironmentManager* InstanceBehaviour::EnvironmentManager() const {
    return Tarvik::EnvironmentManager::Instance();
}
Tarvik::NextMapManager* InstanceBehaviour::NextMapManager() const {
    return Tarvik::NextMapManager::Instance();
}
// A further manager needs four matching edits: forward declaration and accessor in the header,
// include and definition here.
Tarvik::OceanGiftManager* InstanceBehaviour::OceanGiftManager() const {
    return Tarvik::OceanGiftManager::Instance();
}

} // namespace Tarvik
