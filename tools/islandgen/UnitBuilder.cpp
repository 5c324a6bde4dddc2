/*
 * Builds the tree of template units under one Population object, and the texts of the materials
 * they wear. BuildPopulation adds the contractors to the root, makes a holder object per kind of
 * unit, fills it with templates and links these to the contractors. A template is a root with the
 * unit's components and a SubMain child with the visible meshes, so a path can move the root while
 * an Animator moves SubMain. The materials must be loadable before BuildPopulation runs;
 * MaterialFiles gives many of them, but not Materials/White and Materials/Wood, which the
 * templates also use. Templates then looks up the finished units by name.
 */
#include "UnitBuilder.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/spline/SplineController.h"
#include "population/AnimalContractor.h"
#include "population/CharacterContractor.h"
#include "population/Ikea.h"
#include "population/PrimeContractor.h"
#include "population/SubContractors.h"
#include "population/TableWithChair.h"
#include "population/VehicleContractor.h"
#include "population/Wheel.h"

#include <cstdio>
#include <stdexcept>

namespace UnitBuilder {
namespace {
using Engine::AnimatorState;
using Engine::GameObject;
using Engine::MotionKind;
using Engine::Vector3;

struct Rgb {
    float r, g, b;
};

// Ten clearly different shirt colours, one per look. None is the gold of the money figures and the upgrade
// burst, so pictures can tell those apart from the crowd.
const Rgb CharacterColours[10] = {
    {0.85f, 0.2f, 0.2f},  {0.2f, 0.45f, 0.85f}, {0.55f, 0.35f, 0.2f}, {0.3f, 0.7f, 0.3f},    {0.6f, 0.3f, 0.75f},
    {0.95f, 0.5f, 0.15f}, {0.15f, 0.7f, 0.7f},  {0.9f, 0.45f, 0.65f}, {0.35f, 0.35f, 0.35f}, {0.95f, 0.95f, 0.9f}};
// The index is the number in "Materials/Vehicle0" to "Materials/Vehicle3", so a colour passed to a
// template function must be 0 to 3.
const Rgb VehicleColours[4] = {{0.8f, 0.15f, 0.15f}, {0.15f, 0.35f, 0.8f}, {0.95f, 0.55f, 0.1f}, {0.2f, 0.6f, 0.3f}};

// Objects, material files and material lookups all get their numbers through this, which keeps a
// path such as "Materials/Fish2" the same where it is written and where it is used.
std::string Name(const char* prefix, int i) {
    return std::string(prefix) + std::to_string(i);
}

// Position, scale and angles are relative to the parent. A null parent is allowed and passes no
// parent transform, as BuildPopulation does for the root.
GameObject* Child(Engine::Scene& scene, GameObject* parent, std::string name, Vector3 position = {},
                  Vector3 scale = {1, 1, 1}, Vector3 euler = {}) {
    GameObject* object = scene.CreateInert(std::move(name), parent ? parent->transform() : nullptr);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    object->transform()->SetLocalEulerAngles(euler);
    return object;
}

// Adds one visible part, with the scale on the part's own object so that its siblings and SubMain
// keep theirs. A shape or material that can't be set throws with its name, so a wrong path stops
// the build rather than leaving a part undrawn. Objects made before the throw are not taken back
// here.
Engine::MeshRenderer* Mesh(Engine::Scene& scene, GameObject* parent, std::string name, std::string_view shape,
                           std::string_view material, Vector3 position, Vector3 scale, Vector3 euler = {}) {
    GameObject* object = Child(scene, parent, std::move(name), position, scale, euler);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    if (!renderer->SetMesh(shape)) throw std::runtime_error("missing mesh " + std::string(shape));
    if (!renderer->SetSharedMaterial(material)) throw std::runtime_error("missing material " + std::string(material));
    return renderer;
}

// Amplitude comes before period; both are floats, so swapping them would still compile.
AnimatorState State(std::string name, int value, MotionKind motion, Vector3 axis, float amplitude, float period) {
    AnimatorState state;
    state.Name = std::move(name);
    state.Value = value;
    state.Motion = motion;
    state.Axis = axis;
    state.Amplitude = amplitude;
    state.Period = period;
    return state;
}

// Each list passed in starts with the state of value 0, which is the default set here; keep that
// state first when adding others.
Engine::Animator* AddAnimator(GameObject* subMain, std::vector<AnimatorState> states) {
    auto* animator = subMain->AddComponent<Engine::Animator>();
    animator->StateParameter = "Index";
    animator->States = std::move(states);
    animator->DefaultState = 0;
    return animator;
}

// Goes on the unit's root, not on SubMain, so travel along the path and the Animator's motion do
// not overwrite each other.
Engine::SplineController* AddController(GameObject* root, float speed, Engine::SplineEndMode mode) {
    auto* controller = root->AddComponent<Engine::SplineController>();
    controller->Speed = speed;
    controller->EndMode = mode;
    controller->StartPercent = 0;
    controller->OrientToPath = true;
    return controller;
}

// A person about 1.7 high: the body takes the look's material, the head stays skin-coloured. Idle stands,
// walking bobs, sitting lowers the body onto the chair.
Engine::MeshRenderer* Person(Engine::Scene& scene, GameObject* subMain) {
    AddAnimator(subMain, {State("Idle", 0, MotionKind::None, {0, 1, 0}, 0, 1),
                          State("Walking", 1, MotionKind::Bob, {0, 1, 0}, 0.12f, 0.45f),
                          State("Sitting", 2, MotionKind::Lower, {0, 1, 0}, 0.45f, 0.4f)});
    // The body spans 0 to 1.3, as a capsule reaches its y scale each way from its centre, and the
    // head runs from 1.29 to 1.71, so they just meet. Character0 is only the starting look; the
    // body's renderer is returned so that the caller can store it in SkinnedBase, while the head's
    // is not handed on.
    auto* body = Mesh(scene, subMain, "Body", "Capsule", "Materials/Character0", {0, 0.65f, 0}, {0.55f, 0.65f, 0.45f});
    Mesh(scene, subMain, "Head", "Sphere", "Materials/Skin", {0, 1.5f, 0}, {0.42f, 0.42f, 0.42f});
    return body;
}

// Makes a walking person. Unit must have SplineController, AnimationBase and SkinnedBase members,
// which are pointed at the components added to the same root; without those links the unit could
// not reach them through its fields. Customers and travellers differ only in their type, name and
// what they do at the path's end.
template <class Unit>
Unit* CharacterTemplate(Engine::Scene& scene, GameObject* holder, std::string name, Engine::SplineEndMode mode) {
    GameObject* root = Child(scene, holder, std::move(name));
    auto* unit = root->AddComponent<Unit>();
    auto* animation = root->AddComponent<Tarvik::AnimationBase>();
    auto* skinned = root->AddComponent<Tarvik::SkinnedBase>();
    unit->SplineController = AddController(root, 1.6f, mode);
    skinned->MeshRenderer = Person(scene, Child(scene, root, "SubMain"));
    unit->AnimationBase = animation;
    unit->SkinnedBase = skinned;
    return unit;
}

void Wheels(Engine::Scene& scene, GameObject* subMain, float halfWidth, float halfLength, float radius) {
    int i = 0;
    // The order is rear then front on the -x side, then the same on the +x side, giving Wheel0 to
    // Wheel3.
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f}) {
            // A flattened sphere reads as a tyre and stays round while the wheel turns about its own x axis.
            auto* tyre = Mesh(scene, subMain, Name("Wheel", i++), "Sphere", "Materials/Tyre",
                              {side * halfWidth, radius, end * halfLength}, {0.35f, 2 * radius, 2 * radius});
            auto* wheel = tyre->gameObject()->AddComponent<Tarvik::Wheel>();
            // The same radius sizes the mesh, sets its height and goes to the component, so the
            // three agree: 0.4 gives a tyre 0.8 high with its centre at 0.4 and its lowest point
            // on the ground.
            wheel->m_Radius = radius;
        }
}

