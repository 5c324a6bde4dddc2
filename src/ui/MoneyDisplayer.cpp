/*
 * Keeps a text in step with the money held by the currency manager. Awake subscribes ShowText to
 * the money event, OnEnable draws the figure once without waiting for an event, and OnDestroy ends
 * the subscription. ShowText takes no amount from the event but reads the current one, so it can
 * be called at any time.
 */
#include "ui/MoneyDisplayer.h"

#include "core/BigNumber.h"
#include "core/EventManager.h"
#include "islands/CurrencyManager.h"
#include "platform/events/EventBus.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void MoneyDisplayer::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("CoinAmountTmp", CoinAmountTmp);
}

void MoneyDisplayer::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!CoinAmountTmp) fieldNames.push_back("CoinAmountTmp");
}

void MoneyDisplayer::Awake() {
    Engine::EventBus::Current().Register(EventManager::MoneyAmountChanged, this, &MoneyDisplayer::ShowText);
}

void MoneyDisplayer::OnEnable() {
    ShowText();
}

void MoneyDisplayer::OnDestroy() {
    // The bus is asked for only while there is a current scene; the arguments match those of
    // Register in Awake, to name the same subscription.
    if (Engine::Scene::Current())
        Engine::EventBus::Current().Unregister(EventManager::MoneyAmountChanged, this, &MoneyDisplayer::ShowText);
}

void MoneyDisplayer::ShowText() {
    if (!CoinAmountTmp) return;
    std::string text = BigNumber::ToBig(CurrencyManager()->MoneyAmount());
    // Every revenue raises the money event; the text is only laid out again when the figure changes.
    if (text != CoinAmountTmp->GetText()) CoinAmountTmp->SetText(std::move(text));
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::MoneyDisplayer)
