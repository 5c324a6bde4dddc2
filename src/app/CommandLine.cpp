/*
 * Turns the argument list into either a filled Options or an exit code with the text to print.
 * CLI11 writes most values straight into the options; the seed, the seconds and the platform name
 * pass through locals and are copied over once parsing has succeeded. Parsed is set only at the
 * very end, so a caller that finds it empty prints Message and exits with ExitCode.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace App {

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    std::string platform = "desktop";
    uint64_t seed = 0;
    double seconds = 0;
    CLI::App app{"Tarvik: build up one island after another."};
    app.add_flag("--headless", options.Headless, "Run without a window for --seconds of game time");
    auto* secondsOption =
        app.add_option("--seconds", seconds, "Game time to run headless (default 10), or of the screenshot")
            ->check(CLI::NonNegativeNumber);
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--save", options.SavePath, "The save file (default: the user's data folder)");
    app.add_option("--resources", options.ResourceRoot, "The resource folder");
    app.add_option("--platform", platform, "The platform the game believes it runs on")
        ->check(CLI::IsMember({"android", "iphone", "desktop"}));
    app.add_option("--screenshot", options.Screenshot,
                   "Write the picture of frame 3, or of the first frame at --seconds, to this PNG file and exit");
    app.add_option("--input-script", options.InputScript, "Replay a scripted input timeline");
    app.add_option("--scene", options.Scene, "The scene to start in, under Scenes/ (default Boot)");
    app.add_option("--scene-load-seconds", options.SceneLoadSeconds,
                   "Headless and screenshot runs: the least game time a scene load takes")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--dump-scene", options.DumpScene, "Write the live scene as JSON to this file when the run ends");
    app.add_option("--scene-view", options.SceneView,
                   "Headless: validate every component, draw the scene view each frame and write the last frame's "
                   "lines to this file");

    // CLI11's vector overload takes its arguments from the back, so "--seed 7" has to go in as
    // "7", "--seed".
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    ParseResult result;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first; ExitCode stays 0
        // because help is not an error.
        result.Message = app.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.ExitCode = 2;
        result.Message = std::string("tarvik: ") + error.what();
        return result;
    }
    // NaN compares false with every bound, so a range check alone can let it through.
    if (!std::isfinite(options.SceneLoadSeconds)) {
        result.ExitCode = 2;
        result.Message = "tarvik: --scene-load-seconds: not a finite number of seconds";
        return result;
    }
    // An option tests true only if it was given, so "--seed 0" still sets a seed while no option
    // leaves it empty.
    if (*seedOption) options.Seed = seed;
    if (*secondsOption) options.Seconds = seconds;
    Engine::Application::ParsePlatform(platform, options.Platform);
    result.Parsed = options;
    return result;
}

} // namespace App