// Makes a car, pickup or truck around a shared body that spans heights 0.4 to 1.1. The flags
// choose the upper part: box wins over open, and with neither the unit gets a glass cabin. Forward
// is +z, and the length scales the parts and the wheelbase.
template <class Unit>
Unit* RoadTemplate(Engine::Scene& scene, GameObject* holder, std::string name, int colour, float length, bool open,
                   bool box) {
    GameObject* root = Child(scene, holder, std::move(name));
    auto* unit = root->AddComponent<Unit>();
    unit->SplineController = AddController(root, 4.0f, Engine::SplineEndMode::PingPong);
    GameObject* subMain = Child(scene, root, "SubMain");
    const std::string paint = Name("Materials/Vehicle", colour);
    Mesh(scene, subMain, "Body", "Box", paint, {0, 0.75f, 0}, {1.9f, 0.7f, length});
    // The cargo box stands on the body, from 1.1 to 2.5. For a length of 5.5 it is 3.9 long and
    // runs from z -2.55 to 1.35, leaving the front of the body free; the length must stay above
    // 1.6. The open form's cab runs from the middle forward, 0 to 1.68 for a length of 4.2, and
    // leaves the rear as the bed.
    if (box)
        Mesh(scene, subMain, "Cargo", "Box", "Materials/White", {0, 1.8f, -0.6f}, {1.9f, 1.4f, length - 1.6f});
    else if (open)
        Mesh(scene, subMain, "Cab", "Box", paint, {0, 1.35f, length * 0.2f}, {1.7f, 0.6f, length * 0.4f});
    else
        Mesh(scene, subMain, "Cabin", "Box", "Materials/Glass", {0, 1.35f, -0.1f}, {1.6f, 0.55f, length * 0.55f});
    Wheels(scene, subMain, 0.95f, length * 0.32f, 0.4f);
    return unit;
}

