/*
 * Checks the floating chest: when it shows, where it may lie, what a tap pays and how its
 * countdown pauses. The countdown runs in fixed steps of 0.02 s while the tests advance in frames
 * of 1/60 s, so expected times are converted between the two. A tap goes through OnTriggered, pays
 * after a short delay and later resets the chest with a new waiting time. Fixed random seeds make
 * the drawn places and waits the same in each run.
 */
#include "GameScene.h"

#include "islands/Chest.h"
#include "islands/OceanGiftManager.h"
#include "platform/base/Random.h"
#include "ui/ChestPanel.h"
#include "ui/UIManager.h"

#include <cmath>

using namespace Engine;

namespace {
class OceanGiftManagerTest : public GameScene {
protected:
    Tarvik::OceanGiftManager& Gift() { return *Tarvik::OceanGiftManager::Instance(); }
    Tarvik::Chest& TheChest() { return *Gift().Chest; }
    bool PanelShown() { return Tarvik::UIManager::Instance()->ChestPanel->SubMain->ActiveSelf(); }
    /// Fixed steps from now until the chest floats (at most limit frames).
    int StepsUntilFloating(int limit) {
        const double start = Time::FixedTime();
        for (int frame = 0; frame < limit && !TheChest().Floating(); ++frame)
            Frames(1);
        // The quotient of two floating-point times can fall just below a whole number, so it is
        // rounded and not cut off. If the chest never floats, the result is the number of steps
        // run up to the limit.
        return static_cast<int>(std::lround((Time::FixedTime() - start) / 0.02));
    }
};
} // namespace

TEST_F(OceanGiftManagerTest, TheChestShowsAfterThirtySecondsAndMovesAtEveryFurtherExpiry) {
    Random::InitState(7);
    Load();
    // 1,801 frames last 30.017 s, just short of fixed step 1,501 at 30.02 s. The next frame
    // reaches 30.033 s and runs that step.
    Frames(1801);
    EXPECT_FALSE(TheChest().Floating());
    EXPECT_FALSE(PanelShown());
    Frames(1);
    EXPECT_TRUE(TheChest().Floating()) << "fixed step 1501, in frame 1802";
    EXPECT_TRUE(PanelShown());
    const Vector3 first = TheChest().transform()->Position();
    // The next expiry is 1,500 steps or 30 s later, which is exactly 1,800 frames, so the chest
    // must not move in the first 1,799.
    Frames(1799);
    EXPECT_EQ(TheChest().transform()->Position(), first);
    Frames(1);
    EXPECT_NE(TheChest().transform()->Position(), first) << "re-placed 1500 steps later";
    EXPECT_TRUE(TheChest().Floating());
}

TEST_F(OceanGiftManagerTest, ATapPaysOnceAfterAPauseAndTheCountResumesWhereItStood) {
    Random::InitState(11);
    Load();
    Frames(1802);
    ASSERT_TRUE(TheChest().Floating());
    Frames(600); // 10 s after the showing
    const float countAtTap = Gift().Count();
    EXPECT_NEAR(countAtTap, 10.0f, 0.05f);
    const int before = Currency().MoneyAmount();
    TheChest().OnTriggered();
    // The second tap must add nothing: two rewards would come to at least 100,000, above the upper
    // limit checked below.
    TheChest().OnTriggered();
    EXPECT_TRUE(Gift().IsOpen());
    // 17 frames are 0.283 s and two more make 0.317 s, so the checks lie on both sides of the 0.3
    // s delay.
    Frames(17);
    EXPECT_EQ(Currency().MoneyAmount(), before) << "the reward comes 0.3 s after the tap";
    Frames(2);
    const int paid = Currency().MoneyAmount() - before;
    EXPECT_GE(paid, 50000);
    EXPECT_LE(paid, 99999) << "one standing building";
    // With the 19 frames already run this makes 179, one short of the 180 frames in 3 s.
    Frames(160);
    EXPECT_TRUE(Gift().IsOpen()) << "one frame before the reset";
    Frames(1); // 3 s after the tap: the reset
    EXPECT_FALSE(Gift().IsOpen());
    EXPECT_FALSE(TheChest().Floating());
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(Gift().Count(), countAtTap) << "paused from the tap to the reset";
    const float wait = Gift().WaitTime();
    EXPECT_GE(wait, 30.0f);
    EXPECT_LE(wait, 60.0f);
    // Only the rest of the new wait is left, since the count kept its value: a wait of 45 s with
    // 10 s counted leaves 35 s, or 1,750 steps. The difference of 2 allows for rounding and for
    // where the steps fall within frames.
    const int expected = static_cast<int>(std::ceil((wait - countAtTap) / 0.02f));
    EXPECT_NEAR(StepsUntilFloating(4000), expected, 2);
}

