#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

namespace Tarvik {

class BalloonSubContractor;
class BoatSubContractor;
class CarSubContractor;
class HelicopterSubContractor;
class PickupSubContractor;
class PlaneSubContractor;
class TruckSubContractor;

/// Holds the seven vehicle sub-contractors, which PrimeContractor calls directly. Main thread only.
class VehicleContractor : public MonoSingleton<VehicleContractor> {
    ENGINE_COMPONENT(VehicleContractor, "Tarvik.VehicleContractor")
public:
    /// The seven sub-contractors; set in the editor.
    Engine::Ref<Tarvik::CarSubContractor> CarSubContractor;
    Engine::Ref<Tarvik::BoatSubContractor> BoatSubContractor;
    Engine::Ref<Tarvik::PlaneSubContractor> PlaneSubContractor;
    Engine::Ref<Tarvik::HelicopterSubContractor> HelicopterSubContractor;
    Engine::Ref<Tarvik::PickupSubContractor> PickupSubContractor;
    Engine::Ref<Tarvik::TruckSubContractor> TruckSubContractor;
    Engine::Ref<Tarvik::BalloonSubContractor> BalloonSubContractor;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    /// The common wake routine, then the sub-contractors hide their templates: car, plane, boat, helicopter,
    /// pickup, truck, balloon (a missing one is skipped).
    void Awake() override;
};

} // namespace Tarvik
