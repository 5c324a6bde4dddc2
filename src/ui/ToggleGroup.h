#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tarvik {

class CustomToggle;

/// Pairs a toggle with an icon that shows the toggle's flag. Nothing in the game calls it. Main thread only.
class ToggleGroup : public Engine::Component {
    ENGINE_COMPONENT(ToggleGroup, "Tarvik.ToggleGroup")
public:
    /// Set in the editor.
    Engine::Ref<Tarvik::CustomToggle> CustomToggle;
    /// Set in the editor; its sprite follows the toggle's flag.
    Engine::Ref<Engine::Image> Icon;
    /// Run first by DoOnClickAdditional when set; empty by default.
    std::function<void()> OnClickAdditional;
    /// [0] the icon while the toggle is off, [1] while it is on; set in the editor.
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    /// The toggle's flag; false without a toggle.
    bool IsToggleEnabled() const;
    /// Runs OnClickAdditional, then shows the icon of the toggle's flag. The argument is not read: the icon
    /// follows the flag. Without an icon or with fewer than two sprites the icon is left as it is.
    void DoOnClickAdditional(bool _IsToggleEnabled);

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
