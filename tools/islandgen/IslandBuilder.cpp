/*
 * Turns the declarative island plan into trees of inert scene objects, and also builds the small
 * canvas template. BuildIsland creates the root and the sites first, then the branches, paths,
 * city pieces and fixed scenery, because the paths read the entrance points that the sites create.
 * Helpers add child objects, meshes and upgrade branches, and components are then tied together by
 * storing references in each other's fields. Ids are made from names such as "Map0/Site3", so
 * names and site order are part of the saved identity. A missing mesh, material or stored field
 * throws and leaves the tree half built in the scene.
 */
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
// Ring links each point to the next, modulo this count, so it must stay at 3 or more: with 2 the
// same pair would be linked twice, with 1 a point would link to itself.
constexpr int RingPoints = 12;
constexpr float Pi = 3.14159265f;

// Writes one stored field through the component's own field description, so private stored fields are set
// exactly as a file would set them.
template <class T> void SetField(Engine::Component& component, std::string_view name, const T& value) {
    // The slots hold untyped pointers into the component, so a match is found by name alone and
    // its type has to be proved separately before writing.
    std::vector<Engine::FieldSlot> slots;
    Engine::CollectFields(component, slots);
    for (const auto& slot : slots)
        if (slot.Name == name) {
            // Type descriptions are compared by address, so T must be exactly the declared field
            // type, for example a vector of Ref and not a vector of raw pointers. This check
            // guards the cast below.
            if (slot.Type != &Engine::FieldTypeOf<T>())
                throw std::logic_error("field " + std::string(name) + " of " + component.GetType().Name +
                                       " has another type");
            *static_cast<T*>(slot.Value) = value;
            return;
        }
    // Reached only when no slot matched, so a renamed field stops the generator instead of
    // silently keeping its default.
    throw std::logic_error(component.GetType().Name + " has no stored field " + std::string(name));
}

