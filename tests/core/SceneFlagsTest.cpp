/*
 * Checks small scene components that react to map events, to passing time or to the platform.
 * Events are raised by hand on the current event bus, and a headless runner supplies the frames
 * where time matters. Pooled copies are recorded by a tracker until the map is destroyed, a plane
 * is hidden once an island is built, and a loop clock starts at that same event. The platform
 * setting is global, so the test that changes it puts it back.
 */
#include "core/EventManager.h"
#include "core/InputManager.h"
#include "core/LoopBroadcaster.h"
#include "core/PoolTracker.h"
#include "core/SceneEtcManager.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/events/EventBus.h"
#include "platform/events/ObjectPool.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tarvik;

namespace {
class SceneFlagsTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
};
} // namespace

TEST_F(SceneFlagsTest, PoolTrackerRecordsEachObjectOnceAndReturnsThemAllOnMapDestroyed) {
    auto* tracker = scene.CreateWithComponent<PoolTracker>("Tracker");
    GameObject* unit = scene.CreateGameObject("Unit");
    // The original is inactive, so the check below shows that a copy is switched on when it is
    // handed out.
    unit->SetActive(false);
    Transform* original = unit->transform();

    EventBus::Current().Raise(EventManager::MapDestroyed); // empty record: nothing happens
    Transform* first = tracker->Instantiate(original, {1, 0, 2}, Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(first->Position(), Vector3(1, 0, 2));
    tracker->Instantiate(original);
    EXPECT_EQ(tracker->AllObjects().size(), 2u);

    EventBus::Current().Raise(EventManager::MapDestroyed);
    EXPECT_TRUE(tracker->AllObjects().empty());
    EXPECT_FALSE(first->gameObject()->ActiveInHierarchy()) << "back in the pool, inactive";
    // The pool counts parked copies under the object they were made from, and both copies came
    // from unit.
    EXPECT_EQ(ObjectPool::Current().ParkedCount(unit), 2u);

    // The pool hands the parked copy out again, and the tracker records it again, once.
    Transform* reused = tracker->Instantiate(original);
    EXPECT_TRUE(reused == first || reused->gameObject()->ActiveInHierarchy());
    // The earlier return emptied the record, so reusing a parked copy leaves one entry, not three.
    EXPECT_EQ(tracker->AllObjects().size(), 1u);
}

TEST_F(SceneFlagsTest, SceneEtcManagerHidesThePlaneOnEveryIslandBuilt) {
    GameObject* holder = scene.CreateGameObject("Etc");
    // Inactive while EmptyPlane is assigned, so the component does not wake without its plane.
    holder->SetActive(false);
    auto* etc = holder->AddComponent<SceneEtcManager>();
    GameObject* plane = scene.CreateGameObject("EmptyPlane");
    etc->EmptyPlane = plane;
    holder->SetActive(true);
    EXPECT_TRUE(plane->ActiveSelf());
    EventBus::Current().Raise(EventManager::AfterCreateMap);
    EXPECT_FALSE(plane->ActiveSelf());
    // A second event must leave the plane hidden; switching its state each time would show it
    // again.
    EventBus::Current().Raise(EventManager::AfterCreateMap);
    EXPECT_FALSE(plane->ActiveSelf());
}

TEST_F(SceneFlagsTest, LoopBroadcasterCountsOnlyOnceAnIslandStands) {
    auto* broadcaster = scene.CreateWithComponent<LoopBroadcaster>("Loop");
    runner.StepSeconds(0.5);
    // Exact zero is right here: before the event the clock is not advanced at all.
    EXPECT_EQ(broadcaster->Timer(), 0.0f);
    EventBus::Current().Raise(EventManager::AfterCreateMap);
    runner.StepSeconds(1.0);
    EXPECT_GT(broadcaster->Timer(), 0.9f);
    // 1.5 s have now passed since the event. A clock that never started over would read about 1.5,
    // so the bound of 1.1 shows that it wrapped.
    runner.StepSeconds(0.5);
    EXPECT_LE(broadcaster->Timer(), 1.1f) << "it cycles from 0 to just over one second";
}

TEST_F(SceneFlagsTest, InputManagerIsMobileOnlyOnPhones) {
    auto* input = scene.CreateWithComponent<InputManager>("Input");
    // Creating the component leaves it disabled, yet IsMobile still answers below.
    EXPECT_FALSE(input->Enabled());
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Desktop, false}, {RuntimePlatform::Android, true}, {RuntimePlatform::IPhone, true}};
    for (auto [platform, mobile] : cases) {
        // The component already exists, so IsMobile has to follow the current platform and not one
        // remembered from its creation.
        Application::SetPlatform(platform);
        EXPECT_EQ(input->IsMobile(), mobile);
    }
    // Later tests in the same process would otherwise run as if on a phone.
    Application::SetPlatform(RuntimePlatform::Desktop);
}
