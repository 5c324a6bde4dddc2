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
    void Create(Building& building);
};

/// Seated guests sit exactly at the chair's point, with its rotation.
class SittingSubContractor : public SubContractorBase<Sitting> {
    ENGINE_COMPONENT(SittingSubContractor, "Tarvik.SittingSubContractor")
public:
    void Create(Engine::Transform& chair);
};

class TravellerSubContractor : public SubContractorBase<Traveller> {
    ENGINE_COMPONENT(TravellerSubContractor, "Tarvik.TravellerSubContractor")
public:
    void Create();
};

class CarSubContractor : public SubContractorBase<Car> {
    ENGINE_COMPONENT(CarSubContractor, "Tarvik.CarSubContractor")
public:
    void Create();
};

class BoatSubContractor : public SubContractorBase<Boat> {
    ENGINE_COMPONENT(BoatSubContractor, "Tarvik.BoatSubContractor")
public:
    void Create();
};

class PlaneSubContractor : public SubContractorBase<Plane> {
    ENGINE_COMPONENT(PlaneSubContractor, "Tarvik.PlaneSubContractor")
public:
    void Create();
};

class HelicopterSubContractor : public SubContractorBase<Helicopter> {
    ENGINE_COMPONENT(HelicopterSubContractor, "Tarvik.HelicopterSubContractor")
public:
    void Create();
};

class PickupSubContractor : public SubContractorBase<Pickup> {
    ENGINE_COMPONENT(PickupSubContractor, "Tarvik.PickupSubContractor")
public:
    void Create();
};

class TruckSubContractor : public SubContractorBase<Truck> {
    ENGINE_COMPONENT(TruckSubContractor, "Tarvik.TruckSubContractor")
public:
    void Create();
};

class BalloonSubContractor : public SubContractorBase<Balloon> {
    ENGINE_COMPONENT(BalloonSubContractor, "Tarvik.BalloonSubContractor")
public:
    void Create();
};

} // namespace Tarvik
