// The four caterpillars, one per edge: their frames, timers and the tables of
// their crawl and of their lines.
#pragma once

#include <array>

namespace games::selvaro3 {

struct Edge {
    std::array<const char*, 3> frames;
    const char* timer;
    const char* lineCounter;
    bool crawlsAlongLeft;  // main coordinate Left (else Top); the line is the other one
    int step;              // twips per tick
    int startPlace;        // on the main coordinate, where `position` puts it
    bool (*crawledOut)(int mainCoordinate);
    std::array<int, 3> frameOrder;  // frame shown at phases "1", "2", "3"
    std::array<int, 6> lines;       // cross coordinate for line counter "1" to "6"
};

// Left, right, bottom, top: the edges "1" to "4" in turn.
extern const std::array<Edge, 4> kEdges;

}  // namespace games::selvaro3
