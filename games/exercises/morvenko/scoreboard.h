// The scoreboard's cells, one row per level: the level reached, the checks
// made and the right answers at that level.
#pragma once

#include <array>

namespace games::morvenko {

struct ScoreRow {
    const char* level;
    const char* tries;
    const char* rights;
};

constexpr std::array<ScoreRow, 4> kScoreRows{{
    {"Niv_live1", "Niv_Taol1", "Niv_Kont1"},
    {"niv_live2", "Niv_Taol2", "Niv_Kont2"},
    {"Niv_Live3", "Niv_Taol3", "Niv_Kont3"},
    {"Niv_live4", "Niv_Taol4", "Niv_Kont4"},
}};

}  // namespace games::morvenko
