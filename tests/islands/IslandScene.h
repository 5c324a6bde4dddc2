#pragma once
// A headless scene with the managers an island needs, and the committed island templates built into it.
#include "HeadlessScene.h"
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
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "population/VisualUpgradeManager.h"

#include <gtest/gtest.h>

#include <string>

class IslandScene : public HeadlessScene {
protected:
    void SetUp() override {
        HeadlessScene::SetUp();
        world = std::make_unique<World>();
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

    std::string TrackId(int i, Tarvik::UiUpgradeType type, int index = 0) {
        auto* map = Engine::Resources::Load<Tarvik::Map>("Maps/Map" + std::to_string(index));
        return map->Buildings[static_cast<size_t>(i)]->GetBuildingUpgrade(type)->Id;
    }

    int Money() const { return currency->MoneyAmount(); }

    Engine::Scene& Scene() { return world->scene; }
    Engine::HeadlessRunner& Runner() { return world->runner; }
    Tarvik::DepotManager* depot = nullptr;
    Tarvik::LevelIndexManager* levels = nullptr;
    Tarvik::CurrencyManager* currency = nullptr;
};
