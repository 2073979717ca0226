// The menu's numbered messages (`msg`): captions of the game labels and the
// credits text.
#include "launcher/halvarin/credits.h"
#include "launcher/halvarin/halvarin.h"

namespace launcher {

namespace {

// The menu keeps no language label: its language is always Breton.
constexpr const char* kMenuLanguage = "1";

frame::Message breton(const char* number, const char* control, const char* caption) {
    return {number, {{kMenuLanguage, {{control, caption}}}}};
}

const frame::MessageTable& messages() {
    static const frame::MessageTable table(frame::Match::AsNumber, {
        breton("50", "Skritellig2_1", "Ferosal"),
        breton("51", "Skritellig2_9", "Tiruvel"),
        breton("52", "Skritellig2_3", "Cavelmo"),
        breton("53", "Skritellig2_4", "Sondavi"),
        breton("54", "Skritellig2_5", "Lumarek"),
        breton("55", "Skritellig2_6", "Oskaret"),
        breton("56", "Skritellig2_7", "Morvenko"),
        breton("57", "Skritellig2_8", "Udravik"),
        breton("58", "Skritellig2_9", "Kestrove"),
        breton("59", "Skritellig2_1", "Selvaro 1"),
        breton("60", "Skritellig2_2", "Selvaro 2"),
        breton("61", "Skritellig2_3", "Selvaro 3"),
        breton("62", "Skritellig2_4", "Selvaro 4"),
        breton("63", "Skritellig2_5", "Nuvarel"),
        breton("64", "Skritellig2_6", "Kuvaldo"),
        breton("65", "Skritellig2_7", "Pindaro"),
        breton("66", "Skritellig2_8", "Taldrumo"),
        breton("67", "Skritellig2_9", "Trevanok"),
        breton("68", "Skritellig2_10", "Virnadel"),
        breton("70", "Skritellig2_1", "Ambrelo 16/03/1998"),
        breton("71", "Skritellig2_3", "Quendor (Okitaneg)"),
        breton("72", "Skritellig2_5", "Sirvanel (Piemonteg)"),
        breton("73", "Skritellig2_7", "Vastreli (Hollandeg)"),
        breton("74", "Skritellig16", kCredits),
        breton("76", "Skritellig2_1", "Zoravek"),
    });
    return table;
}

}  // namespace

void Halvarin::msg(const frame::Key& number) { messages().show(form(), number, kMenuLanguage); }

}  // namespace launcher
