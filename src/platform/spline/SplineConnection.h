#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class ControlPoint;
class Transform;

/// Joins control points of one or more splines, so a controller arriving at one may go on along another (its
/// selector decides). With SyncPosition, moving one joined point through its setters moves the others to the
/// same world position; with SyncRotation, they also take its world rotation.
class SplineConnection final : public Component {
    ENGINE_COMPONENT(SplineConnection, "Engine.SplineConnection")
public:
    bool SyncPosition = true;
    bool SyncRotation = false;

    /// A new object named "Connection" (under parent, or at the root) joining points, in this order.
    static SplineConnection* Connect(const std::vector<ControlPoint*>& points, bool syncPosition, bool syncRotation,
                                     Transform* parent = nullptr);

    /// The joined points in order; destroyed ones are left out.
    std::vector<ControlPoint*> Points() const;
    /// Joins a point (leaving any connection it had); a point already joined stays where it is.
    void Add(ControlPoint* point);
    void Remove(ControlPoint* point);
    /// Moves the other points onto moved, as the sync flags say.
    void Sync(ControlPoint* moved);
    /// "Connection(CP3 of Road, CP0 of Lane)": the joined points and their splines' object names.
    std::string ToString() const;
    /// SyncPosition, SyncRotation and Points.
    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<ControlPoint>> _points;
    bool _syncing = false;
};

} // namespace Engine
