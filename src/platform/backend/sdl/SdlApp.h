#pragma once
#include "platform/scene/Scene.h"

#include <functional>
#include <string>

union SDL_Event;

namespace Engine {

/// How the game's window runs.
struct WindowOptions {
    /// The window's size in points; HiDPI screens give more pixels, and cameras see the pixels.
    int Width = 540;
    int Height = 960;
    std::string Title = "Tarvik";
    bool Vsync = true;
    /// Write the frame to this PNG file and quit; empty for a normal run.
    std::string ScreenshotPath;
    /// The frame written: the first frame at or after ScreenshotSeconds of game time when that is 0 or more,
    /// else after ScreenshotFrames frames. Screenshot runs step the game by exact 1/60 s frames, so the same
    /// scene gives the same picture.
    int ScreenshotFrames = 3;
    double ScreenshotSeconds = -1;
    /// Called once after the last frame, before the quit sequence (a scene dump is written here).
    std::function<void()> BeforeQuit;
};

/// The windowed run: opens an SDL window with OpenGL, draws the scene's render list every frame, plays sound,
/// and runs the main loop at the target frame rate until the window closes, Application::Quit is asked for,
/// or SIGINT/SIGTERM arrives; each of these runs the scene's quit sequence. Focus changes reach the scene as
/// focus notices, minimising and mobile background as pause notices.
class SdlApp {
public:
    explicit SdlApp(WindowOptions options = {});

    /// Called for every SDL event before the window looks at it (input reads events here).
    void SetEventHandler(std::function<void(const SDL_Event&)> handler) { _eventHandler = std::move(handler); }

    /// Runs until quit. Returns the exit code: 0 after a normal quit, 2 when there is no display (after one
    /// error line on stderr), 1 when the window, GL or the screenshot failed.
    int Run(Scene& scene);
    /// Shorthand for SdlApp(options).Run(scene).
    static int Run(Scene& scene, const WindowOptions& options);

private:
    WindowOptions _options;
    std::function<void(const SDL_Event&)> _eventHandler;
};

} // namespace Engine
