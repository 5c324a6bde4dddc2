/*
 * Places pooled copies of a table template on a building's upgrade points. Each call asks the
 * building for a free point, copies the template to that point's position and rotation, marks the
 * point and then initializes the copy.
 */
#include "population/Ikea.h"

#include "core/PoolTracker.h"
#include "islands/Building.h"
#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "population/TableWithChair.h"
#include "population/UnitTemplateCheck.h"
#include "population/UpgradePoint.h"
#include "population/VisualUpgradePointIE.h"

namespace Tarvik {

void Ikea::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("TableWithChair", TableWithChair);
}

void Ikea::MissingEditorData(std::vector<std::string>& fieldNames) const {
    UnitTemplateCheck::Collect(TableWithChair.Get(), "TableWithChair", fieldNames);
}

void Ikea::CreateTableWithChair(Building& building) {
    // A building without a VisualUpgradePointIE is treated like one whose points are all taken:
    // nothing is made or logged.
    UpgradePoint* point = building.VisualUpgradePointIE ? building.VisualUpgradePointIE->FirstNonActivated() : nullptr;
    if (!point) return;
    if (!TableWithChair) {
        Engine::Log::Error("Tarvik.Ikea: TableWithChair is not set; no table is made");
        return;
    }
    Tarvik::TableWithChair* copy = PoolTracker()->Instantiate(TableWithChair.Get(), point->transform()->Position(),
                                                              point->transform()->Rotation());
    // Leaving before the mark keeps the point free for a later call.
    if (!copy) return;
    point->SetActivated(true);
    copy->Initialize();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Ikea)
