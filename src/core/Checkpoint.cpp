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
    auto savers = _savers;
    for (const auto& saver : savers)
        if (auto* writer = dynamic_cast<ICheckpointSaver*>(saver.Get())) writer->SaveState();
    std::erase_if(_savers, [](const auto& s) { return !s; });
    Engine::SaveStore::Current().Commit();
}

} // namespace Tarvik
