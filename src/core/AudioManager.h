#pragma once
#include "core/MonoSingleton.h"
#include "core/SfxEnum.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvik {

/// Plays sound effects on the first of its sources that is free (or the first, when all are busy).
class AudioManager : public MonoSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager, "Tarvik.AudioManager")
public:
    static constexpr std::string_view _SfxPath = "Audio/Sfx/";

    /// The sources that play sound effects, in a fixed order; set in the editor.
    std::vector<Engine::Ref<Engine::AudioSource>> SfxAudioSources;
    /// Editor data that nothing reads.
    Engine::Ref<Engine::AudioSource> MusicAudioSource;

    /// Loads "Audio/Sfx/" + the value's name afresh and plays it once.
    void PlayOneShotForSfx(SfxEnum _SfxEnum);
    /// Plays the clip once on the available source.
    void PlayOneShot(std::shared_ptr<const Engine::AudioClip> _Clip);
    /// Stops every source, clears its loop flag and its clip.
    void StopAllSfx();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (SfxAudioSources.empty()) fieldNames.push_back("SfxAudioSources");
    }

private:
    Engine::AudioSource* AvailableSource() const;
};

} // namespace Tarvik
