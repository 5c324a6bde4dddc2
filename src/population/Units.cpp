/*
 * Starts each unit kind once it has been placed. Path followers pass a waypoint network type to
 * InitializeWander, the flying kinds only prepare their visible part and switch their object on,
 * and a seated guest changes animation after a random delay. Where there is an animated part, its
 * animator is prepared before an animation is chosen or its speed varied. The Reflect methods hand
 * over the base fields before their own.
 */
#include "population/Units.h"

#include "islands/Building.h"
#include "islands/EtcPoints.h"
#include "platform/base/Random.h"
#include "platform/events/Scheduler.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "population/UnitHelper.h"

namespace Tarvik {

void Customer::Reflect(Engine::FieldVisitor& visitor) {
    WanderBase::Reflect(visitor);
    visitor.Field("AnimationBase", AnimationBase);
    visitor.Field("SkinnedBase", SkinnedBase);
}

void Customer::InitializeWalking(Building& building) {
    // A building without EtcPoints gives a null entrance, and the walk is still requested with it.
    Engine::Transform* entrance = building.EtcPoints ? building.EtcPoints->EntrancePoint.Get() : nullptr;
    InitializeWander(WaypointType::Walking, entrance);
    // The walk has already been requested, so a missing animated part skips only the animation.
    if (!AnimationBase) return;
    AnimationBase->InitializeAnimation();
    AnimationBase->SetAnimation(AnimationType::Walking);
}

void Traveller::Reflect(Engine::FieldVisitor& visitor) {
    WanderBase::Reflect(visitor);
    visitor.Field("AnimationBase", AnimationBase);
    visitor.Field("SkinnedBase", SkinnedBase);
}

void Traveller::Initialize() {
    InitializeWander(WaypointType::Walking);
    if (!AnimationBase) return;
    AnimationBase->InitializeAnimation();
    AnimationBase->SetAnimation(AnimationType::Walking);
}

void Sitting::Reflect(Engine::FieldVisitor& visitor) {
    AnimationBase::Reflect(visitor);
    visitor.Field("SkinnedBase", SkinnedBase);
}

void Sitting::Initialize() {
    InitializeAnimation();
    gameObject()->SetActive(true);
    const float delay = Engine::Random::Range(0.0f, 2.0f);
    auto& scheduler = Engine::Scheduler::Current();
    // A second Initialize within the delay would otherwise leave two switches pending, with only
    // the later id kept for OnDisable to cancel.
    scheduler.Cancel(_pendingCall);
    _pendingCall = scheduler.Schedule(this, delay, [this] {
        // Zero means nothing is pending. It is set once the call fires, so OnDisable does not
        // cancel a spent id.
        _pendingCall = 0;
        SetAnimation(AnimationType::Sitting);
    });
}

void Sitting::OnDisable() {
    if (_pendingCall == 0) return;
    Engine::Scheduler::Current().Cancel(_pendingCall);
    _pendingCall = 0;
}

void Fish::Reflect(Engine::FieldVisitor& visitor) {
    WanderBase::Reflect(visitor);
    visitor.Field("AnimationBase", AnimationBase);
}

void Fish::Initialize() {
    InitializeWander(WaypointType::Fish);
    if (AnimationBase) AnimationBase->InitializeAnimation();
    // x before y: the draws come from one shared source, so their order fixes a seeded run.
    const float x = Engine::Random::Range(-3.0f, 3.0f);
    SubMainLocX(x);
    const float y = Engine::Random::Range(-1.0f, -5.0f);
    SubMainLocY(y);
    // One call varies both speeds and takes both parts by reference, so it needs the two of them.
    if (AnimationBase && SplineController)
        UnitHelper()->CreateRandomSpeedForAnimator(5, *AnimationBase, *SplineController);
}

void Boat::Initialize() {
    InitializeWander(WaypointType::Boat);
    if (SplineController) UnitHelper()->CreateRandomSpeedForSplineController({5, 10}, {1, 4}, *SplineController);
    // Integer bounds draw a whole number; float bounds, as Fish uses, would give fractional
    // offsets.
    SubMainLocX(static_cast<float>(Engine::Random::Range(-2, 2)));
}

void Car::Initialize() {
    InitializeWander(WaypointType::Street);
}

void Pickup::Initialize() {
    InitializeWander(WaypointType::Street);
}

void Truck::Initialize() {
    InitializeWander(WaypointType::Street);
}

void Balloon::Initialize() {
    // The visible part is prepared before the object is switched on; Helicopter and Plane keep the
    // same order.
    InitializeSubMain();
    gameObject()->SetActive(true);
}

void Helicopter::Initialize() {
    InitializeSubMain();
    gameObject()->SetActive(true);
}

void Plane::Initialize() {
    InitializeSubMain();
    gameObject()->SetActive(true);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Customer)
ENGINE_REGISTER(Tarvik::Traveller)
ENGINE_REGISTER(Tarvik::Sitting)
ENGINE_REGISTER(Tarvik::Fish)
ENGINE_REGISTER(Tarvik::Boat)
ENGINE_REGISTER(Tarvik::Car)
ENGINE_REGISTER(Tarvik::Pickup)
ENGINE_REGISTER(Tarvik::Truck)
ENGINE_REGISTER(Tarvik::Balloon)
ENGINE_REGISTER(Tarvik::Helicopter)
ENGINE_REGISTER(Tarvik::Plane)
