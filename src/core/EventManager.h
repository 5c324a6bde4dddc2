#pragma once
#include "core/MonoSingleton.h"

#include <string_view>

namespace Tarvik {

/// The names of the game's events, and the flag that tells destroyed components the application is quitting.
/// Every name is raised and heard with one argument type: none, a bool ("MovieBlocked", "DragControl") or a
/// 2D vector in screen pixels ("ScreenPosition").
class EventManager : public MonoSingleton<EventManager> {
    ENGINE_COMPONENT(EventManager, "Tarvik.EventManager")
public:
    static constexpr std::string_view AfterCreateMap = "AfterCreateMap";
    static constexpr std::string_view AfterCompleteLevel = "AfterCompleteLevel";
    static constexpr std::string_view FinishLevel = "CompleteLevel";
    static constexpr std::string_view SetLocalazation = "SetLocalazation";
    static constexpr std::string_view LevelComplete = "LevelComplete";
    static constexpr std::string_view MovieBlocked = "MovieBlocked";
    static constexpr std::string_view StartMovie = "StartMovie";
    static constexpr std::string_view DragControl = "DragControl";
    static constexpr std::string_view ScreenPosition = "ScreenPosition";
    static constexpr std::string_view BuildingUpgraded = "BuildingUpgraded";
    static constexpr std::string_view BuildingUpgradeGlobal = "BuildingUpgradeGlobal";
    static constexpr std::string_view BuildingConstructed = "BuildingConstructed";
    static constexpr std::string_view MoneyAmountChanged = "MoneyAmountChanged";
    static constexpr std::string_view MapDestroyed = "MapDestroyed";

    /// False at start; set once, by the quit routine, and never set back.
    static inline bool ApplicationQuit = false;

protected:
    /// Its own quit routine replaces the common one: it sets ApplicationQuit and keeps the record.
    void OnApplicationQuit() override;
};

} // namespace Tarvik
