#pragma once
#include "population/UnitBases.h"

#include <cstdint>

namespace Tarvik {

class Building;

/// The unit kinds: each is initialised once per placement by its sub-contractor. They share this file because
/// each is a few lines over its base. Main thread only.

/// Walks the walking network to a building's entrance.
class Customer : public WanderBase {
    ENGINE_COMPONENT(Customer, "Tarvik.Customer")
public:
    /// The animated part; set in the template.
    Engine::Ref<Tarvik::AnimationBase> AnimationBase;
    /// The look; set in the template.
    Engine::Ref<Tarvik::SkinnedBase> SkinnedBase;
    /// Walks from where it stands to the building's entrance point.
    void InitializeWalking(Building& building);
    void Reflect(Engine::FieldVisitor& visitor) override;
};

/// Walks the walking network to a far waypoint.
class Traveller : public WanderBase {
    ENGINE_COMPONENT(Traveller, "Tarvik.Traveller")
public:
    /// The animated part; set in the template.
    Engine::Ref<Tarvik::AnimationBase> AnimationBase;
    /// The look; set in the template.
    Engine::Ref<Tarvik::SkinnedBase> SkinnedBase;
    void Initialize();
    void Reflect(Engine::FieldVisitor& visitor) override;
};

/// A guest seated at a chair; switches to the sitting animation 0 to 2 s after it is placed.
class Sitting : public AnimationBase {
    ENGINE_COMPONENT(Sitting, "Tarvik.Sitting")
public:
    /// The look; set in the template.
    Engine::Ref<Tarvik::SkinnedBase> SkinnedBase;
    void Initialize();
    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    /// A guest parked in the pool forgets its pending switch, so it cannot reach the copy's next placement.
    void OnDisable() override;

private:
    std::uint64_t _pendingCall = 0;
};

/// Swims the fish network below and beside its path, its speeds varied every 5 s.
class Fish : public WanderBase {
    ENGINE_COMPONENT(Fish, "Tarvik.Fish")
public:
    /// The animated part; set in the template.
    Engine::Ref<Tarvik::AnimationBase> AnimationBase;
    void Initialize();
    void Reflect(Engine::FieldVisitor& visitor) override;
};

/// Sails the boat network, offset sideways by a whole number of units; its speed varies at a fixed interval.
class Boat : public WanderBase {
    ENGINE_COMPONENT(Boat, "Tarvik.Boat")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Drives the street network.
class Car : public WanderBase {
    ENGINE_COMPONENT(Car, "Tarvik.Car")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Drives the street network.
class Pickup : public WanderBase {
    ENGINE_COMPONENT(Pickup, "Tarvik.Pickup")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Drives the street network.
class Truck : public WanderBase {
    ENGINE_COMPONENT(Truck, "Tarvik.Truck")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Floats where placed; its template moves its visible part.
class Balloon : public SubMainBase {
    ENGINE_COMPONENT(Balloon, "Tarvik.Balloon")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Hovers where placed; its template moves its visible part.
class Helicopter : public SubMainBase {
    ENGINE_COMPONENT(Helicopter, "Tarvik.Helicopter")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

/// Circles where placed; its template moves its visible part.
class Plane : public SubMainBase {
    ENGINE_COMPONENT(Plane, "Tarvik.Plane")
public:
    /// Starts the unit where the sub-contractor placed it.
    void Initialize();
};

} // namespace Tarvik
