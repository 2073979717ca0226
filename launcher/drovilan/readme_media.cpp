#include "launcher/drovilan/readme_media.h"

namespace launcher {

const frame::PictureTable& readMePictures() {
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

const frame::SoundTable& readMeSounds() {
    static const frame::SoundTable table(frame::Match::AsNumber, {{"1", "sonerezh\\sonerezh14\\son1.wav"}});
    return table;
}

}  // namespace launcher
