/*
 * Checks the tables that turn a number into a sound, a picture or a set of texts, and what
 * applying an entry does to a form. A table meets the form only when play, load or show is called.
 * Sounds are checked through a Recorder set on the form, which notes what was requested. In all
 * three kinds of table, a number without an entry leaves things as they were.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "event_log.h"
#include "frame/media_tables.h"
#include "temp_dir.h"

namespace frame::test {
namespace {

// The caption "old" and the picture "arrows" are marks: finding them afterwards shows that a
// lookup changed nothing.
Design window() {
    Design d;
    d.controls.push_back(label("Flag").withCaption("1"));
    d.controls.push_back(label("Say").withCaption("old"));
    d.controls.push_back(image("Pic").at(0, 0, 1500, 1500).showing(Picture::design("arrows", 29, 77)));
    return d;
}

const SoundTable sounds(Match::AsText, {{"7", "sonerezh\\a.wav"}, {"21", "sonerezh/b.wav"}, {"7", "never.wav"}});

TEST(SoundTableCase, LooksUpPlaysAndRespectsItsFlag) {
    // A null path means that no sound may be requested. Key takes text or a number, which lets the
    // cases compare "7", 7 and "07" under both ways of matching.
    struct Case { Match match; std::string flag; Key key; const char* path; };
    const Case cases[] = {
        {Match::AsText, "1", "7", "sonerezh\\a.wav"},
        {Match::AsText, "1", 7, "sonerezh\\a.wav"},  // "7" and 7 are the same entry
        {Match::AsText, "1", "07", nullptr},         // as text, digits must match exactly
        {Match::AsNumber, "1", "07", "sonerezh\\a.wav"},
        {Match::AsText, "1", "99", nullptr},         // no entry: silent
        {Match::AsText, "0", "7", nullptr},          // flag off: silent
    };
    for (const auto& c : cases) {
        LoggedForm f(window());
        Recorder rec;
        f.form.setRecorder(&rec);
        // The table is given only the flag label's name and sees the form first in play, so the
        // caption is read at that moment.
        f.form["Flag"].caption = c.flag;
        SoundTable table(c.match, {{"7", "sonerezh\\a.wav"}, {"21", "sonerezh/b.wav"}}, "Flag");
        table.play(f.form, c.key);
        if (c.path) {
            ASSERT_EQ(rec.sounds.size(), 1u) << c.key.text;
            // The recorded path is the table's own text, backslash included, not a resolved file
            // name.
            EXPECT_EQ(rec.sounds[0].path, c.path);
            EXPECT_FALSE(rec.sounds[0].found);  // no media here: the default sound
        } else {
            EXPECT_TRUE(rec.sounds.empty()) << c.key.text;
        }
    }
}

TEST(SoundTableCase, TheLastSoundOfAHandlerIsTheOneHeard) {
    LoggedForm f(window());
    Recorder rec;
    f.form.setRecorder(&rec);
    sounds.play(f.form, "7");
    sounds.play(f.form, "21");
    // The recorder keeps both earlier requests, 7 and then 21. Key 3 adds none, so 21 stays the
    // last.
    sounds.play(f.form, "3");  // no entry: does not cut
    ASSERT_EQ(rec.sounds.size(), 2u);
    EXPECT_EQ(rec.sounds.back().number, "21");
}

TEST(PictureTableCase, LoadsClearsAndIgnoresUnknownNumbers) {
    TempDir dir;
    dir.write("Skeudenn/skeu2/ball.bmp", "x");
    // The table's path is relative and load is given no folder, so the temporary folder must be
    // entered first.
    dir.enter();
    LoggedForm f(window());
    // The file holds only "x"; its size in pixels comes from this entry. The key is the name as
    // spelt on disk, not the table's "Ball.BMP".
    f.platform.pictures["ball.bmp"] = {40, 30};
    PictureTable table(Match::AsNumber, {{"1", "Pic", "skeudenn\\SKEU2\\Ball.BMP"}, {"2", "Pic", ""}});

    table.load(f.form, "5");
    EXPECT_EQ(f.form["Pic"].picture.source, "arrows");

    table.load(f.form, 1);
    EXPECT_EQ(f.form["Pic"].picture.from, Picture::From::File);
    // Sizes are in twips, 15 to a pixel: 40 by 30 pixels become 600 by 450, replacing 1500 by
    // 1500.
    EXPECT_EQ(f.form["Pic"].width, 40 * 15);  // not stretched: takes the picture's size
    EXPECT_EQ(f.form["Pic"].height, 30 * 15);

    // An entry with an empty path clears the picture, unlike a number without an entry, which
    // keeps it.
    table.load(f.form, "2");
    EXPECT_TRUE(f.form["Pic"].picture.empty());
}

TEST(PictureTableCase, MissingOrUnreadablePictureShowsAPlaceholderAndGoesOn) {
    TempDir dir;
    dir.write("broken.jpg", "not a picture");
    dir.enter();
    LoggedForm f(window());
    Recorder rec;
    f.form.setRecorder(&rec);
    // A stretched image keeps its own size, so the width must still be 1500 after each failed
    // load.
    f.form["Pic"].stretch = true;
    for (const char* path : {"missing.bmp", "broken.jpg"}) {
        f.form.loadPicture("Pic", path);
        EXPECT_EQ(f.form["Pic"].picture.from, Picture::From::Placeholder) << path;
        EXPECT_EQ(f.form["Pic"].width, 1500);
    }
    // The last request was for broken.jpg, which exists: a file that cannot be shown is recorded
    // as not found too.
    EXPECT_FALSE(rec.pictures.back().found);
}

TEST(MessageTableCase, LanguageTextsEmptyTextsAndMissingEntries) {
    // Each number leads to languages, and each language to texts with the control they go to. A
    // text sets the caption unless a property is named. Entry 1 has languages 1 and 4 only, so
    // asking for 2 changes nothing.
    const MessageTable table({
        {"1", {{"1", {{"Say", "Demat"}}}, {"4", {{"Say", "Bonjour"}, {"Say", "Bonjour", Property::ToolTip}}}}},
        {"2", {{"1", {{"Say", ""}}}}},
        {"3", {{"1", {{"Form1", "Titl"}}}}},
    });
    struct Case { const char* number; const char* language; const char* caption; };
    const Case cases[] = {
        {"1", "1", "Demat"}, {"1", "4", "Bonjour"},
        {"1", "2", "old"},  // no text for this language: unchanged
        {"9", "1", "old"},  // no entry: unchanged
        {"2", "1", ""},     // an empty text clears
    };
    for (const auto& c : cases) {
        // A new form for each case, so "old" is always the starting caption.
        LoggedForm f(window());
        table.show(f.form, c.number, c.language);
        EXPECT_EQ(f.form["Say"].caption, c.caption) << c.number << "/" << c.language;
    }
    LoggedForm f(window());
    // Form1 is no control of this design; its text goes to the caption of the window.
    table.show(f.form, "3", "1");
    EXPECT_EQ(f.form.window().caption, "Titl");
}

// The separate logs say what was asked; the order log says in which order
// across them, which is what a listener hears and sees.
TEST(RecorderCase, KeepsTheOrderOfRequestsAcrossTheLogs) {
    const MessageTable messages({{"1", {{"1", {{"Say", "Demat"}}}}}});
    const PictureTable pictures(Match::AsText, {{"1", "Pic", "skeudenn\\a.jpg"}});
    LoggedForm f(window());
    Recorder rec;
    f.form.setRecorder(&rec);
    // This test creates no picture or sound file; the requests are logged in order all the same.
    pictures.load(f.form, "1");
    messages.show(f.form, "1", "1");
    sounds.play(f.form, "7");
    messages.show(f.form, "9", "1");  // no entry: nothing asked
    EXPECT_EQ(rec.order, (std::vector<Request>{Request::Picture, Request::Message, Request::Sound}));
}

TEST(MessageTableCase, AnEntrySetsLookAndBackStyleBesidesTheCaption) {
    // A quit label made red, bold, larger and transparent by one entry.
    const MessageTable table({
        {"20", {{"1", {{"Say", "Kuitaad"}, {"Say", "1", Property::FontBold}, {"Say", "14", Property::FontSize},
                       {"Say", "255", Property::ForeColor}, {"Say", "0", Property::BackStyle}}}}},
        {"21", {{"1", {{"Say", "1", Property::BackStyle}}}}},
    });
    LoggedForm f(window());
    table.show(f.form, "20", "1");
    // A reference, so the checks after the second show see the same control with its new values.
    const Control& say = f.form["Say"];
    EXPECT_EQ(say.caption, "Kuitaad");
    EXPECT_TRUE(say.fontBold);
    EXPECT_EQ(say.fontSize, 14);
    // Property values are written as text and converted: "255" becomes 0xFF, red in the lowest
    // byte.
    EXPECT_EQ(say.foreColor, 0xFFu);
    EXPECT_EQ(say.backStyle, 0);
    // Entry 21 holds only BackStyle and turns the 0 set by entry 20 back into 1, so both values
    // are seen to take effect.
    table.show(f.form, "21", "1");
    EXPECT_EQ(say.backStyle, 1);
}

}  // namespace
}  // namespace frame::test
