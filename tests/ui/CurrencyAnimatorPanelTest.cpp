/*
 * Checks the timing of icon flights in a CurrencyAnimatorPanel by stepping a headless scene and
 * reading which icons are active. The fixture builds a panel with three dollars, two diamonds and
 * two keys; the tests start a flight through the access struct, move the clock with RunUntil and
 * compare the digits from Shown. RunUntil takes absolute game times, so the times must grow within
 * a test. The last test needs no scene and samples the random jump power.
 */
#include "ui/CurrencyAnimatorPanel.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace Tarvik {

// Reaches the panel's private flight, which only editor bindings call.
struct CurrencyAnimatorPanelAccess {
    static void Play(CurrencyAnimatorPanel& panel, Vector3 from, Vector3 to, std::vector<Ref<Image>> list) {
        // The list arrives by value, so passing one of the panel's own lists copies it and the
        // move leaves the panel's list intact.
        panel.PlayAnimation(from, to, std::move(list));
    }
    static float JumpPower() { return CurrencyAnimatorPanel::DrawJumpPower(); }
};

namespace {

using Access = CurrencyAnimatorPanelAccess;

// 60 frames a second with the frame clock, as in a headless run.
class CurrencyAnimatorPanelTest : public ::testing::Test {
protected:
    CurrencyAnimatorPanelTest() {
        Time::Reset();
        Time::UseFrameClock(true);
        scene.CreateGameObject("SubMain", panel->transform());
        for (int i = 0; i < 3; ++i)
            panel->Dollars.push_back(Icon("Dollar" + std::to_string(i + 1)));
        for (int i = 0; i < 2; ++i) {
            panel->Diamonds.push_back(Icon("Diamond" + std::to_string(i + 1)));
            panel->Keys.push_back(Icon("Key" + std::to_string(i + 1)));
        }
    }
    // The frame clock is a global switch; left on, it would change how time runs in later tests.
    ~CurrencyAnimatorPanelTest() override { Time::UseFrameClock(false); }
    Image* Icon(const std::string& name) {
        auto* image = scene.CreateGameObject(name, panel->transform())->AddComponent<Image>();
        return image;
    }
    // Which icons are shown, as 1 and 0 in list order: dollars, diamonds, keys.
    std::string Shown() const {
        std::string out;
        // Every group ends with a space, the last one too, so expected strings look like "110 00
        // 00 ". An empty or destroyed entry prints 0 and keeps its position.
        for (const auto* list : {&panel->Dollars, &panel->Diamonds, &panel->Keys}) {
            for (const auto& icon : *list)
                out += icon && icon->gameObject()->ActiveSelf() ? '1' : '0';
            out += ' ';
        }
        return out;
    }
    void RunUntil(double seconds) {
        // The small tolerance absorbs rounding in the summed frame times; without it a clock a
        // hair below the target would run one frame too many.
        while (Time::GameTimeExact() + 1e-9 < seconds)
            runner.StepFrames(1);
    }

