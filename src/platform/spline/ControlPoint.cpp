/*
 * Ties a control point's transform to the spline and the connection it refers to. Both position
 * setters write the transform first and then call Moved, which marks the spline for a rebake and
 * has the connection update its other points. On destruction the point takes itself out of both.
 */
#include "platform/spline/ControlPoint.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Transform.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"

ENGINE_REGISTER(Engine::ControlPoint)

namespace Engine {

void ControlPoint::Reflect(FieldVisitor& visitor) {
    visitor.Field("Spline", _spline);
    visitor.Field("Connection", _connection);
}

int ControlPoint::Index() const {
    const Spline* spline = GetSpline();
    if (!spline) return -1;
    // The index is the place in the list, not the number in the name: once CP0 is removed, CP2 has
    // index 1.
    for (int i = 0; i < spline->PointCount(); ++i)
        if (spline->GetPoint(i) == this) return i;
    return -1;
}

SplineConnection* ControlPoint::Connection() const {
    return _connection.Get();
}

void ControlPoint::SetConnection(SplineConnection* connection) {
    _connection = Ref<SplineConnection>(connection);
}

Vector3 ControlPoint::LocalPosition() const {
    return transform()->LocalPosition();
}

void ControlPoint::SetLocalPosition(Vector3 position) {
    transform()->SetLocalPosition(position);
    Moved();
}

Vector3 ControlPoint::Position() const {
    return transform()->Position();
}

void ControlPoint::SetPosition(Vector3 position) {
    transform()->SetPosition(position);
    Moved();
}

void ControlPoint::OnDestroy() {
    if (Spline* spline = GetSpline()) spline->Forget(this);
    if (SplineConnection* connection = Connection()) connection->Remove(this);
}

void ControlPoint::Moved() {
    if (Spline* spline = GetSpline()) spline->MarkDirty();
    // Sync reads this point's world position back, so the transform must already hold the new
    // value.
    if (SplineConnection* connection = Connection()) connection->Sync(this);
}

} // namespace Engine
