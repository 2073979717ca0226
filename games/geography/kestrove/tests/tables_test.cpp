// The numbered tables: country names and messages, sounds and pictures.
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using Tables = KestroveTest;

// Message m names Label(301 - m); 241 names Label31; every label once.
TEST_F(Tables, NameMessagesFollowTheNumberingRule) {
    std::set<std::string> named;
    // The rule runs from 301 - 100 = 201 down to 301 - 240 = 61. Message 241 would give 60 by the
    // same sum, so it is the exception that names Label31.
    for (int m = 100; m <= 241; ++m) {
        // Each message starts from blank names, so a label that is not empty afterwards was
        // written by this message.
        for (const auto& label : countryLabels()) d[labelName(label.number)].caption = "";
        game().msg(m);
        int changed = 0;
        for (const auto& label : countryLabels()) {
            if (d[labelName(label.number)].caption.empty()) continue;
            ++changed;
            named.insert(labelName(label.number));
            EXPECT_EQ(label.number, m == 241 ? 31 : 301 - m) << m;
            EXPECT_EQ(d[labelName(label.number)].caption, label.name);
        }
        // Catches both a message that writes nothing and one that writes a second label.
        EXPECT_EQ(changed, 1) << m;
    }
    // The set drops duplicates, so two messages naming the same label would leave it short of the
    // full table.
    EXPECT_EQ(named.size(), countryLabels().size());
    EXPECT_EQ(countryLabel(201).name, std::string("Aostralia"));
    EXPECT_EQ(countryLabel(61).name, std::string("Kolombia"));
    // Two numbers share the name "Frañs", so a label has to be identified by its number and not by
    // its text.
    EXPECT_EQ(countryLabel(187).name, std::string("Frañs"));
    EXPECT_EQ(countryLabel(186).name, std::string("Frañs"));
}

TEST_F(Tables, NamesAndMessagesKeepTheirLanguageAndExactNumbers) {
    d["Label31"].caption = "";
    // With code "2" the name message 241 writes nothing, though the loop above shows it working
    // under the start code "1".
    d["Label1"].caption = "2";
    game().msg("241");
    game().msg("270");
    EXPECT_EQ(caption("Label31"), "");
    d["Label1"].caption = "1";
    // Numbers are matched as exact text: "034" and " 34" are not taken for message 34.
    for (const char* none : {"270", "034", " 34", "99", "3", ""}) game().msg(none);
    EXPECT_EQ(caption("Label31"), "");

    // An empty text means the message clears its target, and "before" means it leaves the target
    // alone. Message 35 under code "2" blanks the title, while message 50 under code "5" does not
    // touch Frame2.
    const struct {
        const char* code;
        const char* number;
        const char* target;
        const char* text;
    } cases[] = {{"1", "35", "Form1", "Kestrove"},   {"2", "35", "Form1", ""},
                 {"4", "37", "Label28", "Bravo ! Tu as gagné !"}, {"4", "37", "Label11", "Regarde le beau bélier !"},
                 {"4", "37", "Label22", "before"},   {"2", "37", "Label28", "before"},
                 {"2", "34", "Label28", ""},         {"2", "36", "Label28", "before"},
                 {"3", "50", "Frame2", "Ho kont"},   {"5", "50", "Frame2", "before"},
                 {"1", "55", "Label28", "N'eo ket ar c'hevandir-mañ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.number + " " + c.target);
        d["Label1"].caption = c.code;
        // The title belongs to the window and not to a control, so it is picked separately. It
        // must be a reference: the reset below has to reach the live caption, and the check has to
        // see what msg wrote there.
        auto& target = std::string_view(c.target) == "Form1" ? d.form().window().caption : d[c.target].caption;
        target = "before";
        d["Label11"].caption = "before";
        game().msg(c.number);
        EXPECT_EQ(target, c.text);
    }
}

TEST_F(Tables, SoundsPlayTheirFilesOnlyWithTheFlagOn) {
    // The rows without a path sit next to valid numbers, such as 16 after 15, 32 after 31, and 60
    // and 202 on either side of 61 to 201.
    const struct {
        const char* number;
        const char* path;  // nullptr: no entry
    } cases[] = {{"31", "Sonerezh\\sonerezh3\\bro31.wav"},   {"61", "Sonerezh\\sonerezh3\\bro61.wav"},
                 {"201", "Sonerezh\\sonerezh3\\bro201.wav"}, {"186", "Sonerezh\\sonerezh3\\bro186.wav"},
                 {"1", "Sonerezh\\sonerezh3\\Musik8.wav"},   {"15", "Sonerezh\\sonerezh3\\Musik6.wav"},
                 {"16", nullptr}, {"32", nullptr}, {"60", nullptr}, {"202", nullptr}, {"0", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto mark = d.log().sounds.size();
        game().son(c.number);
        // Has to stop the test on a mismatch, because back() below needs at least one logged
        // sound.
        ASSERT_EQ(d.log().sounds.size() - mark, c.path ? 1u : 0u);
        if (c.path) {
            EXPECT_EQ(d.log().sounds.back().path, c.path);
        }
    }
    // The flag must be exactly "1"; even "1 " with a trailing space counts as off.
    for (const char* flag : {"0", "1 ", ""}) {
        d["Label2"].caption = flag;
        const auto mark = d.soundMark();
        game().son("1");
        EXPECT_TRUE(d.soundsSince(mark).empty()) << '"' << flag << '"';
    }
}

TEST_F(Tables, PicturesGoToTheirControlsByExactNumber) {
    // The number is not always that of the file: 11 loads skeu8.jpg into Image1, and 8 itself
    // loads nothing.
    const struct {
        const char* number;
        const char* target;
        const char* path;
    } cases[] = {{"1", "Image16", "skeudenn\\Skeu3\\skeu1.bmp"}, {"3", "Image16", "skeudenn\\Skeu3\\skeu3.jpg"},
                 {"6", "Image16", "skeudenn\\Skeu3\\skeu6.jpg"}, {"7", "Image20", "skeudenn\\skeu3\\skeu7.wmf"},
                 {"11", "Image1", "skeudenn\\skeu3\\skeu8.jpg"}};
    for (const auto& c : cases) {
        const auto mark = d.pictureMark();
        game().skeud(c.number);
        EXPECT_EQ(d.picturesSince(mark, c.target), std::vector<std::string>{c.path}) << c.number;
    }
    const auto mark = d.pictureMark();
    for (const char* none : {"8", "9", "10", "12", "0", "", "01"}) game().skeud(none);
    // Compares the whole log, so a picture sent to any control at all would be noticed.
    EXPECT_EQ(d.log().pictures.size(), mark);
    // A hidden control gets its picture and stays hidden.
    EXPECT_FALSE(visible("Image1"));
}

}  // namespace
}  // namespace games::kestrove
