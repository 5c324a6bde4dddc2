#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Tarvik {

class Map;

/// Builds the current island from its template "Maps/Map{index}" and replaces the island on show. A template
/// that is missing or breaks the island requirements is refused before anything is torn down: the island on
/// show stays, nothing is raised, and the index goes back to that island. Main thread only.
class MapManager : public MonoSingleton<MapManager> {
    ENGINE_COMPONENT(MapManager, "Tarvik.MapManager")
public:
    /// The island on show; only CreateCurrentMap writes it. Set in the editor, it counts as on show at the
    /// first build.
    Engine::Ref<Tarvik::Map> CurrentMap;

    /// "MapDestroyed" and the old island's destruction (at the end of the frame), the new island instantiated
    /// and built, then "AfterCreateMap"; afterwards the progress is saved, so a process that dies later
    /// restarts on the new island.
    void CreateCurrentMap();

    /// The template path of an island index: "Maps/Map" and the index in plain decimal.
    static std::string TemplatePath(int index);

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    /// Whether every template under path may be built; logs one error line when not.
    bool TemplatesAcceptable(const std::string& path) const;

    // The index of the island on show, to go back to when a template is refused.
    int _shownIndex = -1;
};

} // namespace Tarvik
