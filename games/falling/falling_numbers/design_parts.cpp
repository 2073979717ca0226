// What both windows share: the five numbers and their controls, the victory
// texts, "Newez", the quit control, the hidden state and the timers, and the
// sound numbers.
#include <string>

#include "games/falling/falling_numbers/falling_numbers.h"

namespace games::falling {

// Entry k - 1 belongs to number k, and the order of the strings is that of the fields of
// NumberRow. The play code finds the controls through these names alone, so each must match a
// control in the window's design.
const std::array<NumberRow, 5> kRows{{
    {"Label7", "Image3", "Timer1", "Image20", "Label2", "Label15"},
    {"Label8", "Image7", "Timer2", "Image14", "Label3", "Label16"},
    {"Label9", "Image6", "Timer3", "Image15", "Label4", "Label17"},
    {"Label10", "Image5", "Timer4", "Image9", "Label5", "Label18"},
    {"Label11", "Image19", "Timer5", "Image4", "Label6", "Label19"},
}};

// Keys are the numbers written as text, to match the text comparison of the table. The folder is
// joined directly to the file name, so it must end with its own separator; number 29, for example,
// gives the folder followed by son6.wav.
frame::SoundTable soundTable(std::string_view folder) {
    // From 29 on, the number and the file's own number differ.
    const std::pair<int, int> files[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {13, 13}, {14, 14},
                                         {15, 15}, {16, 16}, {20, 20}, {21, 21}, {23, 23}, {24, 24}, {25, 25},
                                         {26, 26}, {27, 27}, {28, 28}, {29, 6},  {30, 7},  {31, 9},  {32, 11},
                                         {33, 12}, {34, 77}, {35, 78}, {36, 79}, {37, 80}, {38, 81}};
    std::vector<frame::SoundTable::Entry> entries;
    for (const auto& [number, file] : files)
        entries.push_back({std::to_string(number), std::string(folder) + "son" + std::to_string(file) + ".wav"});
    return frame::SoundTable(frame::Match::AsText, std::move(entries));
}

frame::Message victoryMessage() {
    return {"4", {{"1", {{"Label13", "Braw ! Gounezet ho peus!"}, {"Label14", "Tapet ho peus an nerzh !"}}}}};
}

namespace {

// The starting places set how soon each number first returns to the top: number 1 starts at 1800
// and passes the limit of 5280 on its 18th step of 200, at 5400, while number 4 starts at 4800 and
// passes it on its third.
std::vector<frame::Control> numberLabels() {
    const std::pair<int, int> places[] = {{6960, 1800}, {2160, 3120}, {5040, 3960}, {3480, 4800}, {6120, 2520}};
    std::vector<frame::Control> labels;
    for (int k = 1; k <= 5; ++k) {
        const auto [left, top] = places[k - 1];
        labels.push_back(frame::label(kRows[k - 1].number)
                             .withCaption(std::to_string(k))
                             .at(left, top, 615, 495)
                             .font(24, true)
                             .align(2)
                             .transparent()
                             .fore(0xFF0000));
    }
    return labels;
}

// Both texts start hidden; the victory shows them and a new game hides them again.
std::vector<frame::Control> victoryTexts() {
    auto text = [](const char* name, int left, int top) {
        return frame::label(name).at(left, top, 5055, 1095).font(24, true).align(2).transparent().fore(0xFF00FF).hidden();
    };
    return {text("Label13", 2400, 2280), text("Label14", 2280, 3600)};
}

frame::Control newezPicture(int left, int top) {
    return frame::image("Image2").at(left, top, 900, 975).showing(frame::Picture::design("atom", 60, 65)).tip("Newez");
}

std::vector<frame::Control> quitControls() {
    return {
        frame::label("K_Kuitaad").withCaption("Kuitaad").at(8520, 6720, 1095, 375).font(13.5).transparent().fore(0x0000FF),
        frame::image("Image21").at(8040, 5880, 435, 1155).showing(frame::Picture::design("arrows", 29, 77)),
    };
}

}  // namespace

// The order of these calls is the stacking order, earlier controls lying above later ones, so an
// edition has to append its own controls after this returns.
frame::Design numbersWindow(const char* caption, int newezLeft, int newezTop) {
    frame::Design d;
    d.window.caption = caption;
    d.window.backColor = 0x000000;
    append(d, quitControls());
    d.controls.push_back(newezPicture(newezLeft, newezTop));
    append(d, victoryTexts());
    append(d, numberLabels());
    return d;
}

// The list is taken by value so that its controls can be moved out, and they keep their order
// behind those already in the design.
void append(frame::Design& design, std::vector<frame::Control> controls) {
    for (auto& control : controls) design.controls.push_back(std::move(control));
}

// Positions are in twips, at 15 to the pixel: 1065 by 1200 is exactly the 71 by 80 pixels of the
// picture, so it is shown unscaled.
frame::Control explosion(const char* name, int left, int top) {
    return frame::image(name).at(left, top, 1065, 1200).showing(frame::Picture::design("explosion", 71, 80));
}

// Label12 holds the number expected next, as text, and Label21 the hover latch. The flag must
// agree with the edition's spaceScene, because the constructor connects Timer8 only for that
// scene.
std::vector<frame::Control> stateAndTimers(bool spaceScene) {
    std::vector<frame::Control> controls{
        frame::stateLabel("Label12", "1"),
        frame::stateLabel("niv_yezh", "niv_yezh"),
        frame::stateLabel("Label21", "Label21"),
    };
    // Design order decides which of the falls due together goes first.
    for (const auto& row : kRows) controls.push_back(frame::timer(row.timer, 880));
    // Timer7 repeats the reminder and Timer9 is the one-second wait before the victory sound. Both
    // start stopped: the victory starts Timer9, which in turn starts Timer7 and stops itself.
    controls.push_back(frame::timer("Timer7", 12000).stopped());
    if (spaceScene) controls.push_back(frame::timer("Timer8", 1500));
    controls.push_back(frame::timer("Timer9", 1000).stopped());
    return controls;
}

}  // namespace games::falling
