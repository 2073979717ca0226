/*
 * Sends keys, caret moves, shortcuts and menu clicks to a form and checks the resulting text,
 * caret position and event log. Most tests use one design with two text boxes and a menu. Handlers
 * are attached before load and keys are sent after it, when the focus has been settled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "event_log.h"

namespace frame::test {
namespace {

// Line is limited to 4 characters and takes one line, Page takes several. Page starts at 1000
// twips from the top, so the click at (100, 1100) lands in it and not in Line.
Design boxes() {
    Design d;
    d.controls.push_back(textBox("Line").at(0, 0, 3000, 400).maxLen(4));
    d.controls.push_back(textBox("Page").at(0, 1000, 3000, 3000).multiline());
    d.controls.push_back(menu("Fichennaoueg", "&Fichennaoueg"));
    d.controls.push_back(menu("K_Kuitaad", "&Kuitaad").in("Fichennaoueg").key("F3"));
    return d;
}

TEST(TextBox, EditingWithNonAsciiLettersMaxLengthAndEnter) {
    LoggedForm f(boxes());
    f.form.load();
    EXPECT_EQ(f.form.focus(), &f.form["Line"]);  // the first text box has the focus
    // Keys arrive as single-byte character codes, yet the text is compared as UTF-8. The limit
    // counts characters: "ñeùé" is 4 of them but 7 bytes, and x is dropped as the fifth.
    for (int k : {0xF1, int('e'), 0xF9, 0xE9, int('x')}) f.form.keyPress(k);  // ñ e ù é, then one too many
    EXPECT_EQ(f.form["Line"].text, "ñeùé");
    f.form.keyPress(8);
    EXPECT_EQ(f.form["Line"].text, "ñeù");
    // The caret stands at 3, after ù; two steps left bring it to 1, so the a goes between ñ and e.
    f.form.caretKey(-1);
    f.form.caretKey(-1);
    f.form.keyPress('a');
    EXPECT_EQ(f.form["Line"].text, "ñaeù");
    f.form.keyPress(13);  // single line: Enter adds nothing
    EXPECT_EQ(f.form["Line"].text, "ñaeù");

    f.click(100, 1100);  // a click moves the focus
    for (int k : {int('a'), 13, int('b')}) f.form.keyPress(k);
    EXPECT_EQ(f.form["Page"].text, "a\r\nb");
}

TEST(TextBox, EnterStoresCarriageReturnAndLineFeedThatCountAndEraseAsTwo) {
    Design d;
    d.controls.push_back(textBox("Page").at(0, 0, 3000, 3000).multiline().maxLen(5));
    LoggedForm f(std::move(d));
    f.form.load();
    Control& page = f.form["Page"];
    // Each step goes on from the text and caret the previous one left, so their order matters.
    // With a limit of 5, "a\r\nb" uses 4 places: Enter needs two and is refused whole, while a
    // single c still fits.
    const struct {
        const char* step;
        std::function<void()> act;
        const char* text;
        // Counted from 0, with a line break as two places, though the caret never stops between
        // its halves: one step left goes from 3 to 1.
        std::size_t caret;
    } steps[] = {
        {"a, Enter, b", [&] { for (int k : {int('a'), 13, int('b')}) f.form.keyPress(k); }, "a\r\nb", 4},
        {"Enter with one place left", [&] { f.form.keyPress(13); }, "a\r\nb", 4},
        {"c fills the box", [&] { f.form.keyPress('c'); }, "a\r\nbc", 5},
        {"left twice: over c, b", [&] { f.form.caretKey(-1); f.form.caretKey(-1); }, "a\r\nbc", 3},
        {"left over the line break", [&] { f.form.caretKey(-1); }, "a\r\nbc", 1},
        {"right over it again", [&] { f.form.caretKey(1); }, "a\r\nbc", 3},
        {"Backspace takes both", [&] { f.form.keyPress(8); }, "abc", 1},
        {"two places left: Enter fits", [&] { f.form.keyPress(13); }, "a\r\nbc", 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(page.text, s.text);
        EXPECT_EQ(page.caret, s.caret);
    }
}

TEST(TextBox, KeyPressReachesTheProgramBeforeTheBox) {
    LoggedForm f(boxes());
    f.form.on("Line", Event::KeyPress, [&](EventArgs& a) {
        // Logs the box's text before the key is applied: nothing for the first key, "a" for the
        // second.
        f.log.push_back(f.form["Line"].text + "+" + std::to_string(a.keyAscii));
        if (a.keyAscii == 'z') a.keyAscii = 0;  // swallowed
    });
    f.form.load();
    f.form.keyPress('a');
    f.form.keyPress('z');
    EXPECT_EQ(f.log, (std::vector<std::string>{"+97", "a+122"}));
    EXPECT_EQ(f.form["Line"].text, "a");
}

TEST(Keyboard, WindowGetsKeysWithoutATextBoxAndMenusTakeShortcuts) {
    LoggedForm f(boxes());
    // Both boxes are hidden before load, so no box can take the focus and the keys go to the
    // window.
    f.form["Line"].visible = false;
    f.form["Page"].visible = false;
    f.logWindow({Event::KeyPress, Event::KeyUp});
    f.logEvents("K_Kuitaad", {Event::Click});
    f.form.load();
    f.form.keyPress('q');
    f.form.keyUp(81);
    EXPECT_TRUE(f.form.shortcut("F3"));
    EXPECT_FALSE(f.form.shortcut("F4"));
    // Hidden only after F3 has clicked it, so the log holds exactly one Click, the one from the
    // shortcut.
    f.form["K_Kuitaad"].visible = false;
    f.form.menuClick("K_Kuitaad");  // hidden entries take no clicks
    EXPECT_EQ(f.log, (std::vector<std::string>{"window.KeyPress", "window.KeyUp", "K_Kuitaad.Click"}));
}

}  // namespace
}  // namespace frame::test
