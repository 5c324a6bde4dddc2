#pragma once
#include "core/Checkpoint.h"
#include "core/MonoSingleton.h"
#include "platform/save/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvik {

/// The gift paid once per run, when the run's first island is shown: 100,000 for every whole hour since the
/// last quit, 1 to 24 hours. The last quit is "QuitDate", read once at wake; it is written at quit and, once
/// this run's gift is paid, at every checkpoint, so a process that dies still leaves its time. A saved value
/// of another type, outside the calendar or more than ten years away counts as missing (one warning).
/// Main thread only.
class SessionGiftManager : public MonoSingleton<SessionGiftManager>, public ICheckpointSaver {
    ENGINE_COMPONENT(SessionGiftManager, "Tarvik.SessionGiftManager")
public:
    static constexpr std::string_view SaveKey = "QuitDate";
    /// A saved date farther away than this, either way, counts as missing.
    static constexpr std::int64_t FarthestDays = 3653;

    /// Whole hours of the gift for the span from quit to now: truncated toward zero, then at most 24 and at
    /// least 1 (a clock set back gives 1).
    static int GiftHours(Engine::DateTime quit, Engine::DateTime now);

    /// Pays the gift unless it was paid in this run: the panel first, then the money. "AfterCreateMap".
    void ShowAmount();

    /// Writes "QuitDate" as now, once this run's gift is paid (a checkpoint before it would wipe the time
    /// the gift counts).
    void SaveState() override;

protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Its own quit routine replaces the common one: "QuitDate" is saved and the record is kept.
    void OnApplicationQuit() override;

private:
    /// The saved last quit, or nullopt when missing or unusable (warned).
    std::optional<Engine::DateTime> LoadQuitDate(Engine::DateTime now) const;

    bool _shown = false;
    // The last quit as read at wake; now at wake when it was missing.
    Engine::DateTime _quitDate;
};

} // namespace Tarvik
