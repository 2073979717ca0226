#include "frame/sdl/sound/speaker.h"

#include <cmath>
#include <iostream>

#include <dlfcn.h>

#include <SDL.h>

#include "frame/sdl/sound/sound_decode.h"

namespace frame::sdl {

namespace {

constexpr int kRate = 22050;
// Decoded sounds kept for replay: many short words, or a few long tunes.
constexpr std::size_t kMaxSounds = 48;
constexpr std::size_t kMaxSoundBytes = std::size_t{48} << 20;
// Silence after the last sound before the device closes: long enough that
// a game's run of sounds keeps it open.
constexpr Uint64 kQuietBeforeCloseMs = 4000;

void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 255);
    out.push_back((v >> 8) & 255);
}
void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// ALSA writes every step of a failed open to stderr (eight lines on a
// machine without a sound card) before SDL hands back the one error that
// we print. SDL loads libasound itself when it starts its ALSA driver; if it
// has, ALSA's messages are dropped. Nothing is loaded here that SDL did not
// load, and the setting goes with the library when SDL unloads it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(AlsaErrorHandler)>(set)(ignoreAlsaError);
    dlclose(alsa);
}

}  // namespace

std::vector<std::uint8_t> Speaker::defaultSoundWav() {
    // 180 ms of a soft two-tone chime, mono 16-bit, faded in and out.
    const int samples = kRate * 180 / 1000;
    std::vector<std::uint8_t> wav;
    putTag(wav, "RIFF");
    put32(wav, 36 + samples * 2);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    putTag(wav, "data");
    put32(wav, samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double frequency = i < samples / 2 ? 880.0 : 660.0;
        const double envelope = std::min(1.0, std::min(i, samples - i) / (kRate * 0.01));
        const auto value = static_cast<std::int16_t>(std::lround(9000 * envelope * std::sin(2 * M_PI * frequency * t)));
        put16(wav, static_cast<std::uint16_t>(value));
    }
    return wav;
}

Speaker::~Speaker() { close(); }

void Speaker::close() {
    if (state_ != State::Open) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Decoded sounds follow the device's format, which may differ on reopening.
    sounds_.clear();
    soundBytes_ = 0;
    beep_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
}

std::optional<Uint64> Speaker::closeAt() const {
    if (state_ != State::Open) return std::nullopt;
    return quietFrom_ + kQuietBeforeCloseMs;
}

void Speaker::closeIfQuiet(Uint64 now) {
    const auto due = closeAt();
    if (!due || now < *due) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        quietFrom_ = now;  // longer than its data said: wait for it
        return;
    }
    close();
}

void Speaker::release() {
    held_ = false;
    if (!pending_) return;
    const auto file = std::move(*pending_);
    pending_.reset();
    play(file);
}

bool Speaker::open() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Unavailable;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate * 2;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        quietenAlsa();
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format_,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    }
    if (device_ == 0) {
        std::cerr << "no audio output (" << SDL_GetError() << "): sounds are silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    std::string problem;
    beep_ = decodeSound(defaultSoundWav(), format_, problem).value_or(Samples{});
    state_ = State::Open;
    return true;
}

const Speaker::Samples& Speaker::samplesFor(const std::optional<std::filesystem::path>& file) {
    if (!file) return beep_;
    const std::string path = file->string();
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    const auto bytes = files_.read(*file);
    if (!bytes) return beep_;
    std::string problem;
    auto samples = decodeSound(*bytes, format_, problem);
    if (!samples) {
        files_.refuse(*file, problem);
        return beep_;
    }
    makeRoomFor(samples->size());
    soundBytes_ += samples->size();
    return sounds_[path] = std::move(*samples);
}

void Speaker::makeRoomFor(std::size_t bytes) {
    if (sounds_.size() < kMaxSounds && soundBytes_ + bytes <= kMaxSoundBytes) return;
    sounds_.clear();
    soundBytes_ = 0;
}

void Speaker::play(const std::optional<std::filesystem::path>& file) {
    if (held_) {
        pending_ = file;
        return;
    }
    if (!open()) return;
    const Samples& samples = samplesFor(file);
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
    const std::uint64_t rate = bytesPerSecond(format_);
    quietFrom_ = SDL_GetTicks64() + (rate ? samples.size() * Uint64{1000} / rate : 0);
}

}  // namespace frame::sdl
