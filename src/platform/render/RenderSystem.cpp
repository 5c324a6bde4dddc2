/*
 * Turns the enabled components of a scene into one RenderList per frame. Components add and remove
 * themselves in per-type lists of raw pointers, and the scene's render phase calls Build, which
 * picks the camera and light, groups mesh renderers into batches, collects billboards and lets the
 * overlay hooks append their items. The finished list goes to the presenter if one is set.
 * Matrices, text copies and sort scratch are kept between frames to reuse their memory, so the
 * returned list is valid only until the next Build, which overwrites it.
 */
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
#include <cstddef>
#include <iterator>

namespace Engine {

RenderSystem::RenderSystem(Scene& scene) : _scene(scene) {
    // The hook captures `this`, so the destructor has to remove it before the object goes. The
    // list is built even without a presenter.
    _hook = _scene.AddHook(Phase::Render, [this] {
        const RenderList& list = Build();
        if (_presenter) _presenter(list);
    });
}

RenderSystem::~RenderSystem() {
    _scene.RemoveHook(_hook);
}

template <class T> void RenderSystem::AddTo(std::vector<T*>& list, T* item) {
    // A second add of the same item is ignored, otherwise a renderer would be drawn twice and one
    // removal would leave a stale pointer behind.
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
    // The entry stores the id before the increment below, so it matches the one returned to the
    // caller for RemoveOverlayHook. Hooks run in the order they were added.
    _overlayHooks.emplace_back(_nextOverlayHook, std::move(hook));
    return _nextOverlayHook++;
}

void RenderSystem::RemoveOverlayHook(int id) {
    std::erase_if(_overlayHooks, [id](const auto& entry) { return entry.first == id; });
}

// The first live camera tagged MainCamera wins, in order of enabling; failing that, the first live
// camera of any tag. With null, Build leaves the view invalid but still fills the rest of the
// list.
Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : _cameras)
        if (IsAlive(camera) && camera->gameObject()->CompareTag("MainCamera")) return camera;
    for (Camera* camera : _cameras)
        if (IsAlive(camera)) return camera;
    return nullptr;
}

namespace {
// Ids count up from 1 and stay far below 2^32 in any run, so the pair packs into one key.
uint64_t BatchKey(const Mesh& mesh, const Material& material) {
    // Mesh 3 with material 5 gives 0x300000005. The mask keeps a material id from spilling into
    // the mesh half.
    return (mesh.Id() << 32) | (material.Id() & 0xffffffffu);
}

// A stable merge sort that takes its scratch space from the caller, so a frame sorts without allocating
// (std::stable_sort asks for a fresh buffer every call). Runs of 8 are sorted by insertion first.
template <class T, class Less> void StableSort(std::vector<T>& items, std::vector<T>& scratch, Less less) {
    constexpr size_t Run = 8;
    const size_t count = items.size();
    for (size_t start = 0; start < count; start += Run) {
        const size_t end = std::min(start + Run, count);
        // Neighbours swap only when the later one is strictly less, so equal items keep their
        // order.
        for (size_t i = start + 1; i < end; ++i)
            for (size_t j = i; j > start && less(items[j], items[j - 1]); --j)
                std::swap(items[j], items[j - 1]);
    }
    // Up to 8 items form a single run that is already sorted, and the scratch is left alone.
    if (count <= Run) return;
    scratch.resize(count);
    std::vector<T>* from = &items;
    std::vector<T>* to = &scratch;
    // Each pass merges pairs of runs into the other buffer. With 20 items the runs are 8, 8 and 4:
    // width 8 makes 16 and carries the 4 over, as middle and last are both clamped to 20, and
    // width 16 joins those two.
    for (size_t width = Run; width < count; width *= 2) {
        for (size_t start = 0; start < count; start += 2 * width) {
            const auto first = from->begin() + static_cast<std::ptrdiff_t>(start);
            const auto middle = from->begin() + static_cast<std::ptrdiff_t>(std::min(start + width, count));
            const auto last = from->begin() + static_cast<std::ptrdiff_t>(std::min(start + 2 * width, count));
            // On a tie std::merge takes from the first range, which keeps the sort stable across
            // runs.
            std::merge(std::make_move_iterator(first), std::make_move_iterator(middle), std::make_move_iterator(middle),
                       std::make_move_iterator(last), to->begin() + static_cast<std::ptrdiff_t>(start), less);
        }
        std::swap(from, to);
    }
    // After an odd number of passes the result sits in the scratch: 12 items need one pass, 20
    // need two. Swapping exchanges the buffers without moving elements.
    if (from != &items) items.swap(scratch);
}
} // namespace

