// The single sound channel: a new sound cuts the one playing; a missing or
// unreadable file plays a short built-in beep. Audio opens with the first
// sound, and a machine without an audio device stays silent.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

namespace frame::sdl {

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void play(const std::optional<std::filesystem::path>& file);
    // Opening the audio device takes several milliseconds: while held, a
    // sound is only remembered (the last one, as on the one channel), and
    // release() opens the device and plays it, once the window is up.
    void hold() { held_ = true; }
    void release();

    // The built-in sound as a complete WAV file.
    static std::vector<std::uint8_t> defaultSoundWav();

private:
    bool open();
    Mix_Chunk* chunkFor(const std::optional<std::filesystem::path>& file);

    enum class State { Closed, Open, Unavailable } state_ = State::Closed;
    bool held_ = false;
    std::optional<std::optional<std::filesystem::path>> pending_;  // the sound asked for while held
    Mix_Chunk* beep_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reported_;
};

}  // namespace frame::sdl
