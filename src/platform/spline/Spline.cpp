#include "platform/spline/Spline.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/spline/ControlPoint.h"

#include <algorithm>
#include <cmath>
#include <string>

ENGINE_REGISTER(Engine::Spline)

namespace Engine {

void Spline::SetType(SplineType type) {
    if (type == _type) return;
    _type = type;
    _dirty = true;
}

void Spline::SetClosed(bool closed) {
    if (closed == _closed) return;
    _closed = closed;
    _dirty = true;
}

void Spline::SetSamplesPerSegment(int samples) {
    _samplesPerSegment = std::max(samples, 1);
    _dirty = true;
}

ControlPoint* Spline::GetPoint(int index) const {
    if (index < 0 || index >= PointCount()) return nullptr;
    return _points[static_cast<size_t>(index)].Get();
}

std::vector<ControlPoint*> Spline::Points() const {
    std::vector<ControlPoint*> points;
    points.reserve(_points.size());
    for (const auto& point : _points)
        if (point) points.push_back(point.Get());
    return points;
}

namespace {
struct PointState {
    std::string Name;
    Vector3 Position;
    void Reflect(FieldVisitor& visitor) {
        visitor.Field("Name", Name);
        visitor.Field("Position", Position);
    }
};
} // namespace

void Spline::ReflectState(FieldVisitor& visitor) {
    std::vector<PointState> points;
    for (ControlPoint* point : Points())
        points.push_back({point->gameObject()->Name(), point->transform()->Position()});
    visitor.Field("Type", _type);
    visitor.Field("ControlPoints", points);
}

void Spline::Reflect(FieldVisitor& visitor) {
    visitor.Field("Type", _type);
    visitor.Field("Closed", _closed);
    visitor.Field("SamplesPerSegment", _samplesPerSegment);
    visitor.Field("Points", _points);
    _samplesPerSegment = std::max(_samplesPerSegment, 1);
    _dirty = true;
}

void Spline::Awake() {
    // A loaded or copied list that does not match the children is rebuilt from them: the children are the truth.
    const bool matches = std::all_of(_points.begin(), _points.end(), [this](const Ref<ControlPoint>& point) {
        return point && point->transform()->Parent() == transform();
    });
    if (!matches || _points.empty()) {
        CollectPoints();
        return;
    }
    for (const auto& point : _points)
        point->_spline = Ref<Spline>(this);
    _dirty = true;
}

void Spline::CollectPoints() {
    _points.clear();
    for (Transform* child : transform()->Children())
        if (auto* point = child->gameObject()->GetComponent<ControlPoint>()) {
            point->_spline = Ref<Spline>(this);
            _points.emplace_back(point);
        }
    _dirty = true;
}

ControlPoint* Spline::AddPoint(Vector3 position, SplineSpace space) {
    Scene& scene = gameObject()->GetScene();
    std::string name = "CP" + std::to_string(_points.size());
    // Points of a template stay as lifeless as the template until it is activated.
    GameObject* object = gameObject()->Inert() ? scene.CreateInert(std::move(name), transform())
                                               : scene.CreateGameObject(std::move(name), transform());
    auto* point = object->AddComponent<ControlPoint>();
    point->_spline = Ref<Spline>(this);
    if (space == SplineSpace::World)
        object->transform()->SetPosition(position);
    else
        object->transform()->SetLocalPosition(position);
    _points.emplace_back(point);
    _dirty = true;
    return point;
}

void Spline::AddPoints(const std::vector<Vector3>& positions, SplineSpace space) {
    for (const Vector3& position : positions)
        AddPoint(position, space);
}

void Spline::Forget(const ControlPoint* point) {
    std::erase_if(_points, [point](const Ref<ControlPoint>& held) { return held.RawPointer() == point; });
    _dirty = true;
}

void Spline::Clear() {
    Scene& scene = gameObject()->GetScene();
    // Destroyed at once, so points added right after get the freed names and indices.
    const std::vector<Ref<ControlPoint>> points = std::move(_points);
    _points.clear();
    for (const auto& point : points)
        if (point) scene.DestroyImmediate(point->gameObject());
    _dirty = true;
}

int Spline::SegmentCount() const {
    const int count = PointCount();
    if (count < 2) return 0;
    return _closed ? count : count - 1;
}

int Spline::SamplesFor() const {
    return _type == SplineType::Linear ? 1 : _samplesPerSegment;
}

CatmullRomSegment Spline::MakeSegment(int segment) const {
    const int count = static_cast<int>(_baked.size());
    const auto at = [&](int index) {
        index = _closed ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
        return _baked[static_cast<size_t>(index)];
    };
    if (_type == SplineType::Linear) return CatmullRomSegment::Line(at(segment), at(segment + 1));
    const float alpha = _type == SplineType::UniformCatmullRom ? 0.0f : 0.5f;
    return {at(segment - 1), at(segment), at(segment + 1), at(segment + 2), alpha};
}

void Spline::EnsureBaked() const {
    // A destroyed point drops out of the list, which counts as a change. Not every point says so as it dies (one
    // that never woke does not), so the list is looked through, but only when something in the scene has died
    // since the last look: every follower asks every frame.
    const uint64_t destructions = gameObject()->GetScene().Destructions();
    if (!_dirty && destructions == _checkedDestructions) return;
    _checkedDestructions = destructions;
    const size_t live = static_cast<size_t>(
        std::count_if(_points.begin(), _points.end(), [](const Ref<ControlPoint>& point) { return bool(point); }));
    if (!_dirty && live == _baked.size()) return;
    _dirty = false;
    if (live != _points.size()) {
        auto& points = const_cast<std::vector<Ref<ControlPoint>>&>(_points);
        std::erase_if(points, [](const Ref<ControlPoint>& point) { return !point; });
    }
    _baked.clear();
    for (const auto& point : _points)
        _baked.push_back(point->LocalPosition());

    const int segments = SegmentCount();
    _segments.clear();
    for (int segment = 0; segment < segments; ++segment)
        _segments.push_back(MakeSegment(segment));
    const int samples = SamplesFor();
    _cumulative.assign(static_cast<size_t>(segments * samples + 1), 0.0f);
    Vector3 previous = _baked.empty() ? Vector3::Zero() : _baked.front();
    float length = 0;
    for (int segment = 0; segment < segments; ++segment)
        for (int k = 1; k <= samples; ++k) {
            const Vector3 point =
                _segments[static_cast<size_t>(segment)].Point(static_cast<float>(k) / static_cast<float>(samples));
            length += Vector3::Distance(previous, point);
            previous = point;
            _cumulative[static_cast<size_t>(segment * samples + k)] = length;
        }
}

float Spline::Length() const {
    EnsureBaked();
    return _cumulative.back();
}

// Both are defined inline here, their only home: a follower samples every frame, and a call with its result
// passed through memory costs about as much as the arithmetic.
inline size_t Spline::SampleAbove(float distance, size_t hint) const {
    // The first sample past the distance, clamped to the last one: what a binary search over the table finds, but
    // tried first at the hint and the sample after it.
    const size_t last = _cumulative.size() - 1;
    const auto holds = [&](size_t high) {
        return (high == 1 || _cumulative[high - 1] <= distance) && (high == last || _cumulative[high] > distance);
    };
    if (hint >= 1 && hint <= last) {
        if (holds(hint)) return hint;
        if (hint < last && holds(hint + 1)) return hint + 1;
    }
    const auto upper = std::upper_bound(_cumulative.begin() + 1, _cumulative.end(), distance);
    return std::min(static_cast<size_t>(upper - _cumulative.begin()), last);
}

SplineSample Spline::SampleLocal(float distance) const {
    size_t hint = 0;
    return SampleLocal(distance, hint);
}

inline SplineSample Spline::SampleBaked(float distance, size_t& hint) const {
    if (_baked.empty()) return {Vector3::Zero(), Vector3::Zero()};
    const float length = _cumulative.back();
    if (!(length > 0)) return {_baked.front(), Vector3::Zero()};
    distance = Mathf::Clamp(Mathf::IsValidFloat(distance) ? distance : 0.0f, 0.0f, length);

    // The sample interval that holds the distance, then the curve parameter by linear share of that interval.
    const size_t high = SampleAbove(distance, hint);
    hint = high;
    const size_t low = high - 1;
    const float span = _cumulative[high] - _cumulative[low];
    const float share = span > 0 ? (distance - _cumulative[low]) / span : 0.0f;
    const int samples = SamplesFor();
    const int segment = static_cast<int>(low) / samples;
    const float u = (static_cast<float>(static_cast<int>(low) % samples) + share) / static_cast<float>(samples);

    const CatmullRomSegment& curve = _segments[static_cast<size_t>(segment)];
    const Vector3 point = curve.Point(u);
    Vector3 tangent = curve.Derivative(u).Normalized();
    if (tangent == Vector3::Zero()) tangent = (curve.Point(1.0f) - curve.Point(0.0f)).Normalized();
    return {point, tangent};
}

SplineSample Spline::SampleLocal(float distance, size_t& hint) const {
    EnsureBaked();
    return SampleBaked(distance, hint);
}

SplineSample Spline::Sample(float distance) const {
    size_t hint = 0;
    return Sample(distance, hint);
}

SplineSample Spline::Sample(float distance, size_t& hint) const {
    EnsureBaked();
    const SplineSample local = SampleBaked(distance, hint);
    // The object's pose once for both points, where two calls of TransformPoint would walk the parents twice.
    Vector3 origin, scale;
    Quaternion rotation;
    transform()->WorldPose(origin, rotation, scale);
    // A spline object that is only moved, never turned or scaled, is the usual case: its samples need no turning,
    // and the tangent is unit length already.
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 1 && scale == Vector3::One())
        return {origin + local.Position, local.Tangent};
    const auto toWorld = [&](Vector3 point) { return origin + rotation * Vector3::Scale(scale, point); };
    const Vector3 position = toWorld(local.Position);
    const Vector3 tangent = (toWorld(local.Position + local.Tangent) - position).Normalized();
    return {position, tangent};
}

Vector3 Spline::EvaluateLocal(float percent) const {
    return SampleLocal(Mathf::Clamp01(percent) * Length()).Position;
}

Vector3 Spline::Evaluate(float percent) const {
    return Sample(Mathf::Clamp01(percent) * Length()).Position;
}

Vector3 Spline::TangentLocal(float percent) const {
    return SampleLocal(Mathf::Clamp01(percent) * Length()).Tangent;
}

float Spline::DistanceAtPoint(int index) const {
    EnsureBaked();
    if (index < 0 || index >= PointCount()) return -1.0f;
    if (SegmentCount() == 0) return 0.0f;
    return _cumulative[static_cast<size_t>(index * SamplesFor())];
}

std::span<const CatmullRomSegment> Spline::Segments() const {
    EnsureBaked();
    return _segments;
}

float Spline::PercentAtPoint(int index) const {
    const float distance = DistanceAtPoint(index);
    if (distance < 0) return -1.0f;
    const float length = Length();
    return length > 0 ? distance / length : 0.0f;
}

} // namespace Engine
