#pragma once
#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// An RGBA picture of 8-bit channels, rows from the top down (as PNG files store them).
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels; ///< Width * Height * 4 bytes

    PixelImage() = default;
    PixelImage(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width * height * 4)) {}

    bool Empty() const { return Width <= 0 || Height <= 0; }
    /// The pixel at column x, row y from the top, channels 0..1.
    Color At(int x, int y) const {
        const size_t i = static_cast<size_t>((y * Width + x) * 4);
        return {Pixels[i] / 255.0f, Pixels[i + 1] / 255.0f, Pixels[i + 2] / 255.0f, Pixels[i + 3] / 255.0f};
    }
};

} // namespace Engine
