// The board: figure j belongs on the shadow straight above it, shadow j.
#pragma once

#include <array>

namespace games::selvaro4 {

constexpr std::array<const char*, 5> kFigures{"Lab_Skeudenn1", "Lab_Skeudenn2", "Lab_Skeudenn3", "Lab_Skeudenn4",
                                              "Lab_skeudenn5"};
constexpr std::array<const char*, 5> kShadows{"Image1", "Image2", "Image3", "Image4", "Image5"};
constexpr std::array<const char*, 5> kDragover{"dragover1", "dragover2", "dragover3", "dragover4", "dragover5"};
constexpr std::array<const char*, 5> kEmplacement{"emplacement1", "emplacement2", "emplacement3", "emplacement4",
                                                  "emplacement5"};

}  // namespace games::selvaro4
