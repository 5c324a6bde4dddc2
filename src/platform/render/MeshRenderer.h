#pragma once
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Draws a mesh with a material at its object's transform while enabled and active.
class MeshRenderer final : public Component {
    ENGINE_COMPONENT(MeshRenderer, "Engine.MeshRenderer")
public:
    MeshRenderer() = default;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// Loads the mesh by resource path or built-in shape name ("Box", "Meshes/House"); false when missing.
    bool SetMesh(std::string_view resourcePath);

    /// The material shared with other renderers (the default material when none was set).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Loads a shared material by resource path ("Materials/Grass"); false when missing.
    bool SetSharedMaterial(std::string_view resourcePath);
    /// Every material slot, the first being SharedMaterial(); a renderer has at least one slot. The renderer
    /// draws with the first slot only.
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    /// Replaces every slot with the given array (the first becomes SharedMaterial()); an empty array leaves one
    /// slot with the default material.
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
    /// The number of material slots (at least 1).
    std::size_t MaterialCount() const { return 1 + _extraMaterials.size(); }

    /// This renderer's own material: copied from the shared one on first use, so a change touches only this
    /// renderer (and takes it out of the shared batch).
    const std::shared_ptr<Material>& GetMaterial();

    /// The mesh's resource path or shape name, as stored in files; empty for a mesh made in code.
    const std::string& MeshPath() const { return _meshPath; }

    void Reflect(FieldVisitor& visitor) override;
    /// Material: the shared material's resource path ("Materials/Grass"), with " (instance)" when the renderer
    /// uses a copy of its own; empty without one.
    void ReflectState(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownMaterial = false;
    // Slots after the first; stored apart so that a one-material renderer's file keeps its single reference.
    std::vector<std::shared_ptr<Material>> _extraMaterials;
    std::string _meshPath;
};

} // namespace Engine
