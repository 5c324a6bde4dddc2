/*
 * Runs Dijkstra's algorithm over control points, with the straight distance between neighbours as
 * the cost. GetPath stores the splines, snaps both positions to control points and hands these to
 * FindPath, which numbers the points, spreads out from the start and traces the route back from
 * the goal. The stored splines are static state, so GetNearestSegment and FindPath called alone
 * work on those of the last GetPath.
 */
#include "population/BendraPathFinder.h"

#include "platform/base/Log.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"
#include "population/BendraHelper.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

namespace Tarvik {

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr const char* NoRoute = "Yol bulunamadı.";
} // namespace

std::vector<Engine::ControlPoint*> BendraPathFinder::GetPath(Engine::Vector3 startPos, Engine::Vector3 finishPos,
                                                             const std::vector<Engine::Spline*>& splines) {
    // Stored as Refs, so that a spline destroyed after this search is skipped by GetAllSegments in
    // later calls.
    _splines.assign(splines.begin(), splines.end());
    return FindPath(GetNearestSegment(startPos), GetNearestSegment(finishPos));
}

std::vector<Engine::ControlPoint*> BendraPathFinder::GetAllSegments() {
    std::vector<Engine::ControlPoint*> all;
    for (const auto& spline : _splines)
        if (spline)
            for (Engine::ControlPoint* point : spline->Points())
                if (point) all.push_back(point);
    return all;
}

Engine::ControlPoint* BendraPathFinder::GetNearestSegment(Engine::Vector3 position) {
    float best = Infinity;
    Engine::ControlPoint* result = nullptr;
    for (Engine::ControlPoint* point : GetAllSegments()) {
        const float distance = Engine::Vector3::Distance(point->Position(), position);
        // The strict comparison keeps the earlier of two equally near points. Without points the
        // result stays nullptr, which FindPath answers with its warning.
        if (distance < best) {
            best = distance;
            result = point;
        }
    }
    return result;
}

std::vector<Engine::ControlPoint*> BendraPathFinder::GetConnectedSegments(const Engine::ControlPoint& segment) {
    std::vector<Engine::ControlPoint*> neighbours;
    if (const Engine::SplineConnection* connection = segment.Connection())
        for (Engine::ControlPoint* point : connection->Points())
            if (point && point != &segment) neighbours.push_back(point);
    if (Engine::ControlPoint* previous = BendraHelper::PreviousControlPoint(segment)) neighbours.push_back(previous);
    if (Engine::ControlPoint* next = BendraHelper::NextControlPoint(segment)) neighbours.push_back(next);
    return neighbours;
}

std::vector<Engine::ControlPoint*> BendraPathFinder::FindPath(Engine::ControlPoint* start, Engine::ControlPoint* goal) {
    // Only the points of the current splines have a score; a connection into any other spline is passed over.
    std::unordered_map<const Engine::ControlPoint*, std::size_t> place;
    const std::vector<Engine::ControlPoint*> all = GetAllSegments();
    // emplace keeps the first index if a point is listed twice, so each point has one score.
    for (std::size_t i = 0; i < all.size(); ++i)
        place.emplace(all[i], i);
    auto startAt = place.find(start);
    if (!start || !goal || startAt == place.end() || !place.count(goal)) {
        Engine::Log::Warning(NoRoute);
        return {};
    }
    std::vector<float> score(all.size(), Infinity);
    // all.size() is no valid index and stands for "no predecessor". The start keeps it, since no
    // score can fall below 0, and so ends the walk back.
    std::vector<std::size_t> predecessor(all.size(), all.size());
    using Entry = std::pair<float, std::size_t>;
    // Entries whose score has since improved are stale and skipped.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    score[startAt->second] = 0;
    open.emplace(0.0f, startAt->second);
    while (!open.empty()) {
        const auto [taken, current] = open.top();
        open.pop();
        // A point queued at 9 and later at 7 is expanded at 7; when the 9 comes up it exceeds the
        // score and is dropped.
        if (taken > score[current]) continue;
        // The goal is tested when taken out, not when first reached: costs are never negative, so
        // its score is final here, while a queued goal could still get a shorter route.
        if (all[current] == goal) {
            std::vector<Engine::ControlPoint*> path;
            for (std::size_t node = current; node != all.size(); node = predecessor[node])
                path.push_back(all[node]);
            std::reverse(path.begin(), path.end());
            // Close points go only from the finished route, so the search can still pass through
            // connected points that lie at the same spot.
            RemoveClosePair(path);
            return path;
        }
        const Engine::Vector3 from = all[current]->Position();
        for (Engine::ControlPoint* neighbour : GetConnectedSegments(*all[current])) {
            auto found = place.find(neighbour);
            if (found == place.end()) continue;
            const std::size_t next = found->second;
            // With a score of 5 and a neighbour 2 away this is 7, which replaces an 8 but not
            // another 7.
            const float tentative = score[current] + Engine::Vector3::Distance(from, neighbour->Position());
            if (tentative < score[next]) {
                score[next] = tentative;
                predecessor[next] = current;
                open.emplace(tentative, next);
            }
        }
    }
    // The queue ran dry, so no chain of neighbours leads from start to goal.
    Engine::Log::Warning(NoRoute);
    return {};
}

void BendraPathFinder::RemoveClosePair(std::vector<Engine::ControlPoint*>& list) {
    // Removing a later point creates no new close pair, so after a removal the first close pair cannot lie before
    // the current (i, j): one pass that stays on j after a removal finds the same pairs as starting again at 0.
    std::vector<Engine::Vector3> positions;
    positions.reserve(list.size());
    for (const Engine::ControlPoint* point : list)
        positions.push_back(point->Position());
    // Compares all pairs, not just adjacent ones, and measures from the point that stays: at 0,
    // 0.005 and 0.012 on a line the second goes, and the third stays because it is 0.012 from the
    // first.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::size_t j = i + 1;
        while (j < list.size()) {
            if (Engine::Vector3::Distance(positions[i], positions[j]) < 0.01f) {
                Engine::Log::Info("Removed " + list[j]->Name() + " because it's too close to " + list[i]->Name());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
                // Both lists must lose the same index, or later distances would belong to other
                // points.
                positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace Tarvik
