#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPanel.h"

#include <string>
#include <vector>

namespace Tarvik {

/// Shown while the ocean gift chest floats; its content bobs for the panel's whole life, shown or not.
/// Shown and hidden by the chest. Main thread only.
class ChestPanel : public UIPanel {
    ENGINE_COMPONENT(ChestPanel, "Tarvik.ChestPanel")
public:
    /// Anchored y the bob swings to, canvas units, and the seconds of one way.
    static constexpr float BobY = -10.0f;
    static constexpr float BobSeconds = 2.0f;

    /// Set in the editor; nothing reads it.
    Engine::Ref<Engine::Transform> Chest;
    /// The rectangle that bobs.
    Engine::Ref<Engine::RectTransform> rect;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Start() override;

private:
    Engine::TweenHandle _bob;
};

} // namespace Tarvik
