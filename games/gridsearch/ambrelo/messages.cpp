// The six-language message table, the same in the four editions: codes "1"
// Breton, "2" Dutch, "3" Gascon, "4" French, "5" Tahitian, "6" Piedmontese.
// A language without a text leaves its target as it was; an empty text
// blanks it.
#include <array>

#include "frame/state_text.h"
#include "games/gridsearch/ambrelo/ambrelo.h"

namespace games {

namespace {

// Null and an empty string differ: in language "5", message 25 has `kNone` and leaves the caption
// of `D_Dibab`, while message 24 has "" and blanks that of `S_gaou`.
constexpr const char* kNone = nullptr;  // no text: the target keeps its caption
// The position links a code to its column in the tables: index 2 is "3", so the third text of a
// row is the Gascon one. Codes and columns must keep the same order.
constexpr const char* kCodes[6] = {"1", "2", "3", "4", "5", "6"};

// A message with one target: its text per language, "1" to "6".
struct Row {
    const char* number;
    const char* target;  // a control, or "Form1" for the window's caption
    // A row written with fewer than six texts would have null in the rest, which counts as no
    // text.
    std::array<const char*, 6> texts;
};

// The two end texts, into `Label32` and then `Label33`.
struct PairRow {
    const char* number;
    // The outer index is the language, the inner one 0 for `Label32` and 1 for `Label33`. The
    // first text alone is tested for null, so a language must give both or neither.
    std::array<std::array<const char*, 2>, 6> texts;
};

// Message 3 closes a lost round and 4 a won one. French has neither pair, so with "4" chosen these
// two requests leave both labels as they were.
const PairRow kEndTexts[] = {
    {"3", {{{"Siwazh ! Kollet ho peus !", "Laoskit ho tro !"}, {"Helaas ! Jij hebt verloren !", "Je beurt is over !"}, {"Praubòt ! Qu'as perdut.", "Deisha passar un còp."}, {kNone, kNone}, {"Â ! 'Ua pau oe !", "Vaiho to oe ti 'araa !"}, {"Valà ! It l'has përdù !", "Fòra un vir !"}}}},
    {"4", {{{"Braw ! Gounezet ho peus!", "Waet eo ar maout genoc'h !"}, {"Geweldig ! jij hebt gewonnen !", "Kijk de mooie ram !"}, {"Hèra plan ! Qu'as ganhat.", "Espia lo beròi marret."}, {kNone, kNone}, {"Â !", "Ua no'aa ra oe te re !"}, {"Grand ! It l'has vagnà !", "Varda ël bel belié !"}}}},
};

// Several numbers share a target, and the last one requested stands: 6 to 9 write `Label33`, 18
// and 35 to 42 write `Label36`, and 19 and 32 both write `N_Newez`, which is how one menu entry
// changes between new round and way out. Message 10 is not among them, because its text depends on
// the finds.
const Row kTexts[] = {
    {"5", "Label32", {"E-menn ema ar peder c'harotenn ?", "Waar zijn de vier wortels ?", "On son las quate carròtas ?", kNone, "Teihea tera e maha tarote ?", "An dova son le quat caròte ?"}},
    {"6", "Label33", {"Setu an heni gentañ.", "Hier is de eerste.", "Aquiu qu'ei la permèra.", kNone, "Teie te haamataraa", "A l'è si la prima."}},
    {"7", "Label33", {"Setu an eil.", "Hier is de tweede.", "Aquiu qu'ei la dusau.", kNone, "Teie te piti ote tarote", "A l'è si la sconda."}},
    {"8", "Label33", {"Setu an deirved.", "Hier is de derde.", "Aquiu qu'ei la tresau.", kNone, "Teie te toru ote tarote", "An bele si la tèrsa."}},
    {"9", "Label33", {"Setu ar bederved.", kNone, kNone, kNone, kNone, kNone}},
    {"11", "Label5", {"Taolioù-añsi", "Aantal pogingen", "Nombre d'assais", kNone, "Tamata 'ra'a", "Nùmer ëd preuve"}},
    {"12", "Frame1", {"Kont", "Stand", "Puntatge", kNone, "kont", "Ij pont"}},
    {"13", "Form1", {"Ferosal", "Tavoric", "Tavoric", kNone, "Tavoric", "Tavoric"}},
    {"14", "Label1", {"Ur garotenn", "Eerste wortel", "Ua carròta", kNone, "Ho'e tarote", "Un-a caròta"}},
    {"15", "Label2", {"Diw garotenn", "Tweede wortel", "Duas carròtas", kNone, "Piti tarote", "Doe caròte"}},
    {"16", "Label3", {"Teir c'harotenn", "Derde wortel", "Tres carròtas", kNone, "Toru tarote", "Tre caròte"}},
    {"17", "Label4", {"Peder c'harotenn", "Vierde wortel", "Quate carròtas", kNone, "Maha tarote", "Quat caròte"}},
    {"18", "Label36", {"Ar c'hi", "De hond", "Lo can", kNone, "Te uri", "Ël gat"}},
    {"35", "Label36", {"Ar vuoc'h", "De koe", "La vaca", "La vache", "Te pu'aatoro o vahine", "La vaca"}},
    {"36", "Label36", {"Ar c'hazh", "De kat", "Lo gat", "Le chat", "Te pi'ifare", "Ël gat"}},
    {"37", "Label36", {"Ar pemoc'h", "Het varken", "Lo pòrc", "Le cochon", "Te pua'a", "Ël crin"}},
    {"38", "Label36", {"Ar marc'h", "Het paard", "Lo chibau", "Le cheval", "Te pu'aahoro fenua", "Ël caval"}},
    {"39", "Label36", {"Ar c'houkou", "De koekoek", "Lo cocut", "Le coucou", kNone, "Ël coco"}},
    {"40", "Label36", {"An dañvad", "Het schaap", "L'auelha", "Le mouton", "Te mamoe", "Ël moton"}},
    {"41", "Label36", {"Ar valum", "De walvis", "La balena", "La baleine", "Te tohora", "La balen-a"}},
    {"42", "Label36", {"Ar maout", "De ram", "Lo marret", "Le bélier", kNone, "Ël beliè"}},
    {"19", "N_Newez", {"&Newez", "&Nieuw", "&Un aute", kNone, "&Fa'ahou", "&Neuv"}},
    {"20", "K_Kuitaad", {"&Kuitaad", "&Verlaten", "&Deishar", kNone, "Fa'aru'e", "&Chité"}},
    {"21", "F_Fichennaoueg", {"&Fichennaoueg", "&Bestand", "&Fichièr", "Fichier", "Te mau tumu parau", "&Gieugh"}},
    {"22", "S_Sonerezh", {"&Sonerezh", "&Geluid", "&Son", "Son", "", "&Son"}},
    {"23", "S_gwir", {"G&wir", "&Ja", "Ò&c", "Oui", "", "Ò&i"}},
    {"24", "S_gaou", {"G&aou", "&Neen", "&Non", "Non", "", "N&en"}},
    {"25", "D_Dibab", {"&Dibab", "&Opties", "&Paramètres", "Paramètres", kNone, "&Termo"}},
    {"26", "C_hoarier", {"S&kolaerion", "", "", "Ecoliers", kNone, ""}},
    {"27", "C_wir", {"ur bugel", "a child", "", "un enfant", kNone, ""}},
    {"28", "c_gaou", {"ur strollad", "", "", "un groupe", kNone, ""}},
    {"29", "Y_Yezh", {"&Yezh", "&Talen", "&Lengas", "Langue", kNone, "&Lenga"}},
    {"30", "Y_Brezhoneg", {"&Brezhoneg", "&Bretoens", "&Breton", "Breton", "Peretane", "&Bërton"}},
    {"31", "Y_saosneg", {"&Saosneg", "&Engels", "", "Anglais", "", kNone}},
    {"32", "N_Newez", {"E&svoe", "U&itgang", "Sortida", "Sortie", kNone, "S&ortia"}},
    {"43", "Y_tahitianeg", {"Tahitianeg", "Tahitiaans", "", "Tahitien", "", kNone}},
    {"44", "F_Fiskal", {"&Ehan", "&Pauze", "&Pausa", "Pause", kNone, "&Speta"}},
    {"49", "Y_Nederlandeg", {"&Nederlandeg", "&Nederlands", "&Neerlandés", "", kNone, ""}},
    {"50", "Y_Gaskon", {"&Okitaneg (Gaskon)", "&Occitaans (Gascon)", "&Occitan (Gascon)", "", kNone, ""}},
    {"51", "Y_Piemonteg", {"&Piemonteg", "&", "&", "", kNone, "&Piemontèis"}},
};

// Message 10 by the finds so far, 0 to 3: the next carrot is not here.
const std::array<const char*, 6> kMissLines[] = {
    {"An heni gentañ n'eo ket amañ.", "De eerste is hier niet.", "La permèra n'ei pas ací.", kNone, "Te tarote matamua aita ionei.", "La prima a l'è pa si."},
    {"An eil n'eo ket amañ.", "De tweede is hier niet.", "La dusau n'ei pas ací.", kNone, "Te piti ote tarote aita ionei.", "La sconda a l'è pa si."},
    {"An deirved n'eo ket amañ.", "De derde is hier niet.", "La tresau n'ei pas ací.", kNone, "Te toru ote tarote aita ionei.", "La tèrsa a l'è pa si."},
    {"Ar bederved n'eo ket amañ.", "De vierde is hier niet.", "", kNone, "Te maha ote tarote aita ionei.", "La quarta a l'è pa si."},
};
// Turns one row into a message with an entry for each language that has a text. Message 9 ends up
// with one entry, for "1"; message 19 gets five, since its French text is null.
frame::Message messageOf(const char* number, const char* target, const std::array<const char*, 6>& texts) {
    frame::Message message{number, {}};
    // The test is for null, so an empty text still gets an entry and blanks its target.
    for (int code = 0; code < 6; ++code)
        if (texts[code]) message.texts.push_back({kCodes[code], {{target, texts[code]}}});
    return message;
}

// The texts of the pause and credits screens. The help line, the
// advertisement and the thanks name the maker, another game of the
// collection and the people who helped: the names, the title, the address
// and the telephone number are the project's own placeholders.
std::vector<frame::Message> screenTexts() {
    // One string serves the four wordings of the help line, so a change here reaches them all.
    const std::string contact = "02 00 00 00 00 / Embanner Talvoren, 1 straed ar Skol, 00000 Kerbourg";
    const std::string helpBreton = "Sikour ? Pellgomz : " + contact;
    // Used for "1" and "4" alike, as is the help line above: with French chosen, the pause screen
    // shows Breton.
    const std::string advertBreton =
        "Goulennit er memes dastumadenn : MARVELIG, ur meziant nevez evit ar vugale eus 7 da 10 vloaz.";
    const std::string thanksBreton = "Trugarekaad a ran an oll re o deus ma sikouret ewid kass al lojissiel-mañ da benn : ";
    // Builds the assignment list for a text with one target. The text is taken by value, as the
    // entries below pass both literals and strings joined on the spot.
    auto in = [](const char* target, std::string text) { return std::vector<frame::Assignment>{{target, std::move(text)}}; };
    // None of these three messages has an entry for "5", so with that language `Label41` and
    // `Label42` keep the captions they had.
    return {
        {"45",
         {{"1", in("Label41", helpBreton)},
          {"2", in("Label41", "Help ? Telefoon : " + contact)},
          {"3", in("Label41", "Ajuda ? Telefòn : " + contact)},
          {"4", in("Label41", helpBreton)},
          {"6", in("Label41", "Ëd l'agiut ? Telefon : " + contact + ", Bretagna")}}},
        {"46",
         {{"1", in("Label42", advertBreton)},
          {"2", in("Label42", "Vraag in dezelfde reeks naar MARVELIG, een nieuw programma voor kinderen van 7 tot 10 jaar.")},
          {"3", in("Label42", "Demandatz dens la medisha colleccion : MARVELIG, un logiciau nau entaus mainatges de 5 a 7 ans.")},
          {"4", in("Label42", advertBreton)},
          {"6", in("Label42", "Ciamé ant la midema colession : MARVELIG, un gieugh neuv për le masnà da 7 a 10 ani.")}}},
        {"48",
         {{"1", in("Label42", thanksBreton + "Anna A., Yann B., Mona C., Per D., ar gevredigezh Sevenadur, ha skolidi skol Kerbourg (Kerbourg).")},
          {"2", in("Label42", "Ik bedank iedereen die me geholpen heeft dit spel te realiseren : Anna A., Yann B., Mona C. en de kinderen van de school.")},
          {"3", in("Label42", "Qu'arremercii tots los qui m'an ajudat entà realisar aqueste logiciau : Anna A., Yann B., Mona C., Per D. e los mainatges de l'escòla.")},
          {"4", in("Label42", thanksBreton + "Anna A., Yann B., Mona C. et les élèves de l'école.")},
          {"6", in("Label42", "I ringrassio tuj coj ch'a l'han giutame a realisé cost gieugh : Anna A., Yann B., Mona C., Per D., l'associassion Sevenadur e le masnà dla scòla.")}}},
    };
}

const frame::MessageTable& texts() {
    // Built once, on the first call, and shared by the later ones; the lambda lets the message
    // list be filled step by step before the static table is made from it.
    static const frame::MessageTable table = [] {
        std::vector<frame::Message> messages;
        // Here one request fills two labels, so a language entry carries two assignments,
        // `Label32` before `Label33`, where `messageOf()` gives it one.
        for (const PairRow& row : kEndTexts) {
            frame::Message message{row.number, {}};
            for (int code = 0; code < 6; ++code)
                if (row.texts[code][0]) message.texts.push_back({kCodes[code], {{"Label32", row.texts[code][0]}, {"Label33", row.texts[code][1]}}});
            messages.push_back(std::move(message));
        }
        // The numbers of the three sources do not overlap: 3 and 4 above, 45, 46 and 48 from the
        // screens, the others here. A new message needs a number not yet taken in any of them.
        for (const Row& row : kTexts) messages.push_back(messageOf(row.number, row.target, row.texts));
        for (auto& message : screenTexts()) messages.push_back(std::move(message));
        return frame::MessageTable(frame::Match::AsText, std::move(messages));
    }();
    return table;
}

// One table per finds count, each holding only message "10".
const std::array<frame::MessageTable, 4>& missLines() {
    // The index is the number of finds so far. The four messages share the number "10", so they
    // stand in separate tables instead of as rows in the common one.
    static const std::array<frame::MessageTable, 4> tables{
        frame::MessageTable({messageOf("10", "Label33", kMissLines[0])}),
        frame::MessageTable({messageOf("10", "Label33", kMissLines[1])}),
        frame::MessageTable({messageOf("10", "Label33", kMissLines[2])}),
        frame::MessageTable({messageOf("10", "Label33", kMissLines[3])}),
    };
    return tables;
}

}  // namespace

void Ambrelo::msg(const frame::Key& number) {
    // Read afresh at each call, so a new code in `Label34` holds from the next message on; texts
    // already shown do not change by themselves.
    const std::string language = c("Label34").caption;
    // The common table has no message 10, so that number alone takes the path below.
    if (number.text != "10") {
        texts().show(form(), number, language);
        return;
    }
    const double finds = frame::numberOf(c("Text1").text);
    // With "2" in `Text1` the loop shows `kMissLines[2]`, saying that the third carrot is not
    // here. A value other than 0, 1, 2 or 3, such as "4" after the last find, matches no count and
    // changes nothing.
    for (int count = 0; count < 4; ++count)
        if (finds == count) missLines()[count].show(form(), number, language);
}

}  // namespace games
