#pragma once
#include "platform/base/FieldVisitor.h"

#include <string>

namespace Engine {

/// Where text sits in its box: three rows by three columns.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM_NAMES(TextAlignment, {{TextAlignment::TopLeft, "TopLeft"},
                                  {TextAlignment::Top, "Top"},
                                  {TextAlignment::TopRight, "TopRight"},
                                  {TextAlignment::Left, "Left"},
                                  {TextAlignment::Center, "Center"},
                                  {TextAlignment::Right, "Right"},
                                  {TextAlignment::BottomLeft, "BottomLeft"},
                                  {TextAlignment::Bottom, "Bottom"},
                                  {TextAlignment::BottomRight, "BottomRight"}})

/// How a text is set: which font, how big, where in its box, and whether long lines wrap.
struct TextStyle {
    /// A font file name of the font folder without extension ("DejaVuSans-Bold").
    std::string Font = "DejaVuSans";
    /// The font's size (its em) in the caller's units: canvas units for UI texts.
    float Size = 36.0f;
    TextAlignment Alignment = TextAlignment::TopLeft;
    /// Breaks lines at spaces (inside a word only when the word alone is too wide) to fit the box's width.
    bool Wrap = false;
    /// Multiplies the font's distance from one baseline to the next.
    float LineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;

    void Reflect(FieldVisitor& visitor) {
        visitor.Field("Font", Font);
        visitor.Field("Size", Size);
        visitor.Field("Alignment", Alignment);
        visitor.Field("Wrap", Wrap);
        visitor.Field("LineSpacing", LineSpacing);
    }
};

} // namespace Engine
