#pragma once
#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <string>
#include <string_view>

namespace Engine::Testing {

/// A fresh folder under the system temp folder, removed with everything in it on destruction.
class TempDir : public ::Testing::TempFolder {
public:
    TempDir() : ::Testing::TempFolder("tarvik-save-test") {}
    /// The full path of `name` inside the folder, as a string.
    std::string File(std::string_view name) const { return At(name); }
};

/// True when a captured line of this level contains `part`.
inline bool LogHas(LogLevel level, std::string_view part) {
    for (const auto& line : Log::Captured()) {
        if (line.Level == level && line.Text.find(part) != std::string::npos) return true;
    }
    return false;
}

} // namespace Engine::Testing
