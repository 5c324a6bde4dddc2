#pragma once
#include "platform/base/PixelImage.h"
#include "platform/render/RenderList.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class GlContext;
class GlRenderer;

/// Draws render lists into pictures with no window on screen (golden-image tests, tools): a hidden GL context
/// on SDL's offscreen driver with Mesa's software renderer.
class OffscreenRenderer {
public:
    ~OffscreenRenderer();
    /// nullptr with the reason in `error` when no GL 3.3 context can be made here.
    static std::unique_ptr<OffscreenRenderer> Create(std::string& error);

    /// The list drawn at width x height pixels (give the cameras the same size when building the list).
    PixelImage Render(const RenderList& list, int width, int height);
    /// "driver; renderer" of the context, for logs and skip messages.
    std::string Description() const;

private:
    OffscreenRenderer() = default;
    std::unique_ptr<GlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
};

/// Writes a picture as PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const PixelImage& image);
/// Reads a PNG (any channel count becomes RGBA); nullopt when it cannot be read.
std::optional<PixelImage> ReadPng(const std::string& path);

} // namespace Engine
