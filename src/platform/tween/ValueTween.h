#pragma once
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenBase.h"

#include <cmath>
#include <functional>
#include <utility>

namespace Engine {

/// A tween of one value read and written through a getter and a setter. The start value is read on the first
/// render; Mix blends start and end by the eased progress (which may leave 0..1 for overshooting eases).
template <class T> class ValueTween final : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Mix = T (*)(T, T, float);

    /// duration in seconds; a negative one counts as zero.
    ValueTween(Getter getter, Setter setter, T end, float duration, Mix mix)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _duration(duration > 0 ? duration : 0),
          _mix(mix) {}

    float LoopDuration() const override { return _duration; }
    /// The value captured at the first render.
    const T& StartValue() const { return _start; }

protected:
    void Startup() override { _start = _getter(); }
    void Render(double localTime, bool backward) override {
        const float progress = _duration > 0 ? static_cast<float>(localTime / _duration) : (backward ? 0.0f : 1.0f);
        _setter(_mix(_start, _end, EaseValue(EaseType, progress)));
    }
    void RewindContent() override { _setter(_start); }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    float _duration;
    Mix _mix;
};

/// Jumps of a transform's world position toward an end point: the straight move follows the ease, and count
/// parabolic arcs of height power (negative bends the other way) ride on top of it along world up.
class JumpTween final : public TweenBase {
public:
    /// The transform must outlive the tween or be its Target.
    JumpTween(Transform* transform, Vector3 end, float power, int count, float duration)
        : _transform(transform), _end(end), _power(power), _count(count > 0 ? count : 1),
          _duration(duration > 0 ? duration : 0) {}

    float LoopDuration() const override { return _duration; }

protected:
    void Startup() override { _start = _transform->Position(); }
    void Render(double localTime, bool backward) override {
        const float progress = _duration > 0 ? static_cast<float>(localTime / _duration) : (backward ? 0.0f : 1.0f);
        const float eased = EaseValue(EaseType, progress);
        const float scaled = eased * static_cast<float>(_count);
        const float arc = scaled - std::floor(scaled);
        // Each arc rises from 0 to power and lands at 0; at the very end floor lands exactly on the count.
        const float height = eased >= 1.0f ? 0.0f : _power * 4.0f * arc * (1.0f - arc);
        _transform->SetPosition(Vector3::LerpUnclamped(_start, _end, eased) + Vector3::Up() * height);
    }
    void RewindContent() override { _transform->SetPosition(_start); }

private:
    Transform* _transform;
    Vector3 _start{};
    Vector3 _end;
    float _power;
    int _count;
    float _duration;
};

} // namespace Engine
