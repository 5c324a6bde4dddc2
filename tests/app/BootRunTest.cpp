// Runs the game program itself, headless, and reads what it logs.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct RunResult {
    int ExitCode = -1;
    std::string Output; // stdout and stderr together
    int Count(const std::string& text) const {
        int count = 0;
        for (size_t at = Output.find(text); at != std::string::npos; at = Output.find(text, at + 1))
            ++count;
        return count;
    }
};

class BootRunTest : public ::testing::Test {
protected:
    BootRunTest() : dir(fs::temp_directory_path() / ("tarvik-boot-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~BootRunTest() override { fs::remove_all(dir); }

    RunResult Tarvik(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {TARVIK_BINARY, "--headless", "--save", (dir / "s.db").string()});
        const std::string log = (dir / "log.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        RunResult run;
        pid_t pid = 0;
        if (posix_spawn(&pid, TARVIK_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        run.Output = text.str();
        return run;
    }

    fs::path dir;
};

TEST_F(BootRunTest, TheGameStartsInTheBootSceneAndSwitchesToTheGameOnce) {
    const RunResult run = Tarvik({"--seconds", "2", "--resources", TARVIK_SOURCE_RESOURCES});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Count("[info] Loaded scene \"Game\" (replacing \"Boot\")"), 1) << run.Output;
    EXPECT_EQ(run.Output.find("[info] Loaded scene"), 0u) << "before any game line:\n" << run.Output;
}

TEST_F(BootRunTest, ABarNamingNoSceneLogsOneErrorAndKeepsItsScene) {
    const fs::path resources = dir / "resources";
    fs::create_directories(resources / "Scenes" / "Dev");
    fs::copy_file(fs::path(TARVIK_TEST_DATA) / "scenes" / "LoadingBarMissing.json",
                  resources / "Scenes" / "Dev" / "LoadingBarMissing.json");
    const RunResult run =
        Tarvik({"--resources", resources.string(), "--scene", "Dev/LoadingBarMissing", "--seconds", "3"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Count("[error]"), 1) << run.Output;
    EXPECT_EQ(run.Count("[error] Scene \"Movie\" cannot be loaded: no such scene in Scenes/"), 1) << run.Output;
    EXPECT_EQ(run.Count("Loaded scene"), 0) << run.Output;
}

TEST_F(BootRunTest, AStartSceneThatIsNoSceneIsOneClearLineAndAFailure) {
    for (const char* scene : {"../Scenes/Game", "/etc/passwd", "Nothing"}) {
        SCOPED_TRACE(scene);
        const RunResult run = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene", scene, "--seconds", "1"});
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_EQ(run.Output.rfind("tarvik: cannot load the scene", 0), 0u) << "one line:\n" << run.Output;
        EXPECT_EQ(run.Count("\n"), 1) << run.Output;
    }
    const RunResult bad = Tarvik({"--resources", TARVIK_SOURCE_RESOURCES, "--scene-load-seconds", "nan"});
    EXPECT_EQ(bad.ExitCode, 2) << bad.Output;
}

} // namespace
