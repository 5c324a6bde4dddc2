/*
 * Collects warnings about upgrade data that would have no effect on an island. It goes through the
 * island-wide branches entry by entry, then through the scenery lists below the map, and names the
 * object path and index of each finding. It changes nothing and refuses nothing; the caller gets
 * the list.
 */
#include "population/PopulationTemplateCheck.h"

#include "islands/IslandTemplateCheck.h"
#include "islands/Map.h"
#include "platform/scene/GameObject.h"
#include "population/CityVisuals.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradeRootIE.h"

namespace Tarvik::PopulationTemplateCheck {
namespace {
bool NamesAKind(VisualUpgradeType type) {
    // The typed null pointer only selects this enumeration's name table. A number absent from that
    // table names no kind.
    for (const auto& value : EngineEnumNames(static_cast<VisualUpgradeType*>(nullptr)))
        if (value.Value == static_cast<std::int64_t>(type)) return true;
    return false;
}
} // namespace

std::vector<std::string> Warnings(const Map& map) {
    std::vector<std::string> warnings;
    if (const VisualUpgradeRootIE* root = map.VisualUpgradeRootIE.Get())
        for (size_t b = 0; b < root->Branches().size(); ++b) {
            const VisualUpgradeBranchIE* branch = root->Branches()[b].Get();
            if (!branch) continue;
            // Ends in an open bracket; each warning adds the index and the closing bracket.
            const std::string where = IslandTemplateCheck::PathOf(*branch->gameObject()) +
                                      ": Tarvik.VisualUpgradeBranchIE.VisualUpgradeTypes[";
            for (size_t i = 0; i < branch->Entries().size(); ++i) {
                const VisualUpgradeType entry = branch->Entries()[i];
                // Tested before the name lookup, since both are named kinds and would pass it
                // without a warning.
                if (entry == VisualUpgradeType::Customer || entry == VisualUpgradeType::TableWithChair)
                    warnings.push_back(where + std::to_string(i) +
                                       "]: an island-wide branch has no building for this kind; it is skipped");
                else if (!NamesAKind(entry))
                    warnings.push_back(where + std::to_string(i) + "]: names no kind; it makes nothing");
            }
        }
    for (const CityVisuals* visuals : map.gameObject()->GetComponentsInChildren<CityVisuals>(true))
        for (size_t i = 0; i < visuals->Meshes.size(); ++i)
            if (!visuals->Meshes[i])
                warnings.push_back(IslandTemplateCheck::PathOf(*visuals->gameObject()) +
                                   ": Tarvik.CityVisuals.Meshes[" + std::to_string(i) +
                                   "]: is empty; its upgrade shows nothing");
    return warnings;
}

} // namespace Tarvik::PopulationTemplateCheck
