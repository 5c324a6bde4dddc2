/*
 * Checks how scene managers are found through a recorded instance: made when absent, searched for
 * when the record is dead, and forgotten or kept at quit. Managers with the common wake record
 * themselves and remove a later duplicate; those with their own wake are recorded at first use, by
 * a search of the current scene. Objects are often built inactive, because components wake on
 * activation and the order of waking decides the outcome. Log capture is cleared before each test,
 * since several of them require that nothing was logged.
 */
#include "core/EventManager.h"
#include "core/PoolTracker.h"
#include "islands/CurrencyManager.h"
#include "islands/GameManager.h"
#include "islands/SessionGiftManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using Tarvik::CurrencyManager;
using Tarvik::PoolTracker;

namespace {
class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    // Must be declared before the scope object below, which makes it the scene where managers are
    // looked up and created.
    Scene scene;
    ScopedCurrentScene current{scene};
};

// Asks for a manager from its own wake, before the manager itself has woken.
class EarlyAsker : public Tarvik::InstanceBehaviour {
    ENGINE_COMPONENT(EarlyAsker, "Test.EarlyAsker")
public:
    // Written with its namespace because inside this class the plain name means the inherited
    // accessor that Awake calls.
    Tarvik::CurrencyManager* Seen = nullptr;

protected:
    void Awake() override { Seen = CurrencyManager(); }
};
} // namespace
ENGINE_REGISTER(EarlyAsker)

TEST_F(MonoSingletonTest, AMissingManagerIsMadeOnceAsATemporaryObject) {
    PoolTracker* first = PoolTracker::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "Temp Instance of Tarvik.PoolTracker");
    EXPECT_EQ(Log::Count(LogLevel::Warning, "No instance of Tarvik.PoolTracker, a temporary one is created."), 1);

    Log::ClearCapture();
    // The temporary object is recorded like any other, so the second call returns it without
    // creating or logging anything.
    EXPECT_EQ(PoolTracker::Instance(), first);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(MonoSingletonTest, ADestroyedManagerIsSearchedForAgain) {
    auto* original = scene.CreateWithComponent<CurrencyManager>("Currency");
    auto* spare = scene.CreateGameObject("Spare");
    // Inactive before the component is added, so its wake waits. Waking now, while the original is
    // live, would make it a duplicate and remove it.
    spare->SetActive(false);
    auto* replacement = spare->AddComponent<CurrencyManager>();
    EXPECT_EQ(CurrencyManager::Instance(), original);

    // Immediate, because no runner steps a frame here to finish a delayed destroy; the original
    // must be gone before the spare wakes.
    scene.DestroyImmediate(original->gameObject());
    spare->SetActive(true); // wakes: nothing live is recorded, so it records itself
    EXPECT_EQ(CurrencyManager::Instance(), replacement);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(MonoSingletonTest, ADuplicateWithTheCommonWakeIsRemovedAtOnce) {
    auto* first = scene.CreateWithComponent<CurrencyManager>("First");
    GameObject* holder = scene.CreateGameObject("Second");
    auto* second = holder->AddComponent<CurrencyManager>();
    Ref<CurrencyManager> secondRef(second);

    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "Another instance of Tarvik.CurrencyManager is already exist! Destroying self..."));
    EXPECT_FALSE(secondRef) << "the duplicate component goes at once";
    // Just the component is removed; the object that holds it may carry other components and is
    // left alone.
    EXPECT_TRUE(Ref<GameObject>(holder)) << "its object stays";
    EXPECT_EQ(CurrencyManager::Instance(), first);
}

TEST_F(MonoSingletonTest, ManagersWithTheirOwnWakeAreFoundOnFirstUseAndNeverCalledDuplicates) {
    auto* first = scene.CreateWithComponent<PoolTracker>("A");
    auto* second = scene.CreateWithComponent<PoolTracker>("B");
    // Neither wake makes a record, so the second manager has nothing to clash with. The first use
    // then searches the scene and takes A, which was created first.
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_TRUE(Ref<PoolTracker>(second));
    EXPECT_EQ(PoolTracker::Instance(), first) << "scene order decides";
}

