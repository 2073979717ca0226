/*
 * Lays out, hides and names the country labels from one constant table, which the design, the
 * wiring of the handlers and the atlas also walk. A rectangle is stored once, for the quiz view,
 * and the atlas place is worked out from it on demand, so switching views does not add up shifts.
 * The layout procedures write straight into the form's controls, found by a name built from the
 * label number. Visibility is kept apart: masquage clears it for the whole table, and
 * showCountries then turns one continent back on.
 */
#include "games/geography/kestrove/country_labels.h"

#include <array>
#include <stdexcept>

#include "frame/colours.h"

namespace games::kestrove {

namespace {

using namespace frame::colour;

// Left, Top, Width, Height in twips.
constexpr std::array<CountryLabel, 142> kLabels{{
    {31, Continent::Europe, {2300, 4500, 760, 255}, "Suis"},
    {61, Continent::SouthAmerica, {1800, 800, 1000, 252}, "Kolombia"},
    {62, Continent::SouthAmerica, {1500, 1200, 1000, 252}, "Ekwador"},
    {63, Continent::SouthAmerica, {1750, 2200, 1000, 252}, "Perou"},
    {64, Continent::SouthAmerica, {1800, 2700, 1000, 252}, "Bolivia"},
    {65, Continent::SouthAmerica, {1700, 3200, 1000, 252}, "Paragway"},
    {66, Continent::SouthAmerica, {2400, 3900, 1000, 252}, "Chile"},
    {67, Continent::SouthAmerica, {4100, 4200, 2500, 252}, "Argantina / Arc'hantina"},
    {68, Continent::SouthAmerica, {4300, 3600, 1000, 252}, "Urugway"},
    {69, Continent::SouthAmerica, {4900, 2400, 1000, 252}, "Ar Brazil"},
    {70, Continent::SouthAmerica, {5300, 1300, 1600, 252}, "Gwiana c'hall"},
    {71, Continent::SouthAmerica, {4800, 1000, 1000, 252}, "Surinam"},
    {72, Continent::SouthAmerica, {4400, 800, 1000, 252}, "Gwiana"},
    {73, Continent::SouthAmerica, {3700, 500, 1000, 252}, "Venezuela"},
    {74, Continent::Asia, {1500, 250, 1000, 252}, "Kazakstan"},
    {75, Continent::Asia, {1200, 450, 1200, 252}, "Ouzbekistan"},
    {76, Continent::Asia, {1000, 650, 1200, 252}, "Turkmenistan"},
    {77, Continent::Asia, {950, 900, 1000, 252}, "Azerbaidjan"},
    {78, Continent::Asia, {1150, 1700, 1000, 252}, "Jorjia"},
    {79, Continent::Asia, {1050, 1900, 1000, 252}, "Armenia"},
    {80, Continent::Asia, {1100, 2200, 1000, 252}, "Turkia"},
    {81, Continent::Asia, {1000, 2400, 1000, 252}, "Liban"},
    {82, Continent::Asia, {1200, 2700, 1000, 252}, "Siria"},
    {83, Continent::Asia, {1200, 2900, 1000, 252}, "Izrael"},
    {84, Continent::Asia, {900, 3200, 1000, 252}, "Jordania"},
    {85, Continent::Asia, {1400, 3400, 1000, 252}, "Irak"},
    {86, Continent::Asia, {1500, 3650, 1000, 252}, "Iran"},
    {87, Continent::Asia, {800, 3850, 1500, 252}, "Arabia Saoudat"},
    {88, Continent::Asia, {1500, 4100, 1000, 252}, "Yemen"},
    {89, Continent::Asia, {1700, 4300, 1000, 252}, "Oman"},
    {90, Continent::Asia, {1400, 4550, 1000, 252}, "Afganistan"},
    {91, Continent::Asia, {1800, 4800, 1000, 252}, "Pakistan"},
    {92, Continent::Asia, {2200, 5000, 1000, 252}, "India"},
    {93, Continent::Asia, {2200, 5300, 1000, 252}, "Sri-Lanka"},
    {94, Continent::Asia, {3300, 5150, 1000, 252}, "Nepal"},
    {95, Continent::Asia, {3500, 4950, 1200, 252}, "Bangla-Dech"},
    {96, Continent::Asia, {3700, 4700, 1000, 252}, "Tibet"},
    {97, Continent::Asia, {4800, 5300, 1000, 252}, "Birmania"},
    {98, Continent::Asia, {5000, 5100, 1000, 252}, "Malaizia"},
    {99, Continent::Asia, {5200, 4850, 1000, 252}, "Indonezia"},
    {100, Continent::Asia, {5550, 4500, 1000, 252}, "Ar Filipinoù"},
    {101, Continent::Asia, {5900, 4000, 900, 500}, "Papouazia"},
    {102, Continent::Asia, {5650, 3750, 1000, 252}, "Viet Nam"},
    {103, Continent::Asia, {5650, 3500, 1300, 252}, "Kambodja"},
    {104, Continent::Asia, {5650, 3300, 1300, 252}, "Tailand"},
    {105, Continent::Asia, {5850, 3050, 1300, 252}, "Laoz"},
    {106, Continent::Asia, {5800, 2800, 1000, 252}, "S. Korea"},
    {107, Continent::Asia, {5800, 2600, 1000, 252}, "N. Korea"},
    {108, Continent::Asia, {6000, 2200, 1000, 252}, "Japan"},
    {109, Continent::Asia, {5950, 1950, 1000, 252}, "China"},
    {110, Continent::Asia, {4600, 800, 1000, 252}, "Mongolia"},
    {111, Continent::Asia, {4400, 550, 1000, 252}, "Kirgistan"},
    {112, Continent::Asia, {4150, 300, 1000, 252}, "Tadjikistan"},
    {113, Continent::Asia, {2950, 600, 1000, 252}, "Rusia"},
    {114, Continent::Africa, {2100, 5050, 1000, 252}, "Sud-Afrik"},
    {115, Continent::Africa, {5000, 1450, 1000, 252}, "Nigeria"},
    {116, Continent::Africa, {1400, 850, 1000, 252}, "Mali"},
    {117, Continent::Africa, {2500, 300, 1000, 252}, "Aljeria"},
    {118, Continent::Africa, {3800, 600, 1000, 252}, "Libia"},
    {119, Continent::Africa, {1300, 400, 1000, 252}, "Ar Marok"},
    {120, Continent::Africa, {850, 1400, 1000, 252}, "Maoritania"},
    {121, Continent::Africa, {1000, 1900, 1000, 252}, "Senegal"},
    {122, Continent::Africa, {1150, 2200, 1000, 252}, "Ginea"},
    {123, Continent::Africa, {800, 2400, 1400, 252}, "Sierra Leon"},
    {124, Continent::Africa, {1450, 2800, 1000, 252}, "Liberia"},
    {125, Continent::Africa, {1050, 3100, 1200, 252}, "Burkina-Faso"},
    {126, Continent::Africa, {1200, 3300, 1600, 252}, "Aod an olifant"},
    {127, Continent::Africa, {1850, 3500, 1000, 252}, "Gana"},
    {128, Continent::Africa, {1450, 3700, 1300, 252}, "Kameroun"},
    {129, Continent::Africa, {1900, 3950, 1000, 252}, "Gabon"},
    {130, Continent::Africa, {1550, 4150, 1000, 252}, "Ar C'hongo"},
    {131, Continent::Africa, {1050, 4350, 1500, 252}, "Ar C'hongo-Zair"},
    {132, Continent::Africa, {1850, 4550, 1000, 252}, "Angola"},
    {133, Continent::Africa, {1950, 4800, 1000, 252}, "Namibia"},
    {134, Continent::Africa, {4450, 5300, 1000, 252}, "Botswana"},
    {135, Continent::Africa, {4700, 5000, 1000, 252}, "Zimbabwe"},
    {136, Continent::Africa, {5400, 4600, 1100, 252}, "Madagaskar"},
    {137, Continent::Africa, {5300, 4100, 1000, 252}, "Mozambik"},
    {138, Continent::Africa, {5300, 3800, 1000, 252}, "Zambia"},
    {139, Continent::Africa, {5400, 3550, 1000, 252}, "Tanzania"},
    {140, Continent::Africa, {5400, 3250, 1000, 252}, "Kenya"},
    {141, Continent::Africa, {5600, 3050, 1000, 252}, "Ouganda"},
    {142, Continent::Africa, {5700, 2800, 1000, 252}, "Kreiz-Afrik"},
    {143, Continent::Africa, {5700, 2500, 1000, 252}, "Somalia"},
    {144, Continent::Africa, {5600, 2200, 1000, 252}, "Etiopia"},
    {145, Continent::Africa, {5300, 1900, 1000, 252}, "Tchad"},
    {146, Continent::Africa, {5250, 1700, 1000, 252}, "Soudan"},
    {147, Continent::Africa, {4900, 1100, 1000, 252}, "Niger"},
    {148, Continent::Africa, {4700, 800, 1000, 252}, "Egipt"},
    {149, Continent::Africa, {3300, 300, 1000, 252}, "Tunizia"},
    {150, Continent::NorthAmerica, {4800, 5100, 1000, 252}, "Nikaragwa"},
    {151, Continent::NorthAmerica, {4800, 4900, 1000, 252}, "Honduraz"},
    {152, Continent::NorthAmerica, {4900, 4650, 1000, 252}, "Belîz"},
    {153, Continent::NorthAmerica, {5050, 4400, 1000, 252}, "Jamaika"},
    {154, Continent::NorthAmerica, {5100, 4000, 1600, 500}, "Republik Dominikan"},
    {155, Continent::NorthAmerica, {5350, 3700, 1000, 252}, "Haiti"},
    {156, Continent::NorthAmerica, {5300, 3400, 1000, 252}, "Kuba"},
    {157, Continent::NorthAmerica, {5150, 3200, 1000, 252}, "Bahamaz"},
    {158, Continent::NorthAmerica, {6100, 1300, 1600, 252}, "Izland"},
    {159, Continent::NorthAmerica, {1050, 4900, 1000, 252}, "Panama"},
    {160, Continent::NorthAmerica, {1300, 4600, 1000, 252}, "Kosta-Rika"},
    {161, Continent::NorthAmerica, {1250, 4100, 1000, 252}, "Salvador"},
    {162, Continent::NorthAmerica, {1000, 3800, 1000, 252}, "Gwatemala"},
    {163, Continent::NorthAmerica, {1100, 3500, 1000, 252}, "Mec'hik"},
    {164, Continent::NorthAmerica, {2400, 3700, 1600, 252}, "Stadoù-Unanet"},
    {165, Continent::NorthAmerica, {2400, 2400, 732, 252}, "Kanada"},
    {166, Continent::Europe, {2500, 4800, 1000, 252}, "Italia"},
    {167, Continent::Europe, {2850, 5250, 1000, 252}, "Albania"},
    {168, Continent::Europe, {4920, 4800, 1000, 252}, "Gres"},
    {169, Continent::Europe, {4920, 4560, 1600, 252}, "Ez-Yougozlavia"},
    {170, Continent::Europe, {4900, 4300, 852, 252}, "Bulgaria"},
    {171, Continent::Europe, {6000, 3720, 852, 252}, "Moldova"},
    {172, Continent::Europe, {6000, 3480, 852, 252}, "Hungaria"},
    {173, Continent::Europe, {6000, 3240, 852, 252}, "Aostria"},
    {174, Continent::Europe, {6000, 3000, 852, 252}, "Slovakia"},
    {175, Continent::Europe, {6000, 2760, 852, 252}, "Ukraina"},
    {176, Continent::Europe, {6000, 2400, 1212, 370}, "Tchekia"},
    {177, Continent::Europe, {6000, 2160, 1092, 252}, "Bielorusia"},
    {178, Continent::Europe, {6000, 1920, 1092, 252}, "Polonia"},
    {179, Continent::Europe, {5800, 1680, 1092, 252}, "Alamagn"},
    {180, Continent::Europe, {6000, 1440, 1092, 252}, "Lituania"},
    {181, Continent::Europe, {5880, 1220, 732, 252}, "Latvia"},
    {182, Continent::Europe, {6000, 4060, 852, 252}, "Roumania"},
    {183, Continent::Europe, {5600, 980, 735, 255}, "Estonia"},
    {184, Continent::Europe, {1320, 4440, 735, 255}, "Spagn"},
    {185, Continent::Europe, {1080, 4200, 975, 255}, "Portugal"},
    {186, Continent::Europe, {960, 3960, 855, 255}, "Frañs"},
    {187, Continent::None, {840, 3700, 975, 255}, "Frañs"},
    {188, Continent::Europe, {960, 3480, 735, 255}, "Breizh"},
    {189, Continent::Europe, {960, 3240, 975, 255}, "Kernow"},
    {190, Continent::Europe, {840, 3000, 1215, 255}, "Kembre"},
    {191, Continent::Europe, {840, 2760, 760, 255}, "Iwerzhon"},
    {192, Continent::Europe, {840, 2520, 1095, 255}, "Enez-Vanaw"},
    {193, Continent::Europe, {960, 2280, 1095, 255}, "Bro-skos"},
    {194, Continent::Europe, {1800, 1920, 735, 255}, "Belgia"},
    {195, Continent::Europe, {1440, 1680, 855, 255}, "Izelvroioù"},
    {196, Continent::Europe, {1680, 1440, 735, 255}, "Danmark"},
    {197, Continent::Europe, {2040, 1200, 735, 255}, "Finland"},
    {198, Continent::Europe, {2280, 960, 735, 255}, "Svedia"},
    {199, Continent::Europe, {2280, 720, 760, 255}, "Norvegia"},
    {200, Continent::Oceania, {2520, 4680, 1455, 255}, "Zeland-Nevez"},
    {201, Continent::Oceania, {2040, 3720, 735, 255}, "Aostralia"},
}};

// Complements the design, which makes Label31 and the labels from 165 up bold and leaves 61 to 164
// plain. After either layout the whole table is therefore bold. Changing this range without the
// matching test in the design would leave some labels plain or make this step redundant for
// others.
bool boldByLayout(int number) { return number >= 61 && number <= 164; }

// Touches the four sides and nothing else, so a label can be moved while it is showing without
// losing its caption, colour or font.
void place(frame::Control& label, const frame::Rect& r) {
    label.left = r.left;
    label.top = r.top;
    label.width = r.width;
    label.height = r.height;
}

}  // namespace

// The span looks into a constant with static storage, so references to its entries stay valid for
// the whole run, and handlers may keep them. It includes the entry of Continent::None, number 187;
// a caller that wants clickable labels has to test for it.
std::span<const CountryLabel> countryLabels() { return kLabels; }

// Searches by number because position and number do not run together: entry 0 is Label31, entry 1
// is Label61 and entry 141 is Label201.
const CountryLabel& countryLabel(int number) {
    for (const auto& label : kLabels)
        if (label.number == number) return label;
    // A number outside the table, such as 32 to 60, ends in an exception and not in a substitute
    // entry as factsOf gives, so a wrong number shows at once.
    throw std::out_of_range("no country label " + std::to_string(number));
}

// Builds the key by which the form finds a control, 61 giving "Label61". The number is not checked
// against the table, so the caller must pass one that has a label.
std::string labelName(int number) { return "Label" + std::to_string(number); }

// Messages run opposite to the labels: 201 gives 100 and 61 gives 240. Label31 would come out as
// 270 by the same sum, so it is sent to 241, directly after the message of Label61, and the 142
// names fill 100 to 241 without a gap.
int nameMessage(int number) { return number == 31 ? 241 : 301 - number; }

// The shift equals the distance between the two places of the map: reveal puts it at 600, 50 and
// openAtlas at 1500, 400. Label31 goes from 2300, 4500 to 3200, 4850, with its width and height
// unchanged. If a map is moved in either method, the shift has to follow or the names slide off
// their countries.
frame::Rect atlasView(const CountryLabel& label) {
    // Works on a copy; the table keeps the quiz place as the one source for both views.
    frame::Rect r = label.quizView;
    r.left += kAtlasShiftRight;
    r.top += kAtlasShiftDown;
    return r;
}

// Resets place and look together: a label that a click turned yellow is white again afterwards. It
// does not show or hide anything, so it can run while the labels are hidden.
void position1(frame::Form& form) {
    for (const auto& entry : kLabels) {
        frame::Control& label = form[labelName(entry.number)];
        place(label, entry.quizView);
        label.backStyle = 0;
        // Bold is switched on here and not switched off for the others, which keep the weight the
        // design gave them.
        if (boldByLayout(entry.number)) label.fontBold = true;
        label.foreColor = kWhite;
    }
}

// Computes each place afresh from the quiz rectangle, so opening one atlas map after another
// leaves the labels where a single visit would. It moves the labels of all continents, not just
// the one on show; openAtlas has already chosen which are visible.
void position2(frame::Form& form) {
    for (const auto& entry : kLabels) {
        frame::Control& label = form[labelName(entry.number)];
        place(label, atlasView(entry));
        label.backStyle = 0;
        if (boldByLayout(entry.number)) label.fontBold = true;
        // The other labels keep their present colour, so a name turned yellow by a click is still
        // yellow when an atlas map is opened again, until position1 or gwenn whitens it. Label69
        // loses its yellow at this point.
        if (entry.number == 69) label.foreColor = kWhite;
    }
}

// openAtlas calls this before showCountries, which turns labels on and does not turn others off.
// In the reverse order the names just shown would vanish, and without this call those of the
// previous continent would stay over the new map.
void masquage(frame::Form& form) {
    for (const auto& entry : kLabels) form[labelName(entry.number)].visible = false;
}

// Sets absolute places, so it does no harm when the labels already stand in the quiz view, as in a
// reveal with no atlas visit before it. Unlike position1 it leaves a yellow name yellow.
void placeForQuiz(frame::Form& form) {
    for (const auto& entry : kLabels) place(form[labelName(entry.number)], entry.quizView);
}

}  // namespace games::kestrove
