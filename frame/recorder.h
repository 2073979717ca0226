// Ordered logs of what a program asked of the machine, and of the clicks its
// handlers took. Only the test driver keeps one; a running program records
// nothing.
#pragma once

#include <string>
#include <utility>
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

// A Click or DblClick that ran a handler: the control's name, or the
// window's for a click on the background.
struct ClickRecord {
    std::string control;
    bool twice = false;  // DblClick
};

enum class Request { Sound, Picture, Message, Start, Display };

struct Recorder {
    std::vector<SoundRecord> sounds;
    std::vector<PictureRecord> pictures;
    std::vector<MessageRecord> messages;
    std::vector<StartRecord> starts;
    std::vector<DisplayRecord> displays;
    std::vector<ClickRecord> clicks;  // not a request: kept out of `order`
    // Which log each request went to, in the order the program made them, so
    // a test can tell whether a text came before a picture or a sound.
    std::vector<Request> order;

    void record(SoundRecord r) { sounds.push_back(std::move(r)); order.push_back(Request::Sound); }
    void record(PictureRecord r) { pictures.push_back(std::move(r)); order.push_back(Request::Picture); }
    void record(MessageRecord r) { messages.push_back(std::move(r)); order.push_back(Request::Message); }
    void record(StartRecord r) { starts.push_back(std::move(r)); order.push_back(Request::Start); }
    void record(DisplayRecord r) { displays.push_back(r); order.push_back(Request::Display); }
    void record(ClickRecord r) { clicks.push_back(std::move(r)); }
};

}  // namespace frame
