// The test driver plays the user as the screen lets him: menus through the
// menu bar, shortcut and typed keys, clicks only inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frame/menu_state.h"
#include "frame/program.h"
#include "frame/testing/driver.h"
#include "frame/testing/random_input.h"

namespace frame::test {
namespace {

// A window with a grid-search menu bar: titles with drop-downs, two
// top-level entries that act themselves, function-key shortcuts.
class MenuWindow : public Program {
public:
    std::vector<std::string> heard;

    // The names are literals, so the handlers can keep the pointer after the loop. The titles
    // F_Fichennaoueg, D_Dibab and S_Sonerezh, and the entry C_wir, get no handler, so an act on
    // them would show only in what menu() returns.
    explicit MenuWindow(Platform& platform) : Program(design(), platform) {
        for (const char* entry : {"N_Newez", "K_Kuitaad", "S_gwir", "S_gaou", "C_hoarier", "F_Fiskal", "T_Trugarez"})
            on(entry, Event::Click, [this, entry] { heard.push_back(entry); });
        onWindow(Event::KeyUp, [this](EventArgs& a) { heard.push_back("up " + std::to_string(a.keyCode)); });
        on("Box", Event::KeyPress, [this](EventArgs& a) { heard.push_back("key " + std::to_string(a.keyAscii)); });
    }

private:
    static Design design() {
        Design d;
        d.window.bordered = true;
        d.controls.push_back(textBox("Box").at(0, 0, 3000, 1500).multiline());
        d.controls.push_back(menu("F_Fichennaoueg", "&Fichennaoueg"));
        d.controls.push_back(menu("N_Newez", "&Newez").in("F_Fichennaoueg"));
        d.controls.push_back(menu("K_Kuitaad", "&Kuitaad").in("F_Fichennaoueg"));
        d.controls.push_back(menu("D_Dibab", "&Dibab"));
        d.controls.push_back(menu("S_Sonerezh", "&Sonerezh").in("D_Dibab"));
        d.controls.push_back(menu("S_gwir", "G&wir").in("S_Sonerezh").key("F3"));
        d.controls.push_back(menu("S_gaou", "G&aou").in("S_Sonerezh").key("F4"));
        // Has a handler and an entry below it: while C_wir is visible it only opens, and with
        // C_wir hidden it acts.
        d.controls.push_back(menu("C_hoarier", "S&kolaerion").in("D_Dibab"));
        d.controls.push_back(menu("C_wir", "ur bugel").in("C_hoarier"));
        d.controls.push_back(menu("F_Fiskal", "&Ehan"));
        d.controls.push_back(menu("T_Trugarez", "&?"));
        return d;
    }
};

MenuWindow& windowOf(testing::Driver& d) { return static_cast<MenuWindow&>(d.program()); }

TEST(DriverMenu, ReachesAnEntryOnlyThroughMenusTheBarShows) {
    const struct {
        const char* entry;
        std::function<void(Form&)> before;
        bool acts;
    } cases[] = {
        {"F_Fiskal", {}, true},  // top-level entries act themselves
        {"T_Trugarez", {}, true},
        {"N_Newez", {}, true},
        {"S_gwir", {}, true},  // two levels down
        {"D_Dibab", {}, false},  // a title with entries only opens them
        {"S_Sonerezh", {}, false},
        {"S_gwir", [](Form& f) { f["D_Dibab"].visible = false; }, false},
        {"S_gwir", [](Form& f) { f["S_Sonerezh"].setEnabled(false); }, false},
        {"K_Kuitaad", [](Form& f) { f["K_Kuitaad"].visible = false; }, false},
        {"F_Fiskal", [](Form& f) { f["F_Fiskal"].setEnabled(false); }, false},
        {"C_hoarier", {}, false},
        {"C_hoarier", [](Form& f) { f["C_wir"].visible = false; }, true},  // nothing left under it: it acts
    };
    // A new window for each row, as `before` changes it. The log is compared too, so a menu() that
    // returns true must have run that handler once and no other.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        auto d = testing::Driver::of<MenuWindow>();
        if (k.before) k.before(d.form());
        EXPECT_EQ(d.menu(k.entry), k.acts);
        EXPECT_EQ(windowOf(d).heard, k.acts ? std::vector<std::string>{k.entry} : std::vector<std::string>{});
    }
}

TEST(MenuStateCase, AccessKeysOpenAndChooseAnyPrintableCharacter) {
    auto d = testing::Driver::of<MenuWindow>();
    MenuState menus(d.form());
    EXPECT_TRUE(menus.accessKey(U'?', true));  // Alt+? acts on "&?"
    EXPECT_TRUE(menus.accessKey(U'E', true));  // Alt+E on "&Ehan", whatever the case
    EXPECT_FALSE(menus.isOpen());
    EXPECT_FALSE(menus.accessKey(U'w', false));  // no menu open: no access key
    EXPECT_TRUE(menus.accessKey(U'd', true));
    // Under D_Dibab only "&Sonerezh" answers to s; the marked letter of "S&kolaerion" is k.
    EXPECT_TRUE(menus.accessKey(U's', false));
    EXPECT_EQ(menus.path(), (std::vector<std::string>{"D_Dibab", "S_Sonerezh"}));
    // A key that no entry has leaves the menus open: W still finds S_gwir after it.
    EXPECT_FALSE(menus.accessKey(U'x', false));
    EXPECT_TRUE(menus.accessKey(U'W', false));
    EXPECT_FALSE(menus.isOpen());
    EXPECT_EQ(windowOf(d).heard, (std::vector<std::string>{"T_Trugarez", "F_Fiskal", "S_gwir"}));
}

TEST(MenuStateCase, AMenuHiddenWhileOpenClosesWithWhatItHolds) {
    auto d = testing::Driver::of<MenuWindow>();
    MenuState menus(d.form());
    menus.walkTo(d["S_Sonerezh"]);
    ASSERT_EQ(menus.path().size(), 2u);
    d["S_Sonerezh"].visible = false;
    // No event is sent after the change, so asking for the path must be enough to drop the hidden
    // menu.
    EXPECT_EQ(menus.path(), std::vector<std::string>{"D_Dibab"});
    EXPECT_EQ(menus.choose(d["S_gwir"], 2), MenuState::Chosen::Nothing);
    menus.back();
    EXPECT_FALSE(menus.isOpen());
}

TEST(DriverKeys, ShortcutsTypingAndTheirReleases) {
    auto d = testing::Driver::of<MenuWindow>();
    EXPECT_TRUE(d.shortcut("F3"));
    EXPECT_FALSE(d.shortcut("F9"));  // no entry has it: only its release is heard
    d["D_Dibab"].visible = false;    // shortcuts of entries under a hidden menu do nothing
    EXPECT_FALSE(d.shortcut("F4"));
    // Two and three bytes of UTF-8 make one key each, and the Backspace takes back the b.
    d.type("é…\nb\b");
    // F3 acts and is then released as 111 + 3 = 114. F9 and F4 leave only their releases, 120 and
    // 115, and the typed keys follow in order.
    EXPECT_EQ(windowOf(d).heard, (std::vector<std::string>{"S_gwir", "up 114", "up 120", "up 115", "key 233",
                                                           "key 8230", "key 13", "key 98", "key 8"}));
    EXPECT_EQ(d["Box"].text, "é…\r\n");
}

TEST(DriverSounds, TheLastSoundHeardIsTheLastPlayedOfAnyHandler) {
    auto d = testing::Driver::of<MenuWindow>();
    EXPECT_EQ(d.lastSound(), "");
    const SoundTable sounds(Match::AsText, {{"100", "Sonerezh1\\musik5.wav"}, {"101", "Sonerezh1\\musik2.wav"}});
    sounds.play(d.form(), "100");
    sounds.play(d.form(), "101");
    sounds.play(d.form(), "7");  // no entry: cuts nothing
    EXPECT_EQ(d.lastSound(), "101");
    // Played by path, so the record has no number and lastSound falls back to the path.
    d.form().playSound("sonerezh\\son1.wav");
    EXPECT_EQ(d.lastSound(), "sonerezh\\son1.wav");
}

TEST(RandomInputMix, ChoosesMenuEntriesAndPressesFunctionKeys) {
    auto d = testing::Driver::of<MenuWindow>();
    // The same seed can give other events with another standard library, since the standard
    // doesn't fix how the distribution draws; the checks therefore ask only for more than none.
    std::mt19937 rng(1);
    for (int i = 0; i < 300 && !d.ended(); ++i) testing::randomEvent(d.form(), rng);
    const auto& heard = windowOf(d).heard;
    const auto count = [&](auto test) { return std::count_if(heard.begin(), heard.end(), test); };
    EXPECT_GT(count([](const std::string& h) { return h == "F_Fiskal" || h == "T_Trugarez" || h == "N_Newez"; }), 0);
    // About one event in eight is a function key, and one in six of those is F3 or F4, so some six
    // are expected in 300.
    EXPECT_GT(count([](const std::string& h) { return h == "up 114" || h == "up 115"; }), 0);
}

// A maximised window whose design covers the whole 640 x 480 area and keeps
// a label below it, as on a larger screen.
class TallWindow : public Program {
public:
    int below = 0, background = 0;
    explicit TallWindow(Platform& platform) : Program(design(), platform) {
        on("Below", Event::Click, [this] { ++below; });
        onWindow(Event::Click, [this] { ++background; });
    }
    static Design design() {
        Design d;
        d.window.maximised = true;
        // Starts at 7560 twips, 360 below the 7200 that 480 pixels make, so only a larger area
        // reaches it.
        d.controls.push_back(label("Below").withCaption("Skramm 640 x 480").at(4080, 7560, 4335, 495));
        d.controls.push_back(image("Cover").at(0, 0, 9600, 7200));
        return d;
    }
};

TEST(DriverWindow, AMaximisedWindowReachesBelowTheDesignAreaAndASwitchedOneDoesNot) {
    auto d = testing::Driver::of<TallWindow>();
    auto& tall = static_cast<TallWindow&>(d.program());
    // On the default screen of 1024 x 768 the window is 15360 x 11520 twips, and the label's
    // centre at (6247, 7807) lies inside.
    d.click("Below");
    d.clickBackground();  // found beside the covered design area
    EXPECT_EQ(tall.below, 1);
    EXPECT_EQ(tall.background, 1);
    // The search runs along the top row first and stops at (9637, 7), 37 twips right of the cover;
    // hence the larger of the two distances.
    EXPECT_GE(std::max(d.backgroundPoint().x - 9600, d.backgroundPoint().y - 7200), 0);

    d.form().switchDisplay(640, 480);  // the window now shows the 640 x 480 play area
    // The label's centre is now below the area's 7200 twips, so the click is dropped and the count
    // stays at 1.
    d.click("Below");
    EXPECT_EQ(tall.below, 1);
    EXPECT_THROW(d.backgroundPoint(), std::logic_error);

    auto small = testing::Driver::of<TallWindow>();
    // clientArea reads the flag on each call, so it can be changed after Load; the design's own
    // size then counts, and it doesn't reach the label.
    small.form().window().maximised = false;
    small.click("Below");
    EXPECT_EQ(static_cast<TallWindow&>(small.program()).below, 0);
}

}  // namespace
}  // namespace frame::test
