#pragma once
#include "platform/scene/Component.h"

namespace Engine {

class ControlPoint;
class SplineConnection;
class SplineController;

/// Chooses where a controller goes on when it passes a control point that takes part in a connection. Games
/// derive from it; a controller uses the one its Selector field names. The base stays on the current spline.
class ConnectedPointSelector : public Component {
    ENGINE_COMPONENT(ConnectedPointSelector, "Engine.ConnectedPointSelector")
public:
    /// The point to go on from: current keeps the controller on its spline; a point of another spline moves it
    /// there, at that point, same direction. nullptr counts as current.
    virtual ControlPoint* SelectConnectedControlPoint(SplineController* caller, SplineConnection* connection,
                                                      ControlPoint* current);
};

} // namespace Engine
