#pragma once
// What the island scene fixtures share: a headless scene over an in-memory save, the log captured, and the
// saved-state ids of the committed island templates.
#include "core/EventManager.h"
#include "islands/Building.h"
#include "islands/Map.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/save/MemorySaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class HeadlessScene : public ::testing::Test {
protected:
    /// A fresh in-memory save made current, the quit flag down and the log capture emptied; no scene yet.
    void SetUp() override {
        auto owned = std::make_unique<Engine::MemorySaveStore>();
        store = owned.get();
        Engine::SaveStore::SetCurrent(std::move(owned));
        Tarvik::EventManager::ApplicationQuit = false;
        Engine::Log::ClearCapture();
    }
    void TearDown() override {
        world.reset();
        Engine::Resources::ClearCache();
        Engine::SaveStore::SetCurrent(nullptr);
    }

    /// Captured log lines of this level that contain part.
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

    Engine::MemorySaveStore* store = nullptr;
    struct World {
        Engine::Scene scene{"Game"};
        Engine::ScopedCurrentScene current{scene};
        Engine::HeadlessRunner runner{scene};
    };
    std::unique_ptr<World> world;
};
