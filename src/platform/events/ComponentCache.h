#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// Remembers GetComponent answers per object and type. A remembered component that has since been destroyed is
/// looked up again, so the cache never hands out a destroyed component; misses are not remembered.
class ComponentCache : public SceneService {
public:
    explicit ComponentCache(Scene&) {}

    /// The first live component of type T (or derived) on object, or nullptr.
    template <class T> T* Get(GameObject* object) {
        if (!IsAlive(object)) return nullptr;
        const SlotKey key{object->GetInstanceID(), std::type_index(typeid(T))};
        auto found = _slots.find(key);
        if (found != _slots.end()) {
            if (found->second.ComponentLife->Alive) return static_cast<T*>(found->second.Typed);
            _slots.erase(found);
        }
        T* component = object->template GetComponent<T>();
        if (component) _slots.emplace(key, Slot{component->LifeToken(), component});
        return component;
    }
    /// Forgets everything remembered.
    void Clear() { _slots.clear(); }
    size_t Size() const { return _slots.size(); }

private:
    struct SlotKey {
        int ObjectId;
        std::type_index Type;
        bool operator==(const SlotKey& other) const { return ObjectId == other.ObjectId && Type == other.Type; }
    };
    struct SlotHash {
        size_t operator()(const SlotKey& key) const {
            return std::hash<int>{}(key.ObjectId) * 31u + key.Type.hash_code();
        }
    };
    struct Slot {
        std::shared_ptr<const Life> ComponentLife;
        void* Typed;
    };
    std::unordered_map<SlotKey, Slot, SlotHash> _slots;
};

/// GetComponent<T> through the cache of the object's scene.
template <class T> T* GetCachedComponent(GameObject* object) {
    if (!IsAlive(object)) return nullptr;
    return object->GetScene().template Service<ComponentCache>().template Get<T>(object);
}

} // namespace Engine
