/*
 * Pays money once per run for the hours since the last stored date. Awake reads that date, the
 * first AfterCreateMap pays for the gap, and later checkpoints store the present time as the start
 * of the next gap. The _shown flag links these steps: it blocks a second payment and holds
 * checkpoint saves back until the first is made.
 */
#include "islands/SessionGiftManager.h"

#include "core/EventManager.h"
#include "islands/ConfigManager.h"
#include "islands/CurrencyManager.h"
#include "platform/base/Log.h"
#include "platform/events/EventBus.h"
#include "platform/save/SaveStore.h"
#include "ui/SessionGiftPanel.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <chrono>

namespace Tarvik {

int SessionGiftManager::GiftHours(Engine::DateTime quit, Engine::DateTime now) {
    // Integer microseconds: a float of hours would round 59:59.9999 up to a whole hour.
    const std::int64_t hours = (now - quit).count() / 3'600'000'000LL;
    // Whole hours only: 10 minutes gives 0 and is raised to 1, 30 hours is cut to 24. A date in
    // the future gives a count of 0 or less and also pays one hour.
    return static_cast<int>(std::clamp<std::int64_t>(hours, 1, 24));
}

void SessionGiftManager::Awake() {
    Engine::EventBus::Current().Register(EventManager::AfterCreateMap, this, &SessionGiftManager::ShowAmount);
    const Engine::DateTime now = Engine::DateTime::Now();
    // Without a usable date the gap starts now, which the clamp in GiftHours turns into one hour's
    // gift on a first run.
    _quitDate = LoadQuitDate(now).value_or(now);
}

void SessionGiftManager::OnEnable() {
    Checkpoint::Current().Enlist(*this);
}

void SessionGiftManager::OnDisable() {
    Checkpoint::Current().Leave(*this);
}

std::optional<Engine::DateTime> SessionGiftManager::LoadQuitDate(Engine::DateTime now) const {
    const std::optional<Engine::SaveValue> saved = Engine::SaveStore::Current().TryLoadValue(SaveKey);
    if (!saved) return std::nullopt;
    const std::string what = std::string("the ") + Engine::ToString(saved->Type) + " " + std::to_string(saved->Value);
    if (saved->Type != Engine::SaveValueType::DateTime) {
        Engine::Log::Warning("SessionGiftManager: saved \"" + std::string(SaveKey) + "\" holds " + what +
                             ", not a date; it counts as missing");
        return std::nullopt;
    }
    const std::optional<Engine::DateTime> date = Engine::DateTime::FromMicroseconds(saved->Value);
    if (!date) {
        Engine::Log::Warning("SessionGiftManager: saved \"" + std::string(SaveKey) + "\" holds " + what +
                             " microseconds, outside the years 1-9999; it counts as missing");
        return std::nullopt;
    }
    // Both divisions drop the remainder, so a date is refused only once it is a full day beyond
    // FarthestDays. The test covers both directions, since a changed clock can put the date in the
    // future.
    const std::int64_t days = std::chrono::duration_cast<std::chrono::hours>(now - *date).count() / 24;
    if (days > FarthestDays || days < -FarthestDays) {
        Engine::Log::Warning("SessionGiftManager: saved \"" + std::string(SaveKey) + "\" holds " + date->ToString() +
                             ", more than " + std::to_string(FarthestDays) + " days from now; it counts as missing");
        return std::nullopt;
    }
    return date;
}

void SessionGiftManager::ShowAmount() {
    if (_shown) return;
    // AfterCreateMap is raised for every island built; without the flag each move to a new island
    // would pay again.
    _shown = true;
    const int hours = GiftHours(_quitDate, Engine::DateTime::Now());
    const int amount = hours * Tarvik::ConfigManager::SessionGiftAmountForHour;
    if (Tarvik::SessionGiftPanel* panel = UiManager()->SessionGiftPanel.Get()) panel->ShowAmount(amount);
    // The money is added even when there is no panel to show it.
    CurrencyManager()->AddMoney(amount);
}

void SessionGiftManager::SaveState() {
    // Until the gift is paid the old date must stay stored, or a process that dies before the
    // first island would lose the hours already earned.
    if (_shown) Engine::SaveStore::Current().SaveDateTime(SaveKey, Engine::DateTime::Now());
}

void SessionGiftManager::OnApplicationQuit() {
    Engine::SaveStore::Current().SaveDateTime(SaveKey, Engine::DateTime::Now());
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SessionGiftManager)
