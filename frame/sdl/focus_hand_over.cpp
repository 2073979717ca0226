/*
 * Decides from times and window ids alone whether to raise a started window and who gets the focus
 * when one goes.
 */
#include "frame/sdl/focus_hand_over.h"

#include <algorithm>

namespace frame::sdl {

std::optional<std::uint32_t> activationAfterShow(std::uint32_t startingClick,
                                                 std::optional<std::uint32_t> latestPress) {
    // The signed difference survives the clock's wrap: a click at 0xFFFFFFF0 and a press at 0x10
    // differ by 32, so the press counts as later.
    if (!latestPress || static_cast<std::int32_t>(*latestPress - startingClick) <= 0) return std::nullopt;
    return latestPress;
}

WindowId windowToActivate(const FocusScene& scene) {
    if (scene.active != 0 && scene.active != scene.starter && scene.active != scene.gone) return 0;
    const auto isStarted = [&](WindowId w) {
        return w != 0 && w != scene.gone && std::find(scene.started.begin(), scene.started.end(), w) != scene.started.end();
    };
    // The order runs bottom first, so the search from the back finds the topmost.
    const auto top = std::find_if(scene.stacking.rbegin(), scene.stacking.rend(), isStarted);
    if (top != scene.stacking.rend()) return *top;
    if (!scene.stacking.empty()) return scene.starter;  // the others are not managed: withdrawn
    // Without a stacking order, the program started last is the likeliest on top.
    const auto last = std::find_if(scene.started.rbegin(), scene.started.rend(), isStarted);
    return last != scene.started.rend() ? *last : scene.starter;
}

}  // namespace frame::sdl
