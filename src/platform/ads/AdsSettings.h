#pragma once
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Scene;

/// The advertising settings a scene gives: the interstitial ad unit id that every load request names.
class AdsSettings final : public Component {
    ENGINE_COMPONENT(AdsSettings, "Engine.AdsSettings")
public:
    AdsSettings() = default;

    /// Set in the scene file; empty until the scene gives it.
    std::string InterstitialUnitId;

    /// The id of the scene's AdsSettings; empty, with an error line, when the scene has none.
    static std::string InterstitialUnitIdOf(const Scene& scene);

    void Reflect(FieldVisitor& visitor) override;
    /// An empty unit id: every load would fail, and the game does not try again.
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Engine
