#pragma once
#include "core/CustomScriptable.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Tarvik {

/// Data asset of one island: its building-site count and the icon the next-island panel shows.
class MapSO : public CustomScriptable {
    ENGINE_ASSET(MapSO, "Tarvik.MapSO")
public:
    /// Number of building sites of the island (its template's Buildings).
    int BuildingAmount = 0;
    /// Icon of the island.
    std::shared_ptr<Engine::Sprite> Icon;

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
