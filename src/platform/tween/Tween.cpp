/*
 * Builds tweens and sequences and hands them to the tween service of the right scene, which owns
 * and advances them; callers get weak handles back. A tween pairs a getter and a setter with an
 * unclamped blend function for its value type. Creation reads and writes no value: the start is
 * captured on the first render. The target is set before the tween is added, and it both picks the
 * scene and ends the tween when destroyed.
 */
#include "platform/tween/Tween.h"

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/ValueTween.h"

#include <cassert>
#include <memory>

namespace Engine {

namespace {

// The blend functions leave t unclamped so that an overshooting ease can pass the end: from 0 to
// 10 at t 1.1 gives 11.
float MixFloat(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
Vector2 MixVector2(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector3 MixVector3(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
// Channels are not clamped here either, so an overshooting ease can hand the setter values outside
// the range between both colors.
Color MixColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Quaternion MixRotation(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// Shared path of the To overloads. Without a target the tween goes to the current scene, and
// nothing but completion or a kill ends it while that scene's service runs.
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, Object* target,
                 T (*mix)(T, T, float)) {
    assert(getter && setter && "A tween needs both a getter and a setter");
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, mix);
    if (target) tween->Target = Ref<Object>(target);
    return Tween::ServiceFor(target).Add(std::move(tween));
}

// The check is an assert, so it vanishes when NDEBUG is defined; a non-null transform is a
// precondition of every caller.
Transform* Checked(Transform* transform) {
    assert(transform && "Tween a live transform");
    return transform;
}

} // namespace

// Looks for the scene through a component's game object, then through the target as a game object
// itself. A null target, a component without a game object or another kind of object falls back to
// the current scene.
TweenService& Tween::ServiceFor(const Object* target) {
    Scene* scene = nullptr;
    if (const auto* component = dynamic_cast<const Component*>(target); component && component->gameObject())
        scene = &component->gameObject()->GetScene();
    else if (const auto* object = dynamic_cast<const GameObject*>(target))
        scene = &object->GetScene();
    else
        scene = Scene::Current();
    assert(scene && "Tweens need a scene: set a current scene or give a target that lives in one");
    return scene->Service<TweenService>();
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                      Object* target) {
    return Make<float>(std::move(getter), std::move(setter), end, duration, target, &MixFloat);
}

TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration,
                      Object* target) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration, target, &MixVector2);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration,
                      Object* target) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration, target, &MixVector3);
}

TweenHandle Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                      Object* target) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration, target, &MixColor);
}

TweenHandle Tween::LocalScale(Transform* transform, Vector3 end, float duration) {
    Checked(transform);
    // The lambdas hold a raw pointer. Passing the transform as the target as well keeps this
    // valid, since the timeline checks for a lost target before it renders.
    return To([transform] { return transform->LocalScale(); },
              [transform](Vector3 value) { transform->SetLocalScale(value); }, end, duration, transform);
}

TweenHandle Tween::Position(Transform* transform, Vector3 end, float duration) {
    Checked(transform);
    return To([transform] { return transform->Position(); },
              [transform](Vector3 value) { transform->SetPosition(value); }, end, duration, transform);
}

TweenHandle Tween::LocalPosition(Transform* transform, Vector3 end, float duration) {
    Checked(transform);
    return To([transform] { return transform->LocalPosition(); },
              [transform](Vector3 value) { transform->SetLocalPosition(value); }, end, duration, transform);
}

TweenHandle Tween::Height(Transform* transform, float end, float duration) {
    Checked(transform);
    return To([transform] { return transform->Position().y; },
              [transform](float value) {
                  // Read afresh on each render, so x and z moved by other code survive. With the
                  // transform now at (3, 0, 5), a value of 2 writes (3, 2, 5); a position stored
                  // at creation would undo such moves.
                  Vector3 position = transform->Position();
                  position.y = value;
                  transform->SetPosition(position);
              },
              end, duration, transform);
}

TweenHandle Tween::LocalHeight(Transform* transform, float end, float duration) {
    Checked(transform);
    return To([transform] { return transform->LocalPosition().y; },
              [transform](float value) {
                  // Same fresh read as in Height, but in local space, so a moving parent still
                  // carries the object along.
                  Vector3 position = transform->LocalPosition();
                  position.y = value;
                  transform->SetLocalPosition(position);
              },
              end, duration, transform);
}

// Built by hand because no To overload takes a quaternion. The Euler angles are converted once,
// here, and the blend runs between two rotations, not angle by angle.
TweenHandle Tween::LocalRotation(Transform* transform, Vector3 endDegrees, float duration) {
    Checked(transform);
    auto tween = std::make_shared<ValueTween<Quaternion>>(
        [transform] { return transform->LocalRotation(); },
        [transform](Quaternion value) { transform->SetLocalRotation(value.Normalized()); },
        Quaternion::Euler(endDegrees), duration, &MixRotation);
    tween->Target = Ref<Object>(transform);
    return ServiceFor(transform).Add(std::move(tween));
}

// The tween raises a count below one to one. With linear ease, count 2 and power 3, a quarter of
// the time gives 0.5 of the first arc, so the height is 3 * 4 * 0.5 * 0.5 = 3, its peak.
TweenHandle Tween::Jump(Transform* transform, Vector3 end, float power, int count, float duration) {
    Checked(transform);
    auto tween = std::make_shared<JumpTween>(transform, end, power, count, duration);
    tween->Target = Ref<Object>(transform);
    return ServiceFor(transform).Add(std::move(tween));
}

SequenceHandle Tween::NewSequence(Object* target) {
    auto sequence = std::make_shared<Sequence>();
    if (target) sequence->Target = Ref<Object>(target);
    // Add returns a plain tween handle, so the new sequence is locked for a moment to build the
    // typed handle. The lock is temporary; the service stays the owner.
    return SequenceHandle(ServiceFor(target).Add(std::move(sequence)).Lock());
}

int Tween::Kill(Object* target, bool complete) {
    // Without this return a null target would make ServiceFor look up the current scene for
    // nothing.
    if (!target) return 0;
    return ServiceFor(target).Kill(target, complete);
}

} // namespace Engine
