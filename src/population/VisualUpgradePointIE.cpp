/*
 * Keeps a building's table points in order, finds the next free one, and frees or rebuilds the
 * list. Empty slots are passed over but stay in place, so later points keep their index.
 */
#include "population/VisualUpgradePointIE.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"
#include "population/UpgradePoint.h"

namespace Tarvik {

void VisualUpgradePointIE::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Points", Points);
}

UpgradePoint* VisualUpgradePointIE::operator[](int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Points.size()) return nullptr;
    return Points[static_cast<size_t>(index)].Get();
}

UpgradePoint* VisualUpgradePointIE::FirstNonActivated() const {
    // With an activated point, an empty slot and a free point, the third is returned. It is not
    // marked here, so a repeated call returns it again until its Activated is set.
    for (const auto& point : Points)
        if (point && !point->Activated()) return point.Get();
    return nullptr;
}

void VisualUpgradePointIE::ClearActivations() {
    for (const auto& point : Points)
        if (point) point->SetActivated(false);
}

void VisualUpgradePointIE::GetPoints() {
    for (auto& point : Points)
        point.Reset();
    Points.clear();
    for (UpgradePoint* point : gameObject()->GetComponentsInChildren<UpgradePoint>())
        Points.emplace_back(point);
}

void VisualUpgradePointIE::ClearList() {
    for (const auto& point : Points)
        if (point) gameObject()->GetScene().DestroyImmediate(point->gameObject());
    Points.clear();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::VisualUpgradePointIE)
