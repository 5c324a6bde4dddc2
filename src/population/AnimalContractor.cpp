/*
 * Makes one fish per call: a template is drawn at random, PathManager supplies a position on the
 * fish waypoints, and PoolTracker supplies the copy, which is initialized last. A step that yields
 * nothing ends the call without a fish.
 */
#include "population/AnimalContractor.h"

#include "core/GenericTools.h"
#include "core/PoolTracker.h"
#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "population/PathManager.h"
#include "population/UnitTemplateCheck.h"
#include "population/Units.h"

namespace Tarvik {

void AnimalContractor::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("Fishes", Fishes);
}

void AnimalContractor::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (Fishes.empty()) fieldNames.emplace_back("Fishes");
    for (size_t i = 0; i < Fishes.size(); ++i)
        UnitTemplateCheck::Collect(Fishes[i].Get(), "Fishes[" + std::to_string(i) + "]", fieldNames);
}

void AnimalContractor::CreateFish() {
    // The empty test keeps RandomElement from drawing out of an empty list. A drawn entry with an
    // empty reference also ends in the error below, even when other entries are set.
    const Fish* original = Fishes.empty() ? nullptr : GenericTools::RandomElement(Fishes).Get();
    if (!original) {
        Engine::Log::Error("Tarvik.AnimalContractor: no fish template; nothing is made");
        return;
    }
    const auto at = PathManager()->GetAnyPosFromWaypointSystem(WaypointType::Fish);
    if (!at) return;
    if (Fish* copy = PoolTracker()->Instantiate(original, *at, Engine::Quaternion::Identity())) copy->Initialize();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AnimalContractor)