    // Members are built top to bottom: the runner and the panel need the scene, which is also
    // destroyed after them.
    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    CurrencyAnimatorPanel* panel = scene.CreateWithComponent<CurrencyAnimatorPanel>("CurrencyAnimator");
};

TEST_F(CurrencyAnimatorPanelTest, IconsShowOneEveryTenthOfASecondAndHideWhenTheyLand) {
    RunUntil(1.0);
    Access::Play(*panel, {100, 100, 0}, {900, 1800, 0}, panel->Dollars);
    EXPECT_EQ(Shown(), "000 00 00 ") << "every list hidden at once";
    ExpectNear(panel->Dollars[2]->transform()->Position(), {100, 100, 0});
    RunUntil(1.05);
    EXPECT_EQ(Shown(), "000 00 00 ");
    // The flight starts at 1.0, so the icons show at 1.1, 1.2 and 1.3; at 1.25 two are out.
    RunUntil(1.25);
    EXPECT_EQ(Shown(), "110 00 00 ");
    // Each icon flies for one second: the first lands at 2.1, the others at 2.2 and 2.3.
    RunUntil(2.15);
    EXPECT_EQ(Shown(), "011 00 00 ") << "the first landed 1 s after it showed";
    RunUntil(2.6);
    EXPECT_EQ(Shown(), "000 00 00 ");
    for (const auto& icon : panel->Dollars)
        ExpectNear(icon->transform()->Position(), {900, 1800, 0}, 1e-2f);
}

TEST_F(CurrencyAnimatorPanelTest, ANewFlightCutsTheOldOneWithoutItsLandings) {
    Access::Play(*panel, {0, 0, 0}, {500, 500, 0}, panel->Keys);
    RunUntil(0.5);
    EXPECT_EQ(Shown(), "000 00 11 ");
    Access::Play(*panel, {10, 10, 0}, {50, 50, 0}, panel->Keys);
    ExpectNear(panel->Keys[0]->transform()->Position(), {10, 10, 0});
    // The first flight's key would have landed at 1.1 and been hidden. The new flight shows its
    // keys at 0.6 and 0.7 and lands them from 1.6 on, so both must still be visible here.
    RunUntil(1.15);
    EXPECT_EQ(Shown(), "000 00 11 ") << "the killed jumps did not hide the new flight's icons";
}

TEST_F(CurrencyAnimatorPanelTest, AnEmptyListOnlyHidesTheIcons) {
    for (const auto* list : {&panel->Dollars, &panel->Diamonds, &panel->Keys})
        for (const auto& icon : *list)
            icon->gameObject()->SetActive(true);
    Access::Play(*panel, {}, {}, {});
    EXPECT_EQ(Shown(), "000 00 00 ");
    RunUntil(1.0);
    EXPECT_EQ(Shown(), "000 00 00 ");
}

TEST_F(CurrencyAnimatorPanelTest, EmptyEntriesAreReportedAndSkippedAndGoneIconsDoNotStopTheFlight) {
    panel->Dollars.insert(panel->Dollars.begin() + 1, Ref<Image>());
    std::vector<std::string> missing;
    panel->MissingEditorData(missing);
    EXPECT_EQ(missing, std::vector<std::string>{"Dollars[1]"});

    Access::Play(*panel, {0, 0, 0}, {100, 0, 0}, panel->Dollars);
    // After the insertion index 2 holds the second dollar. It is destroyed after the flight has
    // started, so the flight meets a reference that was good when it was handed over.
    scene.DestroyImmediate(panel->Dollars[2]->gameObject());
    RunUntil(0.45);
    EXPECT_EQ(Shown(), "1001 00 00 ") << "the empty and the destroyed entries are skipped";
}

TEST_F(CurrencyAnimatorPanelTest, AFlightEndsWithItsPanel) {
    // The icon is not a child of the panel, so it outlives the panel and can show whether the
    // flight went on.
    Image* loose = scene.CreateGameObject("Loose")->AddComponent<Image>();
    loose->gameObject()->SetActive(false);
    Access::Play(*panel, {0, 0, 0}, {100, 0, 0}, {loose});
    scene.DestroyImmediate(panel->gameObject());
    RunUntil(0.5); // resumes on nothing: no crash, nothing shown
    EXPECT_FALSE(loose->gameObject()->ActiveSelf());
}

TEST(CurrencyAnimatorJumpPower, IsAWholeNumberFromMinus200To199) {
    // A fixed seed makes the draws repeatable. The range has 400 whole numbers, so 10000 draws
    // give about 25 of each and both ends turn up.
    Random::InitState(7);
    float low = 1000, high = -1000;
    for (int i = 0; i < 10000; ++i) {
        const float p = Access::JumpPower();
        ASSERT_EQ(p, std::floor(p));
        low = std::min(low, p);
        high = std::max(high, p);
    }
    EXPECT_EQ(low, -200.0f);
    EXPECT_EQ(high, 199.0f);
}

} // namespace
} // namespace Tarvik
