/*
 * Checks how UIManager prepares its six panels and which of them the play screen shows. Build
 * makes the manager, the level index and six recording panels; the recorders append each
 * activation, Initialize and Hide to one shared list, which gives tests the exact order of calls.
 * Visible reads the result from the scene, and Errors counts the log lines that concern the panel
 * set. Tests with several cases build and destroy everything per case within one scene, calling
 * SetUp again to clear the shared state.
 */
#include "ui/UIManager.h"
#include "islands/LevelIndexManager.h"
#include "platform/base/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneLoader.h"
#include "platform/ui/Text.h"
#include "ui/AdsPanel.h"
#include "ui/BuildingUpgradePanel.h"
#include "ui/ChestPanel.h"
#include "ui/CurrencyPanel.h"
#include "ui/CustomButton.h"
#include "ui/NextMapPanel.h"
#include "ui/SessionGiftPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Tarvik::UIManager;

namespace {
// One list for all panels, so that calls on different panels can be compared in order. It outlives
// a test and is cleared in SetUp.
std::vector<std::string> calls;

// A panel of the game that writes down what the panel set asks of it.
template <class Panel> class Recording : public Panel {
public:
    void Initialize() override {
        // The real work runs first and the note follows, so a nested call inside it would be noted
        // before this one.
        Panel::Initialize();
        calls.push_back("Initialize " + this->Name());
    }
    void Hide() override {
        Panel::Hide();
        calls.push_back("Hide " + this->Name());
    }

protected:
    // The panel's own version is not called here, so activation leaves just the note.
    void OnEnable() override { calls.push_back("activate " + this->Name()); }
};

// NoSubMain gives the panel a child with another name; Unset creates the panel normally but leaves
// the manager's field for it null.
enum class Fault { None, NoSubMain, Unset };

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        calls.clear();
        // Drops the current save store, so an island index saved by an earlier case does not carry
        // over.
        SaveStore::SetCurrent(nullptr);
    }
    void TearDown() override { SaveStore::SetCurrent(nullptr); }

    // The panel set over six panels authored inactive with an active "SubMain" (one of them faulty), on island
    // index of mapAmount islands.
    void Build(const std::string& faulty = "", Fault fault = Fault::None, int index = 0, int mapAmount = 2) {
        // The index is saved before the level manager exists, so the manager can read it when it
        // wakes.
        SaveStore::Current().SaveInt("GameLevelIndex", index);
        GameObject* managers = scene.CreateGameObject("Managers");
        // The object stays inactive while components are added and fields are filled; activating
        // it at the end lets them start with everything in place.
        managers->SetActive(false);
        levels = managers->AddComponent<Tarvik::LevelIndexManager>();
        levels->MapAmount = mapAmount;
        ui = managers->AddComponent<UIManager>();
        canvas = scene.CreateGameObject("UI");
        ui->AdsPanel = Add<Tarvik::AdsPanel>("AdsPanel", faulty, fault);
        ui->CurrencyPanel = Add<Tarvik::CurrencyPanel>("CurrencyPanel", faulty, fault);
        ui->BuildingUpgradePanel = Add<Tarvik::BuildingUpgradePanel>("BuildingUpgradePanel", faulty, fault);
        ui->SessionGiftPanel = Add<Tarvik::SessionGiftPanel>("SessionGiftPanel", faulty, fault);
        ui->NextMapPanel = Add<Tarvik::NextMapPanel>("NextMapPanel", faulty, fault);
        ui->ChestPanel = Add<Tarvik::ChestPanel>("ChestPanel", faulty, fault);
        managers->SetActive(true);
    }
    template <class Panel> Panel* Add(const std::string& name, const std::string& faulty, Fault fault) {
        GameObject* object = scene.CreateGameObject(name, canvas->transform());
        // Switched off before the component is added, so no "activate" note appears until somebody
        // activates the panel.
        object->SetActive(false);
        scene.CreateGameObject(name == faulty && fault == Fault::NoSubMain ? "Content" : "SubMain",
                               object->transform());
        // The recording subclass is added but the plain panel type is returned, which is what the
        // manager's fields take.
        Panel* panel = object->AddComponent<Recording<Panel>>();
        if constexpr (std::is_same_v<Panel, Tarvik::BuildingUpgradePanel>) {
            // The upgrade panel's own parts, as the game scene sets them.
            panel->Title = scene.CreateGameObject("Title", object->transform())->AddComponent<Engine::Text>();
            panel->CloseBtn =
                scene.CreateGameObject("CloseBtn", object->transform())->AddComponent<Tarvik::CustomButton>();
        }
        // For Unset the component still exists in the scene; only the manager does not learn of
        // it.
        return name == faulty && fault == Fault::Unset ? nullptr : panel;
    }

    // Which of the six panels show their visible part, in preparation order.
    std::vector<std::string> Visible() const {
        std::vector<std::string> shown;
        for (const char* name :
             {"AdsPanel", "CurrencyPanel", "BuildingUpgradePanel", "SessionGiftPanel", "NextMapPanel", "ChestPanel"}) {
            Transform* sub = canvas->transform()->Find(name)->Find("SubMain");
            // The whole chain of parents must be active, so an active SubMain under an inactive
            // panel does not count. A panel without a SubMain child is left out.
            if (sub && sub->gameObject()->ActiveInHierarchy()) shown.emplace_back(name);
        }
        return shown;
    }
    /// Errors about the panel set; the bare panels here carry none of their own content (texts, buttons, the
    /// scene's ad settings), whose reports are not what these tests look at.
    int Errors() const {
        int count = 0;
        for (const LogLine& line : Log::Captured()) {
            // A "not set" line counts only if it names a SubMain or a field of UIManager. So
            // "Tarvik.CurrencyPanel.SubMain is not set" counts, while the same message about a
            // panel's Title does not. Lines about the ad settings are dropped whatever they say.
            const bool content = (line.Text.find(" is not set") != std::string::npos &&
                                  line.Text.find(".SubMain is not set") == std::string::npos &&
                                  line.Text.find("Tarvik.UIManager.") == std::string::npos) ||
                                 line.Text.find("Engine.AdsSettings") != std::string::npos;
            count += line.Level == LogLevel::Error && !content;
        }
        return count;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    Tarvik::LevelIndexManager* levels = nullptr;
    UIManager* ui = nullptr;
    GameObject* canvas = nullptr;
};
} // namespace

