/*
 * Reads the ad unit id from a scene's settings component and reports the field when it is empty.
 */
#include "platform/ads/AdsSettings.h"

#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

namespace Engine {

std::string AdsSettings::InterstitialUnitIdOf(const Scene& scene) {
    // An empty id in existing settings is returned without an error line.
    if (const auto* settings = scene.FindObjectOfType<AdsSettings>(true)) return settings->InterstitialUnitId;
    Log::Error("The scene has no Engine.AdsSettings, so advertisements name no ad unit");
    // The simulated SDK answers this empty id with error code 1.
    return {};
}

void AdsSettings::Reflect(FieldVisitor& visitor) {
    visitor.Field("InterstitialUnitId", InterstitialUnitId);
}

void AdsSettings::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (InterstitialUnitId.empty()) fieldNames.push_back("InterstitialUnitId");
}

} // namespace Engine

ENGINE_REGISTER(Engine::AdsSettings)
