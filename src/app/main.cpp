// The game's program: the command line, then a window or a headless run of the game scene.
#include "app/CommandLine.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/save/SaveCommitHook.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveStore.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"
#include "platform/serializer/SceneLoader.h"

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
int RunHeadless(Engine::Scene& scene, double seconds) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    Engine::HeadlessRunner runner(scene);
    double left = seconds;
    while (left > 1e-9 && !stopRequested && !Engine::Application::QuitRequested()) {
        double step = left < runner.FrameSeconds() ? left : runner.FrameSeconds();
        runner.StepFrame(step);
        left -= step;
    }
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
    Engine::Application::SetTargetFrameRate(60);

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
    // Advertisements load on the SDK's own thread in a window; a headless run completes them at once.
    Engine::SimulatedAdsOptions ads;
    ads.Immediate = !windowed;
    Engine::AdsSdk::SetCurrent(std::make_shared<Engine::SimulatedAdsSdk>(ads));

    Engine::Scene scene("Game");
    Engine::ScopedCurrentScene current(scene);
    Engine::MainThread::Attach(scene);
    Engine::AttachSaveCommitHook(scene);
    scene.Service<Engine::InputSystem>();
    if (!options.InputScript.empty()) {
        auto script = Engine::ScriptedInput::LoadFile(options.InputScript);
        if (!script) return Fail("cannot read the input script " + options.InputScript);
        Engine::Input::AddSource(std::make_shared<Engine::ScriptedInput>(std::move(*script)));
    }

    Engine::SceneLoadResult loaded = Engine::SceneLoader::Load("Scenes/Game", scene);
    if (!loaded.Ok()) return Fail("cannot load the game scene: " + loaded.Message());
    Engine::Log::Info("Placeholder scene: the game's own islands come in a later version.");

    int code = 0;
    if (!windowed) {
        code = RunHeadless(scene, options.Seconds);
    } else {
#ifdef TARVIK_WITH_SDL
        Engine::WindowOptions window;
        window.ScreenshotPath = options.Screenshot;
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
    return code;
}
