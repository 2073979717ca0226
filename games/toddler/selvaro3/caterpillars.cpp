/*
 * Holds the constants that let one crawl routine move all four caterpillars, whatever their edge
 * and direction.
 */
#include "games/toddler/selvaro3/caterpillars.h"

namespace games::selvaro3 {

// Frame orders differ because the bottom caterpillar's pictures are stored in another order;
// phases 1, 2, 3 show stretched, half, arched on every edge.
const std::array<Edge, 4> kEdges{{
    {{"Imag1_anim1", "Imag1_anim2", "Imag1_anim3"}, "Timer1", "niv_position1", true, 500, -1500,
     [](int left) { return left > 8000; }, {1, 3, 2}, {100, 5000, 2000, 3000, 4000, 1000}},
    {{"Imag2_anim1", "Imag2_anim2", "Imag2_anim3"}, "Timer2", "niv_position2", true, -500, 9500,
     [](int left) { return left <= 0; }, {1, 3, 2}, {4500, 500, 3500, 2500, 1500, 4500}},
    {{"Imag3_anim1", "Imag3_anim2", "Imag3_anim3"}, "Timer3", "niv_position3", false, -500, 7000,
     [](int top) { return top <= -2000; }, {1, 2, 3}, {100, 5000, 2000, 3000, 4000, 1000}},
    {{"Imag4_anim1", "Imag4_anim2", "Imag4_anim3"}, "Timer4", "niv_position4", false, 500, -1500,
     [](int top) { return top >= 5640; }, {1, 3, 2}, {4500, 500, 3500, 2500, 1500, 4500}},
}};

}  // namespace games::selvaro3
