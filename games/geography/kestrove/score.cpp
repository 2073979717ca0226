// The net count in words, the victory and the defeat.
#include "frame/colours.h"
#include "frame/number_words.h"
#include "games/geography/kestrove/kestrove.h"

namespace games {

namespace {

// The counts below zero are said as "times", in Breton whatever the language.
constexpr const char* kTimes[] = {"peder wezh !", "teir wezh !", "diw wezh !", "ur wezh ! "};

const frame::numberWords::Words* wordsOf(std::string_view language) {
    if (language == "1") return &frame::numberWords::breton;
    if (language == "2") return &frame::numberWords::english;
    if (language == "3") return &frame::numberWords::german;
    if (language == "4") return &frame::numberWords::french;
    return nullptr;
}

}  // namespace

void Kestrove::score() {
    frame::Control& seconds = c("Label23");
    seconds.caption = frame::numberText(frame::numberOf(c("Label13").caption) - frame::numberOf(seconds.caption));
    frame::step(c("Label26"), 1);
    niv(c("Label26").caption);
    if (c("Label26").caption == c("Label6").caption) maout();
}

void Kestrove::niv(std::string_view count) {
    const std::string language = c("Label1").caption;
    frame::Control& word = c("Label25");
    if (count == "-5") {
        perdu();
        return;
    }
    for (int n = -4; n <= -1; ++n) {
        if (count != frame::numberText(n)) continue;
        word.caption = kTimes[n + 4];
        word.foreColor = frame::colour::kRed;
        return;
    }
    const auto n = frame::numberWords::countOf(count);
    const auto* words = wordsOf(language);
    if (!n || !words) return;
    word.caption = (*words)[static_cast<std::size_t>(*n)];
    if (language == "1" && *n <= 1) word.foreColor = frame::colour::kBlue;
}

void Kestrove::maout() {
    son("15");
    c("Timer1").setEnabled(false);
    for (const char* name : {"Label17", "Image11", "Image12", "Image17", "Label22", "Image3"}) c(name).visible = false;
    for (const auto& facts : kestrove::continents()) c(facts.map).visible = false;
    c("Timer5").setEnabled(false);
    c("Image16").visible = false;
    kestrove::masquage(form());
    for (const char* name : {"Label27", "Frame2", "Frame3"}) c(name).visible = false;
    c("Label32").caption = "2";
    c("Timer7").setEnabled(true);
    frame::Control& picture = c("Image1");
    picture.visible = true;
    picture.at(500, 500, 4000, 5000);
    skeud("11");
    msg("37");
    for (auto [name, top] : {std::pair{"Label28", 1440}, std::pair{"Label22", 2500}}) {
        frame::Control& line = showLine(name, {4000, top, 5800, 800}, frame::colour::kYellow, frame::colour::kBlue);
        line.fontSize = 18;
        line.borderStyle = 0;
    }
}

void Kestrove::perdu() {
    c("Label5").caption = "1";
    c("Timer1").setEnabled(false);
    for (auto [name, top] : {std::pair{"Label28", 1400}, std::pair{"Label22", 2000}}) {
        frame::Control& line = showLine(name, {1680, top, 6015, 600}, frame::colour::kRed, frame::colour::kWhite);
        line.fontSize = 18;
        line.borderStyle = 0;
    }
    skeud("7");
    frame::Control& picture = c("Image20");
    picture.visible = true;
    picture.at(1820, 1700, 915, 815);
    msg("36");
    son("7");
}

}  // namespace games
