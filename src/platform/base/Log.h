#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// One line written to the log.
struct LogLine {
    LogLevel Level;
    std::string Text;
};

/// The engine's log: one line per call, thread-safe, echoed to stderr and kept in a capture
/// that tests read. Lines are never split or merged.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Whether lines also go to stderr (on by default; tests switch it off).
    static void SetEcho(bool echo);
    /// Lines written since the last ClearCapture, in order. Returns a copy.
    static std::vector<LogLine> Captured();
    static void ClearCapture();
    /// True when a captured line has exactly this level and text.
    static bool Contains(LogLevel level, std::string_view text);
    /// How many captured lines have exactly this level and text.
    static int Count(LogLevel level, std::string_view text);
};

const char* ToString(LogLevel level);

} // namespace Engine
