// The game's program: the command line, then a window or a headless run of the game scene.
#include "app/CommandLine.h"
#include "app/SceneDump.h"
#include "app/SceneView.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/save/SaveCommitHook.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneManager.h"
#include "platform/ui/ScriptAnchors.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/SimulatedAdsSdk.h"
#include "platform/tasks/MainThread.h"

#ifdef TARVIK_WITH_SDL
#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/sdl/SdlGlyphSource.h"
#include "platform/backend/sdl/SdlInput.h"
#endif

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
std::atomic<bool> stopRequested{false};

void OnStopSignal(int) {
    stopRequested = true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tarvik: %s\n", message.c_str());
    return 2;
}

// A headless run stops at the end of its game time, at a quit request from a script, or at Ctrl+C and
// SIGTERM; each ends with the quit sequence, so the game saves as at a normal quit.
int RunHeadless(Engine::Scene& scene, double seconds, const std::function<void()>& beforeQuit,
                const std::function<void()>& afterFrame) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    Engine::HeadlessRunner runner(scene);
    double left = seconds;
    bool warned = false;
    while (left > 1e-9 && !stopRequested && !Engine::Application::QuitRequested()) {
        double step = left < runner.FrameSeconds() ? left : runner.FrameSeconds();
        runner.StepFrame(step);
        afterFrame();
        left -= step;
        if (!Engine::Application::TakeScreenshotRequests().empty() && !warned) {
            Engine::Log::Warning("A headless run draws nothing: scripted screenshots need --screenshot or a window");
            warned = true;
        }
    }
    beforeQuit();
    runner.Quit();
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.Parsed) {
        std::fprintf(parsed.ExitCode == 0 ? stdout : stderr, "%s\n", parsed.Message.c_str());
        return parsed.ExitCode;
    }
    const App::Options& options = *parsed.Parsed;
    if (options.Seed) Engine::Random::InitState(*options.Seed);
    Engine::Application::SetPlatform(options.Platform);

    if (!options.ResourceRoot.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.ResourceRoot, error))
            return Fail("the resource folder does not exist: " + options.ResourceRoot);
        Engine::Resources::SetRoot(options.ResourceRoot);
    }

    const std::string savePath = options.SavePath.empty() ? Engine::SqliteSaveStore::DefaultPath() : options.SavePath;
    Engine::SaveStore::SetCurrent(Engine::SqliteSaveStore::OpenOrRecover(savePath));

#ifdef TARVIK_WITH_SDL
    // Texts measure with the real fonts in every run, so a headless run lays out exactly like the window.
    Engine::InstallSdlGlyphSource();
#endif
    const bool windowed = !options.Headless || !options.Screenshot.empty();
    // Headless and screenshot runs play exact frames; real-time waits follow them, so they end at known frames.
    if (options.Headless || !options.Screenshot.empty()) Engine::Time::UseFrameClock(true);
    // An unattended run names the link it would open instead of starting a browser.
    if (!windowed)
        Engine::Application::SetUrlOpener([](const std::string& link) {
            Engine::Log::Info("Opening link " + link);
            return true;
        });
    // Advertisements load on the SDK's own thread in a window; a headless run completes them at once.
    Engine::SimulatedAdsOptions ads;
    ads.Immediate = !windowed;
    Engine::AdsSdk::SetCurrent(std::make_shared<Engine::SimulatedAdsSdk>(ads));

    // Exact-frame runs switch scenes at a fixed game time, so they replay alike however fast the disk is.
    if (!windowed || !options.Screenshot.empty()) Engine::SceneManager::SetExactTiming(options.SceneLoadSeconds);

    Engine::Scene scene(options.Scene);
    Engine::ScopedCurrentScene current(scene);
    Engine::MainThread::Attach(scene);
    Engine::AttachSaveCommitHook(scene);
    scene.Service<Engine::InputSystem>();
    std::shared_ptr<Engine::ScriptedInput> script;
    if (!options.InputScript.empty()) {
        auto loaded = Engine::ScriptedInput::LoadFile(options.InputScript);
        if (!loaded) return Fail("cannot read the input script " + options.InputScript);
        script = std::make_shared<Engine::ScriptedInput>(std::move(*loaded));
        script->SetAnchorResolver(Engine::ScriptAnchors::For(scene));
        Engine::Input::AddSource(script);
    }

    Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene(options.Scene, scene);
    if (!loaded.Ok()) return Fail("cannot load the scene " + options.Scene + ": " + loaded.Message());

    SceneView sceneView(scene);
    if (!options.SceneView.empty()) sceneView.Validate();
    auto afterFrame = [&] {
        if (!options.SceneView.empty()) sceneView.DrawFrame();
    };

    // The dump shows the scene as the last frame left it, before the quit sequence disables everything.
    bool dumpFailed = false;
    auto beforeQuit = [&] {
        if (!options.SceneView.empty())
            if (auto error = sceneView.Write(options.SceneView)) {
                std::fprintf(stderr, "tarvik: the scene view failed: %s\n", error->c_str());
                dumpFailed = true;
            }
        if (options.DumpScene.empty()) return;
        if (auto error = SceneDump::Write(scene, options.DumpScene)) {
            std::fprintf(stderr, "tarvik: the scene dump failed: %s\n", error->c_str());
            dumpFailed = true;
        }
    };
    int code = 0;
    if (!windowed) {
        code = RunHeadless(scene, options.Seconds.value_or(10.0), beforeQuit, afterFrame);
    } else {
#ifdef TARVIK_WITH_SDL
        Engine::WindowOptions window;
        window.ScreenshotPath = options.Screenshot;
        if (options.Seconds) window.ScreenshotSeconds = *options.Seconds;
        window.BeforeQuit = beforeQuit;
        Engine::SdlApp app(window);
        Engine::SdlInput input;
        app.SetEventHandler([&](const SDL_Event& event) { input.HandleEvent(event); });
        code = app.Run(scene);
#else
        return Fail("this build has no window; run it with --headless");
#endif
    }
    Engine::SaveStore::Current().Commit();
    Engine::AdsSdk::SetCurrent(nullptr);
    // A script that aimed at something it could not reach has not played what it meant to.
    if (code == 0 && script && script->Unreachable()) code = 3;
    if (code == 0 && dumpFailed) code = 1;
    return code;
}
