#pragma once
// Builds small path networks in a scene, waypoints as direct children of the network's object.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct NetworkFixture {
    WaypointSystem* Network = nullptr;
    std::map<std::string, Waypoint*> Points;

    /// A network of the given waypoints (name, position) in list order, under parent when given.
    NetworkFixture(Engine::Scene& scene, const std::vector<std::pair<std::string, Engine::Vector3>>& waypoints,
                   Tarvik::WaypointType type = Tarvik::WaypointType::Walking, Engine::Transform* parent = nullptr) {
        Network = scene.CreateGameObject("Network", parent)->AddComponent<WaypointSystem>();
        Network->WaypointType = type;
        for (const auto& [name, position] : waypoints) {
            Engine::GameObject* object = scene.CreateGameObject(name, Network->transform());
            object->transform()->SetPosition(position);
            auto* waypoint = object->AddComponent<Waypoint>();
            Network->waypoints.emplace_back(waypoint);
            Points[name] = waypoint;
        }
    }

    Waypoint* operator[](const std::string& name) const { return Points.at(name); }

    /// A directed connection from one waypoint to another.
    void Link(const std::string& from, const std::string& to) {
        Points.at(from)->connections.emplace_back(Points.at(to));
    }
    /// Connections both ways.
    void TwoWay(const std::string& one, const std::string& two) {
        Link(one, two);
        Link(two, one);
    }

    /// The names of a route's waypoints, separated by spaces.
    static std::string Names(const std::vector<Waypoint*>& route) {
        std::string names;
        for (const Waypoint* waypoint : route)
            names += (names.empty() ? "" : " ") + waypoint->Name();
        return names;
    }
};