TEST_F(OceanGiftManagerTest, AHiddenChestPaysNothing) {
    Load();
    Frames(60);
    const int before = Currency().MoneyAmount();
    TheChest().OnTriggered();
    // Half a second is longer than the delay of the reward, so a payment started by the tap would
    // show by now.
    Frames(30);
    EXPECT_FALSE(Gift().IsOpen());
    EXPECT_EQ(Currency().MoneyAmount(), before);

    // A floating chest hidden by an island change neither.
    TheChest().Activate();
    Currency().AddMoney(5000000);
    MoveToNextIsland();
    // Read after the move, because the move itself resets the money.
    const int moved = Currency().MoneyAmount();
    TheChest().OnTriggered();
    Frames(30);
    EXPECT_FALSE(Gift().IsOpen());
    EXPECT_EQ(Currency().MoneyAmount(), moved);
}

TEST_F(OceanGiftManagerTest, ChestPointsLieOnTheSizedPathInFrontOfTheFirstView) {
    Random::InitState(3);
    Load();
    Frames(60);
    for (int island : {0, 1}) {
        SCOPED_TRACE(island);
        const float c = Island()->CameraClampSize();
        // The path is a square around the origin, 10 units outside the camera square on each side.
        // For c = 10 the side s is 40 and h is 20.
        const float s = 2 * c + 20, h = s / 2;
        for (int draw = 0; draw < 1000; ++draw) {
            TheChest().Activate();
            const Vector3 p = TheChest().transform()->Position();
            ASSERT_NEAR(p.y, 0, 1e-4f);
            // On the first island only two stretches are allowed. With h = 20 they are z = -20
            // with x from -4 to 20, and x = 20 with z from -20 to 4; together they meet at one
            // corner.
            const bool front = std::fabs(p.z + h) < 1e-3f && p.x >= -0.1f * s - 1e-3f && p.x <= h + 1e-3f;
            const bool side = std::fabs(p.x - h) < 1e-3f && p.z >= -h - 1e-3f && p.z <= 0.1f * s + 1e-3f;
            // The larger of the two distances equals h on all four sides of the square, so this
            // accepts the whole outline, as in (10, -20) for h = 20.
            const bool ring = std::fabs(std::fmax(std::fabs(p.x), std::fabs(p.z)) - h) < 1e-3f;
            if (island == 0)
                ASSERT_TRUE(front || side) << p.x << ", " << p.z;
            else
                ASSERT_TRUE(ring) << p.x << ", " << p.z;
        }
        Currency().AddMoney(5000000);
        if (island == 0) MoveToNextIsland();
    }
}

TEST_F(OceanGiftManagerTest, TheChestAndItsPanelBobFromTheFirstFrame) {
    Load();
    // After about one second the chest is not yet floating and its panel is still hidden, so both
    // movements must run without waiting for the first showing.
    Frames(61);
    EXPECT_NEAR(TheChest().SubMain->transform()->LocalPosition().y, -0.25f, 0.02f);
    EXPECT_NEAR(Tarvik::UIManager::Instance()->ChestPanel->rect->AnchoredPosition.y, -5.0f, 0.2f);
}
