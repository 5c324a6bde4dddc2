/*
 * Runs the upgrade effect and the building's swell through Tarvik::ParticleManager on the
 * RoadScene fixture. The first and last cases call the manager directly, while the hold case goes
 * through Press and Release after the site has been triggered. Time moves only by fixed steps, so
 * waits are counted in steps of 0.02 s.
 */
#include "../islands/RoadScene.h"

#include "platform/tween/Tween.h"

namespace {
using UpgradeParticlesTest = RoadScene;
} // namespace

TEST_F(UpgradeParticlesTest, TheEffectIsPlacedAndSizedOnTheBuilding) {
    Start(1000);
    EXPECT_FALSE(Particles().SubMain->gameObject()->ActiveSelf()) << "hidden until a purchase";
    Tarvik::Building& building = Site(0);
    building.transform()->SetLocalScale({2, 2, 2});
    building.transform()->SetEulerAngles({0, 30, 0});
    ASSERT_EQ(building.ColliderSize(), (Engine::Vector3{4, 6, 4}));
    Tarvik::ParticleManager::Instance()->PlayParticles(building);
    const Engine::Transform& effect = *Particles().transform();
    EXPECT_EQ(effect.Position(), building.transform()->Position());
    EXPECT_LT((effect.Forward() - building.transform()->Forward()).Magnitude(), 1e-5f);
    // On each axis the expected scale is 3.5 times the collider size asserted above: 4 gives 14
    // and 6 gives 21.
    EXPECT_EQ(effect.LocalScale(), (Engine::Vector3{14, 21, 14}));
    EXPECT_TRUE(Particles().SubMain->gameObject()->ActiveSelf());
}

TEST_F(UpgradeParticlesTest, EachEndOfAHoldHidesTheEffectAFifthOfASecondLater) {
    Start(500000);
    Site(0).OnTriggered();
    Engine::GameObject* effect = Particles().SubMain->gameObject();
    Press(0);
    EXPECT_TRUE(effect->ActiveSelf());
    Release(0);
    // The 0.2 s wait is ten fixed steps, so nine leave the effect showing and the two after the
    // new press pass the end of the wait.
    FixedSteps(9);
    EXPECT_TRUE(effect->ActiveSelf());
    Press(0); // pressed again within the 0.2 s: the first wait still hides it
    FixedSteps(2);
    EXPECT_FALSE(effect->ActiveSelf());
    FixedSteps(5);
    EXPECT_TRUE(effect->ActiveSelf()) << "the next repeat of the new hold shows it again";
    Release(0);
    FixedSteps(11);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(UpgradeParticlesTest, QuickSwellsEndAtTheRestingScale) {
    Start(1000);
    Tarvik::Building& building = Site(0);
    Tarvik::ParticleManager::Instance()->PlayTween(building);
    FixedSteps(1);
    EXPECT_GT(building.transform()->LocalScale().x, 1.0f);
    // The second swell starts while the first still has the building enlarged. Had it taken that
    // size as its base, the scale would end above 1.
    Tarvik::ParticleManager::Instance()->PlayTween(building);
    FixedSteps(10);
    EXPECT_FLOAT_EQ(building.transform()->LocalScale().x, 1.0f);
}
