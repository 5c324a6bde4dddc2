/*
 * Plays the real game scene headless in steps of 1/60 s and checks what the player would have
 * after a given number of frames. Each test seeds the save if it needs to, then loads the scene,
 * then steps frames, because the scene reads the save while it starts. Results are read from the
 * live managers, from the save and from the events recorded by the fixture.
 */
#include "GameScene.h"

#include "core/InputManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanel.h"

using namespace Engine;

namespace {
class GameManagerTest : public GameScene {
protected:
    // A panel without a SubMain counts as not shown.
    bool AnyPanelShown() {
        for (const auto& panel : Tarvik::UIManager::Instance()->UiPanels())
            if (panel->SubMain && panel->SubMain->ActiveInHierarchy()) return true;
        return false;
    }
};
} // namespace

TEST_F(GameManagerTest, TheFirstIslandComesOneSecondAfterTheFirstFrame) {
    Load();
    auto* input = Tarvik::InputManager::Instance();
    Ref<GameObject> plate = Find("EmptyPlane");
    Frames(1);
    // SetUp puts the target rate at -1, so 60 here comes from the running scene.
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Tarvik::UIManager::Instance()->UiPanels().size(), 6u);
    // 1 + 58 frames stop one short of the full second; the single frame after these checks is the
    // 60th.
    Frames(58);
    EXPECT_FALSE(input->Enabled()) << "frame 59";
    EXPECT_EQ(Island(), nullptr);
    EXPECT_FALSE(AnyPanelShown());
    EXPECT_TRUE(plate->ActiveSelf());
    EXPECT_TRUE(events.empty());

    Frames(1);
    EXPECT_TRUE(input->Enabled()) << "frame 60";
    ASSERT_NE(Island(), nullptr);
    EXPECT_EQ(Island()->Name(), "Map0");
    EXPECT_TRUE(Island()->Buildings[0]->Standing());
    EXPECT_FALSE(plate->ActiveSelf());
    EXPECT_EQ(Count("MapDestroyed"), 0);
    EXPECT_EQ(Count("AfterCreateMap"), 1);
    EXPECT_EQ(LogLinesWith(LogLevel::Error, ""), 0);
    for (const auto& line : Engine::Log::Captured())
        EXPECT_NE(line.Level, LogLevel::Warning) << line.Text;
}

TEST_F(GameManagerTest, AFreshLaunchStartsFromTheInitialMoneyAndEarnsEverySecond) {
    Load();
    Frames(60);
    // Fresh launch: the reset of the newly begun island, the island's first money event, then the session
    // gift of one hour on top of the initial money.
    EXPECT_EQ(events, (std::vector<std::string>{"MoneyAmountChanged", "MoneyAmountChanged", "MoneyAmountChanged",
                                                "AfterCreateMap"}));
    EXPECT_EQ(Currency().MoneyAmount(), 101000);
    // The checks fall half a second between payments: 150 frames show one payment of 100, and 690
    // frames show ten.
    Frames(90); // 2.5 s
    EXPECT_EQ(Currency().MoneyAmount(), 101100);
    Frames(540); // 11.5 s
    EXPECT_EQ(Currency().MoneyAmount(), 102000);
    EXPECT_GE(store->LoadInt("Money", 0), 101900) << "saved at the checkpoint of every second";
}

TEST_F(GameManagerTest, ARestartKeepsTheSavedMoneyAndIsland) {
    struct Case {
        const char* Name;
        int Index;
        bool Progress;
        int MoneyEvents;
    };
    const Case cases[] = {
        {"nothing bought yet on the first island", 0, false, 2},
        {"a second building on the first island", 0, true, 2},
        {"the second island", 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs its own save, so the fixture is restarted by hand. Seeding must follow
        // SetUp, which replaces the store, and precede Load.
        SetUp();
        store->SaveInt("Money", 4321);
        store->SaveInt("GameLevelIndex", c.Index);
        if (c.Progress) store->SaveBool(SiteId(1) + "Constructed", true);
        Load();
        Frames(60);
        ASSERT_NE(Island(), nullptr);
        EXPECT_EQ(Island()->Name(), "Map" + std::to_string(c.Index));
        // The session gift of one hour (no quit saved) comes on top.
        EXPECT_EQ(Currency().MoneyAmount(), 104321);
        EXPECT_EQ(Count("MoneyAmountChanged"), c.MoneyEvents);
        TearDown();
    }
}