Tarvik::Boat* BoatTemplate(Engine::Scene& scene, GameObject* holder, std::string name, int colour) {
    GameObject* root = Child(scene, holder, std::move(name));
    auto* boat = root->AddComponent<Tarvik::Boat>();
    boat->SplineController = AddController(root, 2.5f, Engine::SplineEndMode::PingPong);
    GameObject* subMain = Child(scene, root, "SubMain");
    // Swaying about z, the hull's long axis, rolls the boat from side to side while the root
    // follows its path.
    AddAnimator(subMain, {State("Rock", 0, MotionKind::Sway, {0, 0, 1}, 4, 2.5f)});
    Mesh(scene, subMain, "Hull", "Box", Name("Materials/Vehicle", colour), {0, 0.4f, 0}, {1.8f, 0.8f, 4.5f});
    Mesh(scene, subMain, "Deck", "Box", "Materials/White", {0, 1.1f, -0.5f}, {1.3f, 0.7f, 1.8f});
    return boat;
}

Tarvik::Fish* FishTemplate(Engine::Scene& scene, GameObject* holder, std::string name, std::string_view material) {
    GameObject* root = Child(scene, holder, std::move(name));
    // Fish and the table are the templates switched off here, before their components are added;
    // the others keep the state that Child gave them.
    root->SetActive(false);
    auto* fish = root->AddComponent<Tarvik::Fish>();
    auto* animation = root->AddComponent<Tarvik::AnimationBase>();
    fish->AnimationBase = animation;
    fish->SplineController = AddController(root, 1.5f, Engine::SplineEndMode::PingPong);
    GameObject* subMain = Child(scene, root, "SubMain");
    // Swaying about the upright axis swings the tail from side to side, as the body's length lies
    // along z.
    AddAnimator(subMain, {State("Swim", 0, MotionKind::Sway, {0, 1, 0}, 15, 0.8f)});
    Mesh(scene, subMain, "Body", "Sphere", material, {0, 0, 0}, {0.5f, 0.6f, 1.4f});
    Mesh(scene, subMain, "Tail", "Cone", material, {0, 0, -0.8f}, {0.5f, 0.5f, 0.5f}, {-90, 0, 0});
    return fish;
}

// The aircraft keep their root where they were placed; the visible part moves.
Tarvik::Plane* PlaneTemplate(Engine::Scene& scene, GameObject* holder) {
    GameObject* root = Child(scene, holder, "Plane0");
    auto* plane = root->AddComponent<Tarvik::Plane>();
    GameObject* subMain = Child(scene, root, "SubMain");
    AddAnimator(subMain, {State("Circle", 0, MotionKind::Turn, {0, 1, 0}, 20, 1)});
    // The body sits 12 out from SubMain's centre, so turning SubMain carries the plane round a
    // circle of radius 12. There is no SplineController here; without the offset the plane would
    // only spin on the spot.
    GameObject* body = Child(scene, subMain, "Body", {12, 0, 0});
    // A capsule stands upright, so it is turned 90 degrees about x to lie along z; its y scale of
    // 2.6 then makes it 5.2 long.
    Mesh(scene, body, "Fuselage", "Capsule", "Materials/White", {0, 0, 0}, {0.9f, 2.6f, 0.9f}, {90, 0, 0});
    Mesh(scene, body, "Wings", "Box", "Materials/Vehicle1", {0, 0, 0.3f}, {7, 0.15f, 1.2f});
    Mesh(scene, body, "Tail", "Box", "Materials/Vehicle1", {0, 0.7f, -2.2f}, {0.15f, 1.2f, 0.8f});
    return plane;
}

