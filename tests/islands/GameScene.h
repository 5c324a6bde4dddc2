#pragma once
// The real game scene, loaded headless over an in-memory save, with the events of the island road counted.
#include "HeadlessScene.h"
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/CurrencyManager.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "islands/StreamingManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameScene : public HeadlessScene {
protected:
    void SetUp() override {
        HeadlessScene::SetUp();
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Time::Reset();
        Engine::Log::SetEcho(false);
        events.clear();
    }

    /// Loads "Scenes/Game" into a fresh scene; the save is seeded before.
    void Load() {
        world = std::make_unique<World>();
        ASSERT_TRUE(Engine::SceneLoader::Load("Scenes/Game", world->scene).Ok());
        for (const char* name : {"AfterCreateMap", "MapDestroyed", "MoneyAmountChanged"})
            Engine::EventBus::Current().Register(name, nullptr, std::string("test ") + name,
                                                 [this, name] { events.push_back(name); });
    }
    /// Frames of 1/60 s.
    void Frames(int count) { world->runner.StepFrames(count); }

    Tarvik::MapManager& Maps() { return *Tarvik::MapManager::Instance(); }
    Tarvik::LevelIndexManager& Levels() { return *Tarvik::LevelIndexManager::Instance(); }
    Tarvik::CurrencyManager& Currency() { return *Tarvik::CurrencyManager::Instance(); }
    Tarvik::Map* Island() { return Maps().CurrentMap.Get(); }
    Engine::GameObject* Find(std::string_view name) { return world->scene.Find(name); }
    int Count(std::string_view event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    /// The move to the next island as the offer's play button makes it.
    void MoveToNextIsland() {
        Levels().IncreaseCurrentIndex();
        Tarvik::StreamingManager::Instance()->Decide();
    }

    std::vector<std::string> events;
};
