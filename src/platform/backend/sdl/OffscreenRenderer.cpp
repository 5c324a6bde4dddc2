/*
 * Draws render lists to images through a hidden GL context and moves such images to and from PNG
 * files. Create opens the context first and then starts the renderer, handing out an object only
 * when both succeeded. Render and Description rely on that and use the two pointers unchecked.
 */
#include "platform/backend/sdl/OffscreenRenderer.h"

#include "platform/backend/sdl/GlContext.h"
#include "platform/backend/sdl/GlRenderer.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace Engine {

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer's GL objects go before the context that owns them.
    _renderer.reset();
    _context.reset();
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(std::string& error) {
    std::unique_ptr<OffscreenRenderer> made(new OffscreenRenderer());
    made->_context = GlContext::OpenOffscreen(error);
    if (!made->_context) return nullptr;
    made->_renderer = std::make_unique<GlRenderer>();
    // On failure `made` is destroyed here, and its destructor takes the renderer down before the
    // context.
    if (!made->_renderer->Init(error)) return nullptr;
    return made;
}

PixelImage OffscreenRenderer::Render(const RenderList& list, int width, int height) {
    return _renderer->DrawToImage(list, width, height);
}

std::string OffscreenRenderer::Description() const {
    return _context->VideoDriver() + "; " + _context->Renderer();
}

bool WritePng(const std::string& path, const PixelImage& image) {
    // The last argument is the row stride in bytes: 540 pixels of 4 channels give 2160.
    return stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Pixels.data(), image.Width * 4) != 0;
}

std::optional<PixelImage> ReadPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    uint8_t* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    PixelImage image(width, height);
    // The length comes from the image's own buffer, which must not exceed the width * height * 4
    // bytes that stb returned.
    std::memcpy(image.Pixels.data(), pixels, image.Pixels.size());
    stbi_image_free(pixels);
    return image;
}

} // namespace Engine
