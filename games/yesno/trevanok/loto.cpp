// The question draw: an object, and whether its own name or the next
// object's name is spoken.
#include "frame/random.h"
#include "games/yesno/trevanok/objects.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

using namespace trevanok;

// An odd first draw speaks the next object's name (object 20's next is
// object 1, sound 21): no is right. An even one speaks the object's own name.
void Trevanok::loto() {
    const int first = frame::tirage(form(), frame::twentySteps());
    c("Label3").caption = std::to_string(first);
    const int object = frame::tirage(form(), frame::twentySteps());
    c("Label3").caption = std::to_string(object);
    const bool match = first % 2 == 0;
    skeud(kObjectPicture[object - 1]);
    son(match ? object : object + 1);
    c("Label6").caption = std::string(match ? "1" : "0");
}

}  // namespace games
