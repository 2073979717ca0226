#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>
#include <stdlib.h>

#include "frame/sdl/sound/speaker.h"

namespace frame::sdl {
namespace {

TEST(Speaker, TheDefaultSoundIsAShortWav) {
    const auto wav = Speaker::defaultSoundWav();
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &samples, &length));
    const double seconds = static_cast<double>(length) / (format.freq * format.channels * 2);
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 0.5);
    SDL_FreeWAV(samples);
}

// The audio driver SDL picks when the speaker opens.
struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(Speaker, AFileThatIsNoWavPlaysTheDefaultSoundAndIsReportedOnce) {
    AudioDriver driver("dummy");
    const auto file = std::filesystem::temp_directory_path() / "talvoren-not-a-sound.wav";
    std::ofstream(file) << "not a sound";
    testing::internal::CaptureStderr();
    {
        Speaker speaker;
        speaker.play(file);
        speaker.play(file);
        speaker.play(std::nullopt);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove(file);
    const auto first = said.find("talvoren-not-a-sound.wav");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("talvoren-not-a-sound.wav", first + 1), std::string::npos) << said;
}

// Without a device the speaker stays silent and says so in one line, also
// through ALSA, which would report each step of the failed open on its own
// (here given a configuration without any device).
TEST(Speaker, WithoutAudioOutputItStaysSilentAndSaysSoInOneLine) {
    const auto noDevices = std::filesystem::temp_directory_path() / "talvoren-no-sound-card.conf";
    std::ofstream{noDevices};
    setenv("ALSA_CONFIG_PATH", noDevices.c_str(), 1);
    for (const char* name : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(name);
        AudioDriver driver(name);
        testing::internal::CaptureStderr();
        {
            Speaker speaker;
            speaker.play(std::nullopt);
            speaker.play(std::nullopt);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("no audio output", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove(noDevices);
}

// An open device runs a thread of its own: it closes once the last sound
// has ended and some silence passed, and the next sound opens it again.
TEST(Speaker, TheDeviceClosesAfterSilenceAndReopensForTheNextSound) {
    AudioDriver driver("dummy");
    Speaker speaker;
    EXPECT_FALSE(speaker.closeAt());
    speaker.play(std::nullopt);
    ASSERT_TRUE(speaker.isOpen());
    const Uint64 due = *speaker.closeAt();
    EXPECT_GT(due, SDL_GetTicks64() + 1000);  // the beep's length and then seconds of silence
    SDL_Delay(400);                            // the beep has ended
    speaker.closeIfQuiet(due - 1);
    EXPECT_TRUE(speaker.isOpen());
    speaker.closeIfQuiet(due);
    EXPECT_FALSE(speaker.isOpen());
    EXPECT_FALSE(speaker.closeAt());
    speaker.play(std::nullopt);
    EXPECT_TRUE(speaker.isOpen());
}

// Sounds asked for before the first frame wait for it; the last one plays.
TEST(Speaker, WhileHeldItOpensNothingAndReleasePlaysOnlyTheLastSoundAsked) {
    AudioDriver driver("dummy");
    const auto dir = std::filesystem::temp_directory_path();
    const auto cut = dir / "talvoren-held-first.wav", last = dir / "talvoren-held-last.wav";
    std::ofstream(cut) << "not a sound";
    std::ofstream(last) << "not a sound";
    testing::internal::CaptureStderr();
    {
        Speaker speaker;
        speaker.hold();
        speaker.play(cut);
        speaker.play(last);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        speaker.release();
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove(cut);
    std::filesystem::remove(last);
    EXPECT_EQ(said.find("talvoren-held-first.wav"), std::string::npos) << said;
    EXPECT_NE(said.find("talvoren-held-last.wav"), std::string::npos) << said;
}

// A mono 8-bit WAV file of `frames` samples at `rate`, in the temporary folder.
std::filesystem::path writeWav(const char* name, std::uint32_t rate, std::uint32_t frames) {
    const auto file = std::filesystem::temp_directory_path() / name;
    std::string wav = "RIFF";
    const auto put = [&wav](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(36 + frames + (frames & 1), 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);
    put(rate, 4);
    put(rate, 4);
    put(1, 2);
    put(8, 2);
    wav += "data";
    put(frames, 4);
    wav.append(frames + (frames & 1), '\x80');
    std::ofstream(file, std::ios::binary) << wav;
    return file;
}

// Three minutes at 8 kHz are 31 MB at the device's rate: the speaker starts
// them as fast as a short sound, and a later sound still cuts them.
TEST(Speaker, ALongSoundStartsAtOnceAndALaterSoundCutsIt) {
    AudioDriver driver("dummy");
    const auto file = writeWav("talvoren-three-minutes.wav", 8000, 8000 * 179);
    Speaker speaker;
    speaker.play(std::nullopt);  // the device is open before the long sound is asked for
    const auto before = std::chrono::steady_clock::now();
    speaker.play(file);
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(100));
    EXPECT_GT(*speaker.closeAt(), SDL_GetTicks64() + 170'000) << "the device stays open while the sound lasts";
    SDL_Delay(400);
    EXPECT_TRUE(speaker.playing());
    speaker.play(std::nullopt);
    EXPECT_LT(*speaker.closeAt(), SDL_GetTicks64() + 5000);
    SDL_Delay(400);  // the beep's length and more
    EXPECT_FALSE(speaker.playing());
    std::filesystem::remove(file);
}

// SDL's converter overflows its buffers at rates near 4 MHz: such a file is
// refused as any unreadable sound, in one line naming it and its rate, and
// the default sound plays.
TEST(Speaker, ASoundAtARateSdlCannotConvertPlaysTheDefaultSoundWithOneLine) {
    AudioDriver driver("dummy");
    const auto file = writeWav("talvoren-four-megahertz.wav", 4194302, 1);
    testing::internal::CaptureStderr();
    bool played = false;
    {
        Speaker speaker;
        speaker.play(file);
        played = speaker.playing();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::remove(file);
    EXPECT_TRUE(played);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("talvoren-four-megahertz.wav"), std::string::npos) << said;
    EXPECT_NE(said.find("4194302 Hz"), std::string::npos) << said;
}

}  // namespace
}  // namespace frame::sdl
