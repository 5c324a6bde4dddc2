#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"

namespace Tarvik {

/// Holds the ocean around the island. Main thread only.
class EnvironmentManager : public MonoSingleton<EnvironmentManager> {
    ENGINE_COMPONENT(EnvironmentManager, "Tarvik.EnvironmentManager")
public:
    /// The ocean object; set in the editor.
    Engine::Ref<Engine::GameObject> Ocean;

    /// Sizes the ocean to the current island (uniform scale CameraClampSize / 50 + 2) and shows it. Nothing in
    /// the game calls it: the ocean keeps the size and state the scene gives it.
    void AfterCreateMap();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
