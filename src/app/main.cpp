#include "app/CommandLine.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

#include <cstdio>
#include <string>
#include <vector>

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

    Engine::Scene scene("Game");
    Engine::HeadlessRunner runner(scene);
    Engine::Log::Info("Placeholder scene: the game itself is not built yet.");
    runner.StepSeconds(options.Headless ? options.Seconds : 0.1);
    runner.Quit();
    return 0;
}
