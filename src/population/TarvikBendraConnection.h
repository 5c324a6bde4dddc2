#pragma once
#include "platform/spline/ConnectedPointSelector.h"

namespace Tarvik {

/// The game's choice at a spline connection: always the connection's last point. Used by the controllers whose
/// Selector names it; main thread only.
class TarvikBendraConnection : public Engine::ConnectedPointSelector {
    ENGINE_COMPONENT(TarvikBendraConnection, "Tarvik.TarvikBendraConnection")
public:
    /// Logs the connection and returns its last point, whatever current is; current when it joins no point.
    Engine::ControlPoint* SelectConnectedControlPoint(Engine::SplineController* caller,
                                                      Engine::SplineConnection* connection,
                                                      Engine::ControlPoint* current) override;
};

} // namespace Tarvik
