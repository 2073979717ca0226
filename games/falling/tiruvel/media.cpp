// The numbered sounds, the messages in four languages and the number words.
#include "frame/number_words.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games {

namespace {

// The table is built at the first call and then shared by every later one. The numbers are fixed
// by their callers: gagne plays 1, a catch 2, perd 3, a move button 4 and nextLevel 5, so
// renumbering an entry means changing those calls.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsText,
                                         {
                                             {"1", "Sonerezh\\Sonerezh2\\musik5.wav"},
                                             {"2", "Sonerezh\\Sonerezh2\\musik4.wav"},
                                             {"3", "Sonerezh\\Sonerezh2\\musik3.wav"},
                                             {"4", "Sonerezh\\Sonerezh2\\musik1.wav"},
                                             {"5", "Sonerezh\\Sonerezh2\\musik7.wav"},
                                             {"6", "Sonerezh\\Sonerezh2\\musik2.wav"},
                                             {"7", "Sonerezh\\Sonerezh2\\musik6.wav"},
                                             {"8", "Sonerezh\\Sonerezh0\\son1.wav"},
                                             {"9", "Sonerezh\\Sonerezh2\\son1.wav"},
                                             {"10", "Sonerezh\\Sonerezh2\\son2.wav"},
                                             {"11", "Sonerezh\\Sonerezh2\\son3.wav"},
                                             {"12", "Sonerezh\\Sonerezh2\\son4.wav"},
                                             {"13", "Sonerezh\\Sonerezh2\\son5.wav"},
                                         },
                                         "Label11");
    return table;
}

// One control's text in Breton, English, German and French; an empty text
// clears the caption.
frame::Message inFour(const char* number, const char* control, const char* breton, const char* english,
                      const char* german, const char* french) {
    // The keys "1" to "4" are the language codes kept in Label21, in the same order as niv tests
    // them. Each language holds a list of control and text pairs, here with a single pair; message
    // 3 is written out in full because it sets two buttons at once.
    return {number,
            {{"1", {{control, breton}}}, {"2", {{control, english}}}, {"3", {{control, german}}}, {"4", {{control, french}}}}};
}

// The numbers follow the stages: etape1 shows 5 and 10, etape2 shows 6 and 11, etape3 shows 7 and
// 12, each time a level title in Label5 and a machine's name in Label7. Message 1 belongs to the
// loss and 2 to the win.
const frame::MessageTable& messages() {
    static const frame::MessageTable table({
        inFour("1", "Label10", "Siwazh ! kollet ho peus ! Laoskit ho tro !", "", "",
               "Oh la la ! Tu as perdu ! Passe ton tour !"),
        inFour("2", "Label6", "Braw ! Gounezet ho peus ! Waet eo ar maout genoc'h !", "", "", "Bravo ! Tu as gagné !"),
        {"3",
         {{"1", {{"Label1", "a-gleiz"}, {"Label3", "a-zehoù"}}},
          {"2", {{"Label1", ""}, {"Label3", ""}}},
          {"3", {{"Label1", ""}, {"Label3", ""}}},
          {"4", {{"Label1", "Gauche"}, {"Label3", "Droite"}}}}},
        inFour("4", "Label5", "KENTAÑ LIVE", "", "", "PREMIER NIVEAU"),
        inFour("5", "Label5", "EIL LIVE", "", "", "DEUXIEME NIVEAU"),
        inFour("6", "Label5", "TRIVED LIVE", "", "", "TROISIEME NIVEAU"),
        inFour("7", "Label5", "PEWARVED LIVE", "", "", "QUATRIEME NIVEAU"),
        inFour("8", "Label5", "LIVE DIWEZHAÑ", "", "", "DERNIER NIVEAU"),
        inFour("9", "Label7", "ur sammgar", "", "", "un camion-benne"),
        inFour("10", "Label7", "un tourter", "", "", "un bulldozer"),
        inFour("11", "Label7", "un trakto-pal", "", "", "un trakto-pelle"),
        inFour("12", "Label7", "ur c'havr-houarn", "", "", "une grue"),
        inFour("13", "Label7", "ur c'havr-houarn", "a crane", "", "une grue"),
        inFour("14", "Frame1", "sac'hadoù simant", "", "", "sacs de ciment"),
        inFour("15", "Label8", "ur sac'had simant", "", "", "un sac de ciment"),
        inFour("16", "Label4", "zero", "", "", "zéro"),
        inFour("17", "Label19", "Skrivit ho hanw, mar plij.", "", "", "Ecrit ton nom s'il te plait."),
        inFour("18", "Label12", "Tiruvel", "", "", "Tiruvel"),
        {"200",
         {{"1", {{"Term_skramm", "Skramm 640 x 480"}}},
          {"2", {{"Label25", ""}}},
          {"3", {{"Label25", ""}}},
          {"4", {{"Label25", ""}}},
          {"5", {{"Label25", ""}}}}},
    });
    return table;
}

}  // namespace

// Callers pass plain numbers such as son(2), while the table is keyed by text; frame::Key takes
// both.
void Tiruvel::son(const frame::Key& number) { sounds().play(form(), number); }

// The language is read from Label21 at each call, so a change of language shows only in messages
// sent afterwards; captions already written stay until their message is sent again.
void Tiruvel::msg(const frame::Key& number) { messages().show(form(), number, c("Label21").caption); }

// Counts 0 to 20 in the language of `Label21`; any other count or language
// leaves the word as it was.
void Tiruvel::niv(std::string_view count) {
    // The result may be empty, and it must be tested before *n is used as an index below.
    const auto n = frame::numberWords::countOf(count);
    if (!n) return;
    const std::string& language = c("Label21").caption;
    // A pointer, so that an unknown language can be told apart as nullptr and the words are not
    // copied.
    const frame::numberWords::Words* words = language == "1"   ? &frame::numberWords::breton
                                             : language == "2" ? &frame::numberWords::english
                                             : language == "3" ? &frame::numberWords::german
                                             : language == "4" ? &frame::numberWords::french
                                                               : nullptr;
    // With "3" in Label2 and "4" in Label21, entry 3 of the French words goes to Label4. score
    // later copies this caption to Label13 as the best count's word, so bagTick calls niv right
    // after it raises the count.
    if (words) c("Label4").caption = std::string((*words)[*n]);
}

}  // namespace games
