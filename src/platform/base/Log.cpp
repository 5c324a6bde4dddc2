/*
 * Keeps log lines in one state shared by the whole process, built on first use, and echoes them to
 * stderr. Write, SetEcho, Captured, ClearCapture and Count hold its mutex while they touch the
 * lines or the echo flag.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace Engine {
namespace {
struct LogState {
    std::mutex Mutex;
    std::vector<LogLine> Lines;
    bool Echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// The capture is for tests and short runs; a long game would otherwise grow it without end.
constexpr size_t MaxCaptured = 100000;
} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    // At 100000 held lines the oldest 50000 are dropped before the new one is added, leaving
    // 50001, so later counts and copies miss the dropped ones.
    if (state.Lines.size() >= MaxCaptured)
        state.Lines.erase(state.Lines.begin(), state.Lines.begin() + MaxCaptured / 2);
    state.Lines.push_back({level, std::string(text)});
    // The explicit length is needed because a string_view need not end in a null character.
    if (state.Echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEcho(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Echo = echo;
}

std::vector<LogLine> Log::Captured() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    return state.Lines;
}

void Log::ClearCapture() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Lines.clear();
}

int Log::Count(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    int count = 0;
    for (const auto& line : state.Lines)
        if (line.Level == level && line.Text == text) ++count;
    return count;
}

// Takes no lock here: Count locks the mutex, which one thread must not lock twice.
bool Log::Contains(LogLevel level, std::string_view text) {
    return Count(level, text) > 0;
}

} // namespace Engine