const RenderList& RenderSystem::Build() {
    // The new number marks every slot as not yet used in this frame; BuildBatches compares against
    // it instead of resetting the slots.
    ++_builds;
    // Last frame's matrices go back to their slots, so that their vectors keep their capacity.
    for (DrawBatch& batch : _list.Batches)
        if (auto slot = _slots.find(BatchKey(*batch.MeshData, *batch.MaterialData)); slot != _slots.end())
            slot->second.Models.swap(batch.Models);
    // Clearing has to follow the loop above, which reads the old batches for their keys and
    // matrices. Billboards are cleared in BuildBillboards.
    _list.Camera = {};
    _list.Lighting = {};
    _list.Batches.clear();
    _list.Overlay.clear();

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
    // Only the first live light in order of enabling counts. Without one, HasDirectional stays
    // false from the reset above.
    for (Light* light : _lights) {
        if (!IsAlive(light)) continue;
        _list.Lighting.HasDirectional = true;
        _list.Lighting.Direction = light->transform()->Forward().Normalized();
        _list.Lighting.DirectionalColor = light->LightColor;
        _list.Lighting.Intensity = light->Intensity;
        break;
    }

    BuildBatches();
    BuildBillboards(camera);

    for (auto& [id, hook] : _overlayHooks) {
        // A hook that throws a standard exception is logged and the following hooks still run;
        // items it appended before throwing stay in the overlay.
        try {
            hook(_list.Overlay);
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in an overlay hook: ") + error.what());
        }
    }
    return _list;
}

void RenderSystem::BuildBatches() {
    // Until the sort at the end, _batchSlots[i] belongs to _list.Batches[i]. That is why both grow
    // together below and why the matrices are handed over before sorting.
    _batchSlots.clear();
    for (MeshRenderer* renderer : _renderers) {
        if (!IsAlive(renderer) || !renderer->GetMesh()) continue;
        const auto& mesh = renderer->GetMesh();
        const auto& material = renderer->SharedMaterial();
        BatchSlot& slot = _slots[BatchKey(*mesh, *material)];
        // True for the first renderer of this pair in the frame: it opens the batch and empties
        // the slot, whose vector keeps its capacity. Later renderers of the pair only add a
        // matrix.
        if (slot.Build != _builds) {
            slot.Build = _builds;
            slot.Models.clear();
            _batchSlots.push_back(&slot);
            DrawBatch& batch = _list.Batches.emplace_back();
            batch.MeshData = mesh;
            batch.MaterialData = material;
            // The margin keeps an alpha a rounding error below 1 opaque: 0.9995 is opaque, 0.5 is
            // blended.
            batch.Transparent = material->MainColor.a < 0.999f;
        }
        Vector3 position, scale;
        Quaternion rotation;
        renderer->transform()->WorldPose(position, rotation, scale);
        slot.Models.push_back(Matrix4x4::TRS(position, rotation, scale));
    }
    // Swapping moves no matrices: the batch takes the filled vector and the slot holds the batch's
    // empty one until the next Build swaps them back.
    for (size_t i = 0; i < _list.Batches.size(); ++i)
        _list.Batches[i].Models.swap(_batchSlots[i]->Models);
    // Pairs nobody drew this frame give their memory back.
    if (_slots.size() > _batchSlots.size())
        std::erase_if(_slots, [this](const auto& entry) { return entry.second.Build != _builds; });
    // Every batch is its own mesh and material pair, so the order is total and needs no stable sort.
    std::sort(_list.Batches.begin(), _list.Batches.end(), [](const DrawBatch& a, const DrawBatch& b) {
        // Opaque batches come first, then equal materials sit side by side. Ids are compared
        // rather than addresses, which could differ from run to run.
        if (a.Transparent != b.Transparent) return !a.Transparent;
        if (a.MaterialData->Id() != b.MaterialData->Id()) return a.MaterialData->Id() < b.MaterialData->Id();
        return a.MeshData->Id() < b.MeshData->Id();
    });
}

