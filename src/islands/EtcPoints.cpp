/*
 * Clones the canvas template for a building, places it and makes it the building's child before
 * initializing it. A failed clone leaves its resource folder in a store shared by the instances,
 * so later buildings skip the attempt while that folder stays current.
 */
#include "islands/EtcPoints.h"

#include "core/CloneTools.h"
#include "core/TransformTools.h"
#include "islands/Building.h"
#include "islands/BuildingCanvas.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/serializer/Resources.h"

#include <filesystem>

namespace Tarvik {
namespace {
// The resource folder in which the canvas template was found missing: every building would otherwise repeat
// the same error line once per purchase and island build.
std::filesystem::path& MissingCanvasRoot() {
    static std::filesystem::path root;
    return root;
}
} // namespace

void EtcPoints::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("CanvasPoint", CanvasPoint);
    visitor.Field("EntrancePoint", EntrancePoint);
}

void EtcPoints::CreateCanvas(Building& building) {
    const auto& root = Engine::Resources::Root();
    // The empty test keeps an unset store from matching an empty root, which would skip the very
    // first attempt.
    if (!MissingCanvasRoot().empty() && MissingCanvasRoot() == root) return;
    _buildingCanvas = CloneTools::Instantiate<Tarvik::BuildingCanvas>(CanvasTemplate);
    if (!_buildingCanvas) {
        // Only the latest failing folder is remembered, so returning to an earlier one tries and
        // reports again.
        MissingCanvasRoot() = root;
        Engine::Log::Error(std::string(CanvasTemplate) +
                           " holds no Tarvik.BuildingCanvas: buildings stand and pay without a canvas");
        return;
    }
    Engine::Transform* canvas = _buildingCanvas->transform();
    // Placed before parenting: KeepWorld then holds this spot whatever the building's own
    // transform is. Without a CanvasPoint the clone's own position stays.
    if (CanvasPoint) canvas->SetPosition(CanvasPoint->Position());
    canvas->SetParent(building.transform(), Engine::Placement::KeepWorld);
    _buildingCanvas->Initialize();
}

void EtcPoints::FindPoints() {
    EntrancePoint = TransformTools::FindDeepChild(transform(), "EntrancePoint");
    CanvasPoint = TransformTools::FindDeepChild(transform(), "CanvasPoint");
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::EtcPoints)
