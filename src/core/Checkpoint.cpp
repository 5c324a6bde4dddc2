#include "core/Checkpoint.h"

#include "platform/base/Time.h"
#include "platform/save/SaveStore.h"

#include <algorithm>
#include <cassert>

namespace Tarvik {

Checkpoint::Checkpoint(Engine::Scene& scene) : _scene(scene) {
    _frameHook = scene.AddHook(Engine::Phase::Frame, [this] {
        _sinceLast += Engine::Time::DeltaTime();
        if (_sinceLast >= Interval) Run();
    });
    _backgroundListener = scene.AddBackgroundListener([this](bool background) {
        if (background) Run();
    });
}

Checkpoint::~Checkpoint() {
    _scene.RemoveHook(_frameHook);
    _scene.RemoveBackgroundListener(_backgroundListener);
}

Checkpoint& Checkpoint::Current() {
    Engine::Scene* scene = Engine::Scene::Current();
    assert(scene && "A checkpoint needs a current scene");
    return scene->Service<Checkpoint>();
}

void Checkpoint::Enlist(Engine::Component& saver) {
    if (std::none_of(_savers.begin(), _savers.end(), [&](const auto& s) { return s.Get() == &saver; }))
        _savers.emplace_back(&saver);
}

void Checkpoint::Leave(Engine::Component& saver) {
    std::erase_if(_savers, [&](const auto& s) { return !s || s.Get() == &saver; });
}

void Checkpoint::Run() {
    _sinceLast = 0;
    // A saver may enlist or leave while saving, so the walk goes over a copy, made in a buffer kept from the
    // last run (a run inside a run finds it taken and makes its own).
    std::vector<Engine::Ref<Engine::Component>> savers;
    savers.swap(_runBuffer);
    savers.assign(_savers.begin(), _savers.end());
    for (const auto& saver : savers)
        if (auto* writer = dynamic_cast<ICheckpointSaver*>(saver.Get())) writer->SaveState();
    savers.clear();
    _runBuffer.swap(savers);
    std::erase_if(_savers, [](const auto& s) { return !s; });
    Engine::SaveStore::Current().Commit();
}

} // namespace Tarvik
