#pragma once
#include "platform/assets/Asset.h"
#include "platform/base/PixelImage.h"
#include "platform/math/Color.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The part of a sprite's edge that a sliced image keeps unstretched, in sprite pixels from each side.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

/// A simple picture described in numbers (a shape asset file, or code): a rectangle, a rounded rectangle or a
/// circle, filled (with an optional vertical gradient) and optionally outlined, drawn with smooth edges.
struct SpriteShape {
    enum class Kind { Rect, RoundedRect, Circle };
    Kind What = Kind::RoundedRect;
    /// Picture size in pixels, 1..2048.
    int Width = 64, Height = 64;
    /// Corner radius in pixels (rounded rectangles).
    float Radius = 16;
    /// The fill at the top; the fill at the bottom is Bottom when HasGradient.
    Color Fill = Color::White();
    bool HasGradient = false;
    Color Bottom = Color::White();
    /// An outline of this width (pixels) inside the edge; 0 for none.
    float OutlineWidth = 0;
    Color Outline = Color::Black();
};

/// A picture for UI images: RGBA pixels, a slicing border and a scale. Loaded from the resource folder as a
/// PNG ("Sprites/Coin" reads Sprites/Coin.png) or a shape asset file (Sprites/Coin.json, see ParseShape).
/// Immutable once made, so one sprite may be shared by any number of images.
class Sprite final : public Asset {
public:
    explicit Sprite(std::shared_ptr<const PixelImage> image, SpriteBorder border = {}, float pixelsPerUnit = 1.0f);

    const std::shared_ptr<const PixelImage>& Image() const { return _image; }
    /// The same picture in grey (the locked look), made on first use and kept.
    const std::shared_ptr<const PixelImage>& GreyscaleImage() const;
    int Width() const { return _image ? _image->Width : 0; }
    int Height() const { return _image ? _image->Height : 0; }
    const SpriteBorder& Border() const { return _border; }
    /// Sprite pixels per canvas unit: a sliced image's corners are Border / PixelsPerUnit canvas units wide.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// A sprite of a PNG file; nullptr with the reason in error when it cannot be read.
    static std::shared_ptr<Sprite> FromPng(const std::filesystem::path& file, std::string& error);
    /// A sprite of a shape; a rounded rectangle gets its radius plus outline as border, so it slices cleanly.
    static std::shared_ptr<Sprite> FromShape(const SpriteShape& shape);
    /// Shape asset text: {"shape": "rect" | "roundedRect" | "circle", "width": 64, "height": 64, "radius": 16,
    /// "fill": [r, g, b, a], "bottom": [r, g, b, a], "outline": [r, g, b, a], "outlineWidth": 4,
    /// "border": [left, bottom, right, top], "pixelsPerUnit": 1}; every key but "shape" optional. Bad text gives
    /// nullptr with the reason in error.
    static std::shared_ptr<Sprite> ParseShape(std::string_view text, std::string& error);
    /// The shape's pixels, rows top down.
    static PixelImage Rasterize(const SpriteShape& shape);

private:
    std::shared_ptr<const PixelImage> _image;
    SpriteBorder _border;
    float _pixelsPerUnit;
    mutable std::shared_ptr<const PixelImage> _greyscale;
};

} // namespace Engine
