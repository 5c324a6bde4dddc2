/*
 * Holds a mesh and a material, and joins the scene's RenderSystem on enable until disabled. The
 * material is either shared or, after GetMaterial, this renderer's own clone; _ownMaterial tells
 * which.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSystem.h"

namespace Engine {

bool MeshRenderer::SetMesh(std::string_view resourcePath) {
    // Loaded into a local first, so a failed load leaves the current mesh and path as they were.
    auto mesh = Mesh::Load(resourcePath);
    if (!mesh) return false;
    _mesh = std::move(mesh);
    _meshPath = std::string(resourcePath);
    return true;
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    return _material ? _material : Material::Default();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownMaterial = false;
    _materialPath.clear();
}

bool MeshRenderer::SetSharedMaterial(std::string_view resourcePath) {
    auto material = Material::Load(resourcePath);
    if (!material) return false;
    SetSharedMaterial(std::move(material));
    // Set last, because the pointer overload called above clears the path.
    _materialPath = std::string(resourcePath);
    return true;
}

// The first call clones the shared or default material; later calls return that same clone until
// SetSharedMaterial replaces it and resets the flag.
const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    if (!_ownMaterial) {
        _material = SharedMaterial()->Clone();
        _ownMaterial = true;
    }
    return _material;
}

void MeshRenderer::Reflect(FieldVisitor& visitor) {
    // FIXME: visit "Mesh" (_meshPath) and "Material" (_materialPath) once platform/engine/Reflection.h exists,
    // reloading the mesh and material after a read.
    Component::Reflect(visitor);
}

void MeshRenderer::OnEnable() { gameObject()->GetScene().Service<RenderSystem>().Add(this); }
void MeshRenderer::OnDisable() { gameObject()->GetScene().Service<RenderSystem>().Remove(this); }

} // namespace Engine

ENGINE_REGISTER(Engine::MeshRenderer)
