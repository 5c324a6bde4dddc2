#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Hides a placeholder object of the scene each time an island has been built.
class SceneEtcManager : public MonoSingleton<SceneEtcManager> {
    ENGINE_COMPONENT(SceneEtcManager, "Tarvik.SceneEtcManager")
public:
    /// Set in the editor; hidden on every "AfterCreateMap".
    Engine::Ref<Engine::GameObject> EmptyPlane;

    /// Handler of "AfterCreateMap": hides EmptyPlane.
    void OnAwake();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (!EmptyPlane) fieldNames.push_back("EmptyPlane");
    }

protected:
    void Awake() override;
};

} // namespace Tarvik
