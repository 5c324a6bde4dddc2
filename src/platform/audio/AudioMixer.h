#pragma once
#include "platform/audio/AudioClip.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// The one software mixer of the run: the voices that sound now. With an audio device attached the device's
/// thread pulls mixed samples (Mix) and so moves the voices on; without one (headless runs) the main loop moves
/// them on by frame time (AdvanceSilently), so a clip "plays" for its length and nothing is heard.
class AudioMixer {
public:
    static AudioMixer& Instance();

    /// Starts a voice; returns its id (never 0). A null clip gives 0 and starts nothing.
    int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(int voice);
    void SetLoop(int voice, bool loop);
    void SetVolume(int voice, float volume);
    /// True while the voice has samples left (a looping voice until stopped).
    bool IsPlaying(int voice) const;
    void StopAll();
    size_t VoiceCount() const;

    /// Whether a device pulls samples; set by the window's audio backend.
    void SetDeviceAttached(bool attached);
    bool DeviceAttached() const;
    /// Fills `frames` stereo frames at outputRate (interleaved left, right) and moves the voices on.
    void Mix(float* output, int frames, int outputRate);
    /// Moves the voices on by this much time without producing sound; does nothing with a device attached.
    void AdvanceSilently(double seconds);

private:
    struct Voice {
        int Id;
        std::shared_ptr<const AudioClip> Clip;
        double Position; ///< frames into the clip
        float Volume;
        bool Loop;
    };
    /// Moves one voice on by frames of its clip; false once a non-looping voice has ended.
    static bool Step(Voice& voice, double frames);

    mutable std::mutex _guard;
    std::vector<Voice> _voices;
    int _nextId = 1;
    bool _deviceAttached = false;
};

} // namespace Engine
