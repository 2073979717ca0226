// The message table by number and language: texts, empty texts that blank
// their target, and the many requests that leave everything as it was.
#include "ambrelo_fixture.h"

namespace games::ambrelo {
namespace {

using testing::AmbreloTest;

// Written into the target before each request. It must differ from every message text, or a
// request that wrote nothing could not be told from one that did.
constexpr const char* kUnchanged = "(before)";

// One request and its effect on one target. `finds` goes into Text1 and matters for message 10,
// whose text depends on the carrots found so far; rows that leave it out get "0".
struct Case {
    const char* number;
    const char* language;
    const char* target;
    const char* expected;  // kUnchanged: the target keeps its caption
    const char* finds = "0";
};

// An empty expected text and kUnchanged are different results: the first means the request blanks
// the target, the second that it does not touch it. Message 10 in language "3" shows the effect of
// the finds: with 2 it says that the third carrot is not here, with 3 it blanks the line. Numbers
// and languages are matched as exact strings, so "05", " 5" and "01" find nothing. Messages 18 and
// 36 share a text in language "6", so those two rows are not a slip.
const Case kCases[] = {
    // Texts, copied exactly.
    {"4", "1", "Label32", "Braw ! Gounezet ho peus!"},
    {"5", "6", "Label32", "An dova son le quat caròte ?"},
    {"6", "5", "Label33", "Teie te haamataraa"},
    {"11", "1", "Label5", "Taolioù-añsi"},
    {"13", "2", "Form1", "Tavoric"},
    {"18", "6", "Label36", "Ël gat"},
    {"36", "6", "Label36", "Ël gat"},
    {"35", "4", "Label36", "La vache"},
    {"20", "5", "K_Kuitaad", "Fa'aru'e"},
    {"21", "5", "F_Fichennaoueg", "Te mau tumu parau"},
    {"32", "2", "N_Newez", "U&itgang"},
    {"50", "3", "Y_Gaskon", "&Occitan (Gascon)"},
    {"51", "2", "Y_Piemonteg", "&"},
    {"10", "3", "Label33", "La tresau n'ei pas ací.", "2"},
    {"10", "5", "Label33", "Te maha ote tarote aita ionei.", "3"},
    // Empty texts blank their target.
    {"22", "5", "S_Sonerezh", ""},
    {"26", "2", "C_hoarier", ""},
    {"49", "4", "Y_Nederlandeg", ""},
    {"10", "3", "Label33", "", "3"},
    // No text: the target keeps what it had.
    {"9", "2", "Label33", kUnchanged},
    {"25", "5", "D_Dibab", kUnchanged},
    {"31", "6", "Y_saosneg", kUnchanged},
    {"39", "5", "Label36", kUnchanged},
    {"42", "5", "Label36", kUnchanged},
    {"5", "4", "Label32", kUnchanged},
    {"13", "4", "Form1", kUnchanged},
    {"19", "4", "N_Newez", kUnchanged},
    {"10", "1", "Label33", kUnchanged, "4"},
    {"45", "5", "Label41", kUnchanged},
    // Numbers and codes that match nothing.
    {"05", "1", "Label32", kUnchanged},
    {" 5", "1", "Label32", kUnchanged},
    {"0", "1", "Label33", kUnchanged},
    {"52", "1", "Label33", kUnchanged},
    {"", "1", "Label33", kUnchanged},
    {"1", "1", "Label33", kUnchanged},
    {"2", "1", "Label33", kUnchanged},
    {"5", "7", "Label32", kUnchanged},
    {"5", "", "Label32", kUnchanged},
    {"5", "01", "Label32", kUnchanged},
};

// Form1 stands for the window title, which is not reached as a control. A reference is returned so
// that the test can both plant the marker and read the result through it.
std::string& targetText(frame::testing::Driver& d, const std::string& target) {
    return target == "Form1" ? d.form().window().caption : d[target].caption;
}

// All rows run in one window, so each sets its target, the language in Label34 and the finds
// before its request and depends on nothing from the row before. Only the row's own target is
// checked.
TEST_F(AmbreloTest, MessagesByNumberAndLanguage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("message \"") + c.number + "\" in \"" + c.language + "\"");
        targetText(d, c.target) = kUnchanged;
        d["Label34"].caption = c.language;
        d["Text1"].text = c.finds;
        game().msg(c.number);
        EXPECT_EQ(targetText(d, c.target), c.expected);
    }
}

// Messages 3 and 4, the loss and the win, each write two labels in one request. Language "4" has
// no text for the loss and must leave both lines alone, not just one.
TEST_F(AmbreloTest, EndTextsWriteBothLinesInEveryLanguageThatHasThem) {
    const struct {
        const char* number;
        const char* language;
        const char* first;
        const char* second;
    } cases[] = {
        {"3", "1", "Siwazh ! Kollet ho peus !", "Laoskit ho tro !"},
        {"3", "3", "Praubòt ! Qu'as perdut.", "Deisha passar un còp."},
        {"4", "2", "Geweldig ! jij hebt gewonnen !", "Kijk de mooie ram !"},
        {"4", "5", "Â !", "Ua no'aa ra oe te re !"},
        {"4", "6", "Grand ! It l'has vagnà !", "Varda ël bel belié !"},
        {"3", "4", kUnchanged, kUnchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " in " + c.language);
        // Both lines get the marker, so a request that wrote only one of them would show up.
        d["Label32"].caption = d["Label33"].caption = kUnchanged;
        d["Label34"].caption = c.language;
        game().msg(c.number);
        EXPECT_EQ(caption("Label32"), c.first);
        EXPECT_EQ(caption("Label33"), c.second);
    }
}

// The screens' texts keep their form: the help word of the language first.
TEST_F(AmbreloTest, PauseAndCreditsTextsOpenWithTheirLanguagesWords) {
    // Languages "1" and "4" open with the same Breton words in both messages.
    const struct {
        const char* number;
        const char* language;
        const char* target;
        const char* opening;
    } cases[] = {
        {"45", "1", "Label41", "Sikour ? Pellgomz : "},
        {"45", "4", "Label41", "Sikour ? Pellgomz : "},
        {"45", "2", "Label41", "Help ? Telefoon : "},
        {"45", "3", "Label41", "Ajuda ? Telefòn : "},
        {"45", "6", "Label41", "Ëd l'agiut ? Telefon : "},
        {"48", "1", "Label42", "Trugarekaad a ran an oll re o deus ma sikouret ewid kass al lojissiel-mañ da benn : "},
        {"48", "4", "Label42", "Trugarekaad a ran an oll re o deus ma sikouret ewid kass al lojissiel-mañ da benn : "},
        {"48", "2", "Label42", "Ik bedank iedereen die me geholpen heeft dit spel te realiseren : "},
        {"48", "3", "Label42", "Qu'arremercii tots los qui m'an ajudat entà realisar aqueste logiciau : "},
        {"48", "6", "Label42", "I ringrassio tuj coj ch'a l'han giutame a realisé cost gieugh : "},
    };
    for (const auto& c : cases) {
        d["Label34"].caption = c.language;
        // Without this, the row for language "4" could pass on the text left by the row for "1",
        // which has the same opening.
        d[c.target].caption.clear();
        game().msg(c.number);
        EXPECT_EQ(caption(c.target).rfind(c.opening, 0), 0u) << c.number << " in " << c.language << ": " << caption(c.target);
        // The opening alone is not enough: something must follow it, though the test does not say
        // what.
        EXPECT_GT(caption(c.target).size(), std::string(c.opening).size());
    }
}

}  // namespace
}  // namespace games::ambrelo
