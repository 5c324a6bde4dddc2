#pragma once
#include "core/MonoSingleton.h"

namespace Engine {
class Transform;
}

namespace Tarvik {

class Building;

/// The single entry point that makes a unit of any kind; each request goes to the manager of its kind, looked
/// up at the moment of the call, and the unit is made before the request returns. Main thread only.
class PrimeContractor : public MonoSingleton<PrimeContractor> {
    ENGINE_COMPONENT(PrimeContractor, "Tarvik.PrimeContractor")
public:
    /// A customer walking to the building's entrance.
    void CreateCustomer(Building& building);
    /// A seated guest at a chair's character point.
    void CreateSitting(Engine::Transform& chair);
    /// One unit of the kind the name gives.
    void CreateTraveller();
    /// A table on the building's first free upgrade point; nothing when every point is taken.
    void CreateTableWithChair(Building& building);
    void CreateCar();
    void CreatePickup();
    void CreateTruck();
    void CreateBoat();
    void CreatePlane();
    void CreateHelicopter();
    void CreateBalloon();
    void CreateFish();
};

} // namespace Tarvik
