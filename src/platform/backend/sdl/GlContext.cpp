#include "platform/backend/sdl/GlContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace Engine {

namespace {
bool DisplaySet() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

GlContext::~GlContext() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> GlContext::Create(const std::string& title, int width, int height, bool hidden,
                                             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video driver: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> context(new GlContext());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    context->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!context->_window) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    context->_context = SDL_GL_CreateContext(context->_window);
    if (!context->_context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(context->_window, context->_context);
    return context;
}

std::unique_ptr<GlContext> GlContext::Open(const std::string& title, int width, int height, bool hidden,
                                           std::string& error, bool& noDisplay) {
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    const bool driverNamed = forced && *forced;
    // SDL would fail with a less helpful message, or quietly pick a driver that shows nothing.
    noDisplay = !driverNamed && !DisplaySet();
    if (noDisplay) {
        error = "no display to open the window on (set DISPLAY, or use --headless or SDL_VIDEODRIVER=offscreen)";
        return nullptr;
    }
    auto context = Create(title, width, height, hidden, error);
    if (!context && error.rfind("no video driver", 0) == 0) {
        noDisplay = true;
        error += " (use --headless or SDL_VIDEODRIVER=offscreen)";
    }
    return context;
}

std::unique_ptr<GlContext> GlContext::OpenOffscreen(std::string& error) {
    // Pictures must not depend on the machine's GPU, so the offscreen driver and Mesa's software renderer are
    // asked for even when a display is there; a renderer chosen by the caller's environment is kept.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    auto context = Create("offscreen", 16, 16, true, error);
    // The hint is only for this context; a window opened after it goes back to the usual driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return context;
}

void GlContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_window, &width, &height);
}

std::string GlContext::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "none";
}

std::string GlContext::Renderer() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "unknown") + ", OpenGL " + (version ? version : "unknown");
}

void GlContext::Swap() {
    SDL_GL_SwapWindow(_window);
}

} // namespace Engine
