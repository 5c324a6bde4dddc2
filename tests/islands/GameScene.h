#pragma once
// The real game scene, loaded headless over an in-memory save, with the events of the island road counted.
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
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<Engine::MemorySaveStore>();
        store = owned.get();
        Engine::SaveStore::SetCurrent(std::move(owned));
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Time::Reset();
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
        events.clear();
    }
    void TearDown() override {
        world.reset();
        Engine::Resources::ClearCache();
        Engine::SaveStore::SetCurrent(nullptr);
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
    static int LogLinesWith(Engine::LogLevel level, std::string_view part) {
        int count = 0;
        for (const auto& line : Engine::Log::Captured())
            if (line.Level == level && line.Text.find(part) != std::string::npos) ++count;
        return count;
    }

    /// The saved-state id of site i of the template of island index.
    static std::string SiteId(int i, int index = 0) {
        auto* map = Engine::Resources::Load<Tarvik::Map>("Maps/Map" + std::to_string(index));
        return map->Buildings[static_cast<size_t>(i)]->Id;
    }

    /// The move to the next island as the offer's play button makes it.
    void MoveToNextIsland() {
        Levels().IncreaseCurrentIndex();
        Tarvik::StreamingManager::Instance()->Decide();
    }

    Engine::MemorySaveStore* store = nullptr;
    std::vector<std::string> events;
    struct World {
        Engine::Scene scene{"Game"};
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> world;
};
