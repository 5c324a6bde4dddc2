// Route search over a waypoint network against Boost.Graph's Dijkstra on the same graph, and the two spline
// searches' costs. Each pair runs with the same arguments in one binary, so one run gives the ratio.
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"
#include "population/WaypointTools.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using Engine::Vector3;

// One test graph: positions, directed edges, and the two query points.
struct Graph {
    std::vector<Vector3> Positions;
    std::vector<std::pair<int, int>> Edges;
    Vector3 Start;
    Vector3 Finish;
};

// A side × side grid, 10 apart with up to ±3 of jitter, two-way 4-neighbour links, corner to corner.
Graph JitteredGrid(int side) {
    Graph graph;
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> jitter(-3.0f, 3.0f);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const float x = static_cast<float>(column) * 10.0f + jitter(random);
            const float z = static_cast<float>(row) * 10.0f + jitter(random);
            graph.Positions.push_back({x, 0, z});
        }
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int at = row * side + column;
            if (column + 1 < side) {
                graph.Edges.emplace_back(at, at + 1);
                graph.Edges.emplace_back(at + 1, at);
            }
            if (row + 1 < side) {
                graph.Edges.emplace_back(at, at + side);
                graph.Edges.emplace_back(at + side, at);
            }
        }
    graph.Start = {0, 0, 0};
    const float corner = static_cast<float>(side - 1) * 10.0f;
    graph.Finish = {corner, 0, corner};
    return graph;
}

// count waypoints scattered uniformly, each linked both ways with its 4 nearest.
Graph RandomGeometric(int count) {
    Graph graph;
    std::mt19937 random(54321);
    const float size = std::sqrt(static_cast<float>(count)) * 10.0f;
    std::uniform_real_distribution<float> place(0.0f, size);
    for (int i = 0; i < count; ++i)
        graph.Positions.push_back({place(random), 0, place(random)});
    std::vector<std::pair<float, int>> byDistance;
    for (int i = 0; i < count; ++i) {
        byDistance.clear();
        for (int j = 0; j < count; ++j)
            if (j != i)
                byDistance.emplace_back(Vector3::Distance(graph.Positions[static_cast<std::size_t>(i)],
                                                          graph.Positions[static_cast<std::size_t>(j)]),
                                        j);
        std::partial_sort(byDistance.begin(), byDistance.begin() + 4, byDistance.end());
        for (int k = 0; k < 4; ++k) {
            graph.Edges.emplace_back(i, byDistance[static_cast<std::size_t>(k)].second);
            graph.Edges.emplace_back(byDistance[static_cast<std::size_t>(k)].second, i);
        }
    }
    graph.Start = {0, 0, 0};
    graph.Finish = {size, 0, size};
    return graph;
}

// 100, 1,024 and 10,000 are grids; 5,000 is the random geometric graph.
const Graph& GraphFor(int waypoints) {
    static std::vector<std::pair<int, std::unique_ptr<Graph>>> made;
    for (const auto& [count, graph] : made)
        if (count == waypoints) return *graph;
    auto graph = std::make_unique<Graph>(
        waypoints == 5000 ? RandomGeometric(5000) : JitteredGrid(static_cast<int>(std::lround(std::sqrt(waypoints)))));
    made.emplace_back(waypoints, std::move(graph));
    return *made.back().second;
}

// The graph as our waypoint network: one waypoint object per position under a "Network" object, one connection
// per edge.
WaypointSystem* BuildNetwork(Engine::Scene& scene, const Graph& graph) {
    auto* network = scene.CreateGameObject("Network")->AddComponent<WaypointSystem>();
    std::vector<Waypoint*> waypoints;
    for (const Vector3& position : graph.Positions) {
        Engine::GameObject* object = scene.CreateGameObject("W", network->transform());
        object->transform()->SetPosition(position);
        waypoints.push_back(object->AddComponent<Waypoint>());
        network->waypoints.emplace_back(waypoints.back());
    }
    for (const auto& [from, to] : graph.Edges)
        waypoints[static_cast<std::size_t>(from)]->connections.emplace_back(waypoints[static_cast<std::size_t>(to)]);
    return network;
}

