#pragma once
#include <coroutine>
#include <exception>

namespace Engine {

/// Thrown out of a wait whose cancellation token was cancelled; a Task that lets it escape ends quietly.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

/// A fire-and-forget coroutine on the main loop. It runs synchronously until its first wait; its frame frees itself
/// when the body ends. A failure other than OperationCanceled that escapes the body is logged as an error. A task
/// still waiting when its scene is torn down is destroyed without being resumed.
class Task {
public:
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

} // namespace Engine
