// The long soak of the game: options, then one run.
#include "SoakRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Exits with 2 for a command line it cannot use, otherwise with the result of the run.
int main(int argc, char** argv) {
    SoakRun::Options options;
    // The process id in the name keeps soaks running at the same time in separate folders.
    options.Folder = (std::filesystem::temp_directory_path() / ("tarvik-soak-" + std::to_string(getpid()))).string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches no branch below and ends in the usage
        // message like an unknown one.
        const bool hasValue = i + 1 < argc;
        if (arg == "--game-hours" && hasValue)
            options.GameHours = std::strtod(argv[++i], nullptr);
        else if (arg == "--seed" && hasValue)
            options.Seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--resources" && hasValue)
            options.Resources = argv[++i];
        else if (arg == "--min-moves" && hasValue)
            options.MinMoves = std::atoi(argv[++i]);
        else if (arg == "--folder" && hasValue)
            options.Folder = argv[++i];
        else {
            std::fprintf(
                stderr,
                "usage: tarvik_soak [--game-hours H] [--seed S] [--resources DIR] [--min-moves N] [--folder DIR]\n");
            return 2;
        }
    }
    // Negated so that NaN is refused too; strtod turns text that is no number into 0, which also
    // stops here.
    if (!(options.GameHours > 0)) {
        std::fprintf(stderr, "tarvik_soak: --game-hours wants a positive number\n");
        return 2;
    }
    const int code = SoakRun(options).Run();
    std::error_code ignored;
    // With an error code passed in, a failed removal does not throw, so the run's result is still
    // returned.
    std::filesystem::remove_all(options.Folder, ignored);
    return code;
}