Tarvik::Helicopter* HelicopterTemplate(Engine::Scene& scene, GameObject* holder) {
    GameObject* root = Child(scene, holder, "Helicopter0");
    auto* helicopter = root->AddComponent<Tarvik::Helicopter>();
    GameObject* subMain = Child(scene, root, "SubMain");
    AddAnimator(subMain, {State("Hover", 0, MotionKind::Bob, {0, 1, 0}, 0.6f, 3)});
    Mesh(scene, subMain, "Body", "Sphere", "Materials/Vehicle0", {0, 0, 0}, {1.6f, 1.4f, 2.6f});
    Mesh(scene, subMain, "Boom", "Box", "Materials/Vehicle0", {0, 0.2f, -2.2f}, {0.3f, 0.3f, 2.4f});
    // The rotor has an object and an Animator of its own below SubMain, so it spins while it rises
    // and falls with the hovering body.
    GameObject* rotor = Child(scene, subMain, "Rotor", {0, 0.95f, 0});
    AddAnimator(rotor, {State("Spin", 0, MotionKind::Turn, {0, 1, 0}, 720, 1)});
    Mesh(scene, rotor, "Blades", "Box", "Materials/Tyre", {0, 0, 0}, {5.5f, 0.06f, 0.3f});
    return helicopter;
}

Tarvik::Balloon* BalloonTemplate(Engine::Scene& scene, GameObject* holder) {
    GameObject* root = Child(scene, holder, "Balloon0");
    auto* balloon = root->AddComponent<Tarvik::Balloon>();
    GameObject* subMain = Child(scene, root, "SubMain");
    AddAnimator(subMain, {State("Float", 0, MotionKind::Bob, {0, 1, 0}, 1.5f, 6)});
    // The envelope spans 0.7 to 5.3 and the basket -0.4 to 0.4, so the root lies at the basket's
    // centre and not on the ground.
    Mesh(scene, subMain, "Envelope", "Sphere", "Materials/Vehicle2", {0, 3, 0}, {4, 4.6f, 4});
    Mesh(scene, subMain, "Basket", "Box", "Materials/Wood", {0, 0, 0}, {1.1f, 0.8f, 1.1f});
    return balloon;
}

Tarvik::TableWithChair* TableTemplate(Engine::Scene& scene, GameObject* holder) {
    GameObject* root = Child(scene, holder, "TableWithChair0");
    root->SetActive(false);
    auto* table = root->AddComponent<Tarvik::TableWithChair>();
    GameObject* subMain = Child(scene, root, "SubMain");
    // The top spans 0.69 to 0.81 and the leg 0 to 0.74, so the leg ends inside the top and no gap
    // shows.
    Mesh(scene, subMain, "Top", "Cylinder", "Materials/Wood", {0, 0.75f, 0}, {1.3f, 0.06f, 1.3f});
    Mesh(scene, subMain, "Leg", "Cylinder", "Materials/Wood", {0, 0.37f, 0}, {0.15f, 0.37f, 0.15f});
    // The two arrays are paired by index. A chair faces its own +z, with the back at -0.25, so the
    // one at x 1.1 needs a yaw of -90 to look towards -x, at the table. Moving a place means
    // changing its yaw too.
    const Vector3 places[4] = {{0, 0, -1.1f}, {1.1f, 0, 0}, {0, 0, 1.1f}, {-1.1f, 0, 0}};
    const float yaw[4] = {0, -90, 180, 90};
    for (int i = 0; i < 4; ++i) {
        // Each chair faces the table; its guest sits on the seat, facing the same way.
        GameObject* chairObject = Child(scene, root, Name("Chair", i), places[i], {1, 1, 1}, {0, yaw[i], 0});
        auto* chair = chairObject->AddComponent<Tarvik::Chair>();
        Mesh(scene, chairObject, "Seat", "Box", "Materials/Wood", {0, 0.45f, 0}, {0.55f, 0.08f, 0.55f});
        Mesh(scene, chairObject, "Back", "Box", "Materials/Wood", {0, 0.8f, -0.25f}, {0.55f, 0.65f, 0.08f});
        // A bare marker at seat height, a child of the chair, so it takes on the chair's place and
        // yaw. Its 0.45 equals the amplitude of the Sitting state in Person.
        chair->CharacterPoint = Child(scene, chairObject, "CharacterPoint", {0, 0.45f, 0})->transform();
        table->Chairs.emplace_back(chair);
    }
    return table;
}

