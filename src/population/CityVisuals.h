#pragma once
#include "core/SaveBase.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace Tarvik {

/// An island's city scenery: pieces revealed one by one as its buildings reach new upgrade indexes; Counter
/// saves how many are shown.
class CityVisuals : public SaveBase {
    ENGINE_COMPONENT(CityVisuals, "Tarvik.CityVisuals")
public:
    /// The scenery pieces in the order they appear.
    std::vector<Engine::Ref<Engine::GameObject>> Meshes;
    /// Editor summary ("Upgrade = 25, Mesh = 25"); the game never reads it.
    std::string Amounts;

    void Reflect(Engine::FieldVisitor& visitor) override;

private:
    bool _active = false;
};

} // namespace Tarvik
