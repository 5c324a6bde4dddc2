#include "platform/tasks/Task.h"

#include "platform/base/Log.h"

#include <string>

namespace Engine {

void Task::promise_type::unhandled_exception() noexcept {
    // Nobody awaits a fire-and-forget task, so this is the last place its failure can be seen.
    try {
        throw;
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        Log::Error(std::string("A task failed: ") + error.what());
    } catch (...) {
        Log::Error("A task failed with an unknown exception");
    }
}

} // namespace Engine
