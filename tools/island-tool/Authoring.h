#pragma once
#include <ostream>
#include <string>
#include <vector>

/// The island tool's authoring actions: they run the editor tools of the game's components over the scenes and
/// island templates and write the results back, all-or-nothing.
namespace IslandTool::Authoring {

/// Whether name is one of the authoring actions (map-amount, map-sos, ensure-ids, branch-lists, materials,
/// reset, all, validate).
bool IsAction(const std::string& name);
/// Runs one authoring action over operands (the files, or for reset FILE OBJECT-PATH TYPE); returns the exit code.
int Run(const std::string& action, const std::vector<std::string>& operands, bool dryRun, std::ostream& out,
        std::ostream& err);

} // namespace IslandTool::Authoring
