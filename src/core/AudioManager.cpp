/*
 * Turns an enum value into a clip name, loads that clip and hands it to one source picked for the
 * request. The pick depends on which sources are playing at that moment; nothing is queued or
 * reserved. StopAllSfx resets the same list.
 */
#include "core/AudioManager.h"

#include "platform/base/Log.h"
#include "platform/serializer/Resources.h"

namespace Tarvik {

void AudioManager::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("SfxAudioSources", SfxAudioSources);
    visitor.Field("MusicAudioSource", MusicAudioSource);
}

Engine::AudioSource* AudioManager::AvailableSource() const {
    // Empty slots and busy sources are passed over: with three sources and the first two playing,
    // the third is returned.
    for (const auto& source : SfxAudioSources)
        if (source && !source->IsPlaying()) return source.Get();
    // A scene without sources plays nothing rather than failing inside a button's callback.
    if (SfxAudioSources.empty() || !SfxAudioSources.front()) {
        Engine::Log::Error("AudioManager has no sound-effect source; nothing is played");
        return nullptr;
    }
    return SfxAudioSources.front().Get();
}

void AudioManager::PlayOneShotForSfx(SfxEnum _SfxEnum) {
    std::string name;
    // The loop has no early exit, so if several names share one value, the last is used.
    for (const auto& entry : EngineEnumNames(static_cast<SfxEnum*>(nullptr)))
        if (entry.Value == static_cast<int>(_SfxEnum)) name = entry.Name;
    auto clip = Engine::Resources::Load<Engine::AudioClip>(std::string(_SfxPath) + name);
    PlayOneShot(clip);
}

void AudioManager::PlayOneShot(std::shared_ptr<const Engine::AudioClip> _Clip) {
    if (Engine::AudioSource* source = AvailableSource()) source->PlayOneShot(std::move(_Clip));
}

void AudioManager::StopAllSfx() {
    for (const auto& source : SfxAudioSources) {
        if (!source) continue;
        source->Stop();
        source->SetLoop(false);
        source->SetClip(nullptr);
    }
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AudioManager)
