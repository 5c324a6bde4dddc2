#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

namespace Tarvik {

class Building;
class TableWithChair;

/// Makes tables with chairs on buildings' upgrade points; leaves its template as the scene holds it.
/// Main thread only.
class Ikea : public MonoSingleton<Ikea> {
    ENGINE_COMPONENT(Ikea, "Tarvik.Ikea")
public:
    /// The table template; set in the editor.
    Engine::Ref<Tarvik::TableWithChair> TableWithChair;

    /// A table on the building's first free point, which is marked only once the table exists; nothing when
    /// every point is taken.
    void CreateTableWithChair(Building& building);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
