#pragma once
#include "platform/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A decoded sound: float samples in -1..1, interleaved by channel. Shared read-only by everyone who plays it.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return _channels; }
    /// Frames per second.
    int SampleRate() const { return _sampleRate; }
    /// Frames (one sample per channel each).
    size_t FrameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
    /// Seconds.
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }
    const std::vector<float>& Samples() const { return _samples; }

    /// A WAV file from the resource folder ("Audio/Sfx/Coins" reads Audio/Sfx/Coins.wav) through the resource
    /// cache, decoded once. Missing or unreadable files give nullptr and an error line.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    /// Decodes WAV bytes (PCM of 8, 16, 24 or 32 bits, or 32-bit float; mono or stereo). Bad data gives nullptr
    /// with the reason in `error`.
    static std::shared_ptr<AudioClip> DecodeWav(std::string name, std::string_view bytes, std::string& error);

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<float> _samples;
};

} // namespace Engine
