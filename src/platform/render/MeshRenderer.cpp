/*
 * Ties a mesh and its material slots to an object and puts the component in RenderSystem's care
 * between OnEnable and OnDisable. The mesh is held twice, as a pointer for drawing and as a path
 * for files, and the setters, Reflect and OnEnable bring the two into step. The first slot lives
 * in _material and may be null, in which case SharedMaterial answers with the default one.
 * RenderSystem draws through GetMesh and SharedMaterial, so it also picks up a private copy made
 * by GetMaterial.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Engine {

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    // The path is read before the move, which leaves `mesh` null.
    _meshPath = mesh ? mesh->Path() : std::string();
    _mesh = std::move(mesh);
}

bool MeshRenderer::SetMesh(std::string_view resourcePath) {
    auto mesh = Mesh::Load(resourcePath);
    // A failed load leaves the current mesh and path as they were.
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
}

bool MeshRenderer::SetSharedMaterial(std::string_view resourcePath) {
    auto material = Material::Load(resourcePath);
    if (!material) return false;
    SetSharedMaterial(std::move(material));
    return true;
}

std::vector<std::shared_ptr<Material>> MeshRenderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials{SharedMaterial()};
    materials.insert(materials.end(), _extraMaterials.begin(), _extraMaterials.end());
    return materials;
}

void MeshRenderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    SetSharedMaterial(materials.empty() ? nullptr : materials.front());
    // For {A, B, C}, A went to the first slot and B, C land here; an empty array assigns an empty
    // range, as begin() + 1 would be invalid.
    _extraMaterials.assign(materials.empty() ? materials.end() : materials.begin() + 1, materials.end());
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    // Only the first call clones; SetSharedMaterial clears the flag, so the next call after it
    // clones the new material.
    if (!_ownMaterial) {
        _material = SharedMaterial()->Clone();
        _ownMaterial = true;
    }
    return _material;
}

void MeshRenderer::ReflectState(FieldVisitor& visitor) {
    std::string material = _material ? _material->Path() : std::string();
    if (_material && _ownMaterial) material += " (instance)";
    visitor.Field("Material", material);
}

void MeshRenderer::Reflect(FieldVisitor& visitor) {
    // The mesh is stored by path because built-in shapes have no file; a changed path is loaded after a read.
    visitor.Field("Mesh", _meshPath);
    if (_meshPath.empty())
        _mesh.reset();
    else if (!_mesh || _mesh->Path() != _meshPath)
        _mesh = Mesh::Load(_meshPath);
    visitor.Field("Material", _material);
    visitor.Field("ExtraMaterials", _extraMaterials);
}

void MeshRenderer::OnEnable() {
    // A copy made by instantiate receives the stored path only, so the mesh follows it here.
    if (!_meshPath.empty() && (!_mesh || _mesh->Path() != _meshPath)) _mesh = Mesh::Load(_meshPath);
    JoinService<RenderSystem>(this);
}
void MeshRenderer::OnDisable() {
    LeaveService<RenderSystem>(this);
}

} // namespace Engine

ENGINE_REGISTER(Engine::MeshRenderer)
