/*
 * Builds a scene with an inactive original, two pooled copies of it and a loaded template, then
 * checks how each appears in the JSON from SceneDump::Dump. The resource root and the current
 * scene are set up before the pool and the loader are used, and one frame runs before the dump.
 */
#include "app/SceneDump.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/events/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

#include "support/ScopedResourceRoot.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// The template flag is matched along with the path, so a live object and a template on the same
// path are told apart. The result points into dump and is null when nothing matches.
const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path, bool isTemplate) {
    for (const auto& object : dump.at("objects"))
        if (object.at("path") == path && object.at("isTemplate").get<bool>() == isTemplate) return &object;
    return nullptr;
}

TEST(SceneDumpTest, PooledInactiveAndTemplateObjectsAreIncludedAndMarked) {
    Log::SetEcho(false);
    ScopedResourceRoot resources{std::string(TARVIK_TEST_DATA) + "/app/Resources"};
    Scene scene;
    ScopedCurrentScene current(scene);
    HeadlessRunner runner(scene);
    GameObject* original = scene.CreateGameObject("Boat");
    original->SetActive(false);
    GameObject* sailing = ObjectPool::Current().Take(original);
    GameObject* parked = ObjectPool::Current().Take(original);
    ObjectPool::Current().Return(parked);
    ASSERT_TRUE(Resources::LoadTemplate("Scenes/Spinner"));
    runner.StepFrames(1);

    const nlohmann::json dump = SceneDump::Dump(scene);
    EXPECT_EQ(dump, SceneDump::Dump(scene)) << "the same scene gives the same dump";
    const auto* boat = Entry(dump, "Boat", false);
    ASSERT_NE(boat, nullptr);
    EXPECT_FALSE(boat->at("activeSelf").get<bool>());
    EXPECT_TRUE(boat->at("template").is_null());
    ASSERT_EQ(sailing->Name(), parked->Name());
    int copies = 0;
    for (const auto& object : dump.at("objects")) {
        // The original carries null here, which differs from the string, so only the copies are
        // counted.
        if (object.at("template") != "Boat") continue;
        ++copies;
        // The two flags must be opposites: the parked copy is pooled and inactive, the sailing one
        // neither.
        EXPECT_EQ(object.at("pooled").get<bool>(), !object.at("activeInHierarchy").get<bool>());
    }
    EXPECT_EQ(copies, 2);
    const auto* spinner = Entry(dump, "Spinner", true);
    ASSERT_NE(spinner, nullptr) << "the loaded template is in the dump, marked";
    EXPECT_FALSE(spinner->at("pooled").get<bool>());
}
} // namespace
