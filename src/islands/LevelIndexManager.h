#pragma once
#include "core/Checkpoint.h"
#include "core/MonoSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvik {

class MapManager;

/// The current island index, saved across runs under "GameLevelIndex", and the number of islands. The index
/// always lies in 0 .. MapAmount - 1: a saved value outside is clamped when loaded. Main thread only.
class LevelIndexManager : public MonoSingleton<LevelIndexManager>, public ICheckpointSaver {
    ENGINE_COMPONENT(LevelIndexManager, "Tarvik.LevelIndexManager")
public:
    static constexpr std::string_view SaveKey = "GameLevelIndex";

    /// Number of islands, set in the editor; a value below 1 is reported at scene load and counts as 1.
    std::int32_t MapAmount = 0;
    /// Set in the editor; nothing reads it.
    std::int32_t Index = 0;

    /// The 0-based index of the current island.
    int CurrentIndex() const { return _index; }
    /// Moves to the next island, staying on the last one. The progress made so far is saved first, so a
    /// process that dies during the switch restarts on the island it left.
    void IncreaseCurrentIndex();
    /// The island's 1-based number.
    int IndexPlus() const { return _index + 1; }
    /// True on the last island (always with a single island).
    bool LastMap() const { return _index == IslandCount() - 1; }
    /// Sets MapAmount to the number of island templates under "Maps" whose root carries a Map (editor tool);
    /// when some of them cannot be reached as "Maps/Map{i}" each is logged and MapAmount is kept.
    void SetMapAmount();

    /// Saves "GameLevelIndex".
    void SaveState() override;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // MapManager puts the index back on the island on show when a template is refused.
    friend class Tarvik::MapManager;

    int IslandCount() const { return MapAmount < 1 ? 1 : MapAmount; }
    int Clamped(std::int64_t value) const;
    void SetCurrentIndex(std::int64_t value) { _index = Clamped(value); }

    std::int32_t _index = 0;
};

} // namespace Tarvik