// Components are written with two decimals, so a finer colour would be rounded; alpha is fixed at
// 1.0.
std::string MaterialText(Rgb c) {
    char text[128];
    std::snprintf(text, sizeof text, "{\n  \"color\": [%.2f, %.2f, %.2f, 1.0],\n  \"lit\": true\n}\n",
                  static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b));
    return text;
}
} // namespace

// The keys are file paths with ".json", while the code that uses the materials names them without
// it. The loop bounds must match the sizes of the colour arrays, and BuildPopulation counts the
// same ten character materials.
std::map<std::string, std::string> MaterialFiles() {
    std::map<std::string, std::string> files;
    for (int i = 0; i < 10; ++i)
        files[Name("Materials/Character", i) + ".json"] = MaterialText(CharacterColours[i]);
    for (int i = 0; i < 4; ++i)
        files[Name("Materials/Vehicle", i) + ".json"] = MaterialText(VehicleColours[i]);
    files["Materials/Skin.json"] = MaterialText({0.96f, 0.8f, 0.65f});
    files["Materials/Tyre.json"] = MaterialText({0.12f, 0.12f, 0.12f});
    files["Materials/Glass.json"] = MaterialText({0.6f, 0.8f, 0.95f});
    files["Materials/Fish0.json"] = MaterialText({0.95f, 0.55f, 0.1f});
    files["Materials/Fish1.json"] = MaterialText({0.75f, 0.8f, 0.85f});
    files["Materials/Fish2.json"] = MaterialText({0.9f, 0.3f, 0.4f});
    return files;
}

