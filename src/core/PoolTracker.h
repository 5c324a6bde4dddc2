#pragma once
#include "core/MonoSingleton.h"
#include "platform/events/ObjectPool.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Tarvik {

/// The only road by which the game takes objects from the object pool; on "MapDestroyed" every object taken
/// since the last one goes back, so nothing taken for one island outlives it.
class PoolTracker : public MonoSingleton<PoolTracker> {
    ENGINE_COMPONENT(PoolTracker, "Tarvik.PoolTracker")
public:
    /// An active copy of the template from the pool, recorded for return.
    template <class T> T* Instantiate(const T* original) {
        T* instance = Engine::ObjectPool::Current().Take(original);
        if (instance) AddGameObject(*instance->gameObject());
        return instance;
    }
    /// The same, placed at a world position and rotation before it becomes active.
    template <class T> T* Instantiate(const T* original, Engine::Vector3 position, Engine::Quaternion rotation) {
        T* instance = Engine::ObjectPool::Current().Take(original, position, rotation);
        if (instance) AddGameObject(*instance->gameObject());
        return instance;
    }

    /// Returns every recorded object to the pool, in the order taken, and empties the record.
    void OnMapDestroyed();
    /// Objects taken since the last "MapDestroyed", each once, in the order first taken.
    const std::vector<Engine::Ref<Engine::GameObject>>& AllObjects() const { return _allObjects; }

protected:
    /// Its own wake routine replaces the common one: it registers OnMapDestroyed and is found on first use.
    void Awake() override;

private:
    void AddGameObject(Engine::GameObject& object);
    std::vector<Engine::Ref<Engine::GameObject>> _allObjects;
};

} // namespace Tarvik
