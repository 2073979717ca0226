// The read-me's numbered pictures and its one sound; the page texts are in
// activity_pages.cpp and chronicle_pages.cpp.
#include "launcher/readme/readme.h"

namespace launcher {

namespace {

// Pictures 0 (the home picture) to 19 (the activities pages).
const frame::PictureTable& pictures() {
    static const frame::PictureTable table(frame::Match::AsNumber, [] {
        std::vector<frame::PictureTable::Entry> entries{{"0", "Image4", "skeudenn\\skeu13\\me.jpg"}};
        for (int n = 1; n <= 19; ++n) {
            const char* extension = (n == 11 || n == 15 || n == 17) ? ".bmp" : n == 16 ? ".gif" : ".jpg";
            entries.push_back({std::to_string(n), "Image1", "skeudenn\\skeu13\\skeud" + std::to_string(n) + extension});
        }
        return entries;
    }());
    return table;
}

// Sound 1, the click of the navigation.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsNumber, {{"1", "sonerezh\\sonerezh14\\son1.wav"}});
    return table;
}

}  // namespace

void ReadMe::son(const frame::Key& number) { sounds().play(form(), number); }

void ReadMe::skeud(const frame::Key& number) { pictures().load(form(), number); }

void ReadMe::msg() { pages_.show(form(), c("niv_fichenn").caption, c("niv_yezh").caption); }

}  // namespace launcher
