/*
 * Makes one unit per Create call along a common path: find a position, pick a template, copy it
 * through the pool tracker, initialise the copy. A step that yields nothing ends the call without
 * a unit. Characters take the first template and pass through Look before they are initialised,
 * while vehicles draw a template at random. Ground and boat kinds ask a waypoint network for their
 * position and may get none; flying kinds take a computed point and skip that test.
 */
#include "population/SubContractors.h"

#include "core/PoolTracker.h"
#include "islands/Building.h"
#include "islands/EtcPoints.h"
#include "platform/base/Random.h"
#include "platform/math/Quaternion.h"
#include "population/CharacterContractor.h"
#include "population/PathManager.h"
#include "population/UnitHelper.h"

#include <optional>

namespace Tarvik {
namespace {
using Engine::Quaternion;
using Engine::Vector3;

// T follows from the template, so the copy comes back as its own kind. Without a rotation the copy
// starts unturned; seated guests are the ones that pass one.
template <class T> T* Copy(const T* original, Vector3 position, Quaternion rotation = Quaternion::Identity()) {
    return PoolTracker::Instance()->Instantiate(original, position, rotation);
}

// A character without a skinned part, or a scene without a CharacterContractor, is no error here:
// the copy is still initialised and simply keeps the material it has.
void Look(const Engine::Ref<SkinnedBase>& skinned) {
    if (skinned)
        if (auto* characters = CharacterContractor::Instance()) characters->SetMaterialToCharacter(*skinned);
}

// An empty result means the network gave no position. Callers test it before they pick a template,
// so a failed request does not also log a missing template.
std::optional<Vector3> AnyPos(WaypointType type) {
    return PathManager::Instance()->GetAnyPosFromWaypointSystem(type);
}

// The 100 is the height itself, not an offset from the ground. Without a current map the radius
// counts as 0 and the point is (0, 100, 0).
Vector3 AboveIsland() {
    return UnitHelper::Instance()->GetAnyPosByMapRadius(100);
}
} // namespace

void CustomerSubContractor::Create(Building& building) {
    Engine::Transform* entrance = building.EtcPoints ? building.EtcPoints->EntrancePoint.Get() : nullptr;
    if (!entrance) {
        Engine::Log::Error("Tarvik.CustomerSubContractor: building " + building.gameObject()->Name() +
                           " has no entrance point; no customer is made");
        return;
    }
    // Distance is measured from the entrance, because that is where the customer will walk to; a
    // start close by would leave hardly any walk.
    const Vector3 far = PathManager()->GetFarPosFromWaypointSystem(WaypointType::Walking, entrance->Position());
    // One draw serves both x and z, so the start shifts along a diagonal: with r = 0.5 a far point
    // (10, 0, 20) becomes (10.5, 0, 20.5). The height stays that of the waypoint.
    const float r = Engine::Random::Range(-1.0f, 1.0f);
    const Customer* original = FirstUnit();
    if (!original) return;
    Customer* copy = Copy(original, {far.x + r, far.y, far.z + r});
    if (!copy) return;
    Look(copy->SkinnedBase);
    copy->InitializeWalking(building);
}

// The guest gets the chair's position and rotation as values and no link to the chair itself, so
// moving the chair later is not passed on from here.
void SittingSubContractor::Create(Engine::Transform& chair) {
    const Sitting* original = FirstUnit();
    if (!original) return;
    Sitting* copy = Copy(original, chair.Position(), chair.Rotation());
    if (!copy) return;
    Look(copy->SkinnedBase);
    copy->Initialize();
}

void TravellerSubContractor::Create() {
    const auto at = AnyPos(WaypointType::Walking);
    if (!at) return;
    const Traveller* original = FirstUnit();
    if (!original) return;
    Traveller* copy = Copy(original, *at);
    if (!copy) return;
    Look(copy->SkinnedBase);
    copy->Initialize();
}

void CarSubContractor::Create() {
    const auto at = AnyPos(WaypointType::Street);
    if (!at) return;
    // A draw that hits an empty slot of Units logs an error and makes nothing, even when other
    // slots are filled. Pickups, trucks, boats and the flying kinds draw the same way.
    if (const Car* original = RandomUnit())
        if (Car* copy = Copy(original, *at)) copy->Initialize();
}

void PickupSubContractor::Create() {
    const auto at = AnyPos(WaypointType::Street);
    if (!at) return;
    if (const Pickup* original = RandomUnit())
        if (Pickup* copy = Copy(original, *at)) copy->Initialize();
}

void TruckSubContractor::Create() {
    const auto at = AnyPos(WaypointType::Street);
    if (!at) return;
    if (const Truck* original = RandomUnit())
        if (Truck* copy = Copy(original, *at)) copy->Initialize();
}

void BoatSubContractor::Create() {
    const auto at = AnyPos(WaypointType::Boat);
    if (!at) return;
    if (const Boat* original = RandomUnit())
        if (Boat* copy = Copy(original, *at)) copy->Initialize();
}

void PlaneSubContractor::Create() {
    const Vector3 at = AboveIsland();
    if (const Plane* original = RandomUnit())
        if (Plane* copy = Copy(original, at)) copy->Initialize();
}

void HelicopterSubContractor::Create() {
    const Vector3 at = AboveIsland();
    if (const Helicopter* original = RandomUnit())
        if (Helicopter* copy = Copy(original, at)) copy->Initialize();
}

void BalloonSubContractor::Create() {
    const Vector3 at = AboveIsland();
    if (const Balloon* original = RandomUnit())
        if (Balloon* copy = Copy(original, at)) copy->Initialize();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CustomerSubContractor)
ENGINE_REGISTER(Tarvik::SittingSubContractor)
ENGINE_REGISTER(Tarvik::TravellerSubContractor)
ENGINE_REGISTER(Tarvik::CarSubContractor)
ENGINE_REGISTER(Tarvik::BoatSubContractor)
ENGINE_REGISTER(Tarvik::PlaneSubContractor)
ENGINE_REGISTER(Tarvik::HelicopterSubContractor)
ENGINE_REGISTER(Tarvik::PickupSubContractor)
ENGINE_REGISTER(Tarvik::TruckSubContractor)
ENGINE_REGISTER(Tarvik::BalloonSubContractor)
