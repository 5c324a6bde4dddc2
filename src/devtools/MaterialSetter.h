#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"
#include "platform/render/Material.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tarvik {

/// Editor-time tool that gives the renderers below its object a base material, or a pair of materials.
/// Run by the island tool. Main thread only.
class MaterialSetter : public InstanceBehaviour {
    ENGINE_COMPONENT(MaterialSetter, "Tarvik.MaterialSetter")
public:
    /// Given to one-material renderers, as a reference (a template cannot store a renderer's own copy).
    std::shared_ptr<Engine::Material> baseMat;
    /// Editor data; ignored.
    std::shared_ptr<Engine::Material> emissiv;
    /// Given as a whole, whatever its length, to two-material renderers.
    std::vector<std::shared_ptr<Engine::Material>> mats;
    /// The objects to work on; filled by GetList.
    std::vector<Engine::Ref<Engine::GameObject>> list;

    /// list = every descendant object, depth-first, inactive ones included, its own object excluded.
    void GetList();
    /// Works through list in order: a renderer with one material gets baseMat, one with two gets mats, any
    /// other keeps its materials; an object without a mesh renderer is skipped. Refuses, changing nothing,
    /// when baseMat is unset.
    std::optional<Engine::DataFault> SetMat();

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
