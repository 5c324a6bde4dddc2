/*
 * Tests Application::OpenURL from two sides: which addresses it lets through, seen with an opener
 * function set by the test, and how it starts the system's xdg-open, seen with a script put first
 * on PATH. Both tests change process-wide state, the opener or PATH, and put it back.
 */
#include "platform/base/Application.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

using namespace Engine;

namespace {
namespace fs = std::filesystem;

TEST(ApplicationTest, OnlyPlainWebAndStoreLinksReachTheOpener) {
    Log::SetEcho(false);
    std::vector<std::string> opened;
    // The lambda refers to the local list, so it has to be taken out again before this test
    // returns.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://example.org/a?b=c", "http://example.org", "market://details?id=x"})
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    // Refused are other schemes, a space or line break inside the address, and a leading dash,
    // which a command would read as an option.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://a\nb", "-https://a"})
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(opened.size(), 3u);
    Application::SetUrlOpener({});
}

// A stand-in opener on PATH that waits for the test's go-ahead: had OpenURL waited for it to end, the go-ahead
// would come only after it gave up, and it would say so.
TEST(ApplicationTest, TheOpenerIsStartedAndNotWaitedFor) {
    // The process id keeps test runs side by side out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("tarvik-opener-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path go = folder / "go", result = folder / "result";
    {
        // The inner block closes the script before it is started: its text must be on disk, and
        // Linux refuses to run a file still open for writing.
        std::ofstream script(folder / "xdg-open");
        // The script looks for the go-ahead 500 times, 0.01 s apart, so for about 5 s. It writes
        // its answer to a temporary name and moves it into place, so the test cannot read a
        // half-written line.
        script << "#!/bin/sh\nfor i in $(seq 1 500); do [ -e '" << go.string() << "' ] && { echo \"released $1\" > '"
               << result.string() << ".tmp'; mv '" << result.string() << ".tmp' '" << result.string()
               << "'; exit 0; }; sleep 0.01; done\necho gave-up > '" << result.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    const bool started = Application::OpenURL("https://example.org/x");
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);
    std::ofstream(go).flush();
    // Waits up to 1000 * 10 ms = 10 s, longer than the script's own 5 s, so a script that gave up
    // is reported as such.
    for (int i = 0; i < 1000 && !fs::exists(result); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(result);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "released https://example.org/x");
    fs::remove_all(folder);
}
} // namespace