TEST_F(MonoSingletonTest, AManagerAskedForBeforeItsWakeIsFoundAndItsWakeLogsNothing) {
    GameObject* root = scene.CreateGameObject("Root");
    // Keeps both components asleep until the hierarchy is complete. Activating the root then wakes
    // the asker on it before the manager on its child.
    root->SetActive(false);
    auto* asker = root->AddComponent<EarlyAsker>();
    auto* manager = scene.CreateGameObject("Currency", root->transform())->AddComponent<CurrencyManager>();
    root->SetActive(true);
    EXPECT_EQ(asker->Seen, manager);
    // The search found the manager while it was still asleep; its own wake came later and had to
    // accept that the record already pointed to itself.
    EXPECT_TRUE(manager->WasWoken());
    EXPECT_TRUE(Log::Captured().empty());
}

namespace {
// Looks at the records once every quit notice has been given: the disables come after all of them.
struct RecordProbe : Tarvik::InstanceBehaviour {
    ENGINE_COMPONENT(RecordProbe, "Test.RecordProbe")
public:
    // Static, so the test can read them after quitting without touching the probe. Each starts at
    // the opposite of what the test expects, so the test fails if OnDisable never ran.
    static inline bool EventKept = false, SessionGiftKept = false, GameKept = true, CurrencyKept = true;

protected:
    void OnDisable() override {
        EventKept = Tarvik::EventManager::HasRecord();
        SessionGiftKept = Tarvik::SessionGiftManager::HasRecord();
        GameKept = Tarvik::GameManager::HasRecord();
        // Before :: the compiler looks up types and namespaces only, so this plain name is the
        // manager class, not the inherited accessor.
        CurrencyKept = CurrencyManager::HasRecord();
    }
};
} // namespace
ENGINE_REGISTER(RecordProbe)

TEST_F(MonoSingletonTest, AfterQuitOnlyTheEventAndSessionGiftManagersKeepTheirRecords) {
    scene.CreateWithComponent<Tarvik::EventManager>("Events");
    scene.CreateWithComponent<Tarvik::GameManager>("Game");
    scene.CreateWithComponent<CurrencyManager>("Currency");
    scene.CreateWithComponent<Tarvik::SessionGiftManager>("Gift");
    ASSERT_NE(Tarvik::SessionGiftManager::Instance(), nullptr); // found on first use
    scene.CreateWithComponent<RecordProbe>("Probe");
    HeadlessRunner runner(scene);
    runner.Quit();
    EXPECT_TRUE(RecordProbe::EventKept);
    EXPECT_TRUE(RecordProbe::SessionGiftKept);
    EXPECT_FALSE(RecordProbe::GameKept);
    EXPECT_FALSE(RecordProbe::CurrencyKept);
    EXPECT_TRUE(Tarvik::EventManager::ApplicationQuit);
    // The flag is static and would stay set for later tests in the same process.
    Tarvik::EventManager::ApplicationQuit = false;
}

TEST_F(MonoSingletonTest, TheCommonQuitRoutineForgetsTheRecord) {
    auto* manager = scene.CreateWithComponent<Tarvik::GameManager>("Game");
    EXPECT_EQ(Tarvik::GameManager::Instance(), manager);
    HeadlessRunner runner(scene);
    runner.Quit();
    Log::ClearCapture();
    // The first scene and its manager still exist here. Had the quit kept the record, the new
    // manager would wake as a duplicate instead of becoming the instance.
    Scene next;
    ScopedCurrentScene nextCurrent(next);
    auto* fresh = next.CreateWithComponent<Tarvik::GameManager>("Game");
    EXPECT_EQ(Tarvik::GameManager::Instance(), fresh);
}
