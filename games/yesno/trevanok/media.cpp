// The numbered sounds, pictures and messages of the yes-or-no game.
#include "frame/state_text.h"
#include "games/yesno/trevanok/objects.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

namespace {

using frame::Match;
using namespace trevanok;

// The backslashes are doubled for C++: file 50 gives sonerezh\Sonerezh6\son50.wav.
std::string soundFile(int file) { return "sonerezh\\Sonerezh6\\son" + std::to_string(file) + ".wav"; }

// Built on the first call and kept for the whole run, so the entry pointers taken by son() stay
// valid.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table = [] {
        std::vector<frame::SoundTable::Entry> entries;
        // Sound keys of the objects are shifted by 49, the same offset as their messages: object 1
        // plays son50.wav and object 20 son69.wav.
        for (int object = 1; object <= kObjects; ++object)
            entries.push_back({std::to_string(object), soundFile(kFirstNameMessage + object)});
        // Object 20's mismatch question speaks the name of object 1.
        entries.push_back({"21", soundFile(kFirstNameMessage + 1)});
        // From here on, key and file number are the same. Numbers left out, such as 27, have no
        // entry, and son() ignores them.
        for (int number : {24, 25, 26, 28, 29, 72, 73, 74, 75})
            entries.push_back({std::to_string(number), soundFile(number)});
        // The try count from 0 to 21.
        for (int number = 76; number <= 97; ++number) entries.push_back({std::to_string(number), soundFile(number)});
        return frame::SoundTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

const char* const kCheeseSlots[] = {"Image4", "Image5", "Image6", "Image7", "Image8"};

std::string pictureFile(std::string_view file) { return "skeudenn\\skeu6\\" + std::string(file); }

// An entry is a number, the control it loads into and the file. 27 and 52 both address Image1, 28
// and 53 both address Image14.
const frame::PictureTable& pictures() {
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries{
            {"2", "Image18", pictureFile("skeudenn1.jpg")},
            {"3", "Image2", pictureFile("skeudenn2.jpg")},
            {"27", "Image1", pictureFile("skeudenn3.jpg")},
            {"28", "Image14", pictureFile("skeudenn4.jpg")},
            {"52", "Image1", ""},
            {"53", "Image14", ""},
        };
        // Object pictures share Image15. Object 3 has table number 5 and file s3.jpg, so the
        // number and the file name must not be confused.
        for (int object = 1; object <= kObjects; ++object)
            entries.push_back({std::to_string(kObjectPicture[object - 1]), "Image15",
                               pictureFile("s" + std::to_string(object) + ".jpg")});
        // Slot 1 uses 29 for the cheese and 34 for the empty slot, slot 5 uses 33 and 38. A sixth
        // slot would make 34 mean two things.
        for (int slot = 1; slot <= 5; ++slot) {
            entries.push_back({std::to_string(28 + slot), kCheeseSlots[slot - 1], pictureFile("skeudenn5.bmp")});
            entries.push_back({std::to_string(33 + slot), kCheeseSlots[slot - 1], ""});
        }
        return frame::PictureTable(Match::AsNumber, std::move(entries));
    }();
    return table;
}

// A message number leads to texts by language key, here only "1", and one message can write
// several labels, as 3 and 4 do.
const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        std::vector<frame::Message> list{
            {"3", {{"1", {{"Label17", "Siwazh ! Kollet ho peus !"}, {"Label27", "C'hoariit en-dro !"}}}}},
            {"4", {{"1", {{"Label17", "Braw ! Gounezet ho peus!"}, {"Label27", "Waet eo ar fourmaj genoc'h !"}}}}},
            {"11", {{"1", {{"Label26", "Taoloù-añsi"}}}}},
            {"70", {{"1", {{"Label17", "Ar logodennig"}}}}},
        };
        // The order is that of the s1.jpg to s20.jpg files and of the spoken names; swapping two
        // names here would mislabel both objects.
        const char* const names[kObjects] = {
            "un tubad livaj", "ur barr-liviñ", "ur stilo", "ur c'hreion", "ur morzhol", "ur c'hef", "ur c'haier",
            "ur gountell hag ur fourchetenn", "ur boupinell", "ur vargodenn", "perl", "ur c'harr pomperion",
            "ur c'harr-tan", "legumaj", "un nanarzh", "ur mil-tamm", "un heskenn", "botoù", "ur baliked",
            "ur pellgomzer"};
        // Objects take messages 50 to 69, right below message 70, so a 21st object would collide
        // with it.
        for (int object = 1; object <= kObjects; ++object)
            list.push_back({std::to_string(kFirstNameMessage + object), {{"1", {{"Label17", names[object - 1]}}}}});
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

// The object whose name a sound says; 0 for the other sounds.
int spokenObject(const std::string& number) {
    // Sound 21 plays the same file as sound 1, so keeping 1 makes the replay say the same name.
    if (number == "21") return 1;
    return frame::exactNumber(number, kObjects);
}

}  // namespace

// The object whose name was spoken is kept for the replay button, so that
// the replay says again what the pupil heard.
void Trevanok::son(const frame::Key& number) {
    const auto* entry = sounds().find(number);
    // An unknown number leaves both the sound and the kept object as they were.
    if (!entry) return;
    sounds().play(form(), number);
    if (const int object = spokenObject(entry->number)) c("Label28").caption = std::to_string(object);
}

// An object's picture brings its written name with it.
void Trevanok::skeud(const frame::Key& number) {
    const auto* entry = pictures().find(number);
    if (!entry) return;
    pictures().load(form(), number);
    // The picture numbers follow no formula, so the object is found by search: 24 matches object
    // 11, which shows message 60, "perl". The numbers are distinct, so at most one name is
    // written.
    for (int object = 1; object <= kObjects; ++object)
        if (entry->number == std::to_string(kObjectPicture[object - 1])) msg(kFirstNameMessage + object);
}

void Trevanok::msg(const frame::Key& number) { messages().show(form(), number, c("niv_yezh").caption); }

}  // namespace games
