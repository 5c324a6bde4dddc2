#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "platform/spline/CatmullRomSegment.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class ControlPoint;

/// How a spline runs between its control points: straight, centripetal Catmull-Rom (no cusps or loops), or uniform
/// Catmull-Rom (knots one apart whatever the distances; it may overshoot at sharp turns).
enum class SplineType { Linear, CatmullRom, UniformCatmullRom };
ENGINE_ENUM_NAMES(SplineType, {{SplineType::Linear, "Linear"},
                               {SplineType::CatmullRom, "CatmullRom"},
                               {SplineType::UniformCatmullRom, "UniformCatmullRom"}})
/// The space a position is given in: the spline object's own, or the world's.
enum class SplineSpace { Local, World };

/// A point on a spline and the unit direction of travel there (zero where the spline has no length).
struct SplineSample {
    Vector3 Position;
    Vector3 Tangent;
};

/// A curve through control points (child objects "CP0", "CP1", ... carrying ControlPoint), open or closed,
/// linear or Catmull-Rom. Positions along it are relative (0 start, 1 end) or distances, both by arc
/// length in the spline's own space (world units when the object is unscaled). Each segment's cubic and the
/// arc-length table are baked on the first query after a change; changes made through this class and
/// ControlPoint's setters mark them dirty.
class Spline : public Component {
    ENGINE_COMPONENT(Spline, "Engine.Spline")
public:
    SplineType Type() const { return _type; }
    void SetType(SplineType type);
    /// A closed spline runs from the last point back to the first.
    bool Closed() const { return _closed; }
    void SetClosed(bool closed);
    /// Arc-length samples per Catmull-Rom segment (linear segments need one); at least 1.
    int SamplesPerSegment() const { return _samplesPerSegment; }
    void SetSamplesPerSegment(int samples);

    int PointCount() const { return static_cast<int>(_points.size()); }
    /// The point at index, or nullptr outside the list.
    ControlPoint* GetPoint(int index) const;
    /// Every point, in order.
    std::vector<ControlPoint*> Points() const;

    /// Adds a point at the end, as a new child object named "CP<index>" (names are not renumbered when a point is
    /// destroyed); returns it.
    ControlPoint* AddPoint(Vector3 position, SplineSpace space = SplineSpace::Local);
    void AddPoints(const std::vector<Vector3>& positions, SplineSpace space = SplineSpace::Local);
    /// Destroys every point at once.
    void Clear();
    /// Forces a rebake on the next query, after moving point transforms directly.
    void MarkDirty() { _dirty = true; }
    /// Rebuilds the list from the child objects that carry a ControlPoint, in child order (for copies and loads).
    void CollectPoints();

    /// Type, Closed, SamplesPerSegment and Points (the point list; the points themselves are child objects).
    void Reflect(FieldVisitor& visitor) override;
    /// Type and ControlPoints: each point's object name and world position, in order.
    void ReflectState(FieldVisitor& visitor) override;

    /// Arc length in the spline's own space.
    float Length() const;
    /// The point at relative position percent (clamped to 0..1), in the spline's own space.
    Vector3 EvaluateLocal(float percent) const;
    /// The point at relative position percent, in world space.
    Vector3 Evaluate(float percent) const;
    /// The unit tangent at relative position percent, in the spline's own space.
    Vector3 TangentLocal(float percent) const;
    /// Point and unit tangent at a distance along the spline (clamped to 0..Length), in its own space.
    SplineSample SampleLocal(float distance) const;
    /// Point and unit tangent at a distance along the spline, in world space.
    SplineSample Sample(float distance) const;
    /// SampleLocal and Sample for a caller that moves a little at a time: the search for the distance starts at
    /// hint, which is left where the distance was found, so it takes a step or two. Any hint gives the same answer.
    SplineSample SampleLocal(float distance, size_t& hint) const;
    SplineSample Sample(float distance, size_t& hint) const;
    /// Distance along the spline of the point at index (0 for the first); -1 outside the list.
    float DistanceAtPoint(int index) const;
    /// Relative position of the point at index; -1 outside the list.
    float PercentAtPoint(int index) const;
    /// The baked segments in order (segment i runs from point i to the next), in the spline's own space, for
    /// walking the curve by its parameter instead of by arc length. Valid until the next change to the spline.
    std::span<const CatmullRomSegment> Segments() const;

protected:
    void Awake() override;

private:
    friend class ControlPoint;
    /// Drops a point that is being destroyed.
    void Forget(const ControlPoint* point);
    void EnsureBaked() const;
    int SegmentCount() const;
    CatmullRomSegment MakeSegment(int segment) const;
    int SamplesFor() const;
    size_t SampleAbove(float distance, size_t hint) const;
    SplineSample SampleBaked(float distance, size_t& hint) const;

    std::vector<Ref<ControlPoint>> _points;
    SplineType _type = SplineType::CatmullRom;
    bool _closed = false;
    int _samplesPerSegment = 16;

    mutable bool _dirty = true;
    mutable uint64_t _checkedDestructions = 0; // the scene's count when the points were last looked through
    mutable std::vector<Vector3> _baked;       // point positions at the last bake
    mutable std::vector<CatmullRomSegment> _segments;
    mutable std::vector<float> _cumulative; // arc length at each sample, SamplesFor() samples per segment
};

} // namespace Engine
