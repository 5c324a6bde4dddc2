/*
 * Runs a scene in a window from startup to shutdown. Startup installs the stop-signal handlers,
 * opens the GL context, starts the renderer and hooks it into the scene as its presenter; if the
 * context or the renderer fails, the run returns early with an error code. Each pass of the loop
 * drains SDL's events, checks for a stop, refreshes the drawable size, steps the scene, writes the
 * pictures that are due, swaps and waits if needed. The scene's quit sequence runs after the loop,
 * while the renderer and context still exist.
 */
#include "platform/backend/sdl/SdlApp.h"

#include "platform/backend/sdl/GlContext.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/MainLoop.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>

namespace Engine {

namespace {
// The one piece of state the signal handler touches; the type is one that a handler may write at
// any moment, and the loop polls it once per pass.
volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int) {
    stopSignal = 1;
}
} // namespace

SdlApp::SdlApp(WindowOptions options) : _options(std::move(options)) {}

int SdlApp::Run(Scene& scene, const WindowOptions& options) {
    return SdlApp(options).Run(scene);
}

int SdlApp::Run(Scene& scene) {
    // Our own handlers rather than SDL's, so that Ctrl+C and SIGTERM run the same quit sequence as closing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A signal left over from an earlier run in this process must not end the new one at once.
    stopSignal = 0;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);
    // Puts the previous handlers back on each way out of Run, including the early returns for a
    // failed context or renderer.
    struct RestoreSignals {
        void (*Int)(int);
        void (*Term)(int);
        ~RestoreSignals() {
            std::signal(SIGINT, Int);
            std::signal(SIGTERM, Term);
        }
    } restore{previousInt, previousTerm};

    std::string error;
    bool noDisplay = false;
    auto context = GlContext::Open(_options.Title, _options.Width, _options.Height, false, error, noDisplay);
    if (!context) {
        std::fprintf(stderr, "tarvik: %s\n", error.c_str());
        return noDisplay ? 2 : 1;
    }
    SDL_GL_SetSwapInterval(_options.Vsync ? 1 : 0);
    Log::Info("Video driver: " + context->VideoDriver() + "; GL renderer: " + context->Renderer());

    // Declared after the context so that it is destroyed before it, while its GL objects can still
    // be released.
    GlRenderer renderer;
    if (!renderer.Init(error)) {
        std::fprintf(stderr, "tarvik: the renderer did not start: %s\n", error.c_str());
        return 1;
    }
    SdlAudio audio;
    // Offscreen runs are for pictures and checks; they stay silent like headless ones.
    if (context->VideoDriver() != "offscreen") audio.Open();

    int pixelWidth = 0, pixelHeight = 0;
    context->DrawableSize(pixelWidth, pixelHeight);
    Camera::SetScreenSize(pixelWidth, pixelHeight);
    // The lambda holds references to the renderer and to the two size variables, so a size
    // refreshed in the loop reaches the next draw without a new presenter. Those are locals of
    // Run, which is why the presenter is cleared before returning.
    scene.Service<RenderSystem>().SetPresenter(
        [&](const RenderList& list) { renderer.Draw(list, pixelWidth, pixelHeight); });

    const bool screenshot = !_options.ScreenshotPath.empty();
    const double exactFrame = 1.0 / 60.0;
    MainLoop loop(scene);
    int exitCode = 0;
    int frames = 0;
    // Game time may already have advanced before this run, so ScreenshotSeconds is measured from
    // this value.
    const double gameStart = Time::GameTimeExact();
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    bool paused = false;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (_eventHandler) _eventHandler(event);
            ScopedCurrentScene current(scene);
            switch (event.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // The assignment inside the call sets the flag and passes its new value.
                // Minimising and going to the background share this flag, so when both happen the
                // scene gets one pause notice, and one resume notice later.
                if (!paused) scene.NotifyPause(paused = true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (paused) scene.NotifyPause(paused = false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    scene.NotifyFocus(true);
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    scene.NotifyFocus(false);
                else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused)
                    scene.NotifyPause(paused = true);
                else if (event.window.event == SDL_WINDOWEVENT_RESTORED && paused)
                    scene.NotifyPause(paused = false);
                break;
            default:
                break;
            }
        }
        if (stopSignal) running = false;
        if (Application::QuitRequested()) running = false;
        // A stop leaves before another frame is stepped, so nothing is drawn or counted after the
        // request.
        if (!running) break;

        // Read again on each pass because the window may have been resized; the camera size and
        // the draw size must match for this frame.
        context->DrawableSize(pixelWidth, pixelHeight);
        Camera::SetScreenSize(pixelWidth, pixelHeight);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double measured = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        // Screenshot runs ignore the clock and step by 1/60 s, so a slow machine produces the same
        // picture as a fast one.
        loop.Frame(screenshot ? exactFrame : measured);
        ++frames;

        // Pictures a script asked for show this frame; the back buffer still holds it before the swap.
        for (const std::string& file : Application::TakeScreenshotRequests()) {
            if (WritePng(file, renderer.ReadPixels(pixelWidth, pixelHeight))) {
                Log::Info("Screenshot written to " + file);
            } else {
                std::fprintf(stderr, "tarvik: the screenshot could not be written to %s\n", file.c_str());
                exitCode = 1;
            }
        }
        if (screenshot) {
            // A negative ScreenshotSeconds selects the frame count, and `frames` already includes
            // this frame, so 3 captures the third. The 1e-9 absorbs rounding: thirty steps of 1/60
            // s may add up to slightly less than 0.5, and without the margin a request for 0.5
            // would be met one frame late.
            const bool due = _options.ScreenshotSeconds >= 0
                                 ? Time::GameTimeExact() - gameStart + 1e-9 >= _options.ScreenshotSeconds
                                 : frames >= _options.ScreenshotFrames;
            if (due) {
                // The back buffer still holds the frame just drawn; it is read before the swap.
                const PixelImage image = renderer.ReadPixels(pixelWidth, pixelHeight);
                if (WritePng(_options.ScreenshotPath, image)) {
                    Log::Info("Screenshot written to " + _options.ScreenshotPath + " (" + std::to_string(image.Width) +
                              "x" + std::to_string(image.Height) + ")");
                } else {
                    std::fprintf(stderr, "tarvik: the screenshot could not be written to %s\n",
                                 _options.ScreenshotPath.c_str());
                    exitCode = 1;
                }
                running = false;
            }
        }
        context->Swap();

        // Vsync paces the loop on a real screen; the offscreen driver and vsync-less screens need the wait.
        const int target = Application::TargetFrameRate();
        if (!screenshot && target > 0) {
            // Measured from the start of the frame, so stepping, drawing and any blocking in the
            // swap count towards it. At a target of 60 with 5 ms spent, 11.67 ms remain and the
            // delay is cut to 11 whole milliseconds; a remainder of 1 ms or less is not waited
            // for.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double wait = 1.0 / target - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }

    {
        // The quit code runs with this scene current, as the event notices did; BeforeQuit comes
        // first so that it still sees the scene before Quit changes it.
        ScopedCurrentScene current(scene);
        if (_options.BeforeQuit) _options.BeforeQuit();
        scene.Quit();
    }
    // The service is looked up rather than demanded because the scene has already quit. An empty
    // presenter drops the references to locals that are about to end.
    if (auto* system = scene.FindService<RenderSystem>()) system->SetPresenter({});
    audio.Close();
    // The request outlives this function, so leaving it set would stop a later Run on its first
    // pass.
    Application::ClearQuitRequest();
    return exitCode;
}

} // namespace Engine