// The position is relative to the parent. With a null parent the object is a root, and the same
// value places it in the world.
GameObject* Child(Engine::Scene& scene, GameObject* parent, std::string name, Vector3 localPosition = {}) {
    GameObject* object = scene.CreateInert(std::move(name), parent ? parent->transform() : nullptr);
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

// Both paths are looked up at once, so the meshes and materials an island names must be available
// before it is built.
void AddMesh(GameObject* object, std::string_view mesh, std::string_view material) {
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    if (!renderer->SetMesh(mesh)) throw std::runtime_error("missing mesh " + std::string(mesh));
    if (!renderer->SetSharedMaterial(material)) throw std::runtime_error("missing material " + std::string(material));
}

// Makes one child object per entry and keeps the order: list position k is upgrade index k for a
// building and the building's Index for the island-wide branches. An empty entry still gets its
// branch, so later ones do not shift.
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

// The index serves as position in the plan, object name, id source and stored Index at once.
// Inserting a site in the middle would therefore give every later site another id.
Tarvik::Building* BuildSite(Engine::Scene& scene, GameObject* sites, const IslandPlan::Island& island, int index) {
    const IslandPlan::Site& plan = island.Sites[static_cast<size_t>(index)];
    const std::string name = "Site" + std::to_string(index);
    const std::string idPath = island.Name + "/" + name;
    GameObject* site = Child(scene, sites, name, {plan.X, 0.0f, plan.Z});

    auto* building = site->AddComponent<Tarvik::Building>();
    // Two components of the same type sit on one object, so a lookup by type cannot tell them
    // apart. Their ids and the keyed BuildingUpgrades entries below do.
    auto* productivity = site->AddComponent<Tarvik::BuildingUpgradeSaver>();
    auto* training = site->AddComponent<Tarvik::BuildingUpgradeSaver>();
    auto* points = site->AddComponent<Tarvik::EtcPoints>();
    building->Id = NameGuid::FromName(idPath);
    productivity->Id = NameGuid::FromName(idPath + "/Productivity");
    training->Id = NameGuid::FromName(idPath + "/Training");
    building->BuildingType = plan.Type;
    building->Index = index;

    // Each building kind has a model of its own, made to the site's size; its shapes carry their colours.
    GameObject* model = Child(scene, site, "Model");
    AddMesh(model, IslandPlan::ModelMesh(plan), "Materials/White");

    GameObject* triggerObject = Child(scene, site, "Trigger");
    triggerObject->SetLayer(TapLayer);
    auto* trigger = triggerObject->AddComponent<Tarvik::BuildingTrigger>();
    auto* collider = triggerObject->AddComponent<Engine::BoxCollider>();
    // Raising the centre by half the height stands the box on the ground: a 6 m building gets
    // centre 3 and covers 0 to 6.
    collider->Center = {0.0f, plan.Height / 2.0f, 0.0f};
    collider->Size = {plan.Width, plan.Height, plan.Depth};

    GameObject* canvasPoint = Child(scene, site, "CanvasPoint", {0.0f, plan.Height + 1.5f, 0.0f});
    // One metre in front of the -z face, so a 4 m deep building has its entrance at z = -3.
    // BuildPaths puts a waypoint at this spot.
    GameObject* entrance = Child(scene, site, "EntrancePoint", {0.0f, 0.0f, -(plan.Depth / 2.0f + 1.0f)});
    points->CanvasPoint = canvasPoint->transform();
    points->EntrancePoint = entrance->transform();

    std::vector<std::vector<VisualUpgradeType>> branches;
    // Five branches match upgrade indexes 0 to 4. A shop gets tables in branches 0 to 3 and other
    // kinds in 0 and 1, which equals the number of table points made below; the two must stay in
    // step.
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
        // The integer division pairs the points into rows 2 m apart. For a 4 by 4 m shop the four
        // points are at x = -3.5, 3.5, -3.5, 3.5 and z = -2, -2, 0, 0.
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

// Point i of count on an oval, the first on its side nearest the camera.
Vector3 OnOval(const SceneryMeshes::Oval& oval, float height, int i, int count) {
    // The steps are equal in angle, not in distance: on a long oval the points crowd together at
    // its two narrow ends. Point 0 lies at V - RadiusV and a quarter of the count later comes U +
    // RadiusU. The count must not be zero.
    const float angle = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(count);
    return SceneryMeshes::FromView(oval.U + oval.RadiusU * std::sin(angle), oval.V - oval.RadiusV * std::cos(angle),
                                   height);
}

// Existing links are not checked, so calling this twice for one pair stores the link twice on both
// sides.
void Connect(Waypoint* a, Waypoint* b) {
    a->connections.emplace_back(b);
    b->connections.emplace_back(a);
}

// A closed ring of waypoints, each linked both ways to its neighbours.
std::vector<Waypoint*> Ring(Engine::Scene& scene, GameObject* network, const SceneryMeshes::Oval& oval, float height) {
    std::vector<Waypoint*> ring;
    for (int i = 0; i < RingPoints; ++i)
        ring.push_back(Child(scene, network, "Waypoint" + std::to_string(i), OnOval(oval, height, i, RingPoints))
                           ->AddComponent<Waypoint>());
    // Linking waits until every point exists, because the last one, 11, joins back to point 0.
    for (int i = 0; i < RingPoints; ++i)
        Connect(ring[static_cast<size_t>(i)], ring[static_cast<size_t>((i + 1) % RingPoints)]);
    return ring;
}

// Height counts too, not only the distance along the ground.
float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The body of the island grown by margin metres all round.
SceneryMeshes::Oval Around(const IslandPlan::Island& island, float margin) {
    // Needs at least one coast oval, the first being the body. It is a copy, so growing it leaves
    // the plan unchanged.
    SceneryMeshes::Oval body = island.Scenery.Coast.front();
    body.RadiusU += margin;
    body.RadiusV += margin;
    return body;
}

// Needs the finished buildings, with their EntrancePoint set.
Tarvik::PathIE* BuildPaths(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island,
                           const std::vector<Tarvik::Building*>& buildings) {
    GameObject* paths = Child(scene, root, "Paths");
    auto* pathIE = paths->AddComponent<Tarvik::PathIE>();
    struct Network {
        const char* Name;
        Tarvik::WaypointType Type;
        SceneryMeshes::Oval Ring;
        float Height;
    };
    // Footpaths and streets on the ground, boats at the water line outside the camera square, fish below them,
    // and the airline high above the street.
    const float h = island.HalfSize;
    // Boats at 1.5 h clear the camera square's corners, which lie about 1.41 h from the centre.
    // Even the middle of a straight stretch between two of the 12 points stays about 1.45 h out.
    const Network networks[] = {{"Walking", Tarvik::WaypointType::Walking, island.Walking, 0.0f},
                                {"Street", Tarvik::WaypointType::Street, island.Street, 0.0f},
                                {"Boat", Tarvik::WaypointType::Boat, {0, 0, 1.5f * h, 1.5f * h}, -0.5f},
                                {"Fish", Tarvik::WaypointType::Fish, {0, 0, 1.6f * h, 1.6f * h}, -3.0f},
                                {"Airlines", Tarvik::WaypointType::Airlines, island.Street, 40.0f}};
    for (const Network& network : networks) {
        GameObject* object = Child(scene, paths, network.Name);
        auto* system = object->AddComponent<WaypointSystem>();
        system->WaypointType = network.Type;
        std::vector<Waypoint*> ring = Ring(scene, object, network.Ring, network.Height);
        // Spurs go into this copy only, so the search below sees nothing but ring points and never
        // joins one entrance to another.
        std::vector<Waypoint*> all = ring;
        if (network.Type == Tarvik::WaypointType::Walking)
            for (size_t i = 0; i < buildings.size(); ++i) {
                // A spur at every entrance, linked to the nearest ring point, so customers reach the door.
                const Vector3 door = buildings[i]->EtcPoints->EntrancePoint->Position();
                // The door is a world position used here as a local one. That holds because the
                // root, Paths and the network object all stand unrotated at the origin; moving one
                // would shift the spurs off the doors.
                auto* spur = Child(scene, object, "Entrance" + std::to_string(i), door)->AddComponent<Waypoint>();
                // On a tie the earlier ring point wins. Several entrances may share one ring
                // point.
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

// Pieces are stored site by site, so with five per site, piece 3 of site 2 is entry 13 of Meshes.
// Changing the loop order would change which site a given entry belongs to.
void BuildCityVisuals(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island) {
    GameObject* holder = Child(scene, root, "CityVisuals");
    auto* visuals = holder->AddComponent<Tarvik::CityVisuals>();
    visuals->Id = NameGuid::FromName(island.Name + "/CityVisuals");
    const int perSite = static_cast<int>(island.Scenery.Pieces.size());
    for (size_t s = 0; s < island.Sites.size(); ++s) {
        const IslandPlan::Site& site = island.Sites[s];
        // The pieces stand on an arc on the site's far side from the island's centre, clear of its tables, so
        // they frame the building without blocking the footpaths inside the ring.
        const float outward = std::atan2(site.X, site.Z);
        // Measured from the site's centre by its longer side: a 6 by 5 m site puts its pieces 7.5
        // m out, while its tables stand 4.5 m to the side.
        const float reach = std::fmax(site.Width, site.Depth) / 2.0f + 4.5f;
        for (int i = 0; i < perSite; ++i) {
            // Offsets run -60, -30, 0, 30 and 60 degrees from outward. The 2 centres exactly five
            // pieces; another number would make the arc lopsided. Angles start at +z and turn
            // towards +x, which is why atan2 takes x first and sine gives x.
            const float angle = outward + Pi / 3.0f * (static_cast<float>(i) - 2.0f) / 2.0f;
            const Vector3 at{site.X + reach * std::sin(angle), 0.0f, site.Z + reach * std::cos(angle)};
            GameObject* piece = Child(scene, holder, "Piece" + std::to_string(s) + "_" + std::to_string(i), at);
            piece->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
            AddMesh(piece, island.Scenery.Pieces[static_cast<size_t>(i)], "Materials/White");
            visuals->Meshes.emplace_back(piece);
        }
    }
    // Taken after the loops, when the list is complete. An island of 8 sites gives "Upgrade = 40,
    // Mesh = 40".
    const size_t meshes = visuals->Meshes.size();
    visuals->Amounts = "Upgrade = " + std::to_string(island.Sites.size() * static_cast<size_t>(perSite)) +
                       ", Mesh = " + std::to_string(meshes);
}

void BuildScenery(Engine::Scene& scene, GameObject* root, const IslandPlan::Island& island) {
    const IslandPlan::Look& look = island.Scenery;
    GameObject* scenery = Child(scene, root, "Scenery");
    AddMesh(Child(scene, scenery, "Ground"), IslandPlan::LandMesh(island), look.GroundMaterial);
    AddMesh(Child(scene, scenery, "Shore"), IslandPlan::ShoreMesh(island), look.ShoreMaterial);
    // Trees along the coast, between the street and the shore, and a few rocks just off the coast.
    for (int i = 0; i < look.CoastTreeCount; ++i) {
        GameObject* tree =
            Child(scene, scenery, "Tree" + std::to_string(i), OnOval(look.CoastTreeRing, 0.0f, i, look.CoastTreeCount));
        tree->transform()->SetLocalScale({1.8f, 1.8f, 1.8f});
        // The mesh list repeats around the coast, so with four entries tree 4 looks like tree 0.
        // The list may be empty only when the tree count is zero, since the remainder would divide
        // by zero.
        AddMesh(tree, look.CoastTrees[static_cast<size_t>(i) % look.CoastTrees.size()], "Materials/White");
    }
    const SceneryMeshes::Oval offshore = Around(island, 7);
    for (int i = 0; i < 4; ++i) {
        // Spread round the island, a little way out; the boats pass far outside them.
        GameObject* rock = Child(scene, scenery, "Rock" + std::to_string(i), OnOval(offshore, 0.0f, 3 * i + 1, 12));
        rock->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
        AddMesh(rock, look.Rock, "Materials/White");
    }
}

} // namespace

GameObject* BuildIsland(const IslandPlan::Island& island, Engine::Scene& scene) {
    GameObject* root = Child(scene, nullptr, island.Name);
    auto* map = root->AddComponent<Tarvik::Map>();
    root->AddComponent<Tarvik::Island>();

    // Marks one corner of the camera square, for example (-45, 0, 45) when HalfSize is 45.
    GameObject* clamp = Child(scene, root, "CameraClamp", {-island.HalfSize, 0.0f, island.HalfSize});
    map->CameraClamp = clamp->transform();

    GameObject* sites = Child(scene, root, "Sites");
    std::vector<Tarvik::Building*> buildings;
    for (int i = 0; i < static_cast<int>(island.Sites.size()); ++i) {
        buildings.push_back(BuildSite(scene, sites, island, i));
        // Kept in site order, so a building's place in this list equals its Index and matches its
        // entry in IslandBranches. The plain list beside it is what BuildPaths takes.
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
    // The text hangs under a holder of its own, and the canvas receives both: the holder's
    // transform as MoneyMain and the text component as MoneyTmp.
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
