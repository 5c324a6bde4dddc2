#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Plays sound clips: one main clip (Play, with the loop flag) and any number of one-shots on top. Heard through
/// the window's audio device; silent, with the same playing state, in headless runs. Disabling the source
/// stops everything it plays.
class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource, "Engine.AudioSource")
public:
    AudioSource() = default;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Sets the main clip; what plays now carries on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    /// Also applies to the main clip playing now.
    void SetLoop(bool loop);
    /// 0..1, for the main clip and as the base of one-shots.
    float Volume = 1.0f;
    /// Plays the main clip when the source is first enabled.
    bool PlayOnAwake = false;

    /// Starts the main clip from its beginning (stopping the main clip, not the one-shots); nothing without a clip.
    void Play();
    /// Plays clip once on top of whatever plays, at Volume times volumeScale; nothing for a null clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// True while the main clip or any one-shot is sounding.
    bool IsPlaying() const;

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _playedOnAwake = false;
    int _mainVoice = 0;
    std::vector<int> _oneShots;
};

} // namespace Engine
