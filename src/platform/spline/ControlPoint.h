#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine {

class Spline;
class SplineConnection;

/// One control point of a spline: a component on a direct child of the spline's object, named "CP0", "CP1", ...
/// in list order. Its position is its transform's; move it through these setters (or call Spline::MarkDirty after
/// moving the transform) so the spline rebakes and connected points follow.
class ControlPoint final : public Component {
    ENGINE_COMPONENT(ControlPoint, "Engine.ControlPoint")
public:
    /// The spline it belongs to; nullptr when it belongs to none (or that spline is gone).
    Spline* GetSpline() const { return _spline.Get(); }
    /// Its index in its spline's list, or -1.
    int Index() const;
    /// The connection it takes part in, or nullptr.
    SplineConnection* Connection() const;

    /// Position in the spline's own space (the point's local position).
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    /// World position.
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    /// Spline and Connection.
    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    friend class Spline;
    friend class SplineConnection;
    void Moved();
    void SetConnection(SplineConnection* connection);

    Ref<Spline> _spline;
    Ref<SplineConnection> _connection;
};

} // namespace Engine
