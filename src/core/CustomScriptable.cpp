#include "core/CustomScriptable.h"

#include "islands/GameManager.h"

#include <atomic>

namespace Tarvik {
namespace {
std::atomic<int> nextAssetId{1};
}

Tarvik::GameManager* CustomScriptable::GameManager() const {
    return Tarvik::GameManager::Instance();
}

std::string CustomScriptable::InstanceID() const {
    // Data assets are not engine objects, so they number themselves on first ask.
    if (_id == 0) _id = nextAssetId++;
    return std::to_string(_id);
}

} // namespace Tarvik
