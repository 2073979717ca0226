// The numbered sounds, pictures and messages, the try count in words and the
// labels that speak.
#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

using Tables = TrevanokTest;

// Sound 21 says object 1's name again, and is kept as object 1.
TEST_F(Tables, SoundsPlayTheirFilesAndObjectNamesAreKeptForTheReplay) {
    struct Case {
        // A key may be given as a number or as text; the two rows for 7 must behave alike.
        frame::Key number;
        const char* file;     // empty: no entry
        const char* label28;  // after the call, from "-"
    };
    // For object names the file number is the key plus 49: 1 gives son50 and 20 gives son69. Key
    // 21 goes back to son50 and stores "1", while the sounds that are not object names leave
    // Label28 alone.
    const Case cases[] = {
        {"1", "son50.wav", "1"},  {"20", "son69.wav", "20"}, {7, "son56.wav", "7"},  {"7", "son56.wav", "7"},
        {"21", "son50.wav", "1"}, {"24", "son24.wav", "-"},  {"29", "son29.wav", "-"}, {"75", "son75.wav", "-"},
        {"76", "son76.wav", "-"}, {"96", "son96.wav", "-"},  {"97", "son97.wav", "-"}, {"0", "", "-"},
        {"22", "", "-"},          {"34", "", "-"},           {"50", "", "-"},          {"71", "", "-"},
        {"99", "", "-"},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.number.text);
        // The marker tells a caption left untouched from one written again with the same value.
        d["Label28"].caption = "-";
        const auto mark = d.soundMark();
        game().son(kase.number);
        if (*kase.file) {
            // Exactly one sound must be logged. The ASSERT also stops the test before back() could
            // be called on an empty log.
            ASSERT_EQ(d.soundsSince(mark).size(), 1u);
            EXPECT_EQ(d.log().sounds.back().path, std::string("sonerezh\\Sonerezh6\\") + kase.file);
        } else {
            EXPECT_TRUE(d.soundsSince(mark).empty());
        }
        EXPECT_EQ(caption("Label28"), kase.label28);
    }
}

TEST_F(Tables, PicturesGoToTheirControlsAndAnObjectBringsItsName) {
    struct Case {
        const char* number;
        const char* control;  // empty: no entry
        const char* file;     // empty: cleared
        const char* name;     // Label17 after the call, from "-"
    };
    // Picture keys and file numbers share no fixed offset: 5 loads s3, 13 loads s12 and 24 loads
    // s11. Keys 31 and 36 fill and clear the same slot, Image6, the third of the row, which click
    // reaches as 33 + 3.
    const Case cases[] = {
        {"2", "Image18", "skeudenn1.jpg", "-"},
        {"3", "Image2", "skeudenn2.jpg", "-"},
        {"5", "Image15", "s3.jpg", "ur stilo"},
        {"13", "Image15", "s12.jpg", "ur c'harr pomperion"},
        {"24", "Image15", "s11.jpg", "perl"},
        {"50", "Image15", "s1.jpg", "un tubad livaj"},
        {"23", "Image15", "s20.jpg", "ur pellgomzer"},
        {"27", "Image1", "skeudenn3.jpg", "-"},
        {"28", "Image14", "skeudenn4.jpg", "-"},
        {"31", "Image6", "skeudenn5.bmp", "-"},
        {"36", "Image6", "", "-"},
        {"52", "Image1", "", "-"},
        {"53", "Image14", "", "-"},
        {"14", "", "", "-"},
        {"15", "", "", "-"},
        {"25", "", "", "-"},
        {"26", "", "", "-"},
        {"49", "", "", "-"},
        {"54", "", "", "-"},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.number);
        d["Label17"].caption = "-";
        const auto mark = d.pictureMark();
        game().skeud(kase.number);
        const auto& loads = d.log().pictures;
        if (*kase.control) {
            // One key makes one load at most, so the last entry checked below is surely this
            // call's.
            ASSERT_EQ(loads.size(), mark + 1);
            EXPECT_EQ(loads.back().target, kase.control);
            // Clearing a control is logged as a load with an empty path, not as no load.
            EXPECT_EQ(loads.back().path, *kase.file ? std::string("skeudenn\\skeu6\\") + kase.file : "");
        } else {
            EXPECT_EQ(loads.size(), mark);
        }
        EXPECT_EQ(caption("Label17"), kase.name);
    }
}

// ini and click never make the slots visible, so a clear that also hid them would leave the row
// missing after a game starts.
TEST_F(Tables, ClearingACheeseSlotLeavesItShown) {
    game().skeud("31");
    game().skeud("36");
    EXPECT_TRUE(d["Image6"].picture.empty());
    EXPECT_TRUE(d.visible("Image6"));
}

