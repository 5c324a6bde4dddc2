/*
 * Checks that components store their state under keys built from their id, and that a trigger runs
 * the action stored last. State is loaded on enabling and saved on disabling, at a checkpoint
 * after each second of play, and on losing focus. The fixture installs an in-memory store that
 * counts commits, so tests can tell a saved value from a written one. An object's id must be set
 * before it is enabled, because loading happens at that moment.
 */
#include "core/SaveBase.h"
#include "core/RayTriggerBase.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/save/CachedSaveStore.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
class SavedThing : public Tarvik::SaveBase {
    ENGINE_COMPONENT(SavedThing, "Test.SavedThing")
};

class Target : public Tarvik::RayTriggerBase {
    ENGINE_COMPONENT(Target, "Test.Target")
};

// A store that counts its commits, to see when the checkpoint writes.
class CountingStore : public CachedSaveStore {
public:
    int Commits = 0;

protected:
    // Nothing is written anywhere; returning true reports success, so the base class can treat the
    // changes as stored.
    bool WriteChanges(std::span<const Change>) override {
        ++Commits;
        return true;
    }
};

class SaveBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<CountingStore>();
        // The raw pointer is taken before ownership moves to SaveStore, and it is valid until
        // TearDown replaces the store.
        store = owned.get();
        SaveStore::SetCurrent(std::move(owned));
    }
    void TearDown() override { SaveStore::SetCurrent(nullptr); }

    SavedThing* Make(const std::string& id) {
        GameObject* object = scene.CreateGameObject("Saved");
        // Holds back enabling until Id is set; otherwise the component would load under the wrong
        // key.
        object->SetActive(false);
        auto* thing = object->AddComponent<SavedThing>();
        thing->Id = id;
        object->SetActive(true);
        return thing;
    }

    CountingStore* store = nullptr;
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};
} // namespace
ENGINE_REGISTER(SavedThing)
ENGINE_REGISTER(Target)

TEST_F(SaveBaseTest, LoadsWhenEnabledAndSavesWhenDisabled) {
    SavedThing* first = Make("abc");
    EXPECT_FALSE(first->Activated());
    EXPECT_EQ(first->Counter(), 0);

    first->SetCounter(3);
    first->SetActivated(true);
    EXPECT_FALSE(store->HasKey("Counterabc")) << "writing a property does not save";
    first->gameObject()->SetActive(false);
    // The default of -1 cannot be mistaken for the saved 3, so a missing key would show.
    EXPECT_EQ(store->LoadInt("Counterabc", -1), 3);
    EXPECT_TRUE(store->LoadBool("Activatedabc", false));

    // A second object with the same id shares the keys, so it starts with what the first one saved
    // on being disabled.
    SavedThing* twin = Make("abc");
    EXPECT_EQ(twin->Counter(), 3);
    EXPECT_TRUE(twin->Activated());

    twin->SetCounter(9);
    scene.Destroy(twin->gameObject());
    // Destroy takes effect at the end of a frame, so one frame must run before the save can be
    // seen.
    runner.StepFrames(1);
    EXPECT_EQ(store->LoadInt("Counterabc", -1), 9) << "destroying an enabled one saves it";
}

TEST_F(SaveBaseTest, CheckpointSavesEverySecondOfPlayAndWhenBackgrounded) {
    SavedThing* thing = Make("x");
    thing->SetCounter(5);
    // 0.9 s stays short of the one-second checkpoint; the 0.2 s below carries the play time to 1.1
    // s and past it.
    runner.StepSeconds(0.9);
    EXPECT_FALSE(store->HasKey("Counterx"));
    runner.StepSeconds(0.2);
    EXPECT_EQ(store->LoadInt("Counterx", -1), 5);
    int commits = store->Commits;
    EXPECT_GE(commits, 1);

    thing->SetCounter(6);
    // No frame is stepped after this call, so the value and the single extra commit come from the
    // focus notice itself.
    scene.NotifyFocus(false);
    EXPECT_EQ(store->LoadInt("Counterx", -1), 6);
    EXPECT_EQ(store->Commits, commits + 1);
    scene.NotifyFocus(true);
    EXPECT_EQ(store->Commits, commits + 1) << "coming back writes nothing";
    EXPECT_FALSE(store->Dirty());
}

TEST(RayTriggerBaseTest, RunsOnlyTheLastStoredAction) {
    Scene scene;
    auto* target = scene.CreateWithComponent<Target>("Target");
    target->OnTriggered(); // nothing stored: no effect
    int first = 0, second = 0;
    target->Initialize([&] { ++first; });
    // Replaces the first action instead of adding to it.
    target->Initialize([&] { ++second; });
    target->OnTriggered();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
