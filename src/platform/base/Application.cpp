#include "platform/base/Application.h"

#include "platform/base/Log.h"

#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {

bool Application::ParsePlatform(std::string_view text, RuntimePlatform& platform) {
    if (text == "android")
        platform = RuntimePlatform::Android;
    else if (text == "iphone")
        platform = RuntimePlatform::IPhone;
    else if (text == "desktop")
        platform = RuntimePlatform::Desktop;
    else
        return false;
    return true;
}

namespace {
bool SchemeAllowed(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "market://"})
        if (url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

bool HasControlCharacters(std::string_view url) {
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return true;
    return false;
}

// The link goes to xdg-open as one argument vector entry: no shell ever sees it. The opener can take seconds
// (it may start a browser), so the main loop does not wait for it: a thread of its own reaps it when it ends.
bool SpawnOpener(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
} // namespace

bool Application::OpenURL(std::string_view url) {
    if (!SchemeAllowed(url) || HasControlCharacters(url)) {
        Log::Error("Refused to open link: " + std::string(url));
        return false;
    }
    std::string link(url);
    bool opened = _opener ? _opener(link) : SpawnOpener(link);
    if (!opened) Log::Error("Could not open link: " + link);
    return opened;
}

} // namespace Engine
