// The island tool's reading of templates: arbitrary bytes as a template file, checked and routed over.
#include "FuzzSupport.h"
#include "platform/serializer/Resources.h"
#include "tools/island-tool/IslandTool.h"

#include <sstream>

// Only the check run has its result tested; the two runs after it just have to return without
// crashing, whatever the bytes hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const bool rooted = [] {
        std::filesystem::create_directories(Fuzz::Scratch() / "Maps");
        Engine::Resources::SetRoot(Fuzz::Scratch());
        return true;
    }();
    (void)rooted;
    Fuzz::WriteFile(Fuzz::Scratch() / "Maps" / "Fuzz.json", Fuzz::Text(data, size));
    // Each input reuses the name Maps/Fuzz, so a template cached from the previous input would
    // otherwise hide the bytes just written.
    Engine::Resources::ClearCache();
    std::ostringstream out, err;
    const int code = IslandTool::Run({"check", "Maps/Fuzz"}, out, err);
    // A refusal must give its reason on err.
    if (code != IslandTool::Done && err.str().empty()) Fuzz::Fail();
    (void)IslandTool::Run({"--dry-run", "repair-paths", "Maps/Fuzz"}, out, err);
    (void)IslandTool::Run({"route", "Maps/Fuzz", "Walking", "0,0,0", "10,0,0"}, out, err);
    Fuzz::Quiet();
    return 0;
}