void RenderSystem::BuildBillboards(const Camera* camera) {
    // The old items go first because their views point into _billboardTexts, which the resize may
    // reallocate.
    _list.Billboards.clear();
    // Sized before any view is taken, so that no copy moves while the list looks at it.
    if (_billboardTexts.size() < _images.size() + _texts.size()) _billboardTexts.resize(_images.size() + _texts.size());
    size_t copies = 0;
    // Assigning into an existing string can reuse its buffer. Each live image and each drawn text
    // takes one copy, so the count cannot pass the size reserved above; 3 images and 2 texts need
    // at most 5.
    auto copy = [&](const std::string& text) -> std::string_view { return _billboardTexts[copies++] = text; };
    const Quaternion facing = camera ? camera->transform()->Rotation() : Quaternion::Identity();
    for (WorldImage* image : _images) {
        if (!IsAlive(image)) continue;
        BillboardItem& item = _list.Billboards.emplace_back();
        item.What = BillboardItem::Kind::Image;
        item.Position = image->transform()->Position();
        item.Rotation = image->FaceCamera ? facing : image->transform()->Rotation();
        const Vector3 scale = image->transform()->LossyScale();
        item.Size = {image->Size.x * scale.x, image->Size.y * scale.y};
        item.Tint = image->Tint;
        item.TexturePath = copy(image->TexturePath);
    }
    for (ParticleSystem* particles : _particles) {
        if (!IsAlive(particles)) continue;
        // Remembers where this system's quads begin, so that only they are turned and the images
        // before them keep their own rotation.
        const size_t first = _list.Billboards.size();
        particles->AppendQuads(_list.Billboards);
        for (size_t i = first; i < _list.Billboards.size(); ++i)
            _list.Billboards[i].Rotation = facing;
    }
    for (WorldText* text : _texts) {
        if (!IsAlive(text) || text->Text.empty()) continue;
        BillboardItem& item = _list.Billboards.emplace_back();
        item.What = BillboardItem::Kind::Text;
        item.Position = text->transform()->Position();
        item.Rotation = text->FaceCamera ? facing : text->transform()->Rotation();
        const Vector3 scale = text->transform()->LossyScale();
        item.Size = {text->LineHeight * scale.x, text->LineHeight * scale.y};
        item.Tint = text->TextColor;
        item.Text = copy(text->Text);
    }

    // Far elements first, so that blended edges show what lies behind them; elements at one spot (a canvas's
    // backdrop and its text) keep their order, images before texts.
    if (camera) {
        const Vector3 eye = camera->transform()->Position();
        // Squared distances are enough for ordering: an element 5 away (25) goes before one 3 away
        // (9). The small margin lets nearly equal distances count as ties, which the stable sort
        // leaves in the order appended: images, particles, texts. Without a camera the whole list
        // stays in that order.
        StableSort(_list.Billboards, _billboardScratch, [eye](const BillboardItem& a, const BillboardItem& b) {
            return (a.Position - eye).SqrMagnitude() > (b.Position - eye).SqrMagnitude() + 1e-6f;
        });
    }
}

} // namespace Engine
