// The pictures stored with Ferosal's window: the four found-item boxes hold
// a carrot until a find loads the scenario's food in its place.
#include "games/gridsearch/ferosal/ferosal.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

frame::art::Painter ferosalPicture(std::string_view name) {
    if (name == "carrot") return gridsearch::paintCarrot;
    return {};
}

}  // namespace games
