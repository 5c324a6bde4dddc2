/*
 * Keeps the list of sounding voices and moves each through its clip, either while mixing for a
 * device or by elapsed time alone. One mutex guards the voices, the id counter and the device
 * flag, because the device thread and the main loop both come here. Both ways of advancing go
 * through Step, so looping and ending follow the same rule.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

int AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Refusing empty clips also protects Step, whose fmod needs a length above zero.
    if (!clip || clip->FrameCount() == 0) return 0;
    std::lock_guard lock(_guard);
    const int id = _nextId++;
    _voices.push_back({id, std::move(clip), 0.0, volume, loop});
    return id;
}

void AudioMixer::Stop(int voice) {
    std::lock_guard lock(_guard);
    std::erase_if(_voices, [voice](const Voice& v) { return v.Id == voice; });
}

void AudioMixer::SetLoop(int voice, bool loop) {
    std::lock_guard lock(_guard);
    for (auto& v : _voices)
        if (v.Id == voice) v.Loop = loop;
}

void AudioMixer::SetVolume(int voice, float volume) {
    std::lock_guard lock(_guard);
    for (auto& v : _voices)
        if (v.Id == voice) v.Volume = volume;
}

bool AudioMixer::IsPlaying(int voice) const {
    if (voice == 0) return false;
    std::lock_guard lock(_guard);
    return std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.Id == voice; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(_guard);
    _voices.clear();
}

size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(_guard);
    return _voices.size();
}

void AudioMixer::SetDeviceAttached(bool attached) {
    std::lock_guard lock(_guard);
    _deviceAttached = attached;
}

bool AudioMixer::DeviceAttached() const {
    std::lock_guard lock(_guard);
    return _deviceAttached;
}

// Takes no lock itself: the callers hold _guard, which is not recursive. A looping voice keeps its
// overshoot, so position 10.5 in a clip of 10 frames becomes 0.5 and the rhythm does not drift.
bool AudioMixer::Step(Voice& voice, double frames) {
    voice.Position += frames;
    const double length = static_cast<double>(voice.Clip->FrameCount());
    if (voice.Position < length) return true;
    if (!voice.Loop) return false;
    voice.Position = std::fmod(voice.Position, length);
    return true;
}

void AudioMixer::Mix(float* output, int frames, int outputRate) {
    std::fill(output, output + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(_guard);
    for (auto& voice : _voices) {
        const AudioClip& clip = *voice.Clip;
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves by 0.5, so each
        // frame is heard twice. The position is cut to a whole frame, with no interpolation.
        const double step = static_cast<double>(clip.SampleRate()) / outputRate;
        const auto& samples = clip.Samples();
        const size_t channels = static_cast<size_t>(clip.Channels());
        const size_t length = clip.FrameCount();
        for (int i = 0; i < frames; ++i) {
            const size_t frame = static_cast<size_t>(voice.Position);
            if (frame >= length) break;
            const float left = samples[frame * channels] * voice.Volume;
            // For mono the index adds 0 and both sides get the same sample; for stereo it adds 1,
            // the right channel.
            const float right = samples[frame * channels + channels - 1] * voice.Volume;
            output[i * 2] += left;
            output[i * 2 + 1] += right;
            if (!Step(voice, step)) {
                voice.Position = static_cast<double>(length);
                break;
            }
        }
    }
    std::erase_if(_voices,
                  [](const Voice& v) { return !v.Loop && v.Position >= static_cast<double>(v.Clip->FrameCount()); });
    // Clamping waits until all voices are summed, so 0.8 and 0.7 together give 1.0 instead of 1.5.
    for (int i = 0; i < frames * 2; ++i)
        output[i] = std::clamp(output[i], -1.0f, 1.0f);
}

void AudioMixer::AdvanceSilently(double seconds) {
    std::lock_guard lock(_guard);
    // With a device attached Mix already moves the voices, and advancing here too would make them
    // run fast.
    if (_deviceAttached || seconds <= 0) return;
    std::erase_if(_voices, [seconds](Voice& v) { return !Step(v, seconds * v.Clip->SampleRate()); });
}

} // namespace Engine
