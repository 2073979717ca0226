/*
 * Derives control names from a card's code, and the code from a caption.
 */
#include "games/pairs/kuvaldo/places.h"

#include "frame/state_text.h"

namespace games::kuvaldo {

std::string backImage(int code) { return "Image" + std::to_string(code <= 18 ? code - 2 : code); }

std::string faceImage(int code) { return "Image" + std::to_string(17 + code); }

std::string letterLabel(int code) { return "Label" + std::to_string(code); }

// A caption such as "6" is within the limit given to exactNumber() but below the first card, so it
// gives 0.
int cardNamed(std::string_view caption) {
    const int code = frame::exactNumber(caption, kLastCard);
    return code >= kFirstCard ? code : 0;
}

}  // namespace games::kuvaldo
