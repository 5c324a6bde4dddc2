#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"

namespace Tarvik {

/// Frames each island: once it is built, the camera target stands over its newest standing building.
/// Main thread only.
class CameraManager : public MonoSingleton<CameraManager> {
    ENGINE_COMPONENT(CameraManager, "Tarvik.CameraManager")
public:
    /// The object placed over the newest building; set in the editor.
    Engine::Ref<Engine::Transform> Target;

    /// Handler of "AfterCreateMap": Target to (x, 0, z) of the building at the island's UpgradeIndex, at once.
    void AfterCreateMap();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    /// Its own wake routine replaces the common one: it only registers its handler, so the instance is found
    /// on first use.
    void Awake() override;
};

} // namespace Tarvik
