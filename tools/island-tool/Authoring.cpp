/*
 * Runs the island tool's authoring actions on scene and template files. Run opens the files and
 * applies the chosen action to the loaded objects in memory, while the steps collect faults in a
 * shared list instead of stopping at the first. Any fault ends the run before anything is written;
 * otherwise the difference from the files is printed and, unless it is a dry run or a validation,
 * saved. Validation applies the same changes as `all` in memory and adds further checks, so
 * pending changes count against it too.
 */
#include "Authoring.h"

#include "FileSet.h"
#include "IslandTool.h"

#include "core/IdBase.h"
#include "core/TransformTools.h"
#include "devtools/BuildingExtension.h"
#include "devtools/GameBuildManager.h"
#include "devtools/MaterialSetter.h"
#include "islands/DepotManager.h"
#include "islands/EtcPoints.h"
#include "islands/IslandTemplateCheck.h"
#include "islands/LevelIndexManager.h"
#include "islands/Map.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "population/PathNetworkCheck.h"

#include <functional>
#include <unordered_set>

namespace IslandTool::Authoring {

namespace {

// What the run found wrong, as "file: object/path: Type.Field: what"; any one of them and nothing is written.
using FaultList = std::vector<std::string>;

// Without a field the text ends at the type name, with no trailing dot.
std::string Where(const FileSet::File& file, const Engine::Component& component, const std::string& field = {}) {
    return file.Name() + ": " + Tarvik::IslandTemplateCheck::PathOf(*component.gameObject()) + ": " +
           component.GetType().Name + (field.empty() ? "" : "." + field);
}

// Visits in file order, then root order, then tree order; the id rule below depends on that order.
// A lambda does not let T be deduced, so callers name it.
template <class T> void ForEach(FileSet& files, const std::function<void(FileSet::File&, T&)>& visit) {
    for (FileSet::File& file : files.Files())
        for (Engine::GameObject* root : file.Roots)
            for (T* component : root->GetComponentsInChildren<T>(true))
                visit(file, *component);
}

// The one manager of type T in the scenes; none is an error, as is a second one.
template <class T> T* Manager(FileSet& files, FaultList& faults) {
    std::vector<T*> found;
    ForEach<T>(files, [&](FileSet::File&, T& manager) { found.push_back(&manager); });
    if (found.empty()) faults.push_back("tarvik-island-tool: no scene holds a " + std::string(T::TypeText));
    return found.empty() ? nullptr : found.front();
}

// Pairs each template's path with its first root, so a template must hold at least one root
// object.
std::vector<Tarvik::MapTemplates::Entry> Entries(FileSet& files) {
    std::vector<Tarvik::MapTemplates::Entry> entries;
    for (FileSet::File* file : files.Templates())
        entries.push_back({file->Path, file->Roots.front()});
    return entries;
}

void Append(FaultList& faults, const std::vector<Engine::LoadError>& errors) {
    for (const Engine::LoadError& error : errors)
        faults.push_back(error.ToString());
}

// Empty ids get one; of a duplicate, the first occurrence (path order, then tree order) keeps it and each later
// one gets a new one. A unique id is never changed, so saved games keep their keys.
void EnsureIds(FileSet& files, FaultList&) {
    std::unordered_set<std::string> seen;
    std::vector<Tarvik::IdBase*> renew;
    ForEach<Tarvik::IdBase>(files, [&](FileSet::File&, Tarvik::IdBase& identified) {
        // An empty id is queued without entering the set, because the second test is skipped for
        // it. With ids A, empty, A the first keeps A and the other two are queued.
        if (identified.Id.empty() || !seen.insert(identified.Id).second) renew.push_back(&identified);
    });
    // New ids are made only after every existing one has been collected. Renewing during the visit
    // could hand out an id that a later object already holds, and that object would then lose its
    // own.
    for (Tarvik::IdBase* identified : renew) {
        do
            identified->SetId();
        while (!seen.insert(identified->Id).second);
    }
}

void MapAmount(FileSet& files, FaultList& faults) {
    Tarvik::LevelIndexManager* levels = Manager<Tarvik::LevelIndexManager>(files, faults);
    if (levels) Append(faults, Tarvik::GameBuildManager::SetMapAmount(Entries(files), *levels));
}

// Keeps the file name along with the depot, because SetMapSos needs both.
void MapSos(FileSet& files, FaultList& faults) {
    Tarvik::DepotManager* depot = nullptr;
    std::string sceneFile;
    ForEach<Tarvik::DepotManager>(files, [&](FileSet::File& file, Tarvik::DepotManager& found) {
        if (depot) return;
        depot = &found;
        sceneFile = file.Name();
    });
    if (!depot) {
        faults.push_back("tarvik-island-tool: no scene holds a " + std::string(Tarvik::DepotManager::TypeText));
        return;
    }
    Append(faults, Tarvik::GameBuildManager::SetMapSos(Entries(files), *depot, sceneFile));
}

void BranchLists(FileSet& files, FaultList& faults) {
    // A fault in one extension does not end the visit, so a single run reports them all.
    ForEach<Tarvik::BuildingExtension>(files, [&](FileSet::File& file, Tarvik::BuildingExtension& extension) {
        if (auto fault = extension.GetVisualTypes())
            faults.push_back(Where(file, extension, fault->Field) + ": " + fault->Message);
    });
}

void Materials(FileSet& files, FaultList& faults) {
    ForEach<Tarvik::MaterialSetter>(files, [&](FileSet::File& file, Tarvik::MaterialSetter& setter) {
        setter.GetList();
        if (auto fault = setter.SetMat()) faults.push_back(Where(file, setter, fault->Field) + ": " + fault->Message);
    });
}

// Later steps run even when earlier ones have added faults, so the user sees the whole list at
// once. Nothing is lost by this, because the changes exist only in memory until Run writes them.
void All(FileSet& files, FaultList& faults) {
    EnsureIds(files, faults);
    MapAmount(files, faults);
    MapSos(files, faults);
    BranchLists(files, faults);
    Materials(files, faults);
}

// What validate checks beyond the pending changes of `all`: the template rules, the path networks, the ids and
// the catalogue's size. Non-canonical ids are warned of only: changing them would lose saved games.
void Checks(FileSet& files, FaultList& faults, std::ostream& err) {
    int islands = 0;
    for (FileSet::File* file : files.Templates()) {
        const Engine::GameObject& root = *file->Roots.front();
        // A template without a map is no island: it is neither checked nor counted against the
        // catalogue.
        if (!root.GetComponent<Tarvik::Map>()) continue;
        ++islands;
        // Faults in the Id field are left out here because the id pass below reports badly formed
        // ids as warnings, which do not block the run.
        for (const Engine::LoadError& error : Tarvik::IslandTemplateCheck::Validate(root, file->Name()))
            if (error.Field != "Id") faults.push_back(error.ToString());
        // Only points with an entrance set contribute, so the list may be shorter than the number
        // of components, or empty.
        std::vector<Engine::Vector3> entrances;
        for (const Tarvik::EtcPoints* points : root.GetComponentsInChildren<Tarvik::EtcPoints>(true))
            if (const Engine::Transform* entrance = points->EntrancePoint.Get())
                entrances.push_back(entrance->Position());
        Tarvik::PathCheckResult paths = Tarvik::PathNetworkCheck::Check(root, file->Name(), entrances);
        if (!paths.Ok()) faults.push_back(paths.Error->ToString());
        // Warnings from the path check are added as faults, so they make validation fail.
        for (const std::string& warning : paths.Warnings)
            faults.push_back(file->Name() + ": " + warning);
    }
    ForEach<Tarvik::IdBase>(files, [&](FileSet::File& file, Tarvik::IdBase& identified) {
        if (!identified.Id.empty() && !Tarvik::IslandTemplateCheck::IsWellFormedId(identified.Id))
            err << "warning: " << Where(file, identified, "Id") << ": \"" << identified.Id
                << "\" is not a lowercase 36-character GUID\n";
    });
    ForEach<Tarvik::DepotManager>(files, [&](FileSet::File& file, Tarvik::DepotManager& depot) {
        // For example, 2 entries for 3 islands is a fault.
        if (static_cast<int>(depot.MapSos.size()) != islands)
            faults.push_back(Where(file, depot, "MapSos") + ": holds " + std::to_string(depot.MapSos.size()) +
                             " entries for " + std::to_string(islands) + " islands");
    });
}

int Reset(FileSet& files, const std::vector<std::string>& operands, std::ostream& err) {
    FileSet::File* file =
        files.Find(operands[0].ends_with(".json") ? operands[0].substr(0, operands[0].size() - 5) : operands[0]);
    Engine::Component* target = nullptr;
    // An unknown file gives an empty list of roots, so it ends in the same message as an unknown
    // object or type.
    for (Engine::GameObject* root : file ? file->Roots : std::vector<Engine::GameObject*>{}) {
        std::vector<Engine::GameObject*> objects = TransformTools::GetAllChildren(root->transform());
        // The root is put in front of its children so that it can be reset as well.
        objects.insert(objects.begin(), root);
        for (Engine::GameObject* object : objects) {
            // Once a component is found, later objects are skipped. An object with the right path
            // but without the type does not end the search, so another one at the same path can
            // still match.
            if (target || Tarvik::IslandTemplateCheck::PathOf(*object) != operands[1]) continue;
            for (const auto& component : object->Components())
                if (component->GetType().Name == operands[2]) target = component.get();
        }
    }
    if (!target) {
        err << "tarvik-island-tool: " << operands[0] << ": no " << operands[2] << " on an object at " << operands[1]
            << "\n";
        return BadInput;
    }
    target->Reset();
    return Done;
}

// Each island template with its site count, in island order (Maps/Map0, Map1, ... up to the first gap); a
// template without a Tarvik.Map is a fault.
int List(FileSet& files, std::ostream& out, std::ostream& err) {
    // The count doubles as the next index to look up: with Map0, Map1 and Map3 the loop ends at 2
    // and Map3 is not listed.
    int islands = 0;
    for (FileSet::File* file = files.Find(Tarvik::MapTemplates::MapPath(0)); file;
         file = files.Find(Tarvik::MapTemplates::MapPath(islands))) {
        const Tarvik::Map* map = file->Roots.empty() ? nullptr : file->Roots.front()->GetComponent<Tarvik::Map>();
        if (!map) {
            err << file->Name() << ": carries no Tarvik.Map\n";
            return IslandTool::Faults;
        }
        out << file->Path << ": " << map->Buildings.size() << " sites\n";
        ++islands;
    }
    out << "island tool: " << islands << " islands\n";
    return Done;
}

} // namespace

// Run treats any name it does not know as `all`, so names must be checked here first, and a new
// action has to be added in both places.
bool IsAction(const std::string& name) {
    for (const char* action :
         {"list", "map-amount", "map-sos", "ensure-ids", "branch-lists", "materials", "reset", "all", "validate"})
        if (name == action) return true;
    return false;
}

int Run(const std::string& action, const std::vector<std::string>& operands, bool dryRun, std::ostream& out,
        std::ostream& err) {
    if (action == "reset" && operands.size() != 3) {
        err << "tarvik-island-tool: reset takes FILE OBJECT-PATH TYPE\n";
        return BadInput;
    }
    FileSet files;
    // For reset only the first operand is a file; the other two name the object and the type. The
    // other actions pass all operands on to Open.
    if (!files.Open(action == "reset" ? std::vector<std::string>{operands[0]} : operands, err)) return BadInput;
    // Listing returns before the comparison and the writing, since it changes nothing.
    if (action == "list") return List(files, out, err);
    FaultList faults;
    if (action == "reset") {
        // Done must be zero for this test to work: any other code leaves at once, while success
        // goes on to the comparison below.
        if (int code = Reset(files, operands, err)) return code;
    } else if (action == "map-amount") {
        MapAmount(files, faults);
    } else if (action == "map-sos") {
        MapSos(files, faults);
    } else if (action == "ensure-ids") {
        EnsureIds(files, faults);
    } else if (action == "branch-lists") {
        BranchLists(files, faults);
    } else if (action == "materials") {
        Materials(files, faults);
    } else {
        All(files, faults);
        if (action == "validate") Checks(files, faults, err);
    }
    Engine::Log::ClearCapture();
    for (const std::string& fault : faults)
        err << fault << "\n";
    if (!faults.empty()) {
        err << "island tool: " << faults.size() << " fault(s); nothing was written\n";
        return IslandTool::Faults;
    }
    // Changes are found by comparing, so an action that sets a value to what it already was adds
    // no line.
    const FileSet::Changes changes = files.Diff();
    const bool write = !dryRun && action != "validate";
    for (const std::string& line : changes.Lines)
        out << (write ? "" : "would change ") << line << "\n";
    out << "island tool: " << changes.Lines.size() << " changes in " << changes.Files << " files\n";
    // When nothing may be written, pending changes give the fault code, so a script can tell
    // up-to-date files from files that still need a run.
    if (!write) return changes.Lines.empty() ? Done : IslandTool::Faults;
    if (!files.Write(err)) return BadInput;
    return Done;
}

} // namespace IslandTool::Authoring
