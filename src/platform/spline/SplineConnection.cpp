/*
 * Keeps a group of control points joined, with the link held on both sides: the list here and each
 * point's own connection reference. Add and Remove change both sides together, and Add first takes
 * a point out of any other connection. When a joined point moves, Sync writes its position,
 * rotation or both to the others' transforms, as the flags say, and marks their splines for a
 * rebake.
 */
#include "platform/spline/SplineConnection.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cassert>

ENGINE_REGISTER(Engine::SplineConnection)

namespace Engine {

SplineConnection* SplineConnection::Connect(const std::vector<ControlPoint*>& points, bool syncPosition,
                                            bool syncRotation, Transform* parent) {
    Scene* scene = Scene::Current();
    // The first point decides the scene; the current scene serves only when the list is empty or
    // starts with null.
    if (!points.empty() && points.front()) scene = &points.front()->gameObject()->GetScene();
    assert(scene && "Connecting control points needs a scene");
    auto* connection = scene->CreateGameObject("Connection", parent)->AddComponent<SplineConnection>();
    connection->SyncPosition = syncPosition;
    connection->SyncRotation = syncRotation;
    for (ControlPoint* point : points)
        connection->Add(point);
    return connection;
}

void SplineConnection::Reflect(FieldVisitor& visitor) {
    visitor.Field("SyncPosition", SyncPosition);
    visitor.Field("SyncRotation", SyncRotation);
    visitor.Field("Points", _points);
}

std::vector<ControlPoint*> SplineConnection::Points() const {
    std::vector<ControlPoint*> points;
    for (const auto& point : _points)
        if (point) points.push_back(point.Get());
    return points;
}

void SplineConnection::Add(ControlPoint* point) {
    if (!Engine::IsAlive(point)) return;
    if (std::find(_points.begin(), _points.end(), point) != _points.end()) return;
    // The previous connection lets go first, because its Remove clears the point's reference,
    // which is then set to this one.
    if (SplineConnection* previous = point->Connection(); previous && previous != this) previous->Remove(point);
    _points.emplace_back(point);
    point->SetConnection(this);
}

void SplineConnection::Remove(ControlPoint* point) {
    // Entries whose reference has gone empty are swept out along with the point asked for.
    std::erase_if(_points, [point](const Ref<ControlPoint>& held) { return !held || held.Get() == point; });
    // A point that already refers to another connection keeps that reference.
    if (Engine::IsAlive(point) && point->Connection() == this) point->SetConnection(nullptr);
}

void SplineConnection::Sync(ControlPoint* moved) {
    // Moving the others through their setters would call back here; the flag stops that echo.
    if (_syncing || !Engine::IsAlive(moved)) return;
    _syncing = true;
    for (ControlPoint* point : Points()) {
        if (point == moved) continue;
        if (SyncPosition) point->transform()->SetPosition(moved->Position());
        if (SyncRotation) point->transform()->SetRotation(moved->transform()->Rotation());
        // The transform was written directly, not through the point's own setter, so its spline
        // has to be marked here.
        if (Spline* spline = point->GetSpline()) spline->MarkDirty();
    }
    _syncing = false;
}

std::string SplineConnection::ToString() const {
    std::string text = "Connection(";
    bool first = true;
    for (ControlPoint* point : Points()) {
        if (!first) text += ", ";
        first = false;
        text += point->Name();
        if (const Spline* spline = point->GetSpline()) text += " of " + spline->Name();
    }
    return text + ")";
}

void SplineConnection::OnDestroy() {
    // Points that outlive the connection must not go on referring to it.
    for (ControlPoint* point : Points())
        if (point->Connection() == this) point->SetConnection(nullptr);
    _points.clear();
}

} // namespace Engine
