// The card-drag engine `glisser_deposer` of the number games: five cards in a
// row, five slots above them that take copies of the cards' numbers by drag
// and drop, `kartennoù` that readies the board after a deal, and the check
// (`validation`, then the reveal on Timer4 and the verdict on Timer2).
//
// How a game plugs in:
//  1. Its window design holds the five cards, the five slots and the mat
//     named in `Controls` (defaults: Lab_aplud1..5, Lab_niver1..5, Label1),
//     its own animation timer (default Timer3, stopped by every deal), and
//     the engine's hidden state labels and check timers:
//         for (auto& c : card_drag::stateLabels()) design.controls.push_back(c);
//         for (auto& c : card_drag::checkTimers()) design.controls.push_back(c);
//  2. The program holds a `GlisserDeposer` member, built from `form()` and a
//     `Config` that gives the game's sound numbers and its procedures `son`,
//     `souris`, `nivson` and `mad_eo` (and, if it has one, the effects it
//     runs at the head of every card drag-over). The engine wires the drag
//     handlers of the cards, slots and mat, the ticks of Timer4 and Timer2,
//     and the frame's lost-drop notification itself; the game must not put
//     DragOver/DragDrop handlers of its own on those controls.
//  3. A deal writes the series record (card captions, Niv1..Niv5), then calls
//     `kartennou()`. The game's check controls call `validation()`.
//
// A release that reaches no engine handler (the background, a picture, a
// hidden mat) counts as a drop on the mat, and every slot and mat drop clears
// the slot markers, so a stray drag cannot half-lock the board or empty an
// unrelated slot later.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/colours.h"
#include "frame/form.h"

namespace games::card_drag {

constexpr std::uint32_t kSlotYellow = frame::colour::kYellow;
constexpr std::uint32_t kRevealOrange = frame::colour::kOrange;
constexpr std::uint32_t kRightGreen = frame::colour::kGreen;
constexpr std::uint32_t kWrongRed = frame::colour::kRed;

struct Controls {
    std::array<std::string, 5> cards{"Lab_aplud1", "Lab_aplud2", "Lab_aplud3", "Lab_aplud4", "Lab_aplud5"};
    std::array<std::string, 5> slots{"Lab_niver1", "Lab_niver2", "Lab_niver3", "Lab_niver4", "Lab_niver5"};
    std::string mat = "Label1";            // optional: no handler when the design lacks it
    std::string animationTimer = "Timer3";  // the game's own animation, stopped by every deal
};

// Sound numbers handed to the game's `son`; an empty number plays nothing.
struct Sounds {
    std::string dragStart = "2";  // a drag picked up from a card
    std::string deal = "3";       // `kartennoù`
    std::array<std::string, 5> reveal{"5", "5", "5", "5", "5"};  // reveal steps 1..5
    std::array<std::string, 5> right{"21", "22", "23", "24", "25"};  // verdict, slot j right
    std::string wrong = "28";     // verdict, any slot wrong
};

struct Hooks {
    std::function<void(std::string_view number)> son;
    std::function<void()> souris;                        // after drops that fill or empty a slot
    std::function<void(const std::string& caption)> nivson;  // a slot just filled
    std::function<void()> mad_eo;                        // end of the verdict
    std::function<void(int card)> cardDragOverHead;      // optional, before the latch test
};

struct Config {
    Controls controls;
    Sounds sounds;
    Hooks hooks;
};

// The engine's hidden state labels with their design captions: the drag
// latch and drag labels, slot markers and contents, the saved cards `sol`,
// the target slots Niv1..Niv5, the check latch, both step counters and the
// round phase `lab_souris`.
std::vector<frame::Control> stateLabels();
// Timer4 (reveal, 750 ms) and Timer2 (verdict, 1500 ms), both stopped.
std::vector<frame::Control> checkTimers();

class GlisserDeposer {
public:
    GlisserDeposer(frame::Form& form, Config config);
    GlisserDeposer(const GlisserDeposer&) = delete;
    GlisserDeposer& operator=(const GlisserDeposer&) = delete;

    const Controls& controls() const { return config_.controls; }

    // Readies the board for placing after a deal has written the cards.
    void kartennou();
    // Starts the check once per deal: locks the board, saves the cards and
    // starts the reveal.
    void validation();

    // Pieces of the board reset, for the games' own `ini`.
    void setDragModes(int slotMode, int cardMode);  // slots first, then cards
    void clearDragLabels();  // latches, drag labels, markers, contents, `sol`
    void emptySlots();       // yellow, transparent, no caption
    void stopCheck();        // both check timers off, reveal step back to "1"

    bool allSlotsFilled();  // every dos_de_carte reads "0"
    bool allSlotsRight();   // every slot's back is the verdict's green

    // The handlers, public so that the game's tests and its own controls can
    // reach them by name; the engine wires them itself.
    void cardDragOver(int card);
    void slotDragOver(int slot);
    void slotDrop(int slot);
    void cardRowDrop();
    void matDrop();
    void revealTick();
    void verdictTick();

private:
    frame::Control& c(std::string_view name) { return form_[name]; }
    frame::Control& card(int k) { return form_[config_.controls.cards[k - 1]]; }
    frame::Control& slot(int n) { return form_[config_.controls.slots[n - 1]]; }
    void son(std::string_view number);
    void clearMarkers();
    void emptySlot(int n);
    void wire();

    frame::Form& form_;
    Config config_;
};

}  // namespace games::card_drag
