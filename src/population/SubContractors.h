#pragma once
#include "population/SubContractorBase.h"
#include "population/Units.h"

namespace Engine {
class Transform;
}

namespace Tarvik {

class Building;

/// The ten sub-contractors, one per unit kind: each places a pooled copy of one of its templates and
/// initialises it. They share this file because each is one operation over its base. Main thread only.

/// Customers start near a walking waypoint far from the building's entrance and walk to it.
class CustomerSubContractor : public SubContractorBase<Customer> {
    ENGINE_COMPONENT(CustomerSubContractor, "Tarvik.CustomerSubContractor")
public:
    /// Places one copy of the first template and sends it to the building's entrance.
    void Create(Building& building);
};

/// Seated guests sit exactly at the chair's point, with its rotation.
class SittingSubContractor : public SubContractorBase<Sitting> {
    ENGINE_COMPONENT(SittingSubContractor, "Tarvik.SittingSubContractor")
public:
    /// Places one copy of the first template at the chair's point and initialises it.
    void Create(Engine::Transform& chair);
};

/// Travellers start on a random walking waypoint.
class TravellerSubContractor : public SubContractorBase<Traveller> {
    ENGINE_COMPONENT(TravellerSubContractor, "Tarvik.TravellerSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Cars start on a random street waypoint, from a template drawn among all.
class CarSubContractor : public SubContractorBase<Car> {
    ENGINE_COMPONENT(CarSubContractor, "Tarvik.CarSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Boats start on a random boat waypoint, from a template drawn among all.
class BoatSubContractor : public SubContractorBase<Boat> {
    ENGINE_COMPONENT(BoatSubContractor, "Tarvik.BoatSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Planes start 100 up on the island's radius circle, from a template drawn among all.
class PlaneSubContractor : public SubContractorBase<Plane> {
    ENGINE_COMPONENT(PlaneSubContractor, "Tarvik.PlaneSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Helicopters start 100 up on the island's radius circle, from a template drawn among all.
class HelicopterSubContractor : public SubContractorBase<Helicopter> {
    ENGINE_COMPONENT(HelicopterSubContractor, "Tarvik.HelicopterSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Pickups start on a random street waypoint, from a template drawn among all.
class PickupSubContractor : public SubContractorBase<Pickup> {
    ENGINE_COMPONENT(PickupSubContractor, "Tarvik.PickupSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Trucks start on a random street waypoint, from a template drawn among all.
class TruckSubContractor : public SubContractorBase<Truck> {
    ENGINE_COMPONENT(TruckSubContractor, "Tarvik.TruckSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

/// Balloons start 100 up on the island's radius circle, from a template drawn among all.
class BalloonSubContractor : public SubContractorBase<Balloon> {
    ENGINE_COMPONENT(BalloonSubContractor, "Tarvik.BalloonSubContractor")
public:
    /// Places one copy of a template on its network (or above the island) and initialises it.
    void Create();
};

} // namespace Tarvik
