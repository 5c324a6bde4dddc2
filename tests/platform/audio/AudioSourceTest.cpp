/*
 * Tests sound from file bytes to mixed output: WAV decoding and its refusals, clips loaded by
 * resource name, sources playing in headless frames, and the mixer's arithmetic. The helpers build
 * WAV files in memory, so each test states its own format and samples. Sources play through the
 * one shared AudioMixer, whose voices run out as frames are stepped; tests that count voices
 * therefore begin by stopping them all.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/Resources.h"

#include "support/ScopedResourceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {
// Writes the lowest byte first, as WAV requires on any machine: 8000 is 0x1F40 and becomes 40 1F
// 00 00.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A WAV file of the given format around raw sample bytes.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    Put32(out, static_cast<uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, format);
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 22050 Hz mono at 16 bits gives 44100 and 2.
    Put32(out, rate * channels * bits / 8);
    Put16(out, static_cast<uint16_t>(channels * bits / 8));
    Put16(out, bits);
    out += "data";
    Put32(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

std::string Pcm16(const std::vector<int16_t>& samples) {
    std::string data;
    for (int16_t s : samples)
        Put16(data, static_cast<uint16_t>(s));
    // The cast to unsigned keeps the bits of negative samples: -32768 becomes 0x8000, stored as 00
    // 80.
    return data;
}

// A silent mono clip of this many seconds at 1 kHz.
std::shared_ptr<const AudioClip> Silence(double seconds) {
    // At 1000 frames a second the length reads off directly: 0.12 s is 120 zero samples.
    return std::make_shared<AudioClip>("Silence", 1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioMixer::Instance().StopAll();
        source = scene.CreateGameObject("Sfx")->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioMixer::Instance().StopAll(); }

    Scene scene;
    ScopedCurrentScene current{scene};
    // Each frame lasts 0.05 s, the step by which the tests below count the clip lengths.
    HeadlessRunner runner{scene, 0.05};
    AudioSource* source = nullptr;
};
} // namespace

TEST(AudioClipTest, WavFilesDecodeToFloatSamples) {
    std::string error;
    auto mono = AudioClip::DecodeWav("Click", Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768, 32767})), error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->SampleRate(), 22050);
    ASSERT_EQ(mono->FrameCount(), 4u);
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 exactly -1.
    EXPECT_FLOAT_EQ(mono->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(mono->Samples()[2], -1.0f);
    EXPECT_NEAR(mono->Length(), 4.0 / 22050, 1e-12);

    // 8-bit WAV samples are unsigned with silence at 0x80, so 0x80 decodes to 0 and 0x00 to -1.
    // The explicit length keeps the zero byte from ending the string. Channels alternate, so
    // sample 2 is the left one of the second frame.
    auto stereo = AudioClip::DecodeWav("Coins", Wav(1, 2, 8000, 8, std::string("\x80\xff\x00\x80", 4)), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->FrameCount(), 2u);
    EXPECT_FLOAT_EQ(stereo->Samples()[0], 0.0f);
    EXPECT_FLOAT_EQ(stereo->Samples()[2], -1.0f);

    // Format 3 holds IEEE floats, so the value's own bytes go in and must come out unscaled.
    float value = 0.25f;
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    auto floats = AudioClip::DecodeWav("Dog", Wav(3, 1, 44100, 32, bytes), error);
    ASSERT_TRUE(floats) << error;
    EXPECT_FLOAT_EQ(floats->Samples()[0], 0.25f);
}

TEST(AudioClipTest, BadWavDataIsRefusedWithTheReason) {
    // The cut at 36 bytes keeps the 12-byte RIFF header and the 24-byte format chunk and drops the
    // data header, so only the missing chunk can be the reason. The other cases each break the
    // file tag, the channel count or the sample format.
    const std::pair<std::string, std::string> cases[] = {
        {"RIFX1234WAVE", "not a RIFF WAVE file"},
        {Wav(1, 1, 8000, 16, "").substr(0, 36), "no data chunk"},
        {Wav(1, 3, 8000, 16, Pcm16({0, 0, 0})), "only mono and stereo clips with a sample rate are played"},
        {Wav(2, 1, 8000, 4, "ab"), "unsupported sample format 2 with 4 bits"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::DecodeWav("Bad", bytes, error), nullptr) << reason;
        EXPECT_EQ(error, reason);
    }
}

TEST(AudioClipTest, ClipsLoadFromTheResourceFolderOnceAndMissingOnesAreLogged) {
    const Testing::TempFolder scratchRoot("tarvik-audio-test");
    const std::filesystem::path root = scratchRoot.Path();
    std::filesystem::create_directories(root / "Audio" / "Sfx");
    std::ofstream(root / "Audio" / "Sfx" / "Coins.wav", std::ios::binary) << Wav(1, 1, 8000, 16, Pcm16({1, 2, 3}));
    ScopedResourceRoot resourceRoot(root);
    Log::SetEcho(false);
    Log::ClearCapture();

    auto coins = AudioClip::Load("Audio/Sfx/Coins");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Name(), "Coins");
    EXPECT_EQ(coins->FrameCount(), 3u);
    // Comparing the pointers shows that the second load returns the same clip, not an equal copy.
    EXPECT_EQ(AudioClip::Load("Audio/Sfx/Coins"), coins);
    EXPECT_EQ(AudioClip::Load("Audio/Sfx/Coin"), nullptr) << "whole names only";
    // The one line belongs to the missing "Coin"; both loads of "Coins" are silent.
    EXPECT_EQ(Log::Captured().size(), 1u);

    std::filesystem::remove_all(root);
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingForTheirLengthInHeadlessRuns) {
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(Silence(0.12));
    source->PlayOneShot(Silence(0.22));
    EXPECT_TRUE(source->IsPlaying());
    runner.StepFrames(3); // 0.15 s: the first has ended, the second still sounds
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 1u);
    // Five frames make 0.25 s, past the 0.22 s of the longer clip.
    runner.StepFrames(2);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayLoopAndStopActOnTheMainClipAndStopEndsOneShotsToo) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";
    source->SetClip(Silence(0.1));
    source->SetLoop(true);
    source->Play();
    // Half a second is five times the clip's length, so only the loop can keep it sounding.
    runner.StepFrames(10);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip plays on";
    source->SetLoop(false);
    // 0.15 s is longer than the whole clip, so it must end wherever in its loop it was.
    runner.StepFrames(3);
    EXPECT_FALSE(source->IsPlaying()) << "clearing the loop lets the clip run out";

    source->Play();
    // Five seconds would outlast the test, so the silence that follows can only come from Stop.
    source->PlayOneShot(Silence(5));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 0u);

    source->PlayOneShot(Silence(5));
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "disabling a source stops it";
}

TEST(AudioMixerTest, MixAddsVoicesResamplesAndClamps) {
    auto& mixer = AudioMixer::Instance();
    mixer.StopAll();
    auto half = std::make_shared<AudioClip>("Half", 1, 100, std::vector<float>{0.5f, 0.5f});
    auto stereo = std::make_shared<AudioClip>("Stereo", 2, 200, std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f});
    mixer.Play(half, 1.0f, false);
    mixer.Play(half, 0.5f, false);
    // The handle is kept so that this voice can be asked about after it has run out.
    const int both = mixer.Play(stereo, 1.0f, false);
    float out[10] = {};
    // At 200 Hz out, the 100 Hz clip lasts four output frames and the 200 Hz one two.
    mixer.Mix(out, 5, 200);
    // The mono voices give both channels 0.5 + 0.25 = 0.75. The stereo clip adds 0.1 and -0.1,
    // then 0.2 and -0.2, for two frames: 0.85, 0.65, 0.95, 0.55. Two frames of 0.75 follow, and
    // the fifth is silent because every clip has ended.
    const float expected[10] = {0.85f, 0.65f, 0.95f, 0.55f, 0.75f, 0.75f, 0.75f, 0.75f, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
    EXPECT_FALSE(mixer.IsPlaying(both));
    EXPECT_EQ(mixer.VoiceCount(), 0u);

    // Each voice alone reaches 0.5 * 2 = 1, so the two sum to 2 before the limit applies.
    mixer.Play(half, 2.0f, false);
    mixer.Play(half, 2.0f, false);
    mixer.Mix(out, 1, 100);
    EXPECT_EQ(out[0], 1.0f) << "the sum is held to full scale";
    mixer.StopAll();
    // Without a clip no voice starts, and the returned handle is 0.
    EXPECT_EQ(mixer.Play(nullptr, 1, false), 0);
}