TEST_F(Tables, MessagesSetTheirCaptionsAndUnknownKeysNothing) {
    struct Case {
        const char* key;
        const char* label17;
        const char* label27;
        const char* label26;
    };
    // Keys 50 to 69 are the object names, the object number plus 49: 50 names object 1 and 69
    // names object 20. Keys match as exact text, so "050" and " 3" find nothing although they
    // would parse as 50 and 3.
    const Case cases[] = {
        {"3", "Siwazh ! Kollet ho peus !", "C'hoariit en-dro !", "-"},
        {"4", "Braw ! Gounezet ho peus!", "Waet eo ar fourmaj genoc'h !", "-"},
        {"11", "-", "-", "Taoloù-añsi"},
        {"50", "un tubad livaj", "-", "-"},
        {"57", "ur gountell hag ur fourchetenn", "-", "-"},
        {"69", "ur pellgomzer", "-", "-"},
        {"70", "Ar logodennig", "-", "-"},
        {"5", "-", "-", "-"},
        {"71", "-", "-", "-"},
        {"050", "-", "-", "-"},
        {" 3", "-", "-", "-"},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.key);
        // All three labels are reset, so a message that writes to the wrong one shows up as well.
        for (const char* name : {"Label17", "Label27", "Label26"}) d[name].caption = "-";
        game().msg(kase.key);
        EXPECT_EQ(caption("Label17"), kase.label17);
        EXPECT_EQ(caption("Label27"), kase.label27);
        EXPECT_EQ(caption("Label26"), kase.label26);
        // Colours and visibility are the callers'.
        EXPECT_FALSE(d.visible("Label27"));
    }
}

TEST_F(Tables, TheTryCountInWordsAndCountsWithoutWords) {
    // Words run from 0 to 20. A count above that, a sign, a leading zero or an empty text leaves
    // the label as it was, without clearing it.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "zero"},  {"1", "unan"},     {"12", "daou-zeg"}, {"14", "pewarzeg"}, {"16", "c'hwe-zeg"},
        {"20", "ugent"}, {"21", "-"},       {"-1", "-"},        {"05", "-"},        {"", "-"},
    };
    for (const auto& [count, words] : cases) {
        SCOPED_TRACE(count);
        d["Label20"].caption = "-";
        // niv returns at once unless niv_yezh is "1"; depart has already set that, so no game need
        // be started.
        game().niv(count);
        EXPECT_EQ(caption("Label20"), words);
    }
}

TEST_F(Tables, TheTitleStripAndHeadingSpeak) {
    const std::pair<const char*, const char*> cases[] = {{"Label12", "73"}, {"Image19", "75"}};
    for (const auto& [control, sound] : cases) {
        d.click(control);
        EXPECT_EQ(d.lastSound(), sound) << control;
    }
    // depart hides the Label26 heading and ini shows it, so a game is started before it is
    // clicked.
    start();
    d.click("Label26");
    EXPECT_EQ(d.lastSound(), "72");
    EXPECT_EQ(caption("Label26"), "Taoloù-añsi");
}

// Both try-count labels say the digits of `Label19`, whatever `Label20` shows.
TEST_F(Tables, TheTryCountLabelsSayTheDigits) {
    start();
    struct Case {
        const char* tries;
        const char* control;
        const char* sound;  // empty: silent
    };
    // The sound is 76 plus the count: 7 gives 83 and 21 gives 97. Zero has its own branch because
    // exactNumber also returns 0 for text it rejects, such as "05", an empty caption or 22, which
    // is over the limit of 21.
    const Case cases[] = {
        {"0", "Label19", "76"},  {"7", "Label20", "83"},  {"20", "Label19", "96"}, {"21", "Label19", "97"},
        {"21", "Label20", "97"}, {"22", "Label19", ""},   {"05", "Label20", ""},   {"", "Label19", ""},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(std::string(kase.control) + " " + kase.tries);
        d["Label19"].caption = kase.tries;
        // The word stays at five whatever the digits say, so a sound taken from the words would
        // not match the expected one.
        d["Label20"].caption = "pemp";
        // Marked after the start, which has already spoken an object name.
        const auto mark = d.soundMark();
        d.click(kase.control);
        EXPECT_EQ(d.soundsSince(mark), soundsOf(kase.sound));
        EXPECT_EQ(caption("Label20"), "pemp");
    }
}

}  // namespace
}  // namespace games::trevanok::testing
