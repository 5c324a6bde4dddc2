/*
 * Assigns shared materials according to how many a renderer already has. GetList collects the
 * objects into list and SetMat then walks that list, so GetList runs first unless list was filled
 * as editor data.
 */
#include "devtools/MaterialSetter.h"

#include "core/TransformTools.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {

void MaterialSetter::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("baseMat", baseMat);
    visitor.Field("emissiv", emissiv);
    visitor.Field("mats", mats);
    visitor.Field("list", list);
}

void MaterialSetter::GetList() {
    // Emptied first, so a second run does not list the same objects twice.
    list.clear();
    for (Engine::GameObject* child : TransformTools::GetAllChildren(transform()))
        list.emplace_back(child);
}

std::optional<Engine::DataFault> MaterialSetter::SetMat() {
    // Without it every one-material renderer would lose its material.
    if (!baseMat) return Engine::DataFault{"baseMat", "is not set"};
    for (const auto& entry : list) {
        // An entry without a live object gives null here and is skipped like one without a
        // renderer.
        Engine::GameObject* object = entry.Get();
        Engine::MeshRenderer* renderer = object ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        if (renderer->MaterialCount() == 1) renderer->SetSharedMaterial(baseMat);
        if (renderer->MaterialCount() == 2) renderer->SetSharedMaterials(mats);
    }
    return std::nullopt;
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::MaterialSetter)
