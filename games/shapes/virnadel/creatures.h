// The nine sea creatures that the hits reveal, one per step, with what each
// one's click and timer do.
#pragma once

#include <array>

namespace games::virnadel {

struct Creature {
    int step;             // the shape step whose hit reveals it
    const char* image;
    const char* timer;
    const char* phase;    // its phase label
    int name;             // sound and message number of its Breton name
    int firstFrame;       // frame of phase 1; the next phases take the next numbers
    int phases;
    bool swims = false;   // moves left on every tick
    int firstSandFrame = 0;  // the sand's frame of phase 1, loaded before its own; 0: none
};

// In the order of the steps.
inline constexpr std::array<Creature, 9> kCreatures = {{
    {1, "Image2", "Timer15", "niv_anime15", 51, 36, 3},
    {2, "Image35", "Timer12", "niv_anime12", 56, 27, 3},
    {3, "Image11", "Timer5", "niv_anime5", 58, 33, 3, true},
    {4, "Image16", "Timer6", "niv_anime_categorie2", 54, 11, 5},
    {5, "Image21", "Timer7", "niv_anime7", 55, 21, 3},
    {6, "Image24", "Timer8", "niv_anime8", 57, 24, 3},
    {7, "Image28", "Timer9", "niv_anime9", 52, 30, 3},
    {8, "Image4", "Timer3", "niv_anime3", 53, 16, 3, true},
    {9, "Image6", "Timer4", "niv_anime4", 59, 39, 3, false, 42},
}};

// The sand, shown with the octopus; its frames change with the scallop's.
inline constexpr const char* kSand = "Image3";
inline constexpr int kSandStep = 6;
// The dolphin's timer, which a click on the sand starts.
inline constexpr const char* kDolphinTimer = "Timer3";

}  // namespace games::virnadel
