// The four editions: what each shows at start-up, and what a language entry
// rewrites, keeps or restarts.
#include "ambrelo_fixture.h"
#include "games/gridsearch/ambrelo/editions.h"

namespace games::ambrelo {
namespace {

using testing::AmbreloTest;
using testing::ambreloOf;

// The shown menu bar as the menu draws it: titles separated by "; ", the
// shown entries of each in brackets.
std::string shownMenus(frame::Form& form, const std::string& parent = "") {
    // Walks the controls once per menu level: entries whose container is `parent` are written in
    // control order, and each calls back with its own name for its sub-entries. A hidden entry is
    // skipped before that call, so its whole submenu is left out even if the sub-entries are
    // marked visible.
    std::string out;
    for (const auto& entry : form.controls()) {
        if (entry.kind() != frame::Kind::Menu || entry.container() != parent || !entry.visible) continue;
        if (!out.empty()) out += parent.empty() ? "; " : ", ";
        out += '"' + entry.caption + '"';
        // The brackets appear only when something inside is shown; an entry with no visible
        // sub-entries is written as its caption alone.
        if (const std::string inside = shownMenus(form, entry.name()); !inside.empty()) out += " (" + inside + ")";
    }
    return out;
}

TEST(AmbreloEditions, EachStartsInItsLanguageWithItsOwnLanguageEntry) {
    // One row per edition, checked on a freshly made window. The menu texts contain a quote
    // followed by a closing bracket, which would end a plain raw string, hence the delimiter `m`.
    const struct {
        const char* name;
        frame::ProgramFactory make;
        const char* language;
        const char* title;
        const char* question;
        const char* noMisses;
        const char* menus;
    } editions[] = {
        {"Ambrelo", frame::factoryOf<Ambrelo>(), "1", "Ferosal", "E-menn ema ar peder c'harotenn ?", "zero",
         R"m("&Fichennaoueg" ("&Newez", "&Kuitaad"); "&Dibab" ("&Sonerezh" ("G&wir", "G&aou"), "&Yezh" ("&Brezhoneg")); "&Ehan"; "&?")m"},
        {"Sirvanel", frame::factoryOf<Sirvanel>(), "6", "Tavoric", "An dova son le quat caròte ?", "zero",
         R"m("&Gieugh" ("&Neuv", "&Chité"); "&Termo" ("&Son" ("Ò&i", "N&en"), "&Lenga" ("&Bërton", "&Piemonteg")); "&Speta"; "&?")m"},
        {"Quendor", frame::factoryOf<Quendor>(), "3", "Tavoric", "On son las quate carròtas ?", "zero",
         R"m("&Fichièr" ("&Un aute", "&Deishar"); "&Paramètres" ("&Son" ("Ò&c", "&Non"), "&Lengas" ("&Breton", "&Okitaneg (Gaskoneg)")); "&Pausa"; "&?")m"},
        {"Vastreli", frame::factoryOf<Vastreli>(), "2", "Tavoric", "Waar zijn de vier wortels ?", "nul",
         R"m("&Bestand" ("&Nieuw", "&Verlaten"); "&Opties" ("&Geluid" ("&Ja", "&Neen"), "&Talen" ("&Bretoens", "&Nederlands")); "&Pauze"; "&?")m"},
    };
    for (const auto& e : editions) {
        SCOPED_TRACE(e.name);
        frame::testing::Driver d(e.make);
        EXPECT_EQ(d.caption("Label34"), e.language);
        EXPECT_EQ(d.form().window().caption, e.title);
        EXPECT_EQ(d.caption("Label32"), e.question);
        EXPECT_EQ(d.caption("Label35"), e.noMisses);
        EXPECT_EQ(shownMenus(d.form()), e.menus);
        EXPECT_TRUE(d.form().window().bordered);
        // Start-up requests one sound, 102, the same one a new round requests.
        EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"102"});
    }
}

// Breton starts a new round but Dutch only rewrites captions, so the find and the miss made in
// between must survive the switch.
TEST(AmbreloEditions, VastreliSwitchesToDutchWithoutEndingTheRound) {
    frame::testing::Driver d{ambreloOf(kVastreliEdition)};
    // Scripts the draw of the round that the Breton entry starts; the fixture's own draw served
    // the first round. With 0.15 the carrots again lie under Label6 to Label9, so Label6 below is
    // a find and Label10 a miss.
    d.random({0.15f});
    d.menu("Y_Brezhoneg");  // Breton, and a new round
    EXPECT_EQ(d.caption("Label32"), "E-menn ema ar peder c'harotenn ?");
    EXPECT_EQ(d.caption("Label35"), "zero");
    d.click("Label6");
    d.click("Label10");
    const auto mark = d.soundMark();
    d.menu("Y_Nederlandeg");
    EXPECT_TRUE(d.soundsSince(mark).empty());
    // The round's state is intact: one find, one miss, and the found cell still at "2".
    EXPECT_EQ(d["Text1"].text, "1");
    EXPECT_EQ(d.caption("Label38"), "1");
    EXPECT_EQ(d.caption("Label6"), "2");
    EXPECT_EQ(d.caption("Label32"), "Waar zijn de vier wortels ?");
    EXPECT_EQ(d.caption("Label5"), "Aantal pogingen");
    EXPECT_EQ(d.caption("Frame1"), "Stand");
    EXPECT_EQ(d.form().window().caption, "Tavoric");
    EXPECT_EQ(d.caption("N_Newez"), "&Nieuw");
    EXPECT_EQ(d.caption("Label33"), "An eil n'eo ket amañ.");  // kept until the next find or miss
    EXPECT_EQ(d.caption("Label36"), "Ar marc'h");
    EXPECT_EQ(d.caption("Label35"), "unan");
    EXPECT_EQ(d.caption("Label1"), "Ur garotenn");
    // The second miss writes its texts afresh, now in Dutch: the line that names the carrot
    // sought, the animal and the count in words.
    d.click("Label10");
    EXPECT_EQ(d.caption("Label33"), "De tweede is hier niet.");
    EXPECT_EQ(d.caption("Label36"), "Het paard");
    EXPECT_EQ(d.caption("Label35"), "twee");
}

