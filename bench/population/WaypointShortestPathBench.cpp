// Route search over a waypoint network against Boost.Graph's Dijkstra on the same graph, on made-up grids and on
// the networks of the largest shipped island. Each pair runs with the same arguments in one binary, so one run gives
// the ratio.
#include "../islands/LargestIsland.h"
#include "islands/Map.h"
#include "islands/MapManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/serializer/Resources.h"
#include "population/PathIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"
#include "population/WaypointTools.h"
#include "population/WaypointType.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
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

// One network of the largest island as it ships, its connections as they are stored, from one of the two
// waypoints farthest apart to the other; empty when the island or the network is missing.
Graph ShippedNetwork(Tarvik::WaypointType kind) {
    Graph graph;
    const auto* island =
        Engine::Resources::Load<Tarvik::Map>(Tarvik::MapManager::TemplatePath(LargestIsland::Find().Index));
    const Tarvik::PathIE* paths = island ? island->PathIE.Get() : nullptr;
    const WaypointSystem* network = paths ? (*paths)[kind] : nullptr;
    if (!network) return graph;
    const Tarvik::WaypointNetworkIndex& index = network->Index();
    graph.Positions = index.Positions;
    for (std::size_t i = 0; i + 1 < index.First.size(); ++i)
        for (auto edge = index.First[i]; edge < index.First[i + 1]; ++edge)
            graph.Edges.emplace_back(static_cast<int>(i), index.Targets[static_cast<std::size_t>(edge)]);
    float farthest = -1;
    for (const Vector3& a : graph.Positions)
        for (const Vector3& b : graph.Positions)
            if (Vector3::Distance(a, b) > farthest) {
                farthest = Vector3::Distance(a, b);
                graph.Start = a;
                graph.Finish = b;
            }
    return graph;
}

// The shipped network laid out side × side times, a little apart, to reach about the given number of waypoints:
// each copy's easternmost waypoint is joined both ways with the westernmost of the copy east of it, and its
// northernmost with the southernmost of the copy north of it; the route runs corner to corner.
Graph TiledNetwork(const Graph& shipped, int waypoints) {
    Graph graph;
    if (shipped.Positions.empty()) return graph;
    const auto count = static_cast<int>(shipped.Positions.size());
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(waypoints) / count))));
    Vector3 low = shipped.Positions.front(), high = low;
    std::size_t east = 0, west = 0, north = 0, south = 0;
    for (std::size_t i = 0; i < shipped.Positions.size(); ++i) {
        const Vector3 p = shipped.Positions[i];
        low = {std::min(low.x, p.x), 0, std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), 0, std::max(high.z, p.z)};
        if (p.x > shipped.Positions[east].x) east = i;
        if (p.x < shipped.Positions[west].x) west = i;
        if (p.z > shipped.Positions[north].z) north = i;
        if (p.z < shipped.Positions[south].z) south = i;
    }
    const Vector3 step = (high - low) * 1.2f + Vector3(1, 0, 1);
    const auto at = [&](int column, int row, std::size_t i) {
        return (row * side + column) * count + static_cast<int>(i);
    };
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const Vector3 offset{step.x * static_cast<float>(column), 0, step.z * static_cast<float>(row)};
            for (const Vector3& p : shipped.Positions)
                graph.Positions.push_back(p + offset);
            for (const auto& [from, to] : shipped.Edges)
                graph.Edges.emplace_back(at(column, row, static_cast<std::size_t>(from)),
                                         at(column, row, static_cast<std::size_t>(to)));
            if (column + 1 < side) {
                graph.Edges.emplace_back(at(column, row, east), at(column + 1, row, west));
                graph.Edges.emplace_back(at(column + 1, row, west), at(column, row, east));
            }
            if (row + 1 < side) {
                graph.Edges.emplace_back(at(column, row, north), at(column, row + 1, south));
                graph.Edges.emplace_back(at(column, row + 1, south), at(column, row, north));
            }
        }
    graph.Start = low;
    graph.Finish = low + step * static_cast<float>(side - 1) + (high - low);
    return graph;
}

// Arguments: the network's kind, and 0 for the network as shipped or a number of waypoints to tile it to.
const Graph& IslandGraphFor(int kind, int waypoints) {
    static std::vector<std::pair<std::pair<int, int>, std::unique_ptr<Graph>>> made;
    for (const auto& [key, graph] : made)
        if (key == std::pair(kind, waypoints)) return *graph;
    Engine::Log::SetEcho(false);
    const Graph shipped = ShippedNetwork(static_cast<Tarvik::WaypointType>(kind));
    made.emplace_back(std::pair(kind, waypoints),
                      std::make_unique<Graph>(waypoints == 0 ? shipped : TiledNetwork(shipped, waypoints)));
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

void RunOurs(benchmark::State& state, const Graph& graph) {
    Engine::Log::SetEcho(false);
    if (graph.Positions.empty()) return state.SkipWithError("no such network");
    state.counters["waypoints"] = static_cast<double>(graph.Positions.size());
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

void RunPeer(benchmark::State& state, const Graph& graph) {
    if (graph.Positions.empty()) return state.SkipWithError("no such network");
    state.counters["waypoints"] = static_cast<double>(graph.Positions.size());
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

void WaypointShortestPath_Ours(benchmark::State& state) {
    RunOurs(state, GraphFor(static_cast<int>(state.range(0))));
}
void WaypointShortestPath_Peer(benchmark::State& state) {
    RunPeer(state, GraphFor(static_cast<int>(state.range(0))));
}
BENCHMARK(WaypointShortestPath_Ours)->Arg(100)->Arg(1024)->Arg(10000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaypointShortestPath_Peer)->Arg(100)->Arg(1024)->Arg(10000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The largest shipped island's networks, one kind per first argument (Walking, Street, Boat, Fish, Airlines).
void IslandRoute_Ours(benchmark::State& state) {
    RunOurs(state, IslandGraphFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
void IslandRoute_Peer(benchmark::State& state) {
    RunPeer(state, IslandGraphFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(IslandRoute_Ours)
    ->ArgsProduct({benchmark::CreateDenseRange(0, Tarvik::WaypointTypeCount - 1, 1), {0, 1024, 10000}})
    ->ArgNames({"kind", "waypoints"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(IslandRoute_Peer)
    ->ArgsProduct({benchmark::CreateDenseRange(0, Tarvik::WaypointTypeCount - 1, 1), {0, 1024, 10000}})
    ->ArgNames({"kind", "waypoints"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
