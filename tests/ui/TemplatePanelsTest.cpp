/*
 * Checks the small template panels: showing and hiding through the shared base, and the store link
 * behind the settings panel's rate button. Most checks act on a panel in a bare scene without
 * stepping frames, since the results are there as soon as the call returns. The link is tested
 * first as a plain function from identifier to optional text, then through the click that opens it
 * with a recording opener.
 */
#include "ui/TemplatePanels.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "ui/IslandSelectionPanel.h"
#include "ui/MessagePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace Tarvik {

struct SettingsPanelAccess {
    static void ClickRateUs(SettingsPanel& panel) { panel.ClickRateUs(); }
};

namespace {

TEST(TemplatePanelsTest, MessageAndIslandSelectionPanelsUseTheBaseOperations) {
    Scene scene;
    auto* message = scene.CreateWithComponent<MessagePanel>("Message");
    GameObject* visible = scene.CreateGameObject("SubMain", message->transform());
    // Hidden beforehand, so ShowPanel has to change something for the next check to pass.
    visible->SetActive(false);
    message->ShowPanel();
    EXPECT_TRUE(visible->ActiveSelf());
    message->Hide();
    EXPECT_FALSE(visible->ActiveSelf());
    // Hiding affects only the SubMain child; the panel's own object stays active.
    EXPECT_TRUE(message->gameObject()->ActiveSelf());

    auto* selection = scene.CreateWithComponent<IslandSelectionPanel>("Selection");
    GameObject* part = scene.CreateGameObject("SubMain", selection->transform());
    // SubMain is not assigned here, so Initialize must find the child by its name.
    selection->Initialize();
    EXPECT_EQ(selection->SubMain.Get(), part);
}

TEST(TemplatePanelsTest, TheStoreLinkIsCheckedAndPercentEncoded) {
    struct Case {
        std::string Identifier;
        std::optional<std::string> Link;
    };
    // Letters, digits and "-", "_", "~", "." pass unchanged; other bytes become a percent sign and
    // two hex digits, so a two-byte character gives two escapes. An empty identifier or one with a
    // control character gives no link. The embedded zero byte needs the explicit length 5, or the
    // string would end at "com".
    const Case cases[] = {
        {"com.tarvik.islands", "market://details?id=com.tarvik.islands"},
        {"a-b_c~d.9", "market://details?id=a-b_c~d.9"},
        {"x&y=z #/?", "market://details?id=x%26y%3Dz%20%23%2F%3F"},
        {"\xC3\xA9", "market://details?id=%C3%A9"},
        {"", std::nullopt},
        {"com.tarvik\nislands", std::nullopt},
        {std::string("com\0x", 5), std::nullopt},
        {"del\x7F", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPanel::StoreLink(c.Identifier), c.Link) << c.Identifier;
}

TEST(TemplatePanelsTest, RateUsOpensTheStorePageOrNothing) {
    Scene scene;
    auto* settings = scene.CreateWithComponent<SettingsPanel>("Settings");
    std::vector<std::string> opened;
    // The opener refers to a local vector, so it is removed at the end of the test.
    Application::SetUrlOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    Log::SetEcho(false);
    Log::ClearCapture();
    SettingsPanelAccess::ClickRateUs(*settings);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tarvik.islands"});

    // The identifier is global, so it is saved here and put back after the check.
    const std::string identifier = Application::Identifier();
    Application::SetIdentifier("bad\tid");
    SettingsPanelAccess::ClickRateUs(*settings);
    // Still one link, the one from the first click: the bad identifier opened nothing and logged
    // an error.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "The application identifier is empty or holds control characters; the store page is "
                              "not opened"));
    Application::SetIdentifier(identifier);
    Application::SetUrlOpener(nullptr);
}

} // namespace
} // namespace Tarvik
