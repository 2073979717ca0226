#include "frame/sdl/sound/speaker.h"

#include <cmath>
#include <cstring>
#include <iostream>

#include <dlfcn.h>

#include <SDL.h>

namespace frame::sdl {

namespace {

constexpr int kRate = 22050;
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
    playing_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
}

std::optional<Uint64> Speaker::closeAt() const {
    if (state_ != State::Open) return std::nullopt;
    return quietFrom_ + kQuietBeforeCloseMs;
}

bool Speaker::playing() const {
    if (state_ != State::Open) return false;
    SDL_LockAudioDevice(device_);
    const bool sounding = playing_ && !playing_->ended();
    SDL_UnlockAudioDevice(device_);
    return sounding;
}

void Speaker::closeIfQuiet(Uint64 now) {
    const auto due = closeAt();
    if (!due || now < *due) return;
    if (playing()) {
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

void Speaker::fill(void* speaker, Uint8* out, int length) {
    auto& self = *static_cast<Speaker*>(speaker);
    const auto wanted = static_cast<std::size_t>(length);
    const std::size_t written = self.playing_ ? self.playing_->read(out, wanted) : 0;
    std::memset(out + written, self.format_.silence, wanted - written);
}

bool Speaker::open() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Unavailable;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate * 2;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &Speaker::fill;
    wanted.userdata = this;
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
    state_ = State::Open;
    return true;
}

std::unique_ptr<SoundStream> Speaker::streamOf(const std::vector<std::uint8_t>& wav, std::string& problem) const {
    auto sound = loadSound(wav, problem);
    return sound ? SoundStream::open(std::move(*sound), format_, problem) : nullptr;
}

std::unique_ptr<SoundStream> Speaker::streamFor(const std::optional<std::filesystem::path>& file) {
    static const std::vector<std::uint8_t> beep = defaultSoundWav();
    std::string problem;
    if (file) {
        if (const auto bytes = files_.read(*file)) {
            if (auto stream = streamOf(*bytes, problem)) return stream;
            files_.refuse(*file, problem);
        }
    }
    return streamOf(beep, problem);
}

void Speaker::play(const std::optional<std::filesystem::path>& file) {
    if (held_) {
        pending_ = file;
        return;
    }
    if (!open()) return;
    auto next = streamFor(file);
    quietFrom_ = SDL_GetTicks64() + (next ? next->milliseconds() : 0);
    SDL_LockAudioDevice(device_);
    playing_.swap(next);
    SDL_UnlockAudioDevice(device_);
    // The sound cut, if any, goes here, outside the device's lock.
}

}  // namespace frame::sdl
