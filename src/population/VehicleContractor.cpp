/*
 * Exposes the seven vehicle sub-contractor references, names the empty ones and initialises the
 * others on waking. Reflect, MissingEditorData and Awake each list the same seven fields by hand,
 * so a new vehicle kind needs a line in all three.
 */
#include "population/VehicleContractor.h"

#include "platform/scene/Reflection.h"
#include "population/SubContractors.h"

namespace Tarvik {

void VehicleContractor::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("CarSubContractor", CarSubContractor);
    visitor.Field("BoatSubContractor", BoatSubContractor);
    visitor.Field("PlaneSubContractor", PlaneSubContractor);
    visitor.Field("HelicopterSubContractor", HelicopterSubContractor);
    visitor.Field("PickupSubContractor", PickupSubContractor);
    visitor.Field("TruckSubContractor", TruckSubContractor);
    visitor.Field("BalloonSubContractor", BalloonSubContractor);
}

void VehicleContractor::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // Names are appended and entries already in the list stay. Each text equals the one Reflect
    // uses, so a reported gap can be matched to its field.
    if (!CarSubContractor) fieldNames.emplace_back("CarSubContractor");
    if (!BoatSubContractor) fieldNames.emplace_back("BoatSubContractor");
    if (!PlaneSubContractor) fieldNames.emplace_back("PlaneSubContractor");
    if (!HelicopterSubContractor) fieldNames.emplace_back("HelicopterSubContractor");
    if (!PickupSubContractor) fieldNames.emplace_back("PickupSubContractor");
    if (!TruckSubContractor) fieldNames.emplace_back("TruckSubContractor");
    if (!BalloonSubContractor) fieldNames.emplace_back("BalloonSubContractor");
}

void VehicleContractor::Awake() {
    MonoSingleton::Awake();
    // Asked after the common wake routine has run. An instance that is not kept stops here, so the
    // sub-contractors are not initialised through it.
    if (!KeptByWake()) return;
    if (CarSubContractor) CarSubContractor->Initialize();
    if (PlaneSubContractor) PlaneSubContractor->Initialize();
    if (BoatSubContractor) BoatSubContractor->Initialize();
    if (HelicopterSubContractor) HelicopterSubContractor->Initialize();
    if (PickupSubContractor) PickupSubContractor->Initialize();
    if (TruckSubContractor) TruckSubContractor->Initialize();
    if (BalloonSubContractor) BalloonSubContractor->Initialize();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VehicleContractor)
