#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tarvik {

/// How a slider's value is meant to be read; stored in the editor, changes nothing.
enum class ValueType { INT = 0, FLOAT = 1 };
ENGINE_ENUM_NAMES(ValueType, {{ValueType::INT, "INT"}, {ValueType::FLOAT, "FLOAT"}});

/// Shows a value as an animated fill and a number. Nothing in the game calls it; pressing Escape shows a random
/// value. Main thread only.
class CustomSlider : public Engine::Component {
    ENGINE_COMPONENT(CustomSlider, "Tarvik.CustomSlider")
public:
    /// Set in the editor: the image whose fill shows the value, and the text that shows the number.
    Engine::Ref<Engine::Image> ValueDisplay;
    Engine::Ref<Engine::Text> Text;
    /// The value of a full bar; set in the editor.
    float MaxValue = 0;
    Tarvik::ValueType ValueType = Tarvik::ValueType::INT;
    float Dynamic = 0;

    /// Animates the fill to value / MaxValue over 0.3 s (cubic-out) and writes the value. A MaxValue of zero
    /// or less gives an empty bar instead of an undefined fill.
    void SetValue(float value);

    /// The value as the general number format writes it: 42, 42.5, with the game's decimal separator.
    static std::string GeneralText(float value);

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
};

} // namespace Tarvik
