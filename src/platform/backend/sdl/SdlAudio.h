#pragma once

namespace Engine {

/// The audio device of a windowed run: pulls mixed stereo samples from the AudioMixer on SDL's audio thread.
/// Without a device the game runs silent, with the same playing states.
class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio() { Close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the default device at 44.1 kHz; false (with a warning in the log) when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return _device != 0; }

private:
    unsigned _device = 0;
    int _rate = 44100;
};

} // namespace Engine
