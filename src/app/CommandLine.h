#pragma once
#include "platform/base/Application.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// What the command line asked for.
struct Options {
    bool Headless = false;
    /// Game time to run headless (10 s when not given), or the time of the screenshot.
    std::optional<double> Seconds;
    std::optional<uint64_t> Seed;
    std::string SavePath;
    std::string ResourceRoot;
    Engine::RuntimePlatform Platform = Engine::RuntimePlatform::Desktop;
    std::string Screenshot;
    std::string InputScript;
    /// The scene to start in, under Scenes/.
    std::string Scene = "Boot";
    /// In headless and screenshot runs, the least game time a scene load takes.
    double SceneLoadSeconds = 0;
    std::string DumpScene;
    /// Headless: the file the scene view's last frame of lines goes to (validation and drawing run only then).
    std::string SceneView;
};

/// The result of parsing: options, or an exit code with the text to print (help, or one clear error line).
struct ParseResult {
    std::optional<Options> Parsed;
    int ExitCode = 0;
    std::string Message;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace App
