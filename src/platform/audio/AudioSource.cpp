/*
 * Plays clips for a game object through the shared AudioMixer, holding only voice ids: one for the
 * main clip and a list for one-shots. An id may outlive its voice, which is harmless because the
 * mixer ignores ids it no longer holds. Enabling the component also asks its scene for the
 * AudioClock service, whose frame hook moves voices on when no device does.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/base/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {
/// Moves the mixer's voices on by frame time when no device does it, so that sounds end in headless runs.
class AudioClock final : public SceneService {
public:
    explicit AudioClock(Scene& scene) : _scene(scene) {
        _hook = _scene.AddHook(Phase::Frame, [] { AudioMixer::Instance().AdvanceSilently(Time::UnscaledDeltaTime()); });
    }
    // The scene must still exist here, since the hook is removed through the stored reference.
    ~AudioClock() override { _scene.RemoveHook(_hook); }

private:
    Scene& _scene;
    Scene::HookId _hook;
};
} // namespace

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AudioMixer::Instance().SetLoop(_mainVoice, loop);
}

void AudioSource::Play() {
    auto& mixer = AudioMixer::Instance();
    // Playing again restarts the clip instead of layering a second copy over it. With no clip set,
    // the id becomes 0.
    mixer.Stop(_mainVoice);
    _mainVoice = mixer.Play(_clip, Volume, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    auto& mixer = AudioMixer::Instance();
    // Ended one-shots are dropped only here and in Stop, which keeps the list from growing with
    // each sound.
    std::erase_if(_oneShots, [&](int voice) { return !mixer.IsPlaying(voice); });
    if (const int voice = mixer.Play(std::move(clip), Volume * volumeScale, false)) _oneShots.push_back(voice);
}

void AudioSource::Stop() {
    auto& mixer = AudioMixer::Instance();
    mixer.Stop(_mainVoice);
    _mainVoice = 0;
    for (int voice : _oneShots)
        mixer.Stop(voice);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const auto& mixer = AudioMixer::Instance();
    if (mixer.IsPlaying(_mainVoice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(), [&](int voice) { return mixer.IsPlaying(voice); });
}

void AudioSource::Reflect(FieldVisitor& visitor) {
    visitor.Field("Clip", _clip);
    visitor.Field("Loop", _loop);
    visitor.Field("Volume", Volume);
    visitor.Field("PlayOnAwake", PlayOnAwake);
}

void AudioSource::OnEnable() {
    gameObject()->GetScene().Service<AudioClock>();
    // The flag limits this to the first enabling that finds PlayOnAwake set; enabling again later
    // stays silent, although OnDisable stopped the sound.
    if (PlayOnAwake && !_playedOnAwake) {
        _playedOnAwake = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine

ENGINE_REGISTER(Engine::AudioSource)