// The entry's start-up caption is not the one message 50 gives it. Choosing Breton leaves it
// alone, choosing the entry itself rewrites it, and going back to Breton does not restore the
// first wording.
TEST(AmbreloEditions, QuendorsGasconEntryTakesItsCaptionOnlyWhenChosen) {
    frame::testing::Driver d{ambreloOf(kQuendorEdition)};
    EXPECT_EQ(d.caption("Y_Gaskon"), "&Okitaneg (Gaskoneg)");
    d.menu("Y_Brezhoneg");
    EXPECT_EQ(d.caption("Y_Gaskon"), "&Okitaneg (Gaskoneg)");
    d.menu("Y_Gaskon");
    EXPECT_EQ(d.caption("Y_Gaskon"), "&Occitan (Gascon)");
    d.menu("Y_Brezhoneg");
    EXPECT_EQ(d.caption("Y_Gaskon"), "&Occitan (Gascon)");
    EXPECT_EQ(d.caption("Y_Brezhoneg"), "&Brezhoneg");
}

// Each case dirties a round with a find, a miss and some elapsed time, then checks that the
// language entry clears all of it.
TEST(AmbreloEditions, BretonAndPiedmonteseEntriesStartANewRound) {
    const struct {
        const Edition& edition;
        const char* entry;
        const char* question;
    } cases[] = {{kAmbreloEdition, "Y_Brezhoneg", "E-menn ema ar peder c'harotenn ?"},
                 {kSirvanelEdition, "Y_Piemonteg", "An dova son le quat caròte ?"},
                 {kSirvanelEdition, "Y_Brezhoneg", "E-menn ema ar peder c'harotenn ?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        frame::testing::Driver d{ambreloOf(c.edition)};
        d.click("Label6");
        d.click("Label10");
        d.advance(1200);
        // A different draw from the first round's: layout 11 has a carrot under Label19, which the
        // top-row layout lacks, so the "1" found there proves that the carrots were hidden anew.
        d.random({0.96f});
        const auto mark = d.soundMark();
        d.menu(c.entry);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"102"});
        EXPECT_EQ(d["Text1"].text, "0");
        EXPECT_EQ(d.caption("Label38"), "0");
        EXPECT_EQ(d.caption("Label33"), "");
        EXPECT_EQ(d.caption("Label19"), "1");  // layout 11
        EXPECT_EQ(d["Image15"].left, 0);
        EXPECT_EQ(d.caption("Label32"), c.question);
        EXPECT_EQ(d.caption("Y_Piemonteg"), "&Piemonteg");
    }
}

// The entry N_Newez has two roles: on the pause screen it carries the caption for leaving, and
// choosing it there starts a new round. The language can be changed only after that, since the
// pause hides the menu that holds the languages.
TEST(AmbreloEditions, PauseScreenSpeaksTheCurrentLanguage) {
    frame::testing::Driver d{ambreloOf(kVastreliEdition)};
    d.menu("F_Fiskal");
    EXPECT_EQ(d.caption("N_Newez"), "U&itgang");
    // `rfind` with position 0 can match only at the very start, so a result of 0 means that the
    // text opens with these words. What follows them is not compared.
    EXPECT_EQ(d.caption("Label41").rfind("Help ? Telefoon : ", 0), 0u);
    EXPECT_EQ(d.caption("Label42").rfind("Vraag in dezelfde reeks", 0), 0u);
    d.menu("N_Newez");
    d.menu("Y_Brezhoneg");
    d.menu("F_Fiskal");
    EXPECT_EQ(d.caption("N_Newez"), "E&svoe");
    EXPECT_EQ(d.caption("Label41").rfind("Sikour ? Pellgomz : ", 0), 0u);
    EXPECT_EQ(d.caption("Label42").rfind("Goulennit", 0), 0u);
}

// The win writes Label32 and Label33 in Breton. Switching to Dutch puts the question back in
// Label32 and a caption in Label5, which `desactive2` had emptied, but leaves the second line of
// the win as it was.
TEST(AmbreloEditions, LanguageChangeAfterAWinKeepsTheEndText) {
    frame::testing::Driver d{ambreloOf(kVastreliEdition)};
    d.random({0.15f});
    d.menu("Y_Brezhoneg");
    for (const char* cell : {"Label6", "Label7", "Label8", "Label9"}) d.click(cell);
    d.menu("Y_Nederlandeg");
    EXPECT_EQ(d.caption("Label32"), "Waar zijn de vier wortels ?");
    EXPECT_EQ(d.caption("Label5"), "Aantal pogingen");
    EXPECT_EQ(d.caption("Label33"), "Waet eo ar maout genoc'h !");
    // The switch must not revive the won round: the timer stays off and the empty cell Label10
    // stays blank.
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_EQ(d.caption("Label10"), "");
}

}  // namespace
}  // namespace games::ambrelo
