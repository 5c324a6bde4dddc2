#pragma once
#include "platform/base/Log.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace Engine::Testing {

/// A fresh folder under the system temp folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto stamp = std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        _path = std::filesystem::temp_directory_path() / ("tarvik-save-test-" + stamp);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// The full path of `name` inside the folder, as a string.
    std::string File(std::string_view name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

/// True when a captured line of this level contains `part`.
inline bool LogHas(LogLevel level, std::string_view part) {
    for (const auto& line : Log::Captured()) {
        if (line.Level == level && line.Text.find(part) != std::string::npos) return true;
    }
    return false;
}

} // namespace Engine::Testing
