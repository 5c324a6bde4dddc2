/*
 * Default choice at a connection: it looks at neither controller nor connection and returns
 * current unchanged, null included.
 */
#include "platform/spline/ConnectedPointSelector.h"

ENGINE_REGISTER(Engine::ConnectedPointSelector)

namespace Engine {

ControlPoint* ConnectedPointSelector::SelectConnectedControlPoint(SplineController*, SplineConnection*,
                                                                  ControlPoint* current) {
    return current;
}

} // namespace Engine
