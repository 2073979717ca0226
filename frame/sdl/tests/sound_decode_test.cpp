/*
 * Builds small WAV files in memory and follows them through three stages: wavProblem judges the
 * header, loadSound takes in the bytes, and SoundStream converts the sound for a device while it
 * is read. The helpers nest: format and chunk make the chunks, wav wraps them, and convert drives
 * loading, opening and reading to the end. A stage that refuses a file gives its reason as text,
 * and the tests look for a part of that text. A reworded reason can therefore fail a test even
 * though the file is still refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/sdl/sound/sound_decode.h"
#include "frame/sdl/sound/sound_stream.h"
#include "frame/sdl/sound/speaker.h"

namespace frame::sdl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Least significant byte first, whatever the host's own order: 8000 (0x1F40) is written 40 1F 00
// 00.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A chunk whose header may claim another length than its body has.
Bytes chunk(const char* id, Bytes body, std::optional<std::uint32_t> claimed = {}) {
    // Takes exactly four characters and no terminator, so an id such as "fmt " needs its trailing
    // space.
    Bytes b(id, id + 4);
    put32(b, claimed.value_or(static_cast<std::uint32_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets, and the pad byte is not counted in the length field: a
    // 3-byte body says 3 but takes 12 bytes with its header.
    if (body.size() % 2) b.push_back(0);
    return b;
}

// The 16-byte PCM format body: encoding 1, channels, rate, bytes a second, bytes a frame, bits a
// sample. For 2 channels at 22050 Hz and 16 bits that gives 88200 bytes a second and 4 a frame.
// The frame size and the bits are written as one byte and a zero, so both must stay below 256.
Bytes format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes b{1, 0, static_cast<std::uint8_t>(channels), static_cast<std::uint8_t>(channels >> 8)};
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    b.push_back(static_cast<std::uint8_t>(channels * bits / 8));
    b.push_back(0);
    b.push_back(static_cast<std::uint8_t>(bits));
    b.push_back(0);
    return chunk("fmt ", b);
}

// The outer length counts "WAVE" and the chunks but not the 8 bytes before them. A format chunk of
// 24 bytes and a data chunk of 18 give 46, in a file of 54 bytes.
Bytes wav(std::initializer_list<Bytes> chunks, const char* riff = "RIFF") {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b(riff, riff + 4);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Counts bytes, not sample frames: 96000 of them are only 24000 frames of 16-bit stereo. 0x80 is
// the silent middle of unsigned 8-bit samples.
Bytes samples(std::size_t n) { return Bytes(n, 0x80); }

TEST(WavCheck, OnlyHeadersThatFitTheFileAndLastAFewMinutesReachSdlsLoader) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* problem;  // part of the reason; empty when the file passes
    };
    // Each failing file breaks one rule, so the reason found can be tied to it. 200 bytes at one
    // byte a second last 200 seconds, past the limit of 180, although the file itself is tiny.
    const Case cases[] = {
        {"the default sound", Speaker::defaultSoundWav(), ""},
        {"an odd-sized chunk before the samples, padded",
         wav({format(1, 8000, 8), chunk("LIST", Bytes(3, 'x')), chunk("data", samples(8000))}), ""},
        {"a data chunk claiming 128 MiB in 4 KB",
         wav({format(2, 22050, 16), chunk("data", samples(4000), 128u << 20)}), "claims 134217728 bytes"},
        {"a chunk before the samples claiming more than the file",
         wav({format(1, 8000, 8), chunk("LIST", Bytes(8, 'x'), 0xFFFFFFF0u), chunk("data", samples(10))}), "claims"},
        {"samples before their format", wav({chunk("data", samples(10)), format(1, 8000, 8)}), "before their format"},
        {"no samples", wav({format(1, 8000, 8)}), "no samples"},
        {"no channels", wav({format(0, 8000, 8), chunk("data", samples(10))}), "empty format"},
        {"200 bytes at one sample a second", wav({format(1, 1, 8), chunk("data", samples(200))}), "longer than 3 minutes"},
        {"a big-endian file", wav({format(1, 8000, 8), chunk("data", samples(10))}, "RIFX"), "not a WAV"},
        {"ten bytes", Bytes(10, 'R'), "not a WAV"},
        {"nothing", Bytes{}, "empty file"},
    };
    for (const auto& c : cases) {
        const auto problem = wavProblem(c.bytes);
        // The streamed message is evaluated only when the expectation fails, so *problem is not
        // read from an empty optional.
        if (*c.problem == 0) {
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
        } else {
            // Must be an ASSERT: the next line dereferences the optional.
            ASSERT_TRUE(problem) << c.name;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
        }
    }
}

// The encoding is the first field of the body, behind the chunk's 8 bytes of id and length, so its
// low byte is at index 8. The high byte stays zero.
Bytes withFormatTag(Bytes fmt, std::uint8_t tag) {
    fmt[8] = tag;
    return fmt;
}

// A frame here is two 16-bit samples, 4 bytes, so a second takes 176400 bytes; the tests below
// turn byte counts into seconds with that number.
SDL_AudioSpec cdDevice() {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    return device;
}

// What the device gets of a sound, read as its thread reads it.
struct Converted {
    std::size_t bytes = 0;
    std::size_t mostHeld = 0;  // converted bytes waiting at any moment
};

// Empty when either loading or opening refuses the file, with the reason then in `problem`.
// Callers tell the two apart only by that text.
std::optional<Converted> convert(const Bytes& file, const SDL_AudioSpec& device, std::string& problem) {
    auto sound = loadSound(file, problem);
    if (!sound) return std::nullopt;
    const auto stream = SoundStream::open(std::move(*sound), device, problem);
    if (!stream) return std::nullopt;
    Converted converted;
    std::vector<Uint8> buffer(4096);
    // Reads at least once, so a sound without any samples also goes through read before its end is
    // asked for.
    do {
        // Taken before the read as well as after it, so that what opening the stream had already
        // converted counts too.
        converted.mostHeld = std::max(converted.mostHeld, stream->heldBytes());
        converted.bytes += stream->read(buffer.data(), buffer.size());
        converted.mostHeld = std::max(converted.mostHeld, stream->heldBytes());
    } while (!stream->ended());
    return converted;
}

// What the speaker plays: samples at the device's rate, sample format and
// channels, lasting as long as the file's.
TEST(SoundDecode, ConvertsIntoTheDevicesFormatAtTheSoundsLength) {
    struct Case {
        const char* name;
        Bytes bytes;
        double seconds;
        const char* problem;  // part of the reason; null when the file plays
    };
    const Case cases[] = {
        {"the default sound", Speaker::defaultSoundWav(), 0.18, nullptr},
        {"8-bit 8 kHz mono", wav({format(1, 8000, 8), chunk("data", samples(8000))}), 1.0, nullptr},
        {"16-bit 48 kHz stereo", wav({format(2, 48000, 16), chunk("data", samples(96000))}), 0.5, nullptr},
        {"an empty data chunk", wav({format(1, 8000, 8), chunk("data", {})}), 0, nullptr},
        {"a header the check refuses", wav({format(1, 8000, 8), chunk("data", samples(10), 1u << 20)}), 0, "claims"},
        {"an encoding SDL does not read", wav({withFormatTag(format(1, 8000, 8), 0x55), chunk("data", samples(800))}),
         0, ""},
        {"nine channels, which SDL loads but does not convert", wav({format(9, 8000, 8), chunk("data", samples(900))}),
         0, "channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const auto converted = convert(c.bytes, cdDevice(), problem);
        // Null and "" differ here: null means the file plays, while "" means it is refused for a
        // reason whose wording is left open.
        if (c.problem) {
            EXPECT_FALSE(converted);
            // Needed for the "" cases, since searching for an empty string succeeds even in an
            // empty reason.
            EXPECT_NE(problem, "");
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            continue;
        }
        ASSERT_TRUE(converted) << problem;
        // Only whole frames may come out; half a frame would swap or split the channels of what
        // follows.
        EXPECT_EQ(converted->bytes % 4, 0u);
        EXPECT_NEAR(static_cast<double>(converted->bytes) / (44100 * 4), c.seconds, 0.01);
    }
}

// SDL's resampler overflows its buffers near 4 MHz (the fuzzer's find, 45
// bytes, crashed a sanitizer build as it started); no sound of the suite
// has a rate outside 1 to 384 kHz, so none outside is converted.
TEST(SoundDecode, RatesOutsideOneTo384KilohertzAreRefusedBeforeAnyConversion) {
    struct Case {
        std::uint32_t rate;
        const char* problem;  // part of the reason; null when the sound plays
    };
    // Both limits are tried from both sides: 1000 and 384000 play, 999 and 384001 do not. A rate
    // of zero is reported as an empty format, not as a rate that is too low.
    const Case cases[] = {
        {999, "999 Hz, below 1 kHz"}, {1000, nullptr},        {384000, nullptr},
        {384001, "384001 Hz, above 384 kHz"}, {4194302, "4194302 Hz, above 384 kHz"}, {0, "empty format"},
    };
    for (const auto& c : cases) {
        for (const std::uint8_t encoding : {1, 6}) {  // PCM, A-law
            SCOPED_TRACE(testing::Message() << c.rate << " Hz, encoding " << int{encoding});
            std::string problem;
            const auto converted =
                convert(wav({withFormatTag(format(1, c.rate, 8), encoding), chunk("data", samples(1))}), cdDevice(),
                        problem);
            if (c.problem) {
                EXPECT_FALSE(converted);
                EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            } else {
                EXPECT_TRUE(converted) << problem;
            }
        }
    }
}

TEST(SoundDecode, TheFuzzersFileAtFourMegahertzIsRefused) {
    // The rate bytes FE FF 3F 00 are 0x3FFFFE, 4194302 Hz, with encoding 6, one channel and 8
    // bits. The outer length 37 is 4 + 24 + 9: the single data byte has no pad byte after it.
    const Bytes found{'R', 'I', 'F', 'F', 37,  0,   0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                      ' ', 16,  0,   0,   0,   6,   0,   1,   0,   0xFE, 0xFF, 0x3F, 0,   0xFE, 0xFF,
                      0x3F, 0,   1,   0,   8,   0,   'd', 'a', 't', 'a', 1,   0,   0,   0,   0xD5};
    ASSERT_EQ(found.size(), 45u);
    std::string problem;
    EXPECT_FALSE(convert(found, cdDevice(), problem));
    EXPECT_NE(problem.find("4194302 Hz"), std::string::npos) << problem;
}

// Three minutes of 8-bit mono become 31 MB at the device's rate; they are
// converted a piece at a time as they are read, never held whole, also
// from the lowest rate, where a piece grows most.
TEST(SoundDecode, ALongSoundIsConvertedInBoundedPiecesAsItIsRead) {
    for (const std::uint32_t rate : {8000u, 1000u}) {
        SCOPED_TRACE(testing::Message() << rate << " Hz");
        // 179 seconds stay just under the limit of three minutes. At 1000 Hz each source byte
        // becomes about 176 bytes for the device, against 22 at 8000 Hz.
        const Bytes threeMinutes = wav({format(1, rate, 8), chunk("data", samples(rate * 179))});
        std::string problem;
        auto sound = loadSound(threeMinutes, problem);
        ASSERT_TRUE(sound) << problem;
        const auto stream = SoundStream::open(std::move(*sound), cdDevice(), problem);
        ASSERT_TRUE(stream) << problem;
        EXPECT_EQ(stream->milliseconds(), 179000u);
        // 150 KiB are 153600 bytes, less than one second of the device's sound, so converting the
        // whole file at once would exceed it about two hundred times.
        EXPECT_LT(stream->heldBytes(), 150u << 10) << "opening converts one piece at most";

        // Starts again from the file, because the first sound was moved into the stream above.
        const auto converted = convert(threeMinutes, cdDevice(), problem);
        ASSERT_TRUE(converted) << problem;
        EXPECT_NEAR(static_cast<double>(converted->bytes) / (44100 * 4), 179, 0.05);
        EXPECT_LT(converted->mostHeld, 150u << 10);
    }
}

}  // namespace
}  // namespace frame::sdl
