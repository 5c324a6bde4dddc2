#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Tarvik {

/// A screen panel whose visible part is its direct child named "SubMain": showing and hiding switch only that
/// child, so the panel's own object and components stay active and keep hearing events. A panel without that
/// child is reported when the scene loads, and then shows and hides nothing. Main thread only.
class UIPanel : public InstanceBehaviour {
public:
    static constexpr std::string_view SubMainName = "SubMain";

    /// The visible part; replaced by Initialize.
    Engine::Ref<Engine::GameObject> SubMain;

    /// Finds the direct child "SubMain" (no deeper search) and keeps it; reports a panel without one.
    virtual void Initialize();
    /// Activates the visible part. Overrides call the base first.
    virtual void Show();
    /// Deactivates the visible part. Overrides call the base first.
    virtual void Hide();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

private:
    /// SubMain, or before Initialize the direct child it will be (a panel may be hidden before the panel set
    /// is prepared).
    Engine::GameObject* VisiblePart() const;
    Engine::GameObject* FindSubMain() const;
};

} // namespace Tarvik