// Returns the root of the new tree, or throws if a mesh or material is missing. The contractors
// are added first, since the later steps fill in their fields.
GameObject* BuildPopulation(Engine::Scene& scene) {
    GameObject* population = Child(scene, nullptr, "Population");
    population->AddComponent<Tarvik::PrimeContractor>();
    auto* characters = population->AddComponent<Tarvik::CharacterContractor>();
    auto* vehicles = population->AddComponent<Tarvik::VehicleContractor>();
    auto* animals = population->AddComponent<Tarvik::AnimalContractor>();
    auto* ikea = population->AddComponent<Tarvik::Ikea>();

    // The number in the material's name is also the CharacterType value, so the order of
    // CharacterColours decides which look gets which colour. A missing file ends the build here,
    // before any unit is made.
    for (int i = 0; i < 10; ++i) {
        auto material = Engine::Material::Load(Name("Materials/Character", i));
        if (!material) throw std::runtime_error("missing character material " + std::to_string(i));
        characters->CharacterMaterialsDict[static_cast<Tarvik::CharacterType>(i)] = material;
    }

    // One child of the root per kind of unit. Templates relies on this depth, so units must stay
    // directly below a holder.
    auto holder = [&](const char* name) { return Child(scene, population, name); };
    auto* customers = holder("Customers")->AddComponent<Tarvik::CustomerSubContractor>();
    customers->Units.emplace_back(
        CharacterTemplate<Tarvik::Customer>(scene, customers->gameObject(), "Customer0", Engine::SplineEndMode::Stop));
    auto* sittings = holder("Sittings")->AddComponent<Tarvik::SittingSubContractor>();
    {
        // Put together by hand because CharacterTemplate would add a SplineController and an
        // AnimationBase, which this unit is not given. Its Person still has the three animator
        // states.
        GameObject* root = Child(scene, sittings->gameObject(), "Sitting0");
        auto* sitting = root->AddComponent<Tarvik::Sitting>();
        auto* skinned = root->AddComponent<Tarvik::SkinnedBase>();
        skinned->MeshRenderer = Person(scene, Child(scene, root, "SubMain"));
        sitting->SkinnedBase = skinned;
        sittings->Units.emplace_back(sitting);
    }
    auto* travellers = holder("Travellers")->AddComponent<Tarvik::TravellerSubContractor>();
    travellers->Units.emplace_back(CharacterTemplate<Tarvik::Traveller>(scene, travellers->gameObject(), "Traveller0",
                                                                        Engine::SplineEndMode::PingPong));
    characters->CustomerSubContractor = customers;
    characters->SittingSubContractor = sittings;
    characters->TravellerSubContractor = travellers;

    auto* cars = holder("Cars")->AddComponent<Tarvik::CarSubContractor>();
    // The last two arguments pick the upper part: neither flag for cars, open for pickups and box
    // for trucks. Cars take vehicle colours 0 to 2, pickups 3 and 2, and trucks 1 and 2.
    for (int i = 0; i < 3; ++i)
        cars->Units.emplace_back(
            RoadTemplate<Tarvik::Car>(scene, cars->gameObject(), Name("Car", i), i, 3.6f, false, false));
    auto* pickups = holder("Pickups")->AddComponent<Tarvik::PickupSubContractor>();
    for (int i = 0; i < 2; ++i)
        pickups->Units.emplace_back(
            RoadTemplate<Tarvik::Pickup>(scene, pickups->gameObject(), Name("Pickup", i), 3 - i, 4.2f, true, false));
    auto* trucks = holder("Trucks")->AddComponent<Tarvik::TruckSubContractor>();
    for (int i = 0; i < 2; ++i)
        trucks->Units.emplace_back(
            RoadTemplate<Tarvik::Truck>(scene, trucks->gameObject(), Name("Truck", i), i + 1, 5.5f, false, true));
    auto* boats = holder("Boats")->AddComponent<Tarvik::BoatSubContractor>();
    // i * 2 gives the boats vehicle colours 0 and 2.
    for (int i = 0; i < 2; ++i)
        boats->Units.emplace_back(BoatTemplate(scene, boats->gameObject(), Name("Boat", i), i * 2));
    auto* planes = holder("Planes")->AddComponent<Tarvik::PlaneSubContractor>();
    planes->Units.emplace_back(PlaneTemplate(scene, planes->gameObject()));
    auto* helicopters = holder("Helicopters")->AddComponent<Tarvik::HelicopterSubContractor>();
    helicopters->Units.emplace_back(HelicopterTemplate(scene, helicopters->gameObject()));
    auto* balloons = holder("Balloons")->AddComponent<Tarvik::BalloonSubContractor>();
    balloons->Units.emplace_back(BalloonTemplate(scene, balloons->gameObject()));
    // Each contractor reaches its units through these fields, so a new kind of vehicle needs its
    // holder, its templates and a link here.
    vehicles->CarSubContractor = cars;
    vehicles->BoatSubContractor = boats;
    vehicles->PlaneSubContractor = planes;
    vehicles->HelicopterSubContractor = helicopters;
    vehicles->PickupSubContractor = pickups;
    vehicles->TruckSubContractor = trucks;
    vehicles->BalloonSubContractor = balloons;

    // Fish have no sub-contractor: the holder is a plain object and the AnimalContractor lists
    // them itself. The table below is linked straight to Ikea in the same way.
    GameObject* fishes = holder("Fishes");
    for (int i = 0; i < 3; ++i)
        animals->Fishes.emplace_back(FishTemplate(scene, fishes, Name("Fish", i), Name("Materials/Fish", i)));
    ikea->TableWithChair = TableTemplate(scene, holder("Tables"));
    return population;
}

// Collects the objects exactly two levels below the root, so holders and inner parts such as
// SubMain are left out. Names must be unique across all holders, because a later unit with the
// same name would replace the earlier one. The pointers are borrowed and hold only as long as the
// population's objects exist.
std::map<std::string, const GameObject*> Templates(const GameObject& population) {
    std::map<std::string, const GameObject*> templates;
    for (const Engine::Transform* holder : population.transform()->Children())
        for (const Engine::Transform* unit : holder->Children())
            templates[unit->gameObject()->Name()] = unit->gameObject();
    return templates;
}

} // namespace UnitBuilder
