// The controls of the board's sixteen card places and of the eight fish
// boxes. A card is known by its code, 7 to 22, row by row from the top left.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace games::kuvaldo {

constexpr int kFirstCard = 7;
constexpr int kLastCard = 22;

// The clickable back: Image5 to Image16, then Image19 to Image22 (Image17 and
// Image18 are the different-answer button and the exit picture).
std::string backImage(int code);
// The flag, lying over the back: Image24 to Image39.
std::string faceImage(int code);
// The hidden label holding the flag's letter: Label7 to Label22.
std::string letterLabel(int code);
// The card that a caption names exactly ("7" to "22"); 0 for any other text.
int cardNamed(std::string_view caption);

// Fish boxes 1 to 8, filled in this order.
constexpr std::array<const char*, 8> kFishBoxes{"Image1",  "Image23", "Image40", "Image41",
                                                "Image42", "Image43", "Image44", "Image45"};

}  // namespace games::kuvaldo
