// Typing, the check, the levels, the next draw, the lifter and the victory.
#include "frame/colours.h"
#include "frame/state_text.h"
#include "games/exercises/morvenko/morvenko.h"
#include "games/exercises/morvenko/scoreboard.h"

namespace games {

namespace {

using namespace frame::colour;

// The scoreboard row of the level in `Niv_Live`; null past level 4.
const morvenko::ScoreRow* rowOf(std::string_view level) {
    const int n = frame::exactNumber(level, static_cast<int>(morvenko::kScoreRows.size()));
    return n ? &morvenko::kScoreRows[n - 1] : nullptr;
}

// What a level's twentieth right answer does: the level it leads to, the
// level cell that shows it, and the sound heard.
struct LevelEnd {
    const char* level;
    const char* next;
    const char* cell;
    const char* sound;
    bool wins;
};
constexpr LevelEnd kLevelEnds[] = {
    {"1", "2", "niv_live2", "5", false},
    {"2", "3", "Niv_Live3", "6", false},
    {"3", "4", "Niv_live4", "8", false},
    {"4", "5", "Niv_live4", "8", true},  // no fifth row: row 4's own cell reads "5"
};

}  // namespace

// Any key typed into the answer box, before the box takes it.
void Morvenko::respont_KeyPress() {
    c("Timer3").setEnabled(false);
    steadyLook("Label5");
    c("Niv_Newez1").caption = "1";
    c("Niv_Newez3").caption = "0";
    if (c("Timer4").enabled()) return;  // judged already: typing arms nothing until the next draw
    c("Timer5").setEnabled(true);
    c("Niv_Kontrol").caption = "1";
    c("Niv_Krogit").caption = "0";
}

// "Kontroll": arms the next draw, and judges the shown character once.
void Morvenko::Image9_Click() {
    if (c("Niv_Kontrol").caption == "0") return;
    c("Niv_Krogit").caption = "1";
    c("Niv_Kontrol").caption = "0";
    resetKontrollBlink();
    c("Timer4").setEnabled(true);
    c("Niv_Newez1").caption = "1";
    if (c("niv_kontrol1").caption != "1") return;

    const morvenko::ScoreRow* row = rowOf(c("Niv_Live").caption);
    if (row) frame::step(c(row->tries));
    frame::Control& character = c("Lizherenn");
    frame::Control& answer = c("respont");
    // Exact: case counts, nothing is trimmed, a typed line break is part of it.
    if (character.caption == answer.text) {
        son("3");
        character.foreColor = answer.foreColor = kDarkGreen;
        if (row) frame::step(c(row->rights));
    } else {
        son("2");
        character.foreColor = answer.foreColor = kRed;
    }
    validation();
    c("niv_kontrol1").caption = "0";
}

void Morvenko::validation() {
    for (const LevelEnd& end : kLevelEnds) {
        if (c("Niv_Live").caption != end.level) continue;
        if (c(rowOf(end.level)->rights).caption != "20") return;
        if (!end.wins) c("Timer1").setEnabled(true);
        c("Niv_Live").caption = end.next;
        c(end.cell).caption = end.next;
        son(end.sound);
        if (end.wins) maout();
        return;
    }
}

// "Krogit !": the next character, once the shown one has been judged.
void Morvenko::Image3_Click() {
    if (c("Niv_Newez3").caption == "1" || c("Niv_Kontrol").caption == "1" || c("Niv_Krogit").caption == "0") return;
    c("Niv_Krogit").caption = "0";
    resetKontrollBlink();
    resetKrogitBlink();
    c("Niv_Newez1").caption = "1";
    if (c("Niv_Newez2").caption != "1" || c("niv_kontrol1").caption != "0") return;

    c("Timer1").setEnabled(false);
    c("Image11").visible = false;
    c("Image7").visible = true;
    showCharacterAndAnswer();
    c("respont").text = "";
    son("9");
    drawForLevel();
    c("niv_kontrol1").caption = "1";
    if (c("Niv_Kontrol3").caption == "0") {
        son("4");
        c("Niv_Kontrol3").caption = "1";
    }
}

void Morvenko::drawForLevel() {
    const std::string& level = c("Niv_Live").caption;
    if (level == "1") dornewez1();
    if (level == "2") dornewez2();
    if (level == "3") dornewez3();
    if (level == "4") dornewez4();
}

// One frame of the lifter, which stands in for the board until the next draw.
void Morvenko::Timer1_Timer() {
    for (const char* hidden : {"Image7", "Lizherenn", "respont"}) c(hidden).visible = false;
    c("Image11").visible = true;
    frame::Control& phase = c("niv_anime1");
    if (const int frame = frame::exactNumber(phase.caption, 4)) {
        phase.caption = std::to_string(frame == 4 ? 1 : frame + 1);
        skeud(frame);
    }
}

void Morvenko::maout() {
    resetKontrollBlink();
    resetKrogitBlink();
    c("Niv_Newez1").caption = "0";
    c("Niv_Newez3").caption = "1";
    c("Image11").visible = false;
    c("Timer1").setEnabled(false);
    for (const char* hidden : {"Image7", "Lizherenn", "respont"}) c(hidden).visible = false;
    for (const char* shown : {"Image2", "Label3", "Label10"}) c(shown).visible = true;
    son("7");
}

void Morvenko::resetKontrollBlink() {
    c("Timer5").setEnabled(false);
    steadyLook("Label8");
}

void Morvenko::resetKrogitBlink() {
    c("Timer4").setEnabled(false);
    steadyLook("Label6");
}

// A button caption as it stands between blinks: yellow, 10 pt.
void Morvenko::steadyLook(std::string_view caption) {
    c(caption).foreColor = kYellow;
    c(caption).fontSize = 10;
}

}  // namespace games
