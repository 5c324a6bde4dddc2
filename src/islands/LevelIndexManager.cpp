#include "islands/LevelIndexManager.h"

#include "islands/MapTemplates.h"
#include "platform/base/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/Reflection.h"
#include "platform/serializer/Resources.h"

#include <algorithm>

namespace Tarvik {

void LevelIndexManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("MapAmount", MapAmount);
    visitor.Field("Index", Index);
}

void LevelIndexManager::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // A forgotten island count would make every index "the one before the first island".
    if (MapAmount < 1) fieldNames.push_back("MapAmount");
}

int LevelIndexManager::Clamped(std::int64_t value) const {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, IslandCount() - 1));
}

void LevelIndexManager::OnEnable() {
    const int saved = Engine::SaveStore::Current().LoadInt(SaveKey, 0);
    _index = Clamped(saved);
    // A save from a build with more islands names a template that is not there any more.
    if (_index != saved)
        Engine::Log::Warning("LevelIndexManager: saved \"" + std::string(SaveKey) + "\" " + std::to_string(saved) +
                             " lies outside 0.." + std::to_string(IslandCount() - 1) + "; island " +
                             std::to_string(_index) + " is used");
    Checkpoint::Current().Enlist(*this);
}

void LevelIndexManager::OnDisable() {
    SaveState();
    Checkpoint::Current().Leave(*this);
}

void LevelIndexManager::SaveState() {
    Engine::SaveStore::Current().SaveInt(SaveKey, _index);
}

void LevelIndexManager::IncreaseCurrentIndex() {
    Checkpoint::Current().Run();
    SetCurrentIndex(static_cast<std::int64_t>(_index) + 1);
}

void LevelIndexManager::SetMapAmount() {
    const MapTemplates::MapCount count = MapTemplates::CountMaps(MapTemplates::LoadFromResources());
    // A count the game cannot reach island by island would send the player to a missing template.
    for (const Engine::LoadError& fault : count.Faults)
        Engine::Log::Error(fault.ToString());
    if (count.Faults.empty()) MapAmount = count.Amount;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::LevelIndexManager)
