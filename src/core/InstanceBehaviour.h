#pragma once
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace Tarvik {

class GameManager;
class UIManager;
class EventManager;
class LevelIndexManager;
class StreamingManager;
class AudioManager;
class CameraManager;
class InputManager;
class DepotManager;
class CurrencyManager;
class MapManager;
class RaycastManager;
class ParticleManager;
class WorksiteManager;
class CalculationManager;
class ConfigManager;
class Tools;
class VisualUpgradeManager;
class CharacterContractor;
class PrimeContractor;
class PathManager;
class Ikea;
class VehicleContractor;
class PoolTracker;
class AnimalContractor;
class UnitHelper;
class SceneEtcManager;
class SessionGiftManager;
class EnvironmentManager;
class NextMapManager;
class OceanGiftManager;

/// Base of the game's components: a scratch counter and timer, and one accessor per manager.
/// Each accessor asks the manager's Instance afresh at every call (no per-object cache); inside derived
/// classes the accessor hides the type of the same name, so name the types there as Tarvik::X.
class InstanceBehaviour : public Engine::Component {
public:
    Tarvik::GameManager* GameManager() const;
    Tarvik::UIManager* UiManager() const;
    Tarvik::EventManager* EventManager() const;
    Tarvik::LevelIndexManager* LevelIndexManager() const;
    Tarvik::StreamingManager* StreamingManager() const;
    Tarvik::AudioManager* AudioManager() const;
    Tarvik::CameraManager* CameraManager() const;
    Tarvik::InputManager* InputManager() const;
    Tarvik::DepotManager* DepotManager() const;
    Tarvik::CurrencyManager* CurrencyManager() const;
    Tarvik::MapManager* MapManager() const;
    Tarvik::RaycastManager* RaycastManager() const;
    Tarvik::ParticleManager* ParticleManager() const;
    Tarvik::WorksiteManager* WorksiteManager() const;
    Tarvik::CalculationManager* CalculationManager() const;
    Tarvik::ConfigManager* ConfigManager() const;
    Tarvik::Tools* Tools() const;
    Tarvik::VisualUpgradeManager* VisualUpgradeManager() const;
    Tarvik::CharacterContractor* CharacterContractor() const;
    Tarvik::PrimeContractor* PrimeContractor() const;
    Tarvik::PathManager* PathManager() const;
    Tarvik::Ikea* Ikea() const;
    Tarvik::VehicleContractor* VehicleContractor() const;
    Tarvik::PoolTracker* PoolTracker() const;
    Tarvik::AnimalContractor* AnimalContractor() const;
    Tarvik::UnitHelper* UnitHelper() const;
    Tarvik::SceneEtcManager* SceneEtcManager() const;
    Tarvik::SessionGiftManager* SessionGiftManager() const;
    Tarvik::EnvironmentManager* EnvironmentManager() const;
    Tarvik::NextMapManager* NextMapManager() const;
    Tarvik::OceanGiftManager* OceanGiftManager() const;

protected:
    /// Scratch counter; nothing in the base sets it.
    int32_t _Counter = 0;
    /// Per-object running timer in seconds for subclasses that count time themselves; never set by the base.
    float _Timer = 0;

    /// The engine's instance id of this component as decimal text.
    std::string _InstanceID() const { return std::to_string(GetInstanceID()); }
    /// The instance id text followed by plus.
    std::string SaveId(const std::string& plus) const { return _InstanceID() + plus; }
};

} // namespace Tarvik
