#pragma once
#include <ostream>
#include <string>
#include <vector>

/// The developer's command-line tool for island templates: checks and repairs their path networks and answers
/// route queries over them. Runs are all-or-nothing: a fault writes nothing, and --dry-run never writes.
namespace IslandTool {

/// Exit codes of a run.
enum ExitCode { Done = 0, Faults = 1, BadInput = 2 };

/// Runs one command line (without the program name); results go to out, faults and usage to err.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace IslandTool