TEST_F(UIManagerTest, InitializePreparesTheSixPanelsOneAfterAnotherAndOnlyOnce) {
    Build();
    ui->Initialize();
    std::vector<std::string> expected;
    for (const char* name :
         {"AdsPanel", "CurrencyPanel", "BuildingUpgradePanel", "SessionGiftPanel", "NextMapPanel", "ChestPanel"})
        for (const char* step : {"activate ", "Initialize ", "Hide "})
            expected.push_back(step + std::string(name));
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(ui->UiPanels().size(), 6u);
    for (Transform* panel : canvas->transform()->Children())
        EXPECT_TRUE(panel->gameObject()->ActiveSelf()) << panel->Name();
    // The panels' objects stay active after preparation; what hides them is their SubMain.
    EXPECT_TRUE(Visible().empty());

    calls.clear();
    ui->Initialize();
    EXPECT_TRUE(calls.empty()) << "a second call prepares nothing again";
}

TEST_F(UIManagerTest, ThePlayScreenShowsTheMoneyAndTheOfferUnlessOnTheLastIsland) {
    struct Case {
        int Index;
        int MapAmount;
        std::vector<std::string> Shown;
    };
    // The next-map offer appears only when another island follows: index 0 of 2 has one, index 1
    // of 2 and index 0 of 1 are the last.
    const Case cases[] = {
        {0, 2, {"CurrencyPanel", "NextMapPanel"}},
        {1, 2, {"CurrencyPanel"}},
        {0, 1, {"CurrencyPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("island " + std::to_string(c.Index) + " of " + std::to_string(c.MapAmount));
        SetUp();
        Build("", Fault::None, c.Index, c.MapAmount);
        ui->Initialize();
        // Opens a panel that does not belong to the play screen, so its absence below proves that
        // the others get hidden.
        ui->SessionGiftPanel->Show();
        ui->ShowGamePlayUi();
        EXPECT_EQ(Visible(), c.Shown) << "whatever was open is hidden";
        // The scene is kept between cases, so both roots are destroyed before Build creates
        // objects with the same names again.
        scene.DestroyImmediate(ui->gameObject());
        scene.DestroyImmediate(canvas);
    }
}

TEST_F(UIManagerTest, BeforeThePanelSetIsPreparedPanelsStillHideAndThePlayScreenPreparesItFirst) {
    Build();
    canvas->transform()->Find("ChestPanel")->gameObject()->SetActive(true);
    // Removes the "activate" note just caused, so that the list starts with the Hide below.
    calls.clear();
    ui->ChestPanel->Hide();
    EXPECT_FALSE(canvas->transform()->Find("ChestPanel")->Find("SubMain")->gameObject()->ActiveSelf());

    ui->ShowGamePlayUi();
    EXPECT_EQ(calls.front(), "Hide ChestPanel");
    // The first note comes from the direct Hide above; the second shows ShowGamePlayUi starting
    // the preparation by itself, with no earlier Initialize.
    EXPECT_EQ(calls[1], "activate AdsPanel") << "the panels are prepared before the play screen";
    EXPECT_EQ(Visible(), (std::vector<std::string>{"CurrencyPanel", "NextMapPanel"}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(UIManagerTest, AFaultyPanelIsReportedAtLoadAndTheOthersStillWork) {
    struct Case {
        const char* Panel;
        Fault Kind;
        const char* LoadError;
        int InitializeErrors;
        std::vector<std::string> Shown;
    };
    // A panel lacking its SubMain is reported at load and again by Initialize; an unset field is
    // reported at load only. Shown lists what the play screen still displays: without the currency
    // panel the offer remains, and a fault in the ads panel costs neither.
    const Case cases[] = {
        {"CurrencyPanel",
         Fault::NoSubMain,
         "Scenes/Game.json: UI/CurrencyPanel: Tarvik.CurrencyPanel.SubMain is not set",
         1,
         {"NextMapPanel"}},
        {"NextMapPanel",
         Fault::NoSubMain,
         "Scenes/Game.json: UI/NextMapPanel: Tarvik.NextMapPanel.SubMain is not set",
         1,
         {"CurrencyPanel"}},
        {"AdsPanel",
         Fault::Unset,
         "Scenes/Game.json: Managers: Tarvik.UIManager.AdsPanel is not set",
         0,
         {"CurrencyPanel", "NextMapPanel"}},
        {"CurrencyPanel",
         Fault::Unset,
         "Scenes/Game.json: Managers: Tarvik.UIManager.CurrencyPanel is not set",
         0,
         {"NextMapPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LoadError);
        SetUp();
        Build(c.Panel, c.Kind);
        // Only the two roots are passed; the expected messages carry paths such as
        // "UI/CurrencyPanel" below them.
        SceneLoader::ReportMissingEditorData("Scenes/Game.json", {scene.Find("Managers"), canvas});
        EXPECT_EQ(Errors(), 1);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.LoadError));

        // Clears the load report, so the next count holds only errors from Initialize.
        Log::ClearCapture();
        ui->Initialize();
        EXPECT_EQ(Errors(), c.InitializeErrors);
        if (c.InitializeErrors) {
            EXPECT_NE(Log::Captured().back().Text.find("UI/" + std::string(c.Panel)), std::string::npos);
        }
        // A panel without a SubMain stays in the set, giving 6; an unset field adds nothing,
        // giving 5.
        EXPECT_EQ(ui->UiPanels().size(), c.Kind == Fault::Unset ? 5u : 6u);
        ui->ShowGamePlayUi();
        std::vector<std::string> shown = Visible();
        if (c.Kind == Fault::NoSubMain) std::erase(shown, std::string(c.Panel));
        EXPECT_EQ(shown, c.Shown);
        scene.DestroyImmediate(ui->gameObject());
        scene.DestroyImmediate(canvas);
    }
}
