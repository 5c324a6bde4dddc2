/*
 * Decodes WAV bytes into interleaved float samples and registers that decoder as the asset reader
 * for AudioClip. Load goes through AssetCache, which finds the reader by type and calls it with
 * the file; the reader hands the bytes to DecodeWav. Decoding first walks the chunks to collect
 * the format and the data, then checks the format, and only then converts samples.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/base/Log.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// Joins four bytes with the lowest first, whatever the byte order of the machine: 44 AC 00 00 in
// hex gives 44100. The casts through uint8_t stop a signed char from spreading its sign into the
// higher bytes. The caller must make sure that four bytes exist at this position.
uint32_t Read32(std::string_view bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}
uint16_t Read16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}
} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels > 0 ? channels : 1), _sampleRate(sampleRate > 0 ? sampleRate : 1),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::string name, std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, sampleRate = 0, bits = 0;
    std::string_view data;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // Only the data chunk may claim more bytes than there are. For the others this check is
        // what keeps the reads at fixed offsets below inside the buffer.
        if (body + size > bytes.size() && id != "data") {
            error = "chunk \"" + std::string(id) + "\" runs past the end";
            return nullptr;
        }
        // A shorter fmt chunk is passed over, and the file then fails with "no fmt chunk".
        if (id == "fmt " && size >= 16) {
            format = Read16(bytes, body);
            channels = Read16(bytes, body + 2);
            sampleRate = static_cast<int>(Read32(bytes, body + 4));
            bits = Read16(bytes, body + 14);
            // The extensible format keeps the real format code in its sub-format field.
            if (format == 0xFFFE && size >= 26) format = Read16(bytes, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            // Some writers leave the size of a streamed data chunk unset; take what is there.
            data = bytes.substr(body, std::min(size, bytes.size() - body));
            haveData = true;
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a body at
        // 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no fmt chunk";
        return nullptr;
    }
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        error = "only mono and stereo clips with a sample rate are played";
        return nullptr;
    }
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = format == 3 && bits == 32;
    if (!pcm && !floats) {
        error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return nullptr;
    }
    const size_t width = static_cast<size_t>(bits / 8);
    const size_t count = data.size() / width;
    // Drops an incomplete last frame, so that each frame has a sample for every channel: 7 stereo
    // samples become 6.
    std::vector<float> samples(count - count % static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t at = i * width;
        float value = 0;
        if (floats) {
            const uint32_t raw = Read32(data, at);
            std::memcpy(&value, &raw, sizeof value);
        } else if (bits == 8) {
            // Samples of 8 bits are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // about 0.992.
            value = (static_cast<float>(static_cast<uint8_t>(data[at])) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            value = static_cast<float>(static_cast<int16_t>(Read16(data, at))) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the 32-bit value, so the sign bit of the sample
            // becomes the sign of the integer and the 32-bit divisor fits: 0x800000 becomes
            // 0x80000000, which gives -1.
            const int32_t raw = static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint8_t>(data[at])) << 8) |
                                                     (static_cast<uint32_t>(static_cast<uint8_t>(data[at + 1])) << 16) |
                                                     (static_cast<uint32_t>(static_cast<uint8_t>(data[at + 2])) << 24));
            value = static_cast<float>(raw) / 2147483648.0f;
        } else {
            value = static_cast<float>(static_cast<int32_t>(Read32(data, at))) / 2147483648.0f;
        }
        samples[i] = value;
    }
    return std::make_shared<AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return AssetCache::Load<AudioClip>(resourcePath);
}

namespace {
// Runs during static initialisation, before any load from main. The bool exists only so that the
// registration has something to initialise.
const bool clipReaderRegistered = AssetLoaders::Register<AudioClip>(
    {".wav"}, [](const std::filesystem::path& file, std::string_view, std::string& error) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            error = "the file cannot be read";
            return std::shared_ptr<Asset>();
        }
        // The clip's name is its file name without the folder, as sound effects are named by it.
        return std::shared_ptr<Asset>(AudioClip::DecodeWav(file.stem().string(), bytes.str(), error));
    });
} // namespace

} // namespace Engine
