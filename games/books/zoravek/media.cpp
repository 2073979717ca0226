// The numbered click sound, pictures and messages of the documentary book.
#include <string>
#include <vector>

#include "games/books/book_texts/book_texts.h"
#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {

using frame::Match;
using frame::Property;

// Turns the numbers used by the book's code into a sound, a picture or a message. Three tables
// keyed by number as text are each built on the first call that needs them and then reused for the
// rest of the run. `son` and `msg` hand the number and the form to their table, while `skeud`
// finds the entry itself and loads the file into the control it names.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(Match::AsText, {{"1", "Sonerezh/sonerezh18/son1.wav"}});
    return table;
}

constexpr const char* kFolder = "Skeudenn/Skeudenn19/";

// A run of page pictures: keys from `first` to `last` load `series` followed
// by the key minus `offset`. The series skip numbers here and there (no
// "Men2", no "Ti2") and keys 12, 75, 76, 109, 110, 125 to 127 and 141 to 144
// have no picture.
struct PictureRun {
    // Both ends are included, and the offset is subtracted from the key to give the file's number:
    // key 24 minus 23 gives Ker1.jpg, key 34 gives Ker11.jpg. A series may continue in a later run
    // with another offset, so key 148 minus 136 goes on with Ker12.jpg.
    int first, last;
    const char* series;
    int offset;
};
constexpr PictureRun kPageRuns[] = {
    {11, 11, "Men", 10},    {13, 20, "Men", 10},    {24, 34, "Ker", 23},    {35, 48, "Leh", 34},
    {49, 62, "Oas", 48},    {63, 74, "Ser", 62},    {77, 91, "Lab", 76},    {92, 108, "Dou", 91},
    {111, 111, "Ti", 110},  {113, 124, "Ti", 110},  {128, 140, "Dan", 127}, {145, 147, "Men", 131},
    {148, 150, "Ker", 136}, {151, 157, "Leh", 136}, {160, 194, "Rel", 159},
};

// Page pictures go to the page picture `Image7`; `skeud` copies them into
// the zoomed picture `Image2` as well.
const frame::PictureTable& pictures() {
    static const frame::PictureTable table = [] {
        std::vector<frame::PictureTable::Entry> entries;
        const auto page = [&entries](int key, const std::string& file) {
            entries.push_back({std::to_string(key), "Image7", kFolder + file});
        };
        // Keys 1 to 5 each fill their own control, so key 3 puts vid3.jpg into `Imaj_anim3` and
        // leaves the page picture alone.
        for (int k = 1; k <= 5; ++k)
            entries.push_back({std::to_string(k), "Imaj_anim" + std::to_string(k), kFolder + ("vid" + std::to_string(k)) + ".jpg"});
        page(10, "skeud1.jpg");
        // Keys 21 and 22 take Men12 and Men11 in swapped order, which no single offset can
        // express, so they stand outside the runs.
        page(21, "Men12.jpg");
        page(22, "Men11.jpg");
        page(23, "Men13.jpg");
        page(158, "Ker15.jpg");
        for (const PictureRun& run : kPageRuns)
            for (int key = run.first; key <= run.last; ++key) page(key, run.series + std::to_string(key - run.offset) + ".jpg");
        // Shares its control with key 5, so whichever of the two is loaded last is the one that
        // stays.
        entries.push_back({"195", "Imaj_anim5", std::string(kFolder) + "kartenn.jpg"});
        return frame::PictureTable(Match::AsText, std::move(entries));
    }();
    return table;
}

// Builds a message that sets one property of one control, the caption unless told otherwise.
frame::Message caption(int key, const char* control, const char* text, Property property = Property::Caption) {
    return {std::to_string(key), {{"1", {{control, text, property}}}}};
}

const frame::MessageTable& messages() {
    static const frame::MessageTable table = [] {
        // Several keys write to the same control: 9, 12, 15 and 18 all set `Label9`, so each
        // chapter's link names replace those of the chapter before.
        std::vector<frame::Message> list{
            caption(1, "Lab_titl", "ZORAVEK"),
            caption(2, "Lab_talbenn_1", "Ar vro"),
            caption(3, "Lab_talbenn_2", "Kêr Leh"),
            caption(4, "Lab_talbenn_3", "Ar vuhez pemdezieg"),
            caption(5, "Lab_talbenn_4", "Ar vuhez relijiel"),
            caption(6, "arlun_2", "Taolenn", Property::ToolTip),
            caption(7, "Image3", "Brasaad / Bihannaad", Property::ToolTip),
            caption(8, "arlun_3", "Pajenn e-raog", Property::ToolTip),
            caption(9, "Label9", "Ar menezioù"),
            caption(10, "Label10", "Ar c'hêriadennoù"),
            caption(11, "Label13", "Ar moianoù treuzdoug"),
            caption(12, "Label9", "Ar gêrbenn"),
            caption(13, "Label10", "An oaziz"),
            caption(14, "Label13", "Ar servijoù"),
            caption(15, "Label9", "Ar labour"),
            caption(16, "Label10", "Ar fet"),
            caption(17, "Label13", "Ba'n ti"),
            caption(18, "Label9", "Ar Shanti Stoupa"),
            caption(19, "Label10", "Ar manati Gompa Soma"),
            caption(20, "Label13", "Ar manati Tiktse"),
            caption(21, "msg7", "Pajenn"),
            caption(22, "arlun_4", "Pajenn da-heul", Property::ToolTip),
            caption(23, "arlun_1", "Adchelaou", Property::ToolTip),
            caption(24, "Label5", "Brasaad"),
            caption(25, "Label5", "Bihannaad"),
        };
        // Page texts share one number range with the captions above, so a page key must not repeat
        // one of theirs. Each page sets its title and its text in a single message.
        for (const books::DocumentaryPage& page : books::documentaryPages())
            list.push_back({std::to_string(page.key), {{"1", {{"Titl_an_destenn", page.title}, {"Testenn", page.text}}}}});
        return frame::MessageTable(Match::AsText, std::move(list));
    }();
    return table;
}

}  // namespace

void Zoravek::son(const frame::Key& number) { sounds().play(form(), number); }

void Zoravek::skeud(const frame::Key& number) {
    const frame::PictureTable::Entry* entry = pictures().find(number);
    // A key without a picture, such as 12, leaves the pictures on screen as they are.
    if (!entry) return;
    form().loadPicture(entry->target, entry->path);
    if (entry->target == "Image7") form().loadPicture("Image2", entry->path);
}

// The caption of `Label1` is read anew on each call, so a change to it counts from the next
// message on.
void Zoravek::msg(const frame::Key& number) { messages().show(form(), number, c("Label1").caption); }

}  // namespace games
