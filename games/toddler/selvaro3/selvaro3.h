// Selvaro3: a caterpillar crawls in from each edge in turn; a click on it
// shows the next of seven photos, and a click on the photo lets the next one crawl.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design selvaro3Design();
// The caterpillar frames, "caterpillar-<heading>-<pose>" with heading right,
// left, up or down and pose stretched, half or arched: 114 × 38, or 38 × 114
// heading up or down.
frame::art::Painter selvaro3Picture(std::string_view name);

class Selvaro3 : public frame::Program {
public:
    explicit Selvaro3(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

private:
    void Form_Load();
    void crawl(int edge);
    void Image1_Click();
    void Kuitaad();
    void closeQuitOverlay();
    void startFromTheLeftEdge();

    void position();
    void affiche();
    void skeud(const frame::Key& number);
};

}  // namespace games
