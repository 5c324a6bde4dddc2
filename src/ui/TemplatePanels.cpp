/*
 * Registers the template panels and holds the one piece of logic among them, the store link of the
 * settings panel. ClickRateUs takes the running application's identifier, has StoreLink turn it
 * into a link and opens the result.
 */
#include "ui/TemplatePanels.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"

namespace Tarvik {

std::optional<std::string> SettingsPanel::StoreLink(std::string_view identifier) {
    if (identifier.empty()) return std::nullopt;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string link = "market://details?id=";
    for (const char c : identifier) {
        // Where char is signed, a byte such as 0xC3 would be negative: it would pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            link += c;
        } else {
            // The high half of the byte comes first: a space, 0x20, becomes "%20", and 0xC3
            // becomes "%C3".
            link += '%';
            link += hex[byte >> 4];
            link += hex[byte & 0x0F];
        }
    }
    return link;
}

void SettingsPanel::ClickRateUs() {
    const std::optional<std::string> link = StoreLink(Engine::Application::Identifier());
    if (!link) {
        Engine::Log::Error("The application identifier is empty or holds control characters; the store page is "
                           "not opened");
        return;
    }
    Engine::Application::OpenURL(*link);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::TopMessage)
ENGINE_REGISTER(Tarvik::PauseButtonPanel)
ENGINE_REGISTER(Tarvik::PausePanel)
ENGINE_REGISTER(Tarvik::SettingsButtonPanel)
ENGINE_REGISTER(Tarvik::SettingsPanel)
ENGINE_REGISTER(Tarvik::TutorialPanel)
ENGINE_REGISTER(Tarvik::BuildingPanel)
ENGINE_REGISTER(Tarvik::CameraControlPanel)
