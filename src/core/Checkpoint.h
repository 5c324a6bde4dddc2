#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace Tarvik {

/// Something that writes its saved values through one routine: when it is disabled, and at every checkpoint.
class ICheckpointSaver {
public:
    virtual ~ICheckpointSaver() = default;
    /// Writes every saved value of this component to the save store.
    virtual void SaveState() = 0;
};

/// Saves progress while the game runs, so a process that dies keeps it: every component that saves when disabled
/// also saves here every second of play, when the game goes to the background, and around an island switch;
/// then the store is committed. Savers enlist when enabled and leave when disabled. The store skips values that
/// did not change, so a checkpoint with nothing new writes nothing.
class Checkpoint : public Engine::SceneService {
public:
    /// Seconds of play between two checkpoints.
    static constexpr double Interval = 1.0;

    explicit Checkpoint(Engine::Scene& scene);
    ~Checkpoint() override;

    /// The checkpoint of the current scene.
    static Checkpoint& Current();

    /// Adds a saver once; it is saved at every checkpoint from now on, and dropped by itself when destroyed.
    void Enlist(Engine::Component& saver);
    /// Removes a saver; one that never enlisted is ignored.
    void Leave(Engine::Component& saver);
    /// Every enlisted saver saves, in the order enlisted, then the save store commits.
    void Run();

private:
    Engine::Scene& _scene;
    std::vector<Engine::Ref<Engine::Component>> _savers;
    std::vector<Engine::Ref<Engine::Component>> _runBuffer;
    double _sinceLast = 0;
    Engine::Scene::HookId _frameHook = 0;
    Engine::Scene::HookId _backgroundListener = 0;
};

} // namespace Tarvik
