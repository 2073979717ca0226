// The controls that play and victory show and hide by name: the four answer
// pictures with their count labels, and the twenty fish with their landing
// places on the bear.
#pragma once

#include <array>

namespace games::cavelmo {

struct AnswerPicture {
    const char* image;
    const char* count;
    int left, top;
};
constexpr std::array<AnswerPicture, 4> kAnswers{{
    {"Image12", "niv_image1", 1560, 960},  // top left
    {"Image7", "niv_image2", 4680, 960},   // top right
    {"Image8", "niv_image3", 1560, 2880},  // bottom left
    {"Image10", "niv_image4", 4680, 2880}, // bottom right
}};

struct Fish {
    const char* image;
    int left, top;
};
constexpr std::array<Fish, 20> kFish{{
    {"Image9", 2520, 5760},  {"Image13", 1800, 6120}, {"Image14", 960, 5760},  {"Image15", 120, 6240},
    {"Image16", 1440, 6600}, {"Image17", 240, 5520},  {"Image18", 1560, 5760}, {"Image19", 2400, 6600},
    {"Image20", 1200, 6000}, {"Image21", 480, 5160},  {"Image22", 840, 6360},  {"Image23", 2160, 5880},
    {"Image24", 480, 5880},  {"Image25", 1400, 5520}, {"Image26", 1800, 6360}, {"Image27", 1440, 5400},
    {"Image28", 2400, 6240}, {"Image29", 960, 6600},  {"Image30", 1440, 6240}, {"Image31", 600, 6120},
}};

// Where a new game gathers the fish: the place of the fish beside the title.
constexpr int kFishStartLeft = 120, kFishStartTop = 240;

}  // namespace games::cavelmo
