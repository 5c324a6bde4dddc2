#pragma once
// A scratch folder of the running test's own, so two runs of the suite side by side (a normal and a sanitizer
// build, or two engineers' trees) never share one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Testing {

/// A fresh folder under the system temp folder, named by the prefix, the process id, a running count and the
/// test's name; removed with everything in it on destruction.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "tarvik-test") {
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 (test ? test->name() : "setup"));
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// The full path of `name` inside the folder, as a string.
    std::string At(std::string_view name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

} // namespace Testing
