#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/sdl/sound/sound_decode.h"
#include "frame/sdl/sound/speaker.h"

namespace frame::sdl {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A chunk whose header may claim another length than its body has.
Bytes chunk(const char* id, Bytes body, std::optional<std::uint32_t> claimed = {}) {
    Bytes b(id, id + 4);
    put32(b, claimed.value_or(static_cast<std::uint32_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
    return b;
}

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

Bytes wav(std::initializer_list<Bytes> chunks, const char* riff = "RIFF") {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b(riff, riff + 4);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes samples(std::size_t n) { return Bytes(n, 0x80); }

TEST(WavCheck, OnlyHeadersThatFitTheFileAndLastAFewMinutesReachSdlsLoader) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* problem;  // part of the reason; empty when the file passes
    };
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
        if (*c.problem == 0) {
            EXPECT_FALSE(problem) << c.name << ": " << *problem;
        } else {
            ASSERT_TRUE(problem) << c.name;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
        }
    }
}

Bytes withFormatTag(Bytes fmt, std::uint8_t tag) {
    fmt[8] = tag;
    return fmt;
}

// What the speaker queues: samples at the device's rate, sample format and
// channels, lasting as long as the file's.
TEST(SoundDecode, DecodesIntoTheDevicesFormatAtTheSoundsLength) {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    struct Case {
        const char* name;
        Bytes bytes;
        double seconds;
        const char* problem;  // part of the reason; null when the file decodes
    };
    const Case cases[] = {
        {"the default sound", Speaker::defaultSoundWav(), 0.18, nullptr},
        {"8-bit 8 kHz mono", wav({format(1, 8000, 8), chunk("data", samples(8000))}), 1.0, nullptr},
        {"16-bit 48 kHz stereo", wav({format(2, 48000, 16), chunk("data", samples(96000))}), 0.5, nullptr},
        {"an empty data chunk", wav({format(1, 8000, 8), chunk("data", {})}), 0, nullptr},
        {"a header the check refuses", wav({format(1, 8000, 8), chunk("data", samples(10), 1u << 20)}), 0, "claims"},
        {"an encoding SDL does not read", wav({withFormatTag(format(1, 8000, 8), 0x55), chunk("data", samples(800))}),
         0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const auto decoded = decodeSound(c.bytes, device, problem);
        if (c.problem) {
            EXPECT_FALSE(decoded);
            EXPECT_NE(problem, "");
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            continue;
        }
        ASSERT_TRUE(decoded) << problem;
        EXPECT_EQ(decoded->size() % 4, 0u);
        EXPECT_NEAR(static_cast<double>(decoded->size()) / (44100 * 4), c.seconds, 0.01);
    }
}

}  // namespace
}  // namespace frame::sdl
