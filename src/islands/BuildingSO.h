#pragma once
#include "core/CustomScriptable.h"
#include "islands/BuildingType.h"

#include <string>

namespace Tarvik {

/// Data asset of one building kind; nothing in the game's roads loads one.
class BuildingSO : public CustomScriptable {
    ENGINE_ASSET(BuildingSO, "Tarvik.BuildingSO")
public:
    Tarvik::BuildingType BuildingType = Tarvik::BuildingType::None;
    /// Unread.
    std::string Title;

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
