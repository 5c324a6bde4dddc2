#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Reuses copies of templates instead of making and destroying them.
///
/// Take hands out a parked copy of the template when one waits (the one parked last), else a new copy; either way
/// the copy stands at the scene root, active, with its placement set before it wakes or is re-enabled. Return
/// deactivates a copy and parks it under the pool's root object. Parked copies live for the run; copies destroyed
/// by others are skipped. Main thread only.
class ObjectPool : public SceneService {
public:
    explicit ObjectPool(Scene& scene);
    ~ObjectPool() override;

    /// The pool of the current scene (made on first use); asserts that a scene is current.
    static ObjectPool& Current();

    /// An active copy of original at the original's own local position and rotation; nullptr (with an error line)
    /// when original is missing or the copy could not be made.
    GameObject* Take(const GameObject* original);
    /// An active copy placed at this world position and rotation before it becomes active.
    GameObject* Take(const GameObject* original, Vector3 position, Quaternion rotation);
    /// The copy's component of the same type as originalComponent.
    template <class T> T* Take(const T* originalComponent) {
        GameObject* copy = originalComponent ? Take(originalComponent->gameObject()) : nullptr;
        return copy ? copy->template GetComponent<T>() : nullptr;
    }
    template <class T> T* Take(const T* originalComponent, Vector3 position, Quaternion rotation) {
        GameObject* copy = originalComponent ? Take(originalComponent->gameObject(), position, rotation) : nullptr;
        return copy ? copy->template GetComponent<T>() : nullptr;
    }

    /// Deactivates object and parks it for reuse. An object the pool did not hand out is parked too (with a
    /// warning) but never handed out again; returning a parked object again does nothing.
    void Return(GameObject* object);

    /// What the pool knows of one object: the template it copied the object from (nullptr when that is gone or the
    /// object came from elsewhere) and whether it is parked now.
    struct CopyInfo {
        GameObject* Template = nullptr;
        bool Parked = false;
    };
    /// Nothing for an object the pool never handed out or parked.
    std::optional<CopyInfo> InfoOf(const GameObject& object) const;

    /// Live copies of original waiting in the pool.
    size_t ParkedCount(const GameObject* original) const;
    /// Copies the pool keeps a record of, handed out or parked.
    size_t RecordCount() const { return _issued.size(); }
    /// The object the parked copies hang under; made on first need.
    GameObject* Root();

private:
    struct Issued {
        int TemplateId;
        bool Parked;
        Ref<GameObject> Template;
        Ref<GameObject> Copy;
    };
    /// Drops the records and parked entries of copies that were destroyed, at the end of a frame that freed
    /// objects: an island torn down takes its units with it, and a run goes through many islands.
    void ForgetDestroyed();
    GameObject* Place(const GameObject* original, std::optional<Vector3> position, std::optional<Quaternion> rotation);

    Scene& _scene;
    Scene::HookId _hook = 0;
    std::uint64_t _freedSeen = 0;
    Ref<GameObject> _root;
    /// Parked copies by template instance id, in the order parked.
    std::unordered_map<int, std::vector<Ref<GameObject>>> _parked;
    /// Every copy handed out, by its own instance id.
    std::unordered_map<int, Issued> _issued;
};

} // namespace Engine
