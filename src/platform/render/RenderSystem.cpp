#include "platform/render/RenderSystem.h"
#include "platform/render/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldImage.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Engine {

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {
    _hook = _scene.AddHook(Phase::Render, [this] {
        const RenderList& list = Build();
        if (_presenter) _presenter(list);
    });
}

RenderSystem::~RenderSystem() {
    _scene.RemoveHook(_hook);
}

template <class T> void RenderSystem::AddTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T> void RenderSystem::RemoveFrom(std::vector<T*>& list, T* item) {
    // Erasing rather than swapping keeps the draw order the order of enabling, which keeps frames reproducible.
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

void RenderSystem::Add(MeshRenderer* renderer) {
    AddTo(_renderers, renderer);
}
void RenderSystem::Remove(MeshRenderer* renderer) {
    RemoveFrom(_renderers, renderer);
}
void RenderSystem::Add(Camera* camera) {
    AddTo(_cameras, camera);
}
void RenderSystem::Remove(Camera* camera) {
    RemoveFrom(_cameras, camera);
}
void RenderSystem::Add(Light* light) {
    AddTo(_lights, light);
}
void RenderSystem::Remove(Light* light) {
    RemoveFrom(_lights, light);
}
void RenderSystem::Add(WorldText* text) {
    AddTo(_texts, text);
}
void RenderSystem::Remove(WorldText* text) {
    RemoveFrom(_texts, text);
}
void RenderSystem::Add(WorldImage* image) {
    AddTo(_images, image);
}
void RenderSystem::Remove(WorldImage* image) {
    RemoveFrom(_images, image);
}
void RenderSystem::Add(ParticleSystem* particles) {
    AddTo(_particles, particles);
}
void RenderSystem::Remove(ParticleSystem* particles) {
    RemoveFrom(_particles, particles);
}

int RenderSystem::AddOverlayHook(std::function<void(std::vector<OverlayItem>&)> hook) {
    _overlayHooks.emplace_back(_nextOverlayHook, std::move(hook));
    return _nextOverlayHook++;
}

void RenderSystem::RemoveOverlayHook(int id) {
    std::erase_if(_overlayHooks, [id](const auto& entry) { return entry.first == id; });
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : _cameras)
        if (IsAlive(camera) && camera->gameObject()->CompareTag("MainCamera")) return camera;
    for (Camera* camera : _cameras)
        if (IsAlive(camera)) return camera;
    return nullptr;
}

const RenderList& RenderSystem::Build() {
    _list.Clear();
    Camera* camera = MainCamera();
    if (camera) {
        CameraView& view = _list.Camera;
        view.Valid = true;
        view.View = camera->ViewMatrix();
        view.Projection = camera->ProjectionMatrix();
        view.Position = camera->transform()->Position();
        view.Rotation = camera->transform()->Rotation();
        view.ClearColor = camera->BackgroundColor;
        view.PixelWidth = Camera::ScreenWidth();
        view.PixelHeight = Camera::ScreenHeight();
    }

    _list.Lighting.Ambient = _ambient;
    for (Light* light : _lights) {
        if (!IsAlive(light)) continue;
        _list.Lighting.HasDirectional = true;
        _list.Lighting.Direction = light->transform()->Forward().Normalized();
        _list.Lighting.DirectionalColor = light->LightColor;
        _list.Lighting.Intensity = light->Intensity;
        break;
    }

    _batchIndex.clear();
    for (MeshRenderer* renderer : _renderers) {
        if (!IsAlive(renderer) || !renderer->GetMesh()) continue;
        const auto& mesh = renderer->GetMesh();
        const auto& material = renderer->SharedMaterial();
        // Ids count up from 1 and stay far below 2^32 in any run, so the pair packs into one key.
        const uint64_t key = (mesh->Id() << 32) | (material->Id() & 0xffffffffu);
        auto [slot, added] = _batchIndex.try_emplace(key, _list.Batches.size());
        if (added) {
            DrawBatch batch;
            batch.MeshData = mesh;
            batch.MaterialData = material;
            batch.Transparent = material->MainColor.a < 0.999f;
            // Last frame's count is this frame's best guess, which spares the growth of big batches.
            if (auto previous = _lastCounts.find(key); previous != _lastCounts.end())
                batch.Models.reserve(previous->second);
            _list.Batches.push_back(std::move(batch));
        }
        Vector3 position, scale;
        Quaternion rotation;
        renderer->transform()->WorldPose(position, rotation, scale);
        _list.Batches[slot->second].Models.push_back(Matrix4x4::TRS(position, rotation, scale));
    }
    _lastCounts.clear();
    for (const auto& [key, index] : _batchIndex)
        _lastCounts.emplace(key, _list.Batches[index].Models.size());
    std::stable_sort(_list.Batches.begin(), _list.Batches.end(), [](const DrawBatch& a, const DrawBatch& b) {
        if (a.Transparent != b.Transparent) return !a.Transparent;
        if (a.MaterialData->Id() != b.MaterialData->Id()) return a.MaterialData->Id() < b.MaterialData->Id();
        return a.MeshData->Id() < b.MeshData->Id();
    });

    const Quaternion facing = camera ? camera->transform()->Rotation() : Quaternion::Identity();
    for (WorldImage* image : _images) {
        if (!IsAlive(image)) continue;
        BillboardItem item;
        item.What = BillboardItem::Kind::Image;
        item.Position = image->transform()->Position();
        item.Rotation = image->FaceCamera ? facing : image->transform()->Rotation();
        const Vector3 scale = image->transform()->LossyScale();
        item.Size = {image->Size.x * scale.x, image->Size.y * scale.y};
        item.Tint = image->Tint;
        item.TexturePath = image->TexturePath;
        _list.Billboards.push_back(std::move(item));
    }
    for (ParticleSystem* particles : _particles) {
        if (!IsAlive(particles)) continue;
        const size_t first = _list.Billboards.size();
        particles->AppendQuads(_list.Billboards);
        for (size_t i = first; i < _list.Billboards.size(); ++i)
            _list.Billboards[i].Rotation = facing;
    }
    for (WorldText* text : _texts) {
        if (!IsAlive(text) || text->Text.empty()) continue;
        BillboardItem item;
        item.What = BillboardItem::Kind::Text;
        item.Position = text->transform()->Position();
        item.Rotation = text->FaceCamera ? facing : text->transform()->Rotation();
        const Vector3 scale = text->transform()->LossyScale();
        item.Size = {text->LineHeight * scale.x, text->LineHeight * scale.y};
        item.Tint = text->TextColor;
        item.Text = text->Text;
        _list.Billboards.push_back(std::move(item));
    }

    // Far elements first, so that blended edges show what lies behind them; elements at one spot (a canvas's
    // backdrop and its text) keep their order, images before texts.
    if (camera) {
        const Vector3 eye = camera->transform()->Position();
        std::stable_sort(_list.Billboards.begin(), _list.Billboards.end(),
                         [eye](const BillboardItem& a, const BillboardItem& b) {
                             return (a.Position - eye).SqrMagnitude() > (b.Position - eye).SqrMagnitude() + 1e-6f;
                         });
    }

    for (auto& [id, hook] : _overlayHooks) {
        try {
            hook(_list.Overlay);
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in an overlay hook: ") + error.what());
        }
    }
    return _list;
}

} // namespace Engine
