#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace Engine {

class Object;
class Scene;
class Transform;
class TweenService;

/// Makes tweens and sequences. Each starts playing (unless paused before the next frame phase) with the default
/// ease, one loop and auto-kill, in the scene of its target (the current scene for tweens without one).
/// Durations are seconds of game time. The transform tweens take the transform as their target, so they end
/// when its object is destroyed.
class Tween {
public:
    /// A generic tween from getter() at its start to end. The getter and setter must stay valid while target
    /// lives; with no target they must stay valid while the tween lives.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration, Object* target = nullptr);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                          Object* target = nullptr);

    static TweenHandle LocalScale(Transform* transform, Vector3 end, float duration);
    /// World position.
    static TweenHandle Position(Transform* transform, Vector3 end, float duration);
    static TweenHandle LocalPosition(Transform* transform, Vector3 end, float duration);
    /// World y only; x and z stay free for other code to move.
    static TweenHandle Height(Transform* transform, float end, float duration);
    /// Local y only.
    static TweenHandle LocalHeight(Transform* transform, float end, float duration);
    /// Local rotation toward Euler angles in degrees, the shortest way round (never more than half a turn).
    static TweenHandle LocalRotation(Transform* transform, Vector3 endDegrees, float duration);
    /// World position to end in count arcs of height power (world units; negative arcs bend downward).
    static TweenHandle Jump(Transform* transform, Vector3 end, float power, int count, float duration);

    /// An empty sequence; fill it before the next frame phase. target ends it when destroyed.
    static SequenceHandle NewSequence(Object* target = nullptr);

    /// Kills every tween whose target is target (completing each first when complete); returns how many.
    static int Kill(Object* target, bool complete = false);

    /// The tween service of target's scene, or of the current scene without a target.
    static TweenService& ServiceFor(const Object* target);
};

} // namespace Engine
