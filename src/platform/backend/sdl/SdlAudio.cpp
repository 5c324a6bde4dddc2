/*
 * Connects SDL's audio device to the AudioMixer. Open starts the subsystem and the device, and
 * from then on SDL's audio thread calls Pull, which has the mixer fill each buffer. Close undoes
 * both steps, and either call may be repeated without effect.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {
void Pull(void* userData, Uint8* stream, int bytes) {
    const int rate = *static_cast<int*>(userData);
    // The mixer counts stereo frames, not bytes: a frame is two floats, so 8192 bytes make 1024
    // frames.
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * 2), rate);
}
} // namespace

bool SdlAudio::Open() {
    if (_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: the audio system did not start: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &Pull;
    // The callback reads the rate through this pointer, so the object must stay at its address
    // while the device is open.
    wanted.userdata = &_rate;
    SDL_AudioSpec got{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!_device) {
        Log::Warning(std::string("No sound: no audio device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another frequency than asked for. It opens paused, so the real rate is
    // stored before the first Pull.
    _rate = got.freq;
    AudioMixer::Instance().SetDeviceAttached(true);
    SDL_PauseAudioDevice(_device, 0);
    Log::Info(std::string("Audio driver: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none") +
              ", " + std::to_string(_rate) + " Hz");
    return true;
}

void SdlAudio::Close() {
    if (!_device) return;
    // Closing the device ends the callbacks before the mixer is told that it is detached.
    SDL_CloseAudioDevice(_device);
    _device = 0;
    AudioMixer::Instance().SetDeviceAttached(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine
