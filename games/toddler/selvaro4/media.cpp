// The reward pictures, the background photos, and the silent sound table.
#include "games/toddler/selvaro4/selvaro4.h"

namespace games {

namespace {
// Keys 1 to 17 are the rewards that validation loads. Keys 20 to 28 are the nine backgrounds: Fons
// adds 19 to a caption from 1 to 9, so "2" becomes 21 and shows Skeu2.jpg.
const frame::PictureTable& pictures() {
    // Built on the first call and shared by later ones. Matching by number lets the text "20" from
    // Form_Load and the integers worked out in validation and Fons use the same rows.
    static const frame::PictureTable table(frame::Match::AsNumber, {
        {"1", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr1.jpg"},
        {"2", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr2.jpg"},
        {"3", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr3.jpg"},
        {"4", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr4.jpg"},
        {"5", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr5.jpg"},
        {"6", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr6.jpg"},
        {"7", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr7.jpg"},
        {"8", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr7.jpg"},
        {"9", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr9.jpg"},
        {"10", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr10.jpg"},
        {"11", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr11.jpg"},
        {"12", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr12.jpg"},
        {"13", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr13.jpg"},
        {"14", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr14.jpg"},
        {"15", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr15.jpg"},
        {"16", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr16.jpg"},
        {"17", "Skeudenn_Vras", "skeudenn\\skeudenn18\\korr17.jpg"},
        {"20", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu1.jpg"},
        {"21", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu2.jpg"},
        {"22", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu3.jpg"},
        {"23", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu4.jpg"},
        {"24", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu5.jpg"},
        {"25", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu6.jpg"},
        {"26", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu7.jpg"},
        {"27", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu8.jpg"},
        {"28", "Skeudenn_Vras", "skeudenn\\skeudenn18\\Skeu9.jpg"},
    });
    return table;
}

// The activity is silent: its sound table has no entry.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsText, {});
    return table;
}
}  // namespace

// Rewards and backgrounds both go to the control Skeudenn_Vras, so loading one replaces the other.
void Selvaro4::skeud(const frame::Key& number) { pictures().load(form(), number); }

// figureDragOver asks for sound 27 whenever a figure is picked up; the lookup goes through the
// empty table, so the request has no row to match and nothing plays.
void Selvaro4::son(const frame::Key& number) { sounds().play(form(), number); }

}  // namespace games
