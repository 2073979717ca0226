// A Sondavi window on the test driver, with the pupil's usual moves.
#pragma once

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games::test {

inline std::string card(int k) { return "Lab_aplud" + std::to_string(k); }
inline std::string slot(int n) { return "Lab_niver" + std::to_string(n); }

struct Game {
    frame::testing::Driver d = frame::testing::Driver::of<Sondavi>();

    // A deal by the level picture, drawing row 1 unless told otherwise.
    void deal(float r = 0.0f) {
        d.random({r});
        d.click("Image4");
    }
    // Each card onto the slot where its number belongs.
    void placeInOrder() {
        for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(std::stoi(d.caption("Niv" + std::to_string(k)))));
    }
    // Card k onto slot k, whatever the order.
    void placeAsDealt() {
        for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(k));
    }
    // The check from its click to the hand-over after the verdict.
    void runCheck() {
        d.click("Image4");
        d.advance(13500);
    }
    void passLevel() {
        deal();
        placeInOrder();
        runCheck();
    }

    std::size_t soundMark() const { return d.log().sounds.size(); }
    std::vector<std::string> soundsSince(std::size_t mark) const {
        const auto all = d.soundNumbers();
        return {all.begin() + static_cast<long>(mark), all.end()};
    }
    // The last picture file loaded into `target`, empty when none was.
    std::string lastPicture(const std::string& target) const {
        const auto& pictures = d.log().pictures;
        for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
            if (it->target == target) return it->path;
        return {};
    }
    std::vector<std::string> picturesSince(std::size_t mark, const std::string& target) const {
        std::vector<std::string> out;
        const auto& pictures = d.log().pictures;
        for (std::size_t i = mark; i < pictures.size(); ++i)
            if (pictures[i].target == target) out.push_back(pictures[i].path);
        return out;
    }
    std::vector<int> dragModes() {
        std::vector<int> modes;
        for (int k = 1; k <= 5; ++k) modes.push_back(d[card(k)].dragMode);
        for (int n = 1; n <= 5; ++n) modes.push_back(d[slot(n)].dragMode);
        return modes;
    }
};

inline std::string picture(int n) { return "skeudenn\\skeu12\\skeu" + std::to_string(n) + ".bmp"; }

}  // namespace games::test
