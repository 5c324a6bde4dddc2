/*
 * Checks the gift paid at the start of a run for the hours since the saved quit, first as bare
 * arithmetic, then through the loaded game. The scene tests fix the clock, put money and a quit
 * date in the store before Load, and step 60 frames, by which time the gift is paid and its panel
 * shows. The expected sums follow one rate: 100000 for an hour, for 1 to 24 hours.
 */
#include "GameScene.h"

#include "core/BigNumber.h"

#include "core/Checkpoint.h"
#include "islands/SessionGiftManager.h"
#include "platform/save/DateTime.h"
#include "ui/CustomButton.h"
#include "ui/SessionGiftPanel.h"
#include "ui/UIManager.h"

#include <chrono>
#include <optional>

using namespace Engine;
using namespace std::chrono;
using Tarvik::SessionGiftManager;

namespace {
const DateTime Now = DateTime::FromParts(2026, 6, 15, 12, 0, 0);

// A negative span gives a moment after Now: Ago(-hours(5)) is 17:00 on the same day.
DateTime Ago(microseconds span) {
    return *DateTime::FromMicroseconds(Now.Microseconds() - span.count());
}

class SessionGiftManagerTest : public GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        // The clock is static and would outlast this fixture, so TearDown clears it, after the
        // base tear-down has run under the fixed time.
        DateTime::SetClock([] { return Now; });
    }
    void TearDown() override {
        GameScene::TearDown();
        DateTime::SetClock({});
    }
    Tarvik::SessionGiftPanel& Panel() { return *Tarvik::UIManager::Instance()->SessionGiftPanel; }
};
} // namespace

TEST(SessionGiftHours, WholeHoursTruncatedThenKeptWithinOneToTwentyFour) {
    // One microsecond short of three hours still counts as two, so nothing rounds up. 30 hours
    // drops to 24, and a quit five hours ahead gives 1 instead of a negative count.
    const struct {
        microseconds Away;
        int Hours;
    } cases[] = {
        {0us, 1},
        {minutes(59), 1},
        {hours(1) + minutes(59), 1},
        {hours(2) + minutes(30), 2},
        {hours(3) - 1us, 2},
        {hours(24), 24},
        {hours(30), 24},
        {-hours(5), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionGiftManager::GiftHours(Ago(c.Away), Now), c.Hours) << c.Away.count() << " us";
}

TEST_F(SessionGiftManagerTest, TheFirstIslandOfTheRunPaysTheHoursSinceTheSavedQuit) {
    struct Case {
        const char* Name;
        std::optional<SaveValue> Saved;
        int Gift;
        int Warnings;
    };
    auto date = [](microseconds away) { return SaveValue{SaveValueType::DateTime, Ago(away).Microseconds()}; };
    // Three years away is believed and capped at 24 hours, but eleven years in either direction is
    // treated like a value of the wrong type: the one-hour minimum and a warning. A missing date
    // or one five hours ahead pays that minimum silently.
    const Case cases[] = {
        {"missing", std::nullopt, 100000, 0},
        {"59 minutes", date(minutes(59)), 100000, 0},
        {"2 h 30 min", date(hours(2) + minutes(30)), 200000, 0},
        {"30 h", date(hours(30)), 2400000, 0},
        {"3 years", date(hours(24 * 365 * 3)), 2400000, 0},
        {"5 h ahead", date(-hours(5)), 100000, 0},
        {"an int", SaveValue{SaveValueType::Int, 5}, 100000, 1},
        {"year 1", SaveValue{SaveValueType::DateTime, 0}, 100000, 1},
        {"11 years", date(hours(24 * 366 * 11)), 100000, 1},
        {"11 years ahead", date(-hours(24 * 366 * 11)), 100000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        store->SaveInt("Money", 5000);
        if (c.Saved) {
            if (c.Saved->Type == SaveValueType::Int)
                store->SaveInt("QuitDate", static_cast<int>(c.Saved->Value));
            else
                store->SaveDateTime("QuitDate", *DateTime::FromMicroseconds(c.Saved->Value));
        }
        Load();
        Frames(60);
        EXPECT_EQ(Currency().MoneyAmount(), 5000 + c.Gift);
        EXPECT_EQ(LogLinesWith(LogLevel::Warning, ""), c.Warnings);
        if (c.Warnings) {
            EXPECT_EQ(LogLinesWith(LogLevel::Warning, "\"QuitDate\""), 1);
        }
        EXPECT_TRUE(Panel().SubMain->ActiveSelf());
        EXPECT_EQ(Panel().Tmp->GetText(), BigNumber::ToBig(c.Gift));
        TearDown();
    }
}

TEST_F(SessionGiftManagerTest, OnePaymentPerRunAndTheQuitDateSurvivesAnEarlyCheckpoint) {
    store->SaveInt("Money", 5000);
    store->SaveDateTime("QuitDate", Ago(hours(5)));
    Load();
    Frames(30);
    Tarvik::Checkpoint::Current().Run();
    EXPECT_EQ(store->LoadDateTime("QuitDate", Now), Ago(hours(5))) << "a checkpoint before the gift keeps it";
    Frames(30);
    EXPECT_EQ(Currency().MoneyAmount(), 505000);
    // The clock moves on a minute so that a newly written date differs from Now, which is also the
    // fallback of LoadDateTime; a missing key would therefore fail this check and the earlier one.
    DateTime::SetClock([] { return Ago(-minutes(1)); });
    Tarvik::Checkpoint::Current().Run();
    EXPECT_EQ(store->LoadDateTime("QuitDate", Now), Ago(-minutes(1))) << "after the gift the checkpoint writes now";

    // The panel hides itself three seconds after it shows; a later island of the run pays nothing.
    Frames(179);
    EXPECT_TRUE(Panel().SubMain->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(Panel().SubMain->ActiveSelf());
    // The move leaves a balance of 1000 whatever was held before, so even the smallest gift would
    // show, as 101000.
    Currency().AddMoney(3000000);
    MoveToNextIsland();
    EXPECT_EQ(Currency().MoneyAmount(), 1000);
    EXPECT_FALSE(Panel().SubMain->ActiveSelf());
}

TEST_F(SessionGiftManagerTest, TheCloseButtonHidesThePanelAndTheLateHideIsHarmless) {
    Load();
    Frames(60);
    ASSERT_TRUE(Panel().SubMain->ActiveSelf());
    Panel().CloseBtn->OnPointerClick(PointerEventData{});
    EXPECT_FALSE(Panel().SubMain->ActiveSelf());
    // 200 frames run past the 180 after which the panel hides itself, so that hide meets a closed
    // panel.
    Frames(200);
    EXPECT_FALSE(Panel().SubMain->ActiveSelf());
    EXPECT_EQ(LogLinesWith(LogLevel::Error, ""), 0);
}
