#include "platform/ads/AdsSettings.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Scene.h"

namespace Engine {

std::string AdsSettings::InterstitialUnitIdOf(const Scene& scene) {
    if (const auto* settings = scene.FindObjectOfType<AdsSettings>(true)) return settings->InterstitialUnitId;
    Log::Error("The scene has no Engine.AdsSettings, so advertisements name no ad unit");
    return {};
}

void AdsSettings::Reflect(FieldVisitor& visitor) {
    visitor.Field("InterstitialUnitId", InterstitialUnitId);
}

} // namespace Engine

ENGINE_REGISTER(Engine::AdsSettings)
