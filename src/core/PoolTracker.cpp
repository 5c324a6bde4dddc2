/*
 * Keeps one record of each object taken from the pool and hands them all back when the map is
 * destroyed.
 */
#include "core/PoolTracker.h"

#include "core/EventManager.h"
#include "platform/events/EventBus.h"

#include <algorithm>

namespace Tarvik {

void PoolTracker::Awake() {
    Engine::EventBus::Current().Register(EventManager::MapDestroyed, this, &PoolTracker::OnMapDestroyed);
}

void PoolTracker::AddGameObject(Engine::GameObject& object) {
    // A repeated object is skipped, so one event returns it only once.
    if (std::none_of(_allObjects.begin(), _allObjects.end(), [&](const auto& o) { return o.Get() == &object; }))
        _allObjects.emplace_back(&object);
}

void PoolTracker::OnMapDestroyed() {
    auto& pool = Engine::ObjectPool::Current();
    // Handles that test empty are passed over.
    for (const auto& object : _allObjects)
        if (object) pool.Return(object.Get());
    _allObjects.clear();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PoolTracker)
