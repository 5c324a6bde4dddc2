/*
 * Displays a number in two ways from SetValue: a tween moves the image's fill while the text is
 * written at once. Either reference may be empty, and the other part still works. Update feeds
 * SetValue a random value when Escape goes down.
 */
#include "ui/CustomSlider.h"

#include "core/BigNumber.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>

namespace Tarvik {

void CustomSlider::Reflect(Engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("ValueDisplay", ValueDisplay);
    visitor.Field("Text", Text);
    visitor.Field("MaxValue", MaxValue);
    visitor.Field("ValueType", ValueType);
    visitor.Field("Dynamic", Dynamic);
}

std::string CustomSlider::GeneralText(float value) {
    char buffer[32];
    // to_chars writes the shortest digits that read back as the same float, which fit the 32
    // characters. It adds no terminating zero, so the string must end at result.ptr, and it writes
    // a point whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // A whole value such as 42 has no point and stays as it is.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, BigNumber::DecimalSeparator());
    return text;
}

void CustomSlider::SetValue(float value) {
    if (Engine::Image* display = ValueDisplay.Get()) {
        // MaxValue is tested first so that zero is never divided by; the finite test then turns a
        // NaN or infinite quotient into an empty bar. A value of 30 with MaxValue 120 gives 0.25.
        const float fill = MaxValue > 0 && std::isfinite(value / MaxValue) ? value / MaxValue : 0.0f;
        Engine::Tween::To([display] { return display->FillAmount(); },
                          [display](float amount) { display->SetFillAmount(amount); }, fill, 0.3f, display)
            .SetEase(Engine::Ease::OutCubic);
    }
    if (Text) Text->SetText(GeneralText(value));
}

void CustomSlider::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) SetValue(static_cast<float>(Engine::Random::Range(0, 100)));
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CustomSlider)
