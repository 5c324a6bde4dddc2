/*
 * Follows copies of a template through the object pool. Take hands out an active copy, new or
 * reused, and Return deactivates it and parks it under the pool's root until the next Take of the
 * same template. A probe component notes the position at each wake and enable, which shows that a
 * copy is placed before its own code runs. Further tests cover destroyed copies, missing templates
 * and the records the pool keeps.
 */
#include "platform/events/ObjectPool.h"

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
/// Records where its object stood each time it woke or was enabled.
class PlacementProbe : public Component {
    ENGINE_COMPONENT(PlacementProbe, "Test.PoolPlacementProbe")
public:
    std::vector<std::string> Seen;

protected:
    void Awake() override { Seen.push_back("awake " + Where()); }
    void OnEnable() override { Seen.push_back("enable " + Where()); }
    void OnDisable() override { Seen.push_back("disable"); }

private:
    // Cuts the coordinates to whole numbers so that entries compare as plain text; the tests use
    // whole positions, so nothing is lost.
    std::string Where() const {
        Vector3 p = transform()->Position();
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," +
               std::to_string(static_cast<int>(p.z));
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    // Needs the current scene set two members above, so the order of these members matters.
    ObjectPool& pool = ObjectPool::Current();
    GameObject* unit = nullptr;

    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        // Templates sit in the scene deactivated, as the unit templates of the game do.
        unit = scene.CreateGameObject("Unit");
        unit->AddComponent<PlacementProbe>();
        unit->SetActive(false);
        // A position unlike the origin, so a copy taken without a placement can be seen to keep
        // its template's: 1,2,3.
        unit->transform()->SetLocalPosition(Vector3(1, 2, 3));
    }
};

TEST_F(ObjectPoolTest, ANewCopyIsActiveAndPlacedBeforeItWakes) {
    GameObject* copy = pool.Take(unit, Vector3(10, 0, 5), Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, unit);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->transform()->Parent(), nullptr);
    EXPECT_EQ(copy->GetComponent<PlacementProbe>()->Seen, (std::vector<std::string>{"awake 10,0,5", "enable 10,0,5"}));

    GameObject* plain = pool.Take(unit);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<PlacementProbe>()->Seen, (std::vector<std::string>{"awake 1,2,3", "enable 1,2,3"}));
    // Activating a copy must not wake the template itself.
    EXPECT_FALSE(unit->ActiveSelf());
}

TEST_F(ObjectPoolTest, AReturnedCopyIsParkedAndReusedWithItsNewPlacementBeforeEnable) {
    GameObject* copy = pool.Take(unit, Vector3(10, 0, 5), Quaternion::Identity());
    auto* probe = copy->GetComponent<PlacementProbe>();
    pool.Return(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->Parent(), pool.Root()->transform());
    EXPECT_EQ(pool.ParkedCount(unit), 1u);

    // Drops the entries from the first take and the return, so what follows comes from the reuse
    // alone.
    probe->Seen.clear();
    GameObject* again = pool.Take(unit, Vector3(-4, 7, 0), Quaternion::Identity());
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->transform()->Parent(), nullptr);
    // A reused copy is enabled but not woken a second time, so state set up in Awake carries over
    // from its earlier use. The position is already the new one.
    EXPECT_EQ(probe->Seen, (std::vector<std::string>{"enable -4,7,0"}));
    EXPECT_EQ(pool.ParkedCount(unit), 0u);

    // With the parked copy in play, the next take makes a new one.
    GameObject* another = pool.Take(unit);
    // The pool does not hand out a copy that is still in use.
    EXPECT_NE(another, copy);
}

TEST_F(ObjectPoolTest, ParkedCopiesAreKeptPerTemplateAndDeadOnesSkipped) {
    GameObject* table = scene.CreateGameObject("Table");
    GameObject* unitCopy = pool.Take(unit);
    GameObject* tableCopy = pool.Take(table);
    GameObject* doomed = pool.Take(unit);
    pool.Return(unitCopy);
    pool.Return(tableCopy);
    pool.Return(doomed);
    // Were it parked twice, the count below would be 3 and two takes could give out the same
    // object.
    pool.Return(doomed); // a second return changes nothing
    EXPECT_EQ(pool.ParkedCount(unit), 2u);
    scene.DestroyImmediate(doomed);
    // The destroyed copy was not taken out of the pool by hand; the count has to notice that it is
    // dead.
    EXPECT_EQ(pool.ParkedCount(unit), 1u);

    // The destroyed copy is passed over and the living one handed out.
    EXPECT_EQ(pool.Take(unit), unitCopy);
    EXPECT_EQ(pool.Take(table), tableCopy);
    // Parked copies outlive frames: the pool never destroys them.
    GameObject* parked = pool.Take(unit);
    pool.Return(parked);
    runner.StepFrames(3);
    EXPECT_EQ(pool.Take(unit), parked);
}

TEST_F(ObjectPoolTest, MissingTemplatesAndForeignObjects) {
    // The cast gives the null a type, as a bare nullptr would not say which form of Take is meant.
    EXPECT_EQ(pool.Take(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error, "ObjectPool: cannot take a copy of a missing template"), 1);

    // An object the pool did not make has no template to be reused for, so it is put away under
    // the root with a warning.
    GameObject* stranger = scene.CreateGameObject("Stranger");
    pool.Return(stranger);
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->transform()->Parent(), pool.Root()->transform());
    EXPECT_EQ(Log::Count(LogLevel::Warning,
                         "ObjectPool: 'Stranger' was not taken from the pool; it is parked but not reused"),
              1);
}

TEST_F(ObjectPoolTest, TakesByComponent) {
    auto* templateProbe = unit->GetComponent<PlacementProbe>();
    // Given a component, Take copies the whole object and returns the matching component on the
    // copy.
    PlacementProbe* copy = pool.Take(templateProbe, Vector3(0, 1, 0), Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templateProbe);
    EXPECT_TRUE(copy->gameObject()->ActiveInHierarchy());
}
} // namespace

ENGINE_REGISTER(PlacementProbe)

// An island torn down destroys the copies it took, parked or not; the pool must not keep a record of each one
// for the rest of the run.
TEST_F(ObjectPoolTest, CopiesDestroyedByOthersLeaveNoRecord) {
    for (int island = 0; island < 3; ++island) {
        std::vector<GameObject*> copies;
        for (int i = 0; i < 10; ++i)
            copies.push_back(pool.Take(unit));
        // One copy is parked and nine are in play, so the clean-up has to deal with both kinds.
        pool.Return(copies[0]);
        for (GameObject* copy : copies)
            scene.Destroy(copy);
        // Destroy, unlike DestroyImmediate, does not act at once; the frame carries it out.
        runner.StepFrames(1);
        // Records left behind would add up to 10, 20 and 30 over the three rounds, so the bound
        // fails from the second round on.
        EXPECT_LE(pool.RecordCount(), 10u) << "after island " << island;
    }
    // A live copy keeps its record.
    GameObject* kept = pool.Take(unit);
    runner.StepFrames(1);
    // Guards against a clean-up that goes too far: a copy still in use must keep what Return needs
    // to know about it.
    ASSERT_TRUE(pool.InfoOf(*kept));
}
