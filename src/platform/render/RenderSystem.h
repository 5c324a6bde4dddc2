#pragma once
#include "platform/render/RenderList.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class WorldImage;
class WorldText;

/// The scene's renderer registry. In the Render phase it builds the frame's RenderList (batching renderers of one
/// mesh and one material into one instanced draw) and hands it to the presenter, if a window set one. Headless
/// runs build the list and draw nothing. Components register themselves while enabled.
class RenderSystem final : public SceneService {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    /// Builds the list for the current state of the scene; the Render hook calls this every frame.
    const RenderList& Build();
    /// The list of the last Build.
    const RenderList& LastList() const { return _list; }

    /// Who draws the list after each Build (the window's GL renderer); empty for none.
    void SetPresenter(std::function<void(const RenderList&)> presenter) { _presenter = std::move(presenter); }
    /// Screen-space elements over the scene (the UI); hooks run in the order added, at the end of each Build.
    int AddOverlayHook(std::function<void(std::vector<OverlayItem>&)> hook);
    void RemoveOverlayHook(int id);

    Color Ambient() const { return _ambient; }
    void SetAmbient(Color ambient) { _ambient = ambient; }

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return _cameras; }

    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Light* light);
    void Remove(Light* light);
    void Add(WorldText* text);
    void Remove(WorldText* text);
    void Add(WorldImage* image);
    void Remove(WorldImage* image);
    void Add(ParticleSystem* particles);
    void Remove(ParticleSystem* particles);

private:
    /// The matrices of one mesh and material pair, kept from frame to frame so that a steady frame allocates
    /// nothing: the list's batch borrows the vector for the frame and hands it back at the next Build.
    struct BatchSlot {
        std::vector<Matrix4x4> Models;
        /// The Build that last drew this pair.
        uint64_t Build = 0;
    };

    template <class T> static void AddTo(std::vector<T*>& list, T* item);
    template <class T> static void RemoveFrom(std::vector<T*>& list, T* item);
    void BuildBatches();
    void BuildBillboards(const Camera* camera);

    Scene& _scene;
    Scene::HookId _hook;
    RenderList _list;
    std::function<void(const RenderList&)> _presenter;
    std::vector<std::pair<int, std::function<void(std::vector<OverlayItem>&)>>> _overlayHooks;
    int _nextOverlayHook = 1;
    Color _ambient{0.4f, 0.4f, 0.45f};
    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<WorldText*> _texts;
    std::vector<WorldImage*> _images;
    std::vector<ParticleSystem*> _particles;
    uint64_t _builds = 0;
    std::unordered_map<uint64_t, BatchSlot> _slots;
    /// The slots of this Build's batches, in the order the batches were made.
    std::vector<BatchSlot*> _batchSlots;
    /// The billboards' texts and texture paths, one per world image and text drawn, in the order of the walk,
    /// so that each keeps its capacity from frame to frame; the list's items view them.
    std::vector<std::string> _billboardTexts;
    std::vector<BillboardItem> _billboardScratch;
};

} // namespace Engine
