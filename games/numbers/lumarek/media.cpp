// Lumarek's numbered sounds, pictures and messages.
#include "games/numbers/lumarek/lumarek.h"

namespace games {

namespace {

// The table is built on the first call and reused afterwards. Each path comes from its number, so
// "21" plays son21.wav.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsText, [] {
        std::vector<frame::SoundTable::Entry> entries;
        for (const char* n : {"1", "2", "3", "4", "5", "6", "21", "22", "23", "24", "25", "28"})
            entries.push_back({n, std::string("Program\\sonerezh\\sonerezh14\\son") + n + ".wav"});
        return entries;
    }());
    return table;
}

// The second column is the control that receives the picture. Pictures 1 to 3 and 4 to 6 must stay
// consecutive, because animateFrames() counts up from 1 for Image2 and from 4 for Image4.
const frame::PictureTable& pictures() {
    static const frame::PictureTable table(frame::Match::AsText, {
        {"1", "Image2", "skeudenn\\skeu14\\skeu1.bmp"},
        {"2", "Image2", "skeudenn\\skeu14\\skeu2.bmp"},
        {"3", "Image2", "skeudenn\\skeu14\\skeu3.bmp"},
        {"4", "Image4", "skeudenn\\skeu14\\skeu4.bmp"},
        {"5", "Image4", "skeudenn\\skeu14\\skeu5.bmp"},
        {"6", "Image4", "skeudenn\\skeu14\\skeu6.bmp"},
    });
    return table;
}

// The inner "1" is the key matched against niv_yezh; the pairs after it name a control and its new
// caption.
frame::Message activityMessage(const char* number, const char* title, const char* instruction) {
    return {number, {{"1", {{"Label4", title}, {"Label25", instruction}}}}};
}

// Writes the banner alone, so Label25 keeps the activity's instruction from level to level.
frame::Message levelMessage(const char* number, const char* banner) {
    return {number, {{"1", {{"Label4", banner}}}}};
}

const frame::MessageTable& messages() {
    static const char* kConsecutive = "Heuliad niveroù kendalc’huz";
    static const char* kApart = "Heuliad niveroù digendalc’huz";
    static const char* kSmallestFirst = "Urzhiit ag ar bihannañ d’ar brassañ niver !";
    static const char* kLargestFirst = "Urzhiit ag ar brassañ d’ar bihannañ niver !";
    // Numbers 56 to 59 answer mad_eo(), which steps the level before it asks for 54 + level.
    // Passing level 1 gives level "2", hence message 56, "LIVE 1".
    static const frame::MessageTable table(frame::Match::AsText, {
        activityMessage("50", kConsecutive, kSmallestFirst),
        activityMessage("51", kConsecutive, kLargestFirst),
        activityMessage("52", kApart, kSmallestFirst),
        activityMessage("53", kApart, kLargestFirst),
        levelMessage("56", "LIVE 1"),
        levelMessage("57", "LIVE 2"),
        levelMessage("58", "LIVE 3"),
        levelMessage("59", "LIVE 4"),
    });
    return table;
}

}  // namespace

void Lumarek::son(const frame::Key& number) { sounds().play(form(), number); }

void Lumarek::skeud(const frame::Key& number) { pictures().load(form(), number); }

// Form_Load() sets niv_yezh to "1", the key both builders use, before a message is requested.
void Lumarek::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
