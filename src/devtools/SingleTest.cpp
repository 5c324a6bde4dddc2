/*
 * Logs a fixed text through its one operation and shows three fields to a visitor, after those
 * that the singleton base reflects.
 */
#include "devtools/SingleTest.h"

#include "core/IsoHelper.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/OperationTable.h"

namespace Tarvik {

void SingleTest::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("vexo", vexo);
    visitor.Field("Field", Field);
    visitor.Field("A", A);
}

void SingleTest::Operations(Engine::OperationTable& table) {
    table.Add("Vexo", &SingleTest::Vexo);
}

void SingleTest::Vexo() {
    IsoHelper::Log("alooo");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::SingleTest)
