// What a program needs from the machine: sound, pictures, other programs,
// the display and the clock of day. The SDL back end supplies the real one;
// the test driver a recording fake.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frame {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Plays one file on the single channel, cutting what plays; nullopt plays
    // the built-in default sound.
    virtual void playSound(const std::optional<std::filesystem::path>& file) = 0;

    // Decodes a picture file; nullopt when it cannot be read as a picture.
    virtual std::optional<PixelSize> loadPicture(const std::filesystem::path& file) = 0;

    // Starts a program by the name the program wrote; its process id, or
    // nullopt on any failure.
    virtual std::optional<long> startProgram(const std::string& name) = 0;

    virtual void switchDisplay(int width, int height) = 0;

    // Entries of the drive list, such as "c:" and "e:".
    virtual std::vector<std::string> drives() = 0;

    // Time of day in seconds since midnight, with its fraction.
    virtual double secondsSinceMidnight() = 0;
};

}  // namespace frame
