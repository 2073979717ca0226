// The shapes: the game's family, the place of each shape, its picture and
// spoken instruction, the hit and the pause before the next shape.
#include <array>
#include <cmath>
#include <string>

#include "frame/random.h"
#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {

using virnadel::kCreatures;

constexpr std::array<double, 10> kTenths = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
constexpr int kSteps = 10;

struct Place {
    int top, left;
};

// Row: the shape step; column: the bucket of the placement draw. Repeated
// cells are separate entries, so such a place comes more often.
constexpr std::array<std::array<Place, 10>, kSteps> kPlaces = {{
    {{{500, 200}, {400, 300}, {300, 500}, {100, 1000}, {20, 3000}, {360, 3000}, {470, 3000}, {100, 2800}, {150, 4500}, {444, 100}}},
    {{{2000, 2500}, {760, 3000}, {1500, 2500}, {500, 3000}, {800, 3000}, {1300, 3000}, {1500, 3000}, {1000, 4000}, {500, 4500}, {120, 5000}}},
    {{{2000, 2500}, {2000, 3000}, {1500, 3500}, {1000, 4000}, {900, 1500}, {800, 5000}, {50, 500}, {600, 4500}, {500, 5000}, {400, 5000}}},
    {{{2040, 2500}, {100, 3000}, {200, 2500}, {300, 300}, {600, 600}, {700, 700}, {800, 800}, {900, 900}, {1000, 1000}, {1280, 5000}}},
    {{{2040, 2500}, {300, 3000}, {2500, 2500}, {500, 3000}, {2500, 3500}, {800, 3500}, {2300, 3500}, {200, 4000}, {890, 5000}, {1300, 5000}}},
    {{{180, 2500}, {1500, 5800}, {1500, 6500}, {500, 6000}, {700, 5500}, {500, 3500}, {400, 3500}, {1890, 4000}, {400, 5000}, {580, 5000}}},
    {{{2040, 2500}, {1000, 3000}, {2500, 2500}, {2000, 4000}, {2000, 3500}, {500, 3500}, {800, 3500}, {500, 4000}, {100, 5000}, {800, 5000}}},
    {{{120, 6000}, {100, 4000}, {90, 5500}, {70, 5789}, {100, 5000}, {400, 3900}, {200, 5580}, {100, 4000}, {500, 5000}, {50, 5000}}},
    {{{2040, 2500}, {3000, 3000}, {2500, 2500}, {3000, 3000}, {2500, 3500}, {2500, 3500}, {2500, 3500}, {3000, 4000}, {2500, 5000}, {5100, 5000}}},
    {{{2040, 2500}, {3000, 3000}, {2500, 2500}, {3000, 3000}, {2500, 3500}, {3500, 3500}, {4000, 3500}, {4000, 4000}, {3500, 5000}, {200, 6000}}},
}};

// From the bucket of the family draw: disks and squares in 3 games of 10,
// triangles and rectangles in 2.
constexpr const char* kFamilies[] = {"1", "2", "3", "4", "1", "2", "3", "4", "1", "2"};

// The shape step read as a number, 1 to 10; 0 for anything else.
int stepAsNumber(const std::string& caption) {
    const double value = frame::numberOf(caption);
    return value >= 1 && value <= kSteps && value == std::floor(value) ? static_cast<int>(value) : 0;
}

}  // namespace

void Virnadel::famille_geometrique() {
    c("niv_stumm").caption = kFamilies[frame::tirage(form(), kTenths) - 1];
}

void Virnadel::positionformes2() {
    const int step = frame::exactNumber(c("niv_etap").caption, kSteps);
    if (step == 0) return;
    const Place& place = kPlaces[step - 1][frame::tirage(form(), kTenths) - 1];
    frame::Control& shape = c("Image5");
    shape.top = place.top;
    shape.left = place.left;
}

// One code names the shape's picture, its tool tip and its spoken instruction.
void Virnadel::skeudenn() {
    const int family = frame::exactNumber(c("niv_stumm").caption, 4);
    const int step = stepAsNumber(c("niv_skeudenn").caption);
    if (family == 0 || step == 0) return;
    const int code = 50 + 10 * family + step - 1;
    form().loadPicture("Image5", "skeudenn\\skeu10\\skeu" + std::to_string(code) + ".jpg");
    msg(code);
    son(code);
}

void Virnadel::affichageforme() {
    frame::step(c("niv_skeudenn"));
    c("Image5").visible = false;
    positionformes2();
    skeudenn();
    c("Image5").visible = true;
}

void Virnadel::Image5_Click() {
    c("Image5").visible = false;
    son(2);
    c("Nivson2").caption = "1";
    const int step = frame::exactNumber(c("niv_etap").caption, kSteps);
    if (step == virnadel::kSandStep) c(virnadel::kSand).visible = true;
    for (const auto& creature : kCreatures)
        if (creature.step == step) c(creature.image).visible = true;
    if (c("niv_etap").caption == "10") {
        maout();
        return;
    }
    frame::step(c("niv_etap"));
    c("Timer2").setEnabled(true);
}

// The pause after a hit is over.
void Virnadel::Timer2_Timer() {
    affichageforme();
    c("Image5").visible = true;
    c("Timer2").setEnabled(false);
}

}  // namespace games
