/*
 * Turns a request for a unit into a call on the object that makes its kind, with two points where
 * the request can end. The manager is fetched at the call, and a null one drops the request with
 * no log from here. Its sub-contractor field then goes through Present, which logs an unset one by
 * name. Tables and fish skip that second step, as Ikea and the animal manager make them directly.
 * Nothing is returned, so a caller cannot tell from here whether a unit was made.
 */
#include "population/PrimeContractor.h"

#include "platform/base/Log.h"
#include "population/AnimalContractor.h"
#include "population/CharacterContractor.h"
#include "population/Ikea.h"
#include "population/SubContractors.h"
#include "population/VehicleContractor.h"

namespace Tarvik {
namespace {
// An unset sub-contractor field was reported when the scene loaded; the request then makes nothing.
template <class Sub> Sub* Present(const Engine::Ref<Sub>& field, const char* name) {
    if (Sub* sub = field.Get()) return sub;
    // Logged once per request, not once per scene: each CreateCar call with the field unset
    // repeats "Tarvik.PrimeContractor: CarSubContractor is not set; nothing is made".
    Engine::Log::Error(std::string("Tarvik.PrimeContractor: ") + name + " is not set; nothing is made");
    return nullptr;
}
} // namespace

void PrimeContractor::CreateCustomer(Building& building) {
    if (auto* c = CharacterContractor())
        if (auto* sub = Present(c->CustomerSubContractor, "CustomerSubContractor")) sub->Create(building);
}
// Chair::Initialize calls this with its CharacterPoint, whose position and rotation are read
// during the call, so the chair must already stand in its final place.
void PrimeContractor::CreateSitting(Engine::Transform& chair) {
    if (auto* c = CharacterContractor())
        if (auto* sub = Present(c->SittingSubContractor, "SittingSubContractor")) sub->Create(chair);
}
void PrimeContractor::CreateTraveller() {
    if (auto* c = CharacterContractor())
        if (auto* sub = Present(c->TravellerSubContractor, "TravellerSubContractor")) sub->Create();
}
void PrimeContractor::CreateTableWithChair(Building& building) {
    if (auto* ikea = Ikea()) ikea->CreateTableWithChair(building);
}
// In this and the other vehicle requests the field alone picks the kind; the text beside it only
// feeds the log and must be changed together with it.
void PrimeContractor::CreateCar() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->CarSubContractor, "CarSubContractor")) sub->Create();
}
void PrimeContractor::CreatePickup() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->PickupSubContractor, "PickupSubContractor")) sub->Create();
}
void PrimeContractor::CreateTruck() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->TruckSubContractor, "TruckSubContractor")) sub->Create();
}
void PrimeContractor::CreateBoat() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->BoatSubContractor, "BoatSubContractor")) sub->Create();
}
void PrimeContractor::CreatePlane() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->PlaneSubContractor, "PlaneSubContractor")) sub->Create();
}
void PrimeContractor::CreateHelicopter() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->HelicopterSubContractor, "HelicopterSubContractor")) sub->Create();
}
void PrimeContractor::CreateBalloon() {
    if (auto* v = VehicleContractor())
        if (auto* sub = Present(v->BalloonSubContractor, "BalloonSubContractor")) sub->Create();
}
void PrimeContractor::CreateFish() {
    if (auto* a = AnimalContractor()) a->CreateFish();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::PrimeContractor)
