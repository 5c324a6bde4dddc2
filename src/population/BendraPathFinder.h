#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Engine {
class ControlPoint;
class Spline;
} // namespace Engine

namespace Tarvik {

/// Shortest routes over the control points of a set of splines: consecutive points of a spline (closed splines
/// wrap) and points joined by a connection are neighbours. Keeps the splines of the last search; main thread only,
/// one search at a time.
class BendraPathFinder {
public:
    /// Takes splines as the splines of this search and returns the route between the control points nearest the
    /// two positions; empty, with the warning "Yol bulunamadı.", when there is none.
    static std::vector<Engine::ControlPoint*> GetPath(Engine::Vector3 startPos, Engine::Vector3 finishPos,
                                                      const std::vector<Engine::Spline*>& splines);
    /// The control point of the current splines nearest the position (the earliest of equally near ones), or
    /// nullptr when they hold none.
    static Engine::ControlPoint* GetNearestSegment(Engine::Vector3 position);
    /// The shortest route from start to goal over the current splines, both included, close pairs removed; empty,
    /// with the warning "Yol bulunamadı.", when goal cannot be reached or either end is missing.
    static std::vector<Engine::ControlPoint*> FindPath(Engine::ControlPoint* start, Engine::ControlPoint* goal);
    /// Removes, one at a time, the later point of the first pair (in list order) closer than 0.01, logging each.
    static void RemoveClosePair(std::vector<Engine::ControlPoint*>& list);

private:
    static std::vector<Engine::ControlPoint*> GetAllSegments();
    /// Neighbours in order, duplicates kept: the connection's other points, then the previous and next points.
    static std::vector<Engine::ControlPoint*> GetConnectedSegments(const Engine::ControlPoint& segment);

    static inline std::vector<Engine::Ref<Engine::Spline>> _splines;
};

} // namespace Tarvik
