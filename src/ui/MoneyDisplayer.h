#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Tarvik {

/// The heads-up money figure: shows the money, abbreviated, from its first enable and after every change of
/// money. Main thread only.
class MoneyDisplayer : public InstanceBehaviour {
    ENGINE_COMPONENT(MoneyDisplayer, "Tarvik.MoneyDisplayer")
public:
    /// The figure; set in the editor.
    Engine::Ref<Engine::Text> CoinAmountTmp;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowText();
};

} // namespace Tarvik
