#include "IslandBuilder.h"

#include "NameGuid.h"
#include "islands/Building.h"
#include "islands/BuildingCanvas.h"
#include "islands/BuildingTrigger.h"
#include "islands/BuildingUpgradeSaver.h"
#include "islands/EtcPoints.h"
#include "islands/Island.h"
#include "islands/Map.h"
#include "islands/UpImg.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Reflection.h"
#include "population/CityVisuals.h"
#include "population/PathIE.h"
#include "population/UpgradePoint.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradePointIE.h"
#include "population/VisualUpgradeRootIE.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"

#include <cmath>
#include <stdexcept>

namespace IslandBuilder {
namespace {
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Tarvik::VisualUpgradeType;

// The layer of everything a tap can reach: building triggers (the worksite marker and the chest use it too).
constexpr int TapLayer = 8;
constexpr int RingPoints = 8;
constexpr float Pi = 3.14159265f;

// Writes one stored field through the component's own field description, so private stored fields are set
// exactly as a file would set them.
template <class T> void SetField(Engine::Component& component, std::string_view name, const T& value) {
    std::vector<Engine::FieldSlot> slots;
    Engine::CollectFields(component, slots);
    for (const auto& slot : slots)
        if (slot.Name == name) {
            if (slot.Type != &Engine::FieldTypeOf<T>())
                throw std::logic_error("field " + std::string(name) + " of " + component.GetType().Name +
                                       " has another type");
            *static_cast<T*>(slot.Value) = value;
            return;
        }
    throw std::logic_error(component.GetType().Name + " has no stored field " + std::string(name));
}

GameObject* Child(Engine::Scene& scene, GameObject* parent, std::string name, Vector3 localPosition = {}) {
    GameObject* object = scene.CreateInert(std::move(name), parent ? parent->transform() : nullptr);
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

void AddMesh(GameObject* object, std::string_view mesh, std::string_view material) {
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    if (!renderer->SetMesh(mesh)) throw std::runtime_error("missing mesh " + std::string(mesh));
    if (!renderer->SetSharedMaterial(material)) throw std::runtime_error("missing material " + std::string(material));
}

Tarvik::VisualUpgradeRootIE* AddBranches(Engine::Scene& scene, GameObject* holder,
                                         const std::vector<std::vector<VisualUpgradeType>>& branches) {
    auto* root = holder->AddComponent<Tarvik::VisualUpgradeRootIE>();
    std::vector<Ref<Tarvik::VisualUpgradeBranchIE>> list;
    for (size_t k = 0; k < branches.size(); ++k) {
        auto* branch =
            Child(scene, holder, "Branch" + std::to_string(k))->AddComponent<Tarvik::VisualUpgradeBranchIE>();
        SetField(*branch, "VisualUpgradeTypes", branches[k]);
        list.emplace_back(branch);
    }
    SetField(*root, "VisualUpgradeBranches", list);
    return root;
}

Tarvik::Building* BuildSite(Engine::Scene& scene, GameObject* sites, const IslandPlan::Island& island, int index) {
    const IslandPlan::Site& plan = island.Sites[static_cast<size_t>(index)];
    const std::string name = "Site" + std::to_string(index);
    const std::string idPath = island.Name + "/" + name;
    GameObject* site = Child(scene, sites, name, {plan.X, 0.0f, plan.Z});

    auto* building = site->AddComponent<Tarvik::Building>();
    auto* productivity = site->AddComponent<Tarvik::BuildingUpgradeSaver>();
    auto* training = site->AddComponent<Tarvik::BuildingUpgradeSaver>();
    auto* points = site->AddComponent<Tarvik::EtcPoints>();
    building->Id = NameGuid::FromName(idPath);
    productivity->Id = NameGuid::FromName(idPath + "/Productivity");
    training->Id = NameGuid::FromName(idPath + "/Training");
    building->BuildingType = plan.Type;
    building->Index = index;

    // The house mesh is about 1 wide, 1.4 high and 0.8 deep; the model fills the site's box.
    GameObject* model = Child(scene, site, "Model");
    model->transform()->SetLocalScale({plan.Width, plan.Height / 1.4f, plan.Depth / 0.8f});
    AddMesh(model, "Meshes/House", "Materials/White");

    GameObject* triggerObject = Child(scene, site, "Trigger");
    triggerObject->SetLayer(TapLayer);
    auto* trigger = triggerObject->AddComponent<Tarvik::BuildingTrigger>();
    auto* collider = triggerObject->AddComponent<Engine::BoxCollider>();
    collider->Center = {0.0f, plan.Height / 2.0f, 0.0f};
    collider->Size = {plan.Width, plan.Height, plan.Depth};

    GameObject* canvasPoint = Child(scene, site, "CanvasPoint", {0.0f, plan.Height + 1.5f, 0.0f});
    GameObject* entrance = Child(scene, site, "EntrancePoint", {0.0f, 0.0f, -(plan.Depth / 2.0f + 1.0f)});
    points->CanvasPoint = canvasPoint->transform();
    points->EntrancePoint = entrance->transform();

    std::vector<std::vector<VisualUpgradeType>> branches;
    for (int k = 0; k < 5; ++k)
        branches.push_back(IslandPlan::BuildingBranch(plan, k));
    auto* branchRoot = AddBranches(scene, Child(scene, site, "VisualUpgradeRoot"), branches);

    GameObject* pointHolder = Child(scene, site, "UpgradePoints");
    auto* pointSet = pointHolder->AddComponent<Tarvik::VisualUpgradePointIE>();
    std::vector<Ref<Tarvik::UpgradePoint>> pointList;
    const int count = IslandPlan::UpgradePointCount(plan);
    for (int i = 0; i < count; ++i) {
        // Tables stand beside the building, alternating sides, front ones first.
        const float side = (i % 2 == 0 ? -1.0f : 1.0f) * (plan.Width / 2.0f + 1.5f);
        const float depth = -plan.Depth / 2.0f + static_cast<float>(i / 2) * 2.0f;
        auto* point = Child(scene, pointHolder, "UpgradePoint" + std::to_string(i), {side, 0.0f, depth})
                          ->AddComponent<Tarvik::UpgradePoint>();
        point->Id = NameGuid::FromName(idPath + "/UpgradePoint" + std::to_string(i));
        pointList.emplace_back(point);
    }
    SetField(*pointSet, "Points", pointList);

    building->EtcPoints = points;
    building->BuildingTrigger = trigger;
    building->VisualUpgradePointIE = pointSet;
    building->VisualUpgradeRootIE = branchRoot;
    building->BuildingUpgrades = {{Tarvik::UiUpgradeType::Productivity, productivity},
                                  {Tarvik::UiUpgradeType::Training, training}};
    return building;
}

Vector3 OnRing(float radius, float height, int i, int count) {
    const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(count);
    return {radius * std::sin(angle), height, -radius * std::cos(angle)};
}

void Connect(Waypoint* a, Waypoint* b) {
    a->connections.emplace_back(b);
    b->connections.emplace_back(a);
}

// A closed ring of waypoints, each linked both ways to its neighbours.
std::vector<Waypoint*> Ring(Engine::Scene& scene, GameObject* network, float radius, float height) {
    std::vector<Waypoint*> ring;
    for (int i = 0; i < RingPoints; ++i)
        ring.push_back(Child(scene, network, "Waypoint" + std::to_string(i), OnRing(radius, height, i, RingPoints))
                           ->AddComponent<Waypoint>());
    for (int i = 0; i < RingPoints; ++i)
        Connect(ring[static_cast<size_t>(i)], ring[static_cast<size_t>((i + 1) % RingPoints)]);
    return ring;
}

float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Tarvik::PathIE* BuildPaths(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island,
                           const std::vector<Tarvik::Building*>& buildings) {
    const float h = island.HalfSize;
    GameObject* paths = Child(scene, root, "Paths");
    auto* pathIE = paths->AddComponent<Tarvik::PathIE>();
    struct Network {
        const char* Name;
        Tarvik::WaypointType Type;
        float Radius, Height;
    };
    // Footpaths and streets on the ground, boats at the water line outside the coast, fish below it, and the
    // airline high above.
    const Network networks[] = {{"Walking", Tarvik::WaypointType::Walking, 0.3f * h, 0.0f},
                                {"Street", Tarvik::WaypointType::Street, 0.7f * h, 0.0f},
                                {"Boat", Tarvik::WaypointType::Boat, 1.5f * h, -0.5f},
                                {"Fish", Tarvik::WaypointType::Fish, 1.6f * h, -3.0f},
                                {"Airlines", Tarvik::WaypointType::Airlines, h, 40.0f}};
    for (const Network& network : networks) {
        GameObject* object = Child(scene, paths, network.Name);
        auto* system = object->AddComponent<WaypointSystem>();
        system->WaypointType = network.Type;
        std::vector<Waypoint*> ring = Ring(scene, object, network.Radius, network.Height);
        std::vector<Waypoint*> all = ring;
        if (network.Type == Tarvik::WaypointType::Walking)
            for (size_t i = 0; i < buildings.size(); ++i) {
                // A spur at every entrance, linked to the nearest ring point, so customers reach the door.
                const Vector3 door = buildings[i]->EtcPoints->EntrancePoint->Position();
                auto* spur = Child(scene, object, "Entrance" + std::to_string(i), door)->AddComponent<Waypoint>();
                Waypoint* nearest = ring.front();
                for (Waypoint* candidate : ring)
                    if (Distance(candidate->transform()->Position(), door) <
                        Distance(nearest->transform()->Position(), door))
                        nearest = candidate;
                Connect(spur, nearest);
                all.push_back(spur);
            }
        for (Waypoint* waypoint : all)
            system->waypoints.emplace_back(waypoint);
        pathIE->WaypointSystems.emplace_back(system);
    }
    return pathIE;
}

void BuildCityVisuals(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island) {
    GameObject* holder = Child(scene, root, "CityVisuals");
    auto* visuals = holder->AddComponent<Tarvik::CityVisuals>();
    visuals->Id = NameGuid::FromName(island.Name + "/CityVisuals");
    constexpr int PerSite = 5;
    for (size_t s = 0; s < island.Sites.size(); ++s) {
        const IslandPlan::Site& site = island.Sites[s];
        for (int i = 0; i < PerSite; ++i) {
            // Five pieces around each site, on a small arc behind it: trees first, then a small house.
            const float angle = Pi * (0.6f + 0.2f * static_cast<float>(i));
            const float reach = site.Width / 2.0f + 3.0f;
            const Vector3 at{site.X + reach * std::cos(angle), 0.0f, site.Z + reach * std::sin(angle)};
            GameObject* piece = Child(scene, holder, "Piece" + std::to_string(s) + "_" + std::to_string(i), at);
            AddMesh(piece, i == PerSite - 1 ? "Meshes/House" : "Meshes/Tree", "Materials/White");
            visuals->Meshes.emplace_back(piece);
        }
    }
    const size_t meshes = visuals->Meshes.size();
    visuals->Amounts =
        "Upgrade = " + std::to_string(island.Sites.size() * PerSite) + ", Mesh = " + std::to_string(meshes);
}

void BuildScenery(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island) {
    const float h = island.HalfSize;
    GameObject* scenery = Child(scene, root, "Scenery");
    GameObject* ground = Child(scene, scenery, "Ground", {0.0f, -0.25f, 0.0f});
    ground->transform()->SetLocalScale({2.0f * h, 0.5f, 2.0f * h});
    AddMesh(ground, "Box", island.GroundMaterial);
    // Trees along the coast and rocks at the corners, inside the camera square.
    constexpr int Trees = 12;
    for (int i = 0; i < Trees; ++i) {
        GameObject* tree = Child(scene, scenery, "Tree" + std::to_string(i), OnRing(0.85f * h, 0.0f, i, Trees));
        AddMesh(tree, "Meshes/Tree", "Materials/White");
    }
    const float corner = 0.8f * h;
    const Vector3 corners[] = {
        {corner, 0.3f, corner}, {-corner, 0.3f, corner}, {corner, 0.3f, -corner}, {-corner, 0.3f, -corner}};
    for (int i = 0; i < 4; ++i) {
        GameObject* rock = Child(scene, scenery, "Rock" + std::to_string(i), corners[i]);
        rock->transform()->SetLocalScale({2.0f, 1.2f, 1.6f});
        AddMesh(rock, "Sphere", "Materials/White");
    }
}

} // namespace

GameObject* BuildIsland(const IslandPlan::Island& island, Engine::Scene& scene) {
    GameObject* root = Child(scene, nullptr, island.Name);
    auto* map = root->AddComponent<Tarvik::Map>();
    root->AddComponent<Tarvik::Island>();

    GameObject* clamp = Child(scene, root, "CameraClamp", {-island.HalfSize, 0.0f, island.HalfSize});
    map->CameraClamp = clamp->transform();

    GameObject* sites = Child(scene, root, "Sites");
    std::vector<Tarvik::Building*> buildings;
    for (int i = 0; i < static_cast<int>(island.Sites.size()); ++i) {
        buildings.push_back(BuildSite(scene, sites, island, i));
        map->Buildings.emplace_back(buildings.back());
    }
    map->VisualUpgradeRootIE = AddBranches(scene, Child(scene, root, "IslandBranches"), island.IslandBranches);
    map->PathIE = BuildPaths(scene, root, island, buildings);
    BuildCityVisuals(scene, root, island);
    BuildScenery(scene, root, island);
    return root;
}

GameObject* BuildBuildingCanvas(Engine::Scene& scene) {
    // The arrow and the figure are turned once to the fixed-angle camera by the canvas, so they do not turn
    // themselves every frame.
    GameObject* root = Child(scene, nullptr, "BuildingCanvas");
    auto* canvas = root->AddComponent<Tarvik::BuildingCanvas>();
    GameObject* arrow = Child(scene, root, "UpImg", {0.0f, 1.2f, 0.0f});
    auto* image = arrow->AddComponent<Engine::WorldImage>();
    image->Tint = {0.3f, 0.85f, 0.3f, 1.0f};
    image->Size = {0.8f, 0.8f};
    image->FaceCamera = false;
    auto* upImg = arrow->AddComponent<Tarvik::UpImg>();
    GameObject* money = Child(scene, root, "MoneyMain");
    GameObject* figure = Child(scene, money, "MoneyTmp");
    auto* text = figure->AddComponent<Engine::WorldText>();
    text->TextColor = {1.0f, 0.86f, 0.3f, 1.0f};
    text->LineHeight = 0.8f;
    text->FaceCamera = false;
    canvas->UpImg = upImg;
    canvas->MoneyMain = money->transform();
    canvas->MoneyTmp = text;
    return root;
}

} // namespace IslandBuilder
