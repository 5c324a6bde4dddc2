// The development scene of the template panels and effects, played headless with scripted keys.
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/ExpectNear.h"
#include "ui/CurrencyAnimatorPanel.h"
#include "ui/UIPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Loads the "Dev/Panels" scene and drives it with key scripts. At 60 frames a second the script's
// frame number divided by 60 is the time of the press, so "60 press D 1" acts at 1.0 s. Links are
// recorded instead of opened.
class DevPanelsTest : public ::testing::Test {
protected:
    DevPanelsTest() {
        Time::Reset();
        Time::UseFrameClock(true);
        Input::Reset();
        Log::SetEcho(false);
        // Clears lines left by earlier tests, since a test here inspects everything captured.
        Log::ClearCapture();
        Application::SetUrlOpener([this](const std::string& link) {
            opened.push_back(link);
            return true;
        });
        scene.Service<InputSystem>();
    }
    ~DevPanelsTest() override {
        // The opener captures this fixture, so it has to be removed before the fixture is gone.
        Application::SetUrlOpener(nullptr);
        Time::UseFrameClock(false);
        Input::Reset();
    }
    void Load(const char* script) {
        // A failed assertion leaves only Load, not the calling test; the test is still marked as
        // failed.
        ASSERT_TRUE(SceneManager::LoadScene("Dev/Panels", scene).Ok());
        auto parsed = ScriptedInput::Parse(script);
        ASSERT_TRUE(parsed);
        Input::AddSource(std::make_shared<ScriptedInput>(std::move(*parsed)));
    }
    void RunUntil(double seconds) {
        while (Time::GameTimeExact() + 1e-9 < seconds)
            runner.StepFrames(1);
    }
    std::string Shown() const {
        // The panel is looked up at each call, so a scene must be loaded first, and each list
        // entry must be set because entries are read without a check.
        auto* panel = scene.FindObjectOfType<Tarvik::CurrencyAnimatorPanel>();
        std::string out;
        for (const auto* list : {&panel->Dollars, &panel->Diamonds, &panel->Keys}) {
            for (const auto& icon : *list)
                out += icon->gameObject()->ActiveSelf() ? '1' : '0';
            out += ' ';
        }
        return out;
    }

    Scene scene;
    ScopedCurrentScene current{scene};
    HeadlessRunner runner{scene};
    std::vector<std::string> opened;
};

TEST_F(DevPanelsTest, NothingIsReportedAndEveryPanelKeepsItsAuthoredState) {
    Load("30 press R 1\n");
    // States are keyed by panel name, so two panels with one name would share an entry and the
    // count of 11 would fall short.
    std::map<std::string, bool> authored;
    for (auto* panel : scene.FindObjectsOfType<Tarvik::UIPanel>())
        authored[panel->Name()] = panel->transform()->Find("SubMain")->gameObject()->ActiveSelf();
    EXPECT_EQ(authored.size(), 11u);
    // Two seconds reach well past the R press at 0.5 s, so the checks below also cover what that
    // key does.
    RunUntil(2);
    // Anything above or below Info fails the test, warnings included, and the line's text is
    // printed.
    for (const LogLine& line : Log::Captured())
        EXPECT_EQ(line.Level, LogLevel::Info) << line.Text;
    for (auto* panel : scene.FindObjectsOfType<Tarvik::UIPanel>())
        EXPECT_EQ(panel->transform()->Find("SubMain")->gameObject()->ActiveSelf(), authored[panel->Name()])
            << panel->Name();
    // One press must open exactly one link; a second opening would make the list longer.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tarvik.islands"});
}

TEST_F(DevPanelsTest, DSendsTheDollarsOneByOne) {
    Load("60 press D 1\n");
    RunUntil(1.05);
    EXPECT_EQ(Shown(), "000 00 00 ");
    // The flight starts at 1.0 and shows an icon every tenth of a second, so two are out by now.
    RunUntil(1.25);
    EXPECT_EQ(Shown(), "110 00 00 ");
    RunUntil(2.6);
    EXPECT_EQ(Shown(), "000 00 00 ");
    for (const auto& icon : scene.FindObjectOfType<Tarvik::CurrencyAnimatorPanel>()->Dollars)
        ExpectNear(icon->transform()->Position(), {900, 1800, 0}, 1e-2f);
}

TEST_F(DevPanelsTest, CShowsTheConfettiForASecond) {
    Load("30 press C 1\n");
    GameObject* confetti = nullptr;
    scene.WalkObjects(true, [&](GameObject* object) {
        // The callback returns true only while nothing has been found, so the first object with
        // this name is kept.
        if (object->Name() == "Confetti") confetti = object;
        return confetti == nullptr;
    });
    ASSERT_NE(confetti, nullptr);
    RunUntil(0.5);
    EXPECT_TRUE(confetti->ActiveSelf());
    // Shown at 0.5 s, the confetti is due to go at about 1.5 s; the extra 0.05 s keeps the check
    // clear of that frame.
    RunUntil(1.55);
    EXPECT_FALSE(confetti->ActiveSelf());
}

} // namespace
