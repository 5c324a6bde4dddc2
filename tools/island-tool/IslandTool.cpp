/*
 * Parses the command line and runs one action on island templates, turning the outcome into an
 * exit code. Run sends the authoring actions to Authoring::Run and finds the others in a small
 * table of handlers. Each of those handlers loads one template into a scene of its own, works on
 * it and prints to out, with faults going to err. Of the table's handlers, only RepairPaths writes
 * a file. The resource root and the log are shared by the whole process, so Run sets them up
 * before a handler starts.
 */
#include "IslandTool.h"

#include "Authoring.h"

#include "islands/EtcPoints.h"
#include "islands/Map.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"
#include "platform/serializer/Resources.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "population/BendraPathFinder.h"
#include "population/PathIE.h"
#include "population/PathNetworkCheck.h"
#include "population/PopulationTemplateCheck.h"
#include "population/Waypoint.h"
#include "population/WaypointSystem.h"
#include "population/WaypointTools.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

namespace IslandTool {

namespace {

const char* const Usage = "usage: tarvik-island-tool [--resources DIR] [--dry-run] ACTION ...\n"
                          "  list | map-amount | map-sos | ensure-ids | branch-lists | materials | all | validate [FILE...]\n"
                          "  reset FILE OBJECT-PATH TYPE\n"
                          "  check TEMPLATE\n"
                          "  repair-paths TEMPLATE\n"
                          "  route TEMPLATE TYPE x,y,z x,y,z\n"
                          "  spline-route TEMPLATE x,y,z x,y,z\n";

// Operands holds whatever follows the action, in order. The handlers below index it without a
// check, relying on Run having compared the count with its table.
struct Options {
    bool DryRun = false;
    std::string Action;
    std::vector<std::string> Operands;
};

// "x,y,z" with three finite numbers.
std::optional<Engine::Vector3> ParsePoint(const std::string& text) {
    // For "1,2.5,-3" the passes read 1, 2.5 and -3, stepping over a comma after the first two.
    // Spaces are refused, since from_chars does not skip them.
    float values[3];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, values[i]);
        // from_chars also accepts "inf" and "nan", so a successful parse alone is not enough.
        if (error != std::errc() || !std::isfinite(values[i])) return std::nullopt;
        at = next;
        if (i < 2) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    // Text left over, as in "1,2,3,4" or "1,2,3m", makes the whole point invalid.
    if (at != end) return std::nullopt;
    return Engine::Vector3(values[0], values[1], values[2]);
}

// The null pointer only selects the enum by its type. Names must match exactly, including upper
// and lower case.
std::optional<Tarvik::WaypointType> ParseType(const std::string& text) {
    for (const Engine::EnumEntry& entry : EngineEnumNames(static_cast<Tarvik::WaypointType*>(nullptr)))
        if (entry.Name == text) return static_cast<Tarvik::WaypointType>(entry.Value);
    return std::nullopt;
}

// A number in its shortest form that reads back the same ("30", "20.154").
std::string Number(float value) {
    // The shortest text of a float fits easily into 32 characters. For 0.1f this gives "0.1",
    // where to_string would give "0.100000".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Every log line written since the last call, as "info: ..." lines.
void PrintLog(std::ostream& out) {
    for (const Engine::LogLine& line : Engine::Log::Captured())
        out << Engine::ToString(line.Level) << ": " << line.Text << "\n";
    Engine::Log::ClearCapture();
}

// One loaded template in the tool's own inert scene.
struct Loaded {
    Engine::Scene Scene{"IslandTool"};
    std::filesystem::path File;
    Engine::GameObject* Root = nullptr;
    Engine::LocalIds Ids;
};

// Returns BadInput if the path leads to no file, and Faults if the file is there but does not load
// as one tree. Callers pass on any nonzero code, so Done has to be zero.
int Load(const std::string& path, Loaded& loaded, std::ostream& err) {
    Engine::ResolvedResource resolved = Engine::Resources::Resolve(path, ".json");
    if (!resolved.File) {
        err << "tarvik-island-tool: no template '" << path << "'"
            << (resolved.Error.empty() ? "" : ": " + resolved.Error) << "\n";
        return BadInput;
    }
    loaded.File = *resolved.File;
    Engine::TreeLoadResult result = Engine::JsonSerializer::LoadFile(loaded.File, loaded.Scene, path + ".json");
    if (!result.Ok()) {
        err << result.Error->ToString() << "\n";
        return Faults;
    }
    // Callers work on a single Root, and front() below needs a nonempty list.
    if (result.Roots.size() != 1) {
        err << path << ".json: a template holds exactly one root object\n";
        return Faults;
    }
    loaded.Root = result.Roots.front();
    // The ids are kept so that RepairPaths can save the tree with the ids it was loaded with.
    loaded.Ids = std::move(result.Ids);
    // What loading warned of is the check's business; the actions print only what they did.
    Engine::Log::ClearCapture();
    return Done;
}

// Reports in two stages: an error of the path check ends the run at once, while warnings from the
// path and population checks are all printed before the result is decided. Any warning gives
// Faults, so "ok" appears only when both lists are empty.
int Check(const Options& options, std::ostream& out, std::ostream& err) {
    Loaded loaded;
    if (int code = Load(options.Operands[0], loaded, err)) return code;
    // Customers are sent from a far walking waypoint to each entrance, so each needs one.
    std::vector<Engine::Vector3> entrances;
    // An EtcPoints whose entrance is not set adds no point, so the path check gets only real
    // positions.
    for (const Tarvik::EtcPoints* points : loaded.Root->GetComponentsInChildren<Tarvik::EtcPoints>(true))
        if (const Engine::Transform* entrance = points->EntrancePoint.Get()) entrances.push_back(entrance->Position());
    Tarvik::PathCheckResult result =
        Tarvik::PathNetworkCheck::Check(*loaded.Root, options.Operands[0] + ".json", entrances);
    if (!result.Ok()) {
        err << result.Error->ToString() << "\n";
        return Faults;
    }
    // The game copes with these, but a shipped island must not have them.
    for (const std::string& warning : result.Warnings)
        err << options.Operands[0] << ".json: " << warning << "\n";
    std::vector<std::string> population;
    // The population check needs a Map on the root itself; a template without one skips it and is
    // judged by its paths alone.
    if (const auto* map = loaded.Root->GetComponent<Tarvik::Map>())
        population = Tarvik::PopulationTemplateCheck::Warnings(*map);
    for (const std::string& warning : population)
        err << options.Operands[0] << ".json: " << warning << "\n";
    if (!result.Warnings.empty() || !population.empty()) return Faults;
    out << options.Operands[0] << ": ok\n";
    return Done;
}

/// Load, then the path check without entrances; a fault of the paths is reported and returns Faults.
int LoadWithSoundPaths(const std::string& path, Loaded& loaded, std::ostream& err) {
    if (int code = Load(path, loaded, err)) return code;
    Tarvik::PathCheckResult result = Tarvik::PathNetworkCheck::Check(*loaded.Root, path + ".json");
    if (!result.Ok()) {
        err << result.Error->ToString() << "\n";
        return Faults;
    }
    return Done;
}

// Completes the connections of the loaded copy, prints what was logged on the way, and then saves
// the tree over its own file.
int RepairPaths(const Options& options, std::ostream& out, std::ostream& err) {
    Loaded loaded;
    if (int code = LoadWithSoundPaths(options.Operands[0], loaded, err)) return code;
    // Works on the first PathIE found; front() requires that there is at least one.
    auto* paths = loaded.Root->GetComponentsInChildren<Tarvik::PathIE>(true).front();
    paths->AddMissingConnections();
    PrintLog(out);
    // A dry run leaves only here, after the repair was done in memory, so it prints the same log
    // lines as a real run.
    if (options.DryRun) return Done;
    if (auto error = Engine::JsonSerializer::WriteFile(loaded.File,
                                                       Engine::JsonSerializer::SaveObject(*loaded.Root, &loaded.Ids))) {
        err << "tarvik-island-tool: cannot write " << options.Operands[0] << ".json: " << *error << "\n";
        return Faults;
    }
    return Done;
}

// Type and points are parsed before the template is loaded, so a mistyped operand is reported as
// BadInput without reading the file.
int Route(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<Tarvik::WaypointType> type = ParseType(options.Operands[1]);
    const std::optional<Engine::Vector3> from = ParsePoint(options.Operands[2]);
    const std::optional<Engine::Vector3> to = ParsePoint(options.Operands[3]);
    if (!type || !from || !to) {
        err << "tarvik-island-tool: route needs a type (Walking, Street, Boat, Fish, Airlines) and two points x,y,z\n";
        return BadInput;
    }
    Loaded loaded;
    if (int code = LoadWithSoundPaths(options.Operands[0], loaded, err)) return code;
    const auto* paths = loaded.Root->GetComponentsInChildren<Tarvik::PathIE>(true).front();
    const WaypointSystem* network = (*paths)[*type];
    // Without a network of the requested type the route stays empty and takes the "no route"
    // branch below.
    const std::vector<Waypoint*> route =
        network ? Tarvik::WaypointTools::GetShortestPath(*network, *from, *to) : std::vector<Waypoint*>{};
    // Finding no route is a valid answer to the question, so the exit code is still Done.
    if (route.empty()) {
        out << "no route\n";
        return Done;
    }
    std::string names;
    // Names are joined by single spaces: waypoints A, B and C give "A B C", followed by the length
    // on a line of its own.
    for (const Waypoint* waypoint : route)
        names += (names.empty() ? "" : " ") + waypoint->Name();
    out << names << "\nlength " << Number(Tarvik::WaypointTools::RouteLength(route)) << "\n";
    return Done;
}

int SplineRoute(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<Engine::Vector3> from = ParsePoint(options.Operands[1]);
    const std::optional<Engine::Vector3> to = ParsePoint(options.Operands[2]);
    if (!from || !to) {
        err << "tarvik-island-tool: spline-route needs two points x,y,z\n";
        return BadInput;
    }
    Loaded loaded;
    // Plain Load is enough, as this route runs over splines and does not use the waypoint
    // networks.
    if (int code = Load(options.Operands[0], loaded, err)) return code;
    const std::vector<Engine::Spline*> splines = loaded.Root->GetComponentsInChildren<Engine::Spline>(true);
    const std::vector<Engine::ControlPoint*> route = Tarvik::BendraPathFinder::GetPath(*from, *to, splines);
    // There is no early return here, so messages logged during the search are printed for an empty
    // route too.
    if (route.empty()) out << "no route\n";
    for (const Engine::ControlPoint* point : route)
        out << point->Name() << " of " << (point->GetSpline() ? point->GetSpline()->Name() : "no spline") << "\n";
    PrintLog(out);
    return Done;
}

} // namespace

// Options may stand before, between or after the other arguments. The first argument that is not
// an option becomes the action and the rest become operands.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options options;
    std::optional<std::filesystem::path> resources;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--dry-run") {
            options.DryRun = true;
        } else if (argument == "--resources") {
            if (i + 1 == arguments.size()) {
                err << "tarvik-island-tool: --resources needs a folder\n" << Usage;
                return BadInput;
            }
            // Stepping i past the folder keeps it from being read as the action or an operand. If
            // the option is repeated, the last folder counts.
            resources = arguments[++i];
        } else if (argument.starts_with("--")) {
            // Only a double dash marks an option, so a point such as -5,0,3 still passes as an
            // operand.
            err << "tarvik-island-tool: unknown option " << argument << "\n" << Usage;
            return BadInput;
        } else if (options.Action.empty()) {
            options.Action = argument;
        } else {
            options.Operands.push_back(argument);
        }
    }
    // Ties an action's name to its exact operand count and its handler. A new handler needs the
    // right count here, because it reads its operands unchecked.
    struct Action {
        const char* Name;
        std::size_t Operands;
        int (*Run)(const Options&, std::ostream&, std::ostream&);
    };
    const Action actions[] = {
        {"check", 1, Check}, {"repair-paths", 1, RepairPaths}, {"route", 4, Route}, {"spline-route", 3, SplineRoute}};
    // Authoring actions take a varying number of operands, so they bypass the table and its count
    // check.
    if (Authoring::IsAction(options.Action)) {
        if (resources) {
            if (!std::filesystem::is_directory(*resources)) {
                err << "tarvik-island-tool: no resource folder " << resources->string() << "\n";
                return BadInput;
            }
            // The root must be set before the action runs, since resource paths are resolved
            // against it. Run does not set it back afterwards.
            Engine::Resources::SetRoot(*resources);
        }
        Engine::Log::SetEcho(false);
        // Lines captured before this run are dropped, so they cannot appear in its output.
        Engine::Log::ClearCapture();
        const int code = Authoring::Run(options.Action, options.Operands, options.DryRun, out, err);
        // Assets changed in memory must not outlive the run.
        Engine::Resources::ClearCache();
        return code;
    }
    for (const Action& action : actions) {
        if (options.Action != action.Name) continue;
        // "route" with three operands stops here with BadInput, before its handler would read a
        // fourth.
        if (options.Operands.size() != action.Operands) {
            err << "tarvik-island-tool: " << action.Name << " takes " << action.Operands << " operand(s)\n" << Usage;
            return BadInput;
        }
        if (resources) {
            if (!std::filesystem::is_directory(*resources)) {
                err << "tarvik-island-tool: no resource folder " << resources->string() << "\n";
                return BadInput;
            }
            Engine::Resources::SetRoot(*resources);
        }
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
        return action.Run(options, out, err);
    }
    // Reached when no action was given or the name matched neither group; the message tells the
    // two cases apart.
    err << (options.Action.empty() ? std::string("tarvik-island-tool: no action")
                                   : "tarvik-island-tool: unknown action " + options.Action)
        << "\n"
        << Usage;
    return BadInput;
}

} // namespace IslandTool
