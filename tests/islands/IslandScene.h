#pragma once
// A headless scene with the managers an island needs, and the committed island templates built into it.
#include "core/CloneTools.h"
#include "core/EventManager.h"
#include "core/LoopTimerManager.h"
#include "islands/Building.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/CalculationManager.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "islands/DepotManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapSO.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "population/VisualUpgradeManager.h"

#include <gtest/gtest.h>

#include <string>

class IslandScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<Engine::MemorySaveStore>();
        store = owned.get();
        Engine::SaveStore::SetCurrent(std::move(owned));
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Log::ClearCapture();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        world.reset();
        Engine::Resources::ClearCache();
        Engine::SaveStore::SetCurrent(nullptr);
    }
    /// A fresh scene and save, for each case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }

    /// The managers of the game scene that islands and buildings use, with the money the save holds.
    void MakeManagers(int money = 1000) {
        store->SaveInt("Money", money);
        Engine::GameObject* managers = Scene().CreateGameObject("Managers");
        managers->SetActive(false);
        managers->AddComponent<Tarvik::EventManager>();
        managers->AddComponent<Tarvik::LoopTimerManager>();
        managers->AddComponent<Tarvik::ConfigManager>();
        managers->AddComponent<Tarvik::CalculationManager>();
        depot = managers->AddComponent<Tarvik::DepotManager>();
        for (int i = 0; i < 2; ++i)
            depot->MapSos.push_back(Engine::Resources::Load<Tarvik::MapSO>("MapSos/Map" + std::to_string(i)));
        levels = managers->AddComponent<Tarvik::LevelIndexManager>();
        levels->MapAmount = 2;
        currency = managers->AddComponent<Tarvik::CurrencyManager>();
        managers->AddComponent<Tarvik::VisualUpgradeManager>();
        managers->SetActive(true);
    }

    /// Instantiates island index from its template and builds it, as the island manager does.
    Tarvik::Map* BuildIsland(int index = 0) {
        auto* map = Tarvik::CloneTools::InstantiateRandom<Tarvik::Map>("Maps/Map" + std::to_string(index));
        if (map) map->CreateOnStart();
        return map;
    }

    /// The saved-state id of site i of the template of island index.
    std::string SiteId(int i, int index = 0) {
        auto* map = Engine::Resources::Load<Tarvik::Map>("Maps/Map" + std::to_string(index));
        return map->Buildings[static_cast<size_t>(i)]->Id;
    }
    std::string TrackId(int i, Tarvik::UiUpgradeType type, int index = 0) {
        auto* map = Engine::Resources::Load<Tarvik::Map>("Maps/Map" + std::to_string(index));
        return map->Buildings[static_cast<size_t>(i)]->GetBuildingUpgrade(type)->Id;
    }

    /// Captured log lines of this level that contain part.
    static int LogLinesWith(Engine::LogLevel level, std::string_view part) {
        int count = 0;
        for (const auto& line : Engine::Log::Captured())
            if (line.Level == level && line.Text.find(part) != std::string::npos) ++count;
        return count;
    }

    int Money() const { return currency->MoneyAmount(); }

    Engine::MemorySaveStore* store = nullptr;
    struct World {
        Engine::Scene scene;
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> world;
    Engine::Scene& Scene() { return world->scene; }
    Engine::HeadlessRunner& Runner() { return world->runner; }
    Tarvik::DepotManager* depot = nullptr;
    Tarvik::LevelIndexManager* levels = nullptr;
    Tarvik::CurrencyManager* currency = nullptr;
};
