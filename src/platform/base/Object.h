#pragma once
#include "platform/base/Ref.h"

#include <memory>

namespace Engine {

/// Base of everything the engine owns and hands out handles to: scene objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A number unique among every object made in this run; never reused.
    int GetInstanceID() const { return _instanceId; }
    /// False once the engine has destroyed the object (its memory may still be held by the scene).
    bool IsAlive() const { return _life->Alive; }
    const std::shared_ptr<const Life>& LifeToken() const { return _lifeConst; }

protected:
    /// Marks the object destroyed for every handle; called by the scene, once.
    void MarkDead() { _life->Alive = false; }

private:
    friend class Scene;
    int _instanceId;
    std::shared_ptr<Life> _life;
    std::shared_ptr<const Life> _lifeConst;
};

/// The engine's liveness test for raw pointers held for one call.
inline bool IsAlive(const Object* object) {
    return object && object->IsAlive();
}

} // namespace Engine
