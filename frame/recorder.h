// Ordered logs of what a program asked of the machine. Only the test driver
// keeps one; a running program records nothing.
#pragma once

#include <string>
#include <vector>

namespace frame {

struct SoundRecord {
    std::string number;     // the entry asked for, empty for a direct play
    std::string path;       // as the program wrote it
    bool found = false;     // false: the default sound played
};

struct PictureRecord {
    std::string target;     // image name, or the window's name
    std::string path;       // as the program wrote it; empty clears
    bool found = false;
};

struct MessageRecord {
    std::string number;
    std::string language;
};

struct StartRecord {
    std::string name;
    bool started = false;
};

struct DisplayRecord {
    int width = 0;
    int height = 0;
};

struct Recorder {
    std::vector<SoundRecord> sounds;
    std::vector<PictureRecord> pictures;
    std::vector<MessageRecord> messages;
    std::vector<StartRecord> starts;
    std::vector<DisplayRecord> displays;
};

}  // namespace frame