float OursLength(const WaypointSystem& network, const Graph& graph) {
    return Tarvik::WaypointTools::RouteLength(
        Tarvik::WaypointTools::GetShortestPath(network, graph.Start, graph.Finish));
}

void WaypointShortestPath_Ours(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const Graph& graph = GraphFor(static_cast<int>(state.range(0)));
    Engine::Scene scene("Bench");
    auto* network = BuildNetwork(scene, graph);
    state.counters["length"] = OursLength(*network, graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarvik::WaypointTools::GetShortestPath(*network, graph.Start, graph.Finish));
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct GoalReached {};
// Ends the search when the goal is taken from the queue, as ours does.
class StopAtGoal : public boost::default_dijkstra_visitor {
public:
    explicit StopAtGoal(BoostVertex goal) : _goal(goal) {}
    void examine_vertex(BoostVertex vertex, const BoostGraph&) const {
        if (vertex == _goal) throw GoalReached{};
    }

private:
    BoostVertex _goal;
};

std::size_t Nearest(const std::vector<Vector3>& positions, Vector3 point) {
    float best = std::numeric_limits<float>::infinity();
    std::size_t result = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = Vector3::Distance(positions[i], point);
        if (distance < best) {
            best = distance;
            result = i;
        }
    }
    return result;
}

// Both nearest scans, the search and the route's reconstruction; the route's length.
float PeerRoute(const BoostGraph& boostGraph, const Graph& graph, std::vector<BoostVertex>& predecessor,
                std::vector<float>& distance, std::vector<BoostVertex>& route) {
    const BoostVertex start = Nearest(graph.Positions, graph.Start);
    const BoostVertex goal = Nearest(graph.Positions, graph.Finish);
    try {
        boost::dijkstra_shortest_paths(
            boostGraph, start,
            boost::predecessor_map(predecessor.data()).distance_map(distance.data()).visitor(StopAtGoal(goal)));
    } catch (const GoalReached&) {
    }
    route.clear();
    if (distance[goal] == std::numeric_limits<float>::max()) return -1;
    for (BoostVertex at = goal; at != start; at = predecessor[at])
        route.push_back(at);
    route.push_back(start);
    std::reverse(route.begin(), route.end());
    return distance[goal];
}

void WaypointShortestPath_Peer(benchmark::State& state) {
    const Graph& graph = GraphFor(static_cast<int>(state.range(0)));
    BoostGraph boostGraph(graph.Positions.size());
    for (const auto& [from, to] : graph.Edges)
        boost::add_edge(static_cast<BoostVertex>(from), static_cast<BoostVertex>(to),
                        Vector3::Distance(graph.Positions[static_cast<std::size_t>(from)],
                                          graph.Positions[static_cast<std::size_t>(to)]),
                        boostGraph);
    std::vector<BoostVertex> predecessor(graph.Positions.size());
    std::vector<float> distance(graph.Positions.size());
    std::vector<BoostVertex> route;
    const float length = PeerRoute(boostGraph, graph, predecessor, distance, route);
    state.counters["length"] = length;

    // The lengths must agree, or the comparison means nothing.
    Engine::Log::SetEcho(false);
    Engine::Scene scene("Check");
    auto* network = BuildNetwork(scene, graph);
    if (std::fabs(OursLength(*network, graph) - length) > 1e-4f * std::max(1.0f, length)) {
        state.SkipWithError("route lengths differ between ours and Boost");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PeerRoute(boostGraph, graph, predecessor, distance, route));
}

BENCHMARK(WaypointShortestPath_Ours)->Arg(100)->Arg(1024)->Arg(10000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaypointShortestPath_Peer)->Arg(100)->Arg(1024)->Arg(10000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
