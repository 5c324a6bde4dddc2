#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// An SDL window with a current OpenGL 3.3 core context: a visible, resizable window for the game, or a hidden
/// one for rendering into images (tests, tools).
class GlContext {
public:
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Opens a window of width x height points; nullptr with a one-line reason in `error`. `noDisplay` is set
    /// when the failure is that there is no display to open it on.
    static std::unique_ptr<GlContext> Open(const std::string& title, int width, int height, bool hidden,
                                           std::string& error, bool& noDisplay);
    /// A hidden context for offscreen drawing on SDL's offscreen driver with Mesa's software renderer, display or
    /// not, so that pictures are the same on every machine.
    static std::unique_ptr<GlContext> OpenOffscreen(std::string& error);

    SDL_Window* Window() const { return _window; }
    /// The size in pixels that GL draws (larger than the window's points on HiDPI screens).
    void DrawableSize(int& width, int& height) const;
    /// E.g. "x11" or "offscreen".
    std::string VideoDriver() const;
    /// The GL renderer and version strings, e.g. "llvmpipe (LLVM 15.0.6, 256 bits), 4.5 (Core Profile) Mesa".
    std::string Renderer() const;
    void Swap();

private:
    GlContext() = default;
    static std::unique_ptr<GlContext> Create(const std::string& title, int width, int height, bool hidden,
                                             std::string& error);
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
