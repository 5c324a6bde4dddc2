#pragma once
// What the fuzz targets share: quiet logs and a scratch folder of their own.
#include "platform/base/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Fuzz {

inline void Quiet() {
    static const bool once = [] {
        Engine::Log::SetEcho(false);
        return true;
    }();
    (void)once;
    Engine::Log::ClearCapture();
}

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("tarvik-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A failed property: the fuzzer keeps the input that led here.
[[noreturn]] inline void Fail() {
    std::abort();
}

} // namespace Fuzz
