/*
 * Picks the way at a spline junction by position in the connection's list: of points A, B and C it
 * returns C, so reordering the points changes the route. The log call precedes the null test and
 * therefore receives null connections too.
 */
#include "population/TarvikBendraConnection.h"

#include "core/IsoHelper.h"
#include "platform/spline/SplineConnection.h"

namespace Tarvik {

Engine::ControlPoint* TarvikBendraConnection::SelectConnectedControlPoint(Engine::SplineController* /*caller*/,
                                                                          Engine::SplineConnection* connection,
                                                                          Engine::ControlPoint* current) {
    IsoHelper::Log(connection);
    if (!connection) return current;
    const std::vector<Engine::ControlPoint*> points = connection->Points();
    return points.empty() ? current : points.back();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::TarvikBendraConnection)
