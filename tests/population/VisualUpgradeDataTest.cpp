// The branch, point and scenery components on their own: the editor operations and the lookups the game uses.
#include "islands/Building.h"
#include "islands/Map.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "population/CityVisuals.h"
#include "population/UpgradePoint.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/Wheel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tarvik;
using V = VisualUpgradeType;

namespace {

// Members are built in declaration order and destroyed in reverse, so the scene must stay declared
// first: the current-scene scope and the runner both refer to it. The runner steps by 0.02 s.
class VisualUpgradeDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current store is shared by the whole process, so one left by an earlier test is
        // dropped before each test here.
        Engine::SaveStore::SetCurrent(nullptr);
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
    }
    Engine::Scene scene{"Data"};
    Engine::ScopedCurrentScene current{scene};
    Engine::HeadlessRunner runner{scene, 0.02};
};

// The new value overwrites slot 0 while the array grows by one V::_ at the end. Adding Car to
// {Customer, Boat} gives {Car, Boat, _}, so Customer is lost. With an empty branch the grown slot
// is also the first, so the result is just {Car}.
TEST_F(VisualUpgradeDataTest, AddGrowsTheBranchAtItsEndButWritesTheFirstSlot) {
    struct Case {
        std::vector<V> Before;
        std::vector<V> After;
    };
    const Case cases[] = {
        {{}, {V::Car}}, {{V::Customer}, {V::Car, V::_}}, {{V::Customer, V::Boat}, {V::Car, V::Boat, V::_}}};
    auto* branch = scene.CreateGameObject("Branch")->AddComponent<VisualUpgradeBranchIE>();
    for (const Case& c : cases) {
        // Replaces whatever the previous case left, which lets one branch serve all the cases.
        branch->SetArray(c.Before);
        branch->Add(V::Car);
        EXPECT_EQ(branch->Entries(), c.After);
    }
    branch->Clear();
    EXPECT_TRUE(branch->Entries().empty());
}

TEST_F(VisualUpgradeDataTest, TheFirstFreePointIsFoundInTakeOrderAndClearingFreesEveryPoint) {
    Engine::GameObject* holder = scene.CreateGameObject("Points");
    auto* set = holder->AddComponent<VisualUpgradePointIE>();
    // With no points gathered the search returns null, the same answer as when all are taken.
    EXPECT_EQ(set->FirstNonActivated(), nullptr);
    std::vector<UpgradePoint*> points;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* child = scene.CreateGameObject("P" + std::to_string(i), holder->transform());
        points.push_back(child->AddComponent<UpgradePoint>());
    }
    Engine::GameObject* hidden = scene.CreateGameObject("Hidden", holder->transform());
    hidden->AddComponent<UpgradePoint>();
    hidden->SetActive(false);
    set->GetPoints();
    ASSERT_EQ(set->GetPointList().size(), 3u); // the inactive one is skipped
    points[0]->SetActivated(true);
    EXPECT_EQ(set->FirstNonActivated(), points[1]);
    points[1]->SetActivated(true);
    points[2]->SetActivated(true);
    EXPECT_EQ(set->FirstNonActivated(), nullptr);
    set->ClearActivations();
    EXPECT_EQ(set->FirstNonActivated(), points[0]);
    set->ClearList();
    // A frame runs before the counts are read, so removals that wait for the end of a frame are
    // done too.
    runner.StepFrames(1);
    EXPECT_TRUE(set->GetPointList().empty());
    // Four children less the three listed ones leaves the hidden point, which was never in the
    // list and so outlives ClearList.
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
}

TEST_F(VisualUpgradeDataTest, GetAllChildrenTakesTheDirectChildrenAndSummarisesTheIslandsUpgrades) {
    Engine::GameObject* island = scene.CreateGameObject("Island");
    auto* map = island->AddComponent<Map>();
    for (int i = 0; i < 8; ++i)
        map->Buildings.emplace_back(scene.CreateGameObject("Site")->AddComponent<Building>());
    Engine::GameObject* holder = scene.CreateGameObject("CityVisuals", island->transform());
    auto* visuals = holder->AddComponent<CityVisuals>();
    Engine::GameObject* a = scene.CreateGameObject("A", holder->transform());
    // A grandchild: if the gathering went deeper than one level, the mesh count would be 3 instead
    // of 2.
    scene.CreateGameObject("A1", a->transform());
    Engine::GameObject* b = scene.CreateGameObject("B", holder->transform());
    visuals->GetAllChildren();
    ASSERT_EQ(visuals->Meshes.size(), 2u);
    EXPECT_EQ(visuals->Meshes[0].Get(), a);
    EXPECT_EQ(visuals->Meshes[1].Get(), b);
    // The eight identical default buildings add up to 40 upgrades, five each; the 2 is a and b.
    EXPECT_EQ(visuals->Amounts, "Upgrade = 40, Mesh = 2");

    // Toggle shows and hides the whole list, revealed pieces included, and leaves the count alone.
    visuals->SetCounter(1);
    visuals->Toggle();
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    visuals->Toggle();
    EXPECT_FALSE(a->ActiveSelf() || b->ActiveSelf());
    EXPECT_EQ(visuals->Counter(), 1);

    // Outside an island there is nothing to count.
    auto* loose = scene.CreateGameObject("Loose")->AddComponent<CityVisuals>();
    loose->GetAllChildren();
    EXPECT_EQ(loose->Amounts, "Upgrade = 0, Mesh = 0");
}

TEST_F(VisualUpgradeDataTest, AWheelTurnsTheSameAngleEveryFixedStepAndAnInverseOneTheOtherWay) {
    auto* forward = scene.CreateGameObject("Forward")->AddComponent<Wheel>();
    auto* inverse = scene.CreateGameObject("Inverse")->AddComponent<Wheel>();
    inverse->m_Inverse = true;
    // Move is called directly and no frame is stepped, so each wheel has made exactly one turn
    // when its rotation is read.
    forward->Move(1);
    inverse->Move(1);
    // 1 / 0.45 rad = 127.32 degrees: a turn about x of that size either way.
    const Engine::Vector3 turned = forward->transform()->LocalRotation() * Engine::Vector3{0, 0, 1};
    const Engine::Vector3 back = inverse->transform()->LocalRotation() * Engine::Vector3{0, 0, 1};
    // A turn by t about x takes (0, 0, 1) to (0, -sin t, cos t), so atan2(-y, z) gives t back, and
    // 57.29578 converts radians to degrees. This works while t is within 180 degrees either way,
    // as 127.32 is.
    const float degrees = std::atan2(-turned.y, turned.z) * 57.29578f;
    EXPECT_NEAR(degrees, 127.324f, 1e-2f);
    // Turning by -t flips the sign of the sine and keeps the cosine, hence opposite y and equal z.
    EXPECT_NEAR(back.y, -turned.y, 1e-5f);
    EXPECT_NEAR(back.z, turned.z, 1e-5f);
}

} // namespace
