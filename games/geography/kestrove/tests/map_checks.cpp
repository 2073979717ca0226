#include "map_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "games/geography/kestrove/maps/map_painter.h"
#include "map_places.h"
#include "map_projections.h"

namespace games::kestrove::testing {

namespace {

using frame::art::Argb;
constexpr double kOwnShare = 0.8;
constexpr int kShownAtLeast = 60;
constexpr int kLineGap = 4;        // pixels between two lines' middles,
constexpr int kCloseAtMost = 10;   // but for this many where they pass each other
constexpr int kMarkRoom = 3;       // own land round a mark: 7 × 7
constexpr int kWideRoom = 4;       // 9 × 9, where the country holds one
constexpr double kLengthRatio = 1.6, kLengthSlack = 8;
constexpr int kFrameCrossing = 4;  // a line's pixels on an inset's frame and its dark ring where it crosses into it

const maps::MapData& mapNamed(std::string_view name) {
    for (const maps::MapData& map : maps::allMaps())
        if (name == map.name) return map;
    throw std::out_of_range(std::string(name));
}

std::string text(int label) { return "Label" + std::to_string(label); }

struct Box {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Box boxOf(const std::array<int, 4>& b) { return {b[0], b[1], b[2], b[3]}; }
Box boxOf(const PixelBox& b) { return {b.x0, b.y0, b.x1, b.y1}; }

// The pixels of a one-pixel line as the painter draws it.
std::vector<std::array<int, 2>> linePixels(int x1, int y1, int x2, int y2) {
    std::vector<std::array<int, 2>> out;
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? static_cast<double>(i) / steps : 0;
        out.push_back({static_cast<int>(std::floor(x1 + (x2 - x1) * t + 0.5)), static_cast<int>(std::floor(y1 + (y2 - y1) * t + 0.5))});
    }
    return out;
}
std::array<int, 2> endOf(const maps::Key& k) { return {k.line[8], k.line[9]}; }
std::vector<std::array<int, 4>> segmentsOf(const maps::Key& k) {
    std::vector<std::array<int, 4>> out;
    for (int p = 0; p + 1 < maps::kLinePoints; ++p)
        if (k.line[2 * p] != k.line[2 * p + 2] || k.line[2 * p + 1] != k.line[2 * p + 3])
            out.push_back({k.line[2 * p], k.line[2 * p + 1], k.line[2 * p + 2], k.line[2 * p + 3]});
    return out;
}
std::vector<std::array<int, 2>> keyLine(const maps::Key& k) {
    std::vector<std::array<int, 2>> out;
    for (const auto& [x1, y1, x2, y2] : segmentsOf(k)) {
        const auto run = linePixels(x1, y1, x2, y2);
        out.insert(out.end(), run.begin(), run.end());
    }
    if (out.empty()) out.push_back(endOf(k));
    return out;
}
// The line with its dark edges: each pixel's side neighbours.
std::vector<std::array<int, 2>> keyLineWithEdges(const maps::Key& k) {
    std::vector<std::array<int, 2>> out;
    for (const auto& [x, y] : keyLine(k))
        for (const auto& p : {std::array{x, y}, {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) out.push_back(p);
    return out;
}
double lengthOf(const maps::Key& k) {
    double length = 0;
    for (const auto& [x1, y1, x2, y2] : segmentsOf(k)) length += std::hypot(x2 - x1, y2 - y1);
    return length;
}
// From the mark to the nearest pixel of its key's box.
double straightWay(const maps::Key& k) {
    const auto [x, y] = endOf(k);
    return std::hypot(std::max({k.box[0] - x, 0, x - k.box[2] + 1}), std::max({k.box[1] - y, 0, y - k.box[3] + 1}));
}
int chebyshev(const std::array<int, 2>& a, const std::array<int, 2>& b) { return std::max(std::abs(a[0] - b[0]), std::abs(a[1] - b[1])); }

bool segmentsMeet(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    const auto side = [](int ox, int oy, int px, int py, int qx, int qy) {
        const long long d = static_cast<long long>(px - ox) * (qy - oy) - static_cast<long long>(py - oy) * (qx - ox);
        return (d > 0) - (d < 0);
    };
    const auto within = [](int a0, int a1, int v) { return std::min(a0, a1) <= v && v <= std::max(a0, a1); };
    const int d1 = side(b[0], b[1], b[2], b[3], a[0], a[1]), d2 = side(b[0], b[1], b[2], b[3], a[2], a[3]);
    const int d3 = side(a[0], a[1], a[2], a[3], b[0], b[1]), d4 = side(a[0], a[1], a[2], a[3], b[2], b[3]);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    const auto on = [&](const std::array<int, 4>& s, int x, int y) { return within(s[0], s[2], x) && within(s[1], s[3], y); };
    return (d1 == 0 && on(b, a[0], a[1])) || (d2 == 0 && on(b, a[2], a[3])) || (d3 == 0 && on(a, b[0], b[1])) || (d4 == 0 && on(a, b[2], b[3]));
}
template <class Pixels>
Argb mostCommon(const PaintedMap& map, const Pixels& pixels) {
    std::map<Argb, int> count;
    for (const auto& [x, y] : pixels) ++count[map.canvas.at(x, y)];
    if (count.empty()) return 0;
    return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

std::vector<std::array<int, 2>> boxPixels(const Box& b) {
    std::vector<std::array<int, 2>> out;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) out.push_back({x, y});
    return out;
}
std::vector<std::array<int, 2>> outline(const Box& b) {
    std::vector<std::array<int, 2>> out;
    for (int x = b.x0; x < b.x1; ++x) out.push_back({x, b.y0}), out.push_back({x, b.y1 - 1});
    for (int y = b.y0 + 1; y < b.y1 - 1; ++y) out.push_back({b.x0, y}), out.push_back({b.x1 - 1, y});
    return out;
}

// The pixels the painter lays over the land: keys, marks and inset frames.
std::vector<bool> overlaid(const PaintedMap& map) {
    std::vector<bool> over(map.labels.size());
    const auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < map.width && y < map.height) over[map.at(x, y)] = true;
    };
    for (const maps::Inset& inset : map.data.insets) {
        const Box b = boxOf(inset.box);
        for (const auto& [x, y] : outline(b)) put(x, y);
        for (const auto& [x, y] : outline({b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1})) put(x, y);
    }
    for (const maps::Key& k : map.keys) {
        for (const auto& [x, y] : keyLineWithEdges(k)) put(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) < 2 || std::abs(dy) < 2) put(k.line[8] + dx, k.line[9] + dy);
        for (const auto& [x, y] : boxPixels(boxOf(k.box))) put(x, y);
    }
    return over;
}

// Each region's colour: the one most painted where it shows.
std::vector<Argb> regionColours(const PaintedMap& map, const std::vector<bool>& over) {
    std::vector<std::map<Argb, int>> counts(map.data.regions.size());
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const int r = map.regions[map.at(x, y)];
            if (r >= 0 && !over[map.at(x, y)] && map.canvas.at(x, y) != map_colours::kBorder) ++counts[static_cast<std::size_t>(r)][map.canvas.at(x, y)];
        }
    std::vector<Argb> colours;
    for (const auto& c : counts)
        colours.push_back(c.empty() ? 0 : std::max_element(c.begin(), c.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    return colours;
}

// The pixels of the label's land joined (side by side) to where a place lies.
std::set<std::size_t> landAround(const PaintedMap& map, int label, PixelPoint p) {
    std::set<std::size_t> land;
    int sx = -1, sy = -1;
    double nearest = 9;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = static_cast<int>(std::floor(p.x)) + dx, y = static_cast<int>(std::floor(p.y)) + dy;
            if (map.labelAt(x, y) == label && dx * dx + dy * dy < nearest) nearest = dx * dx + dy * dy, sx = x, sy = y;
        }
    if (sx < 0) return land;
    std::vector<std::array<int, 2>> todo{{sx, sy}};
    land.insert(map.at(sx, sy));
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [nx, ny] : {std::array{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (map.labelAt(nx, ny) == label && land.insert(map.at(nx, ny)).second) todo.push_back({nx, ny});
    }
    return land;
}

}  // namespace

int worldColourOf(Continent c) {
    switch (c) {
        case Continent::NorthAmerica: return kNorthAmerica;
        case Continent::SouthAmerica: return kSouthAmerica;
        case Continent::Europe: return kEurope;
        case Continent::Africa: return kAfrica;
        case Continent::Asia: return kAsia;
        default: return kOceania;
    }
}

namespace {

const MainLand* mainLandOf(int label) {
    for (const MainLand& m : kMainLands)
        if (m.label == label) return &m;
    return nullptr;
}

}  // namespace

PixelPoint project(const maps::Projection& p, double lon, double lat) {
    const Units units = projectionUnits(p, lon, lat);
    return {p.x0 + p.scale * units.u, p.y0 + p.scale * units.v};
}

PaintedMap::PaintedMap(std::string_view name, int w, int h)
    : data(mapNamed(name)), width(w), height(h), canvas(w, h), labels(mapLabels(name, w, h)),
      regions(mapRegionIndices(name, w, h)), keys(data.keys.begin(), data.keys.end()) {
    mapPainter(name)(canvas);
}

int PaintedMap::labelAt(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? -2 : labels[at(x, y)]; }

std::vector<PixelPoint> PaintedMap::placed(double lon, double lat) const {
    const double sx = static_cast<double>(width) / data.width, sy = static_cast<double>(height) / data.height;
    std::vector<PixelPoint> out;
    bool covered = false;
    const PixelPoint main = project(data.projection, lon, lat);
    for (const maps::Inset& inset : data.insets) {
        const PixelPoint p = project(inset.projection, lon, lat);
        if (boxOf(inset.box).contains(static_cast<int>(p.x), static_cast<int>(p.y))) out.push_back({p.x * sx, p.y * sy});
        covered = covered || boxOf(inset.box).contains(static_cast<int>(main.x), static_cast<int>(main.y));
    }
    if (!covered) out.push_back({main.x * sx, main.y * sy});
    return out;
}

Problems continentProblems(const PaintedMap& map, Continent continent, const std::vector<ShownNames>& shown) {
    Problems problems;
    const std::vector<bool> over = overlaid(map);
    const std::vector<Argb> colours = regionColours(map, over);
    std::set<Argb> landColours;
    for (std::size_t r = 0; r < colours.size(); ++r)
        if (map.data.regions[r].label >= 0 && colours[r]) landColours.insert(colours[r]);
    const auto keyOf = [&](int label) -> const maps::Key* {
        for (const maps::Key& k : map.keys)
            if (k.label == label) return &k;
        return nullptr;
    };
    // The boxes each name takes: its key's, or its letters' lines in every history.
    std::map<int, std::vector<Box>> boxes;
    for (const ShownNames& s : shown)
        for (const NameLines& n : s.names)
            for (const PixelBox& line : n.lines) boxes[n.label].push_back(boxOf(line));
    for (const maps::Key& k : map.keys) boxes[k.label] = {boxOf(k.box)};

    for (const auto& label : countryLabels()) {
        if (label.continent != continent) continue;
        const int n = label.number;
        const std::string name = text(n) + " \"" + label.name + "\"";
        int colour = 0;
        for (std::size_t i = 0; i < map.labels.size(); ++i)
            if (map.labels[i] == n && !over[i] && map.canvas.pixels()[i] == colours[static_cast<std::size_t>(map.regions[i])]) ++colour;
        if (colour < kShownAtLeast) problems.push_back(name + " shows " + std::to_string(colour) + " pixels of its colour");
        if (!keyOf(n))
            for (const ShownNames& s : shown)
                for (const NameLines& lines : s.names) {
                    if (lines.label != n) continue;
                    int all = 0, own = 0;
                    for (const PixelBox& b : lines.lines)
                        for (const auto& [x, y] : boxPixels(boxOf(b))) ++all, own += map.labelAt(x, y) == n;
                    if (own < kOwnShare * all) problems.push_back(name + " lies " + std::to_string(100 * own / std::max(1, all)) + " % on its country without a key");
                }
        for (const auto& [other, theirs] : boxes)
            if (other > n)
                for (const Box& a : boxes[n])
                    for (const Box& b : theirs)
                        if (a.meets(b)) problems.push_back("the names of " + name + " and " + text(other) + " overlap");
    }
    for (const maps::Key& k : map.keys) {
        const std::string name = text(k.label);
        // A dark box, not a patch of land: its colour is no land's colour.
        std::vector<std::array<int, 2>> inside;
        for (const auto& p : boxPixels({k.box[0] + 1, k.box[1] + 1, k.box[2] - 1, k.box[3] - 1}))
            if (!boxOf(k.swatch).contains(p[0], p[1])) inside.push_back(p);
        if (landColours.contains(mostCommon(map, inside))) problems.push_back("the key box of " + name + " is filled with a land colour");
        // The swatch in its country's colour; the name's letters inside the box.
        const auto region = std::find_if(map.data.regions.begin(), map.data.regions.end(), [&](const maps::Region& g) { return g.label == k.label; });
        if (region != map.data.regions.end() && mostCommon(map, boxPixels(boxOf(k.swatch))) != colours[static_cast<std::size_t>(region - map.data.regions.begin())])
            problems.push_back("the swatch of " + name + " is not its country's colour");
        for (const ShownNames& s : shown)
            for (const NameLines& lines : s.names)
                if (lines.label == k.label)
                    for (const PixelBox& b : lines.lines)
                        if (b.x0 < k.box[0] || b.y0 < k.box[1] || b.x1 > k.box[2] || b.y1 > k.box[3]) problems.push_back("the letters of " + name + " stand off its key's box");
        // The mark on the country's main land, with its own land all round:
        // the largest square (9 × 9, 7 × 7, 5 × 5) that the land holds clear of names.
        std::set<std::size_t> mainLand;
        if (const MainLand* m = mainLandOf(k.label))
            for (const PixelPoint p : map.placed(m->lon, m->lat)) {
                const auto land = landAround(map, k.label, p);
                mainLand.insert(land.begin(), land.end());
            }
        // In an inset, main land is also the part of it that the inset's frame cuts.
        const auto [ex, ey] = endOf(k);
        for (const maps::Inset& inset : map.data.insets) {
            const Box b = boxOf(inset.box);
            if (!b.contains(ex, ey)) continue;
            const auto land = landAround(map, k.label, {ex + 0.5, ey + 0.5});
            if (std::any_of(land.begin(), land.end(), [&](std::size_t i) {
                    const int x = static_cast<int>(i % static_cast<std::size_t>(map.width)), y = static_cast<int>(i / static_cast<std::size_t>(map.width));
                    return x <= b.x0 + 1 || y <= b.y0 + 1 || x >= b.x1 - 2 || y >= b.y1 - 2;
                }))
                mainLand.insert(land.begin(), land.end());
        }
        const auto underName = [&](int x, int y) {
            return std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return std::any_of(b.second.begin(), b.second.end(), [&](const Box& r) { return r.contains(x, y); }); });
        };
        // Own main land all over a square, no border beyond the 5 × 5 that
        // the mark covers.
        const auto border = [&](int x, int y) {
            const int r = map.regions[map.at(x, y)];
            return (x + 1 < map.width && map.regions[map.at(x + 1, y)] != r) || (y + 1 < map.height && map.regions[map.at(x, y + 1)] != r);
        };
        const auto landRound = [&](int cx, int cy, int room) {
            for (int y = cy - room; y <= cy + room; ++y)
                for (int x = cx - room; x <= cx + room; ++x) {
                    if (map.labelAt(x, y) != k.label || !mainLand.contains(map.at(x, y)) || underName(x, y)) return false;
                    if (chebyshev({x, y}, {cx, cy}) > 2 && border(x, y)) return false;
                }
            return true;
        };
        int held = -1;
        for (const int room : {kWideRoom, kMarkRoom, 2}) {
            for (const std::size_t i : mainLand) {
                if (landRound(static_cast<int>(i % static_cast<std::size_t>(map.width)), static_cast<int>(i / static_cast<std::size_t>(map.width)), room)) { held = room; break; }
            }
            if (held >= 0) break;
        }
        const auto ownLineOrLand = [&](int room) {
            if (!landRound(ex, ey, room)) return false;
            // Another line's pixels stand nowhere in the square.
            for (const maps::Key& other : map.keys)
                if (other.label != k.label)
                    for (const auto& p : keyLineWithEdges(other))
                        if (chebyshev(p, {ex, ey}) <= room) return false;
            return true;
        };
        // Where the names' boxes leave only slivers of it, the mark stands on what is left.
        if (held < 0 && (map.labelAt(ex, ey) != k.label || !mainLand.contains(map.at(ex, ey)) || underName(ex, ey)))
            problems.push_back("the end mark of " + name + " is not on its country's main land");
        else if (held >= 0 && !ownLineOrLand(held)) problems.push_back("the end mark of " + name + " has no " + std::to_string(2 * held + 1) + " × " + std::to_string(2 * held + 1) + " square of its country's main land round it");
        // The line: straight runs at 0°, 45° or 90°, not off away from its country.
        for (const auto& [x1, y1, x2, y2] : segmentsOf(k))
            if (x1 != x2 && y1 != y2 && std::abs(x2 - x1) != std::abs(y2 - y1)) problems.push_back("the line of " + name + " runs at another angle than 0°, 45° or 90°");
        if (lengthOf(k) > kLengthRatio * straightWay(k) + kLengthSlack)
            problems.push_back("the line of " + name + " is " + std::to_string(static_cast<int>(lengthOf(k))) + " px long for a straight way of " + std::to_string(static_cast<int>(straightWay(k))));
        // Through no other name and no inset it does not end in.
        auto pixels = keyLineWithEdges(k);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) pixels.push_back({ex + dx, ey + dy});
        const auto through = [&](const Box& b) { return std::any_of(pixels.begin(), pixels.end(), [&](const auto& p) { return b.contains(p[0], p[1]); }); };
        for (const auto& [other, theirs] : boxes)
            if (other != k.label && std::any_of(theirs.begin(), theirs.end(), through)) problems.push_back("the key of " + name + " runs through the name of " + text(other));
        for (const maps::Inset& inset : map.data.insets) {
            const Box framed{inset.box[0] - 1, inset.box[1] - 1, inset.box[2] + 1, inset.box[3] + 1};
            if (!framed.contains(ex, ey) && through(framed)) problems.push_back("the line of " + name + " runs through an inset it does not end in");
            // Across the frame into its inset, not along it, where the frame would hide it.
            const Box inside{inset.box[0] + 1, inset.box[1] + 1, inset.box[2] - 1, inset.box[3] - 1};
            const auto line = keyLine(k);
            if (std::count_if(line.begin(), line.end(), [&](const auto& p) { return framed.contains(p[0], p[1]) && !inside.contains(p[0], p[1]); }) > kFrameCrossing)
                problems.push_back("the line of " + name + " runs along the frame of an inset");
        }
        // Apart from every other line and mark: no crossing, no touching, 4 px at least.
        for (const maps::Key& other : map.keys) {
            if (other.label <= k.label) continue;
            bool meet = false;
            for (const auto& a : segmentsOf(k))
                for (const auto& b : segmentsOf(other)) meet = meet || segmentsMeet(a, b);
            // Closer than 4 px for a few pixels, where two lines pass each other, reads well.
            int closest = 1 << 20, close = 0;
            const auto theirs = keyLine(other);
            for (const auto& p : keyLine(k)) {
                int gap = 1 << 20;
                for (const auto& q : theirs) gap = std::min(gap, chebyshev(p, q));
                closest = std::min(closest, gap);
                close += gap < kLineGap;
            }
            if (meet || closest <= 2) problems.push_back("the lines of " + name + " and " + text(other.label) + " cross or touch");
            else if (close > kCloseAtMost)
                problems.push_back("the lines of " + name + " and " + text(other.label) + " run " + std::to_string(closest) + " px apart for " + std::to_string(close) + " px");
            for (const auto& [line, mark] : {std::pair{&k, &other}, {&other, &k}}) {
                const auto pixelsOfLine = keyLine(*line);
                if (std::any_of(pixelsOfLine.begin(), pixelsOfLine.end(), [&](const auto& p) { return chebyshev(p, endOf(*mark)) <= kWideRoom + 1; }))
                    problems.push_back("the line of " + text(line->label) + " passes by the mark of " + text(mark->label));
            }
        }
    }
    // Neighbouring countries, and countries in one inset, differ in colour.
    std::set<std::pair<int, int>> sameColour;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            for (const auto& [nx, ny] : {std::array{x + 2, y}, {x, y + 2}, {x + 1, y}, {x, y + 1}}) {
                const int a = map.labelAt(x, y), b = map.labelAt(nx, ny);
                if (a <= 0 || b <= 0 || a == b) continue;
                const int ra = map.regions[map.at(x, y)], rb = map.regions[map.at(nx, ny)];
                if (colours[static_cast<std::size_t>(ra)] == colours[static_cast<std::size_t>(rb)]) sameColour.insert({std::min(a, b), std::max(a, b)});
            }
    for (const maps::Inset& inset : map.data.insets) {
        std::map<int, Argb> inside;
        for (const auto& [x, y] : boxPixels(boxOf(inset.box)))
            if (const int l = map.labelAt(x, y); l > 0) inside[l] = colours[static_cast<std::size_t>(map.regions[map.at(x, y)])];
        for (const auto& [a, ca] : inside)
            for (const auto& [b, cb] : inside)
                if (a < b && ca == cb) sameColour.insert({a, b});
    }
    for (const auto& [a, b] : sameColour) problems.push_back(text(a) + " and " + text(b) + ", side by side or in one inset, have one colour");
    // Insets: a light frame on a dark line, on the sea or on land the map
    // does not name, never over a named country (which would run under it).
    for (const maps::Inset& inset : map.data.insets) {
        const Box b = boxOf(inset.box);
        int light = 0, dark = 0, named = 0, all = 0;
        for (const auto& [x, y] : outline(b)) light += map.canvas.at(x, y) == map_colours::kInsetFrame, ++all;
        for (const auto& [x, y] : outline({b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1}))
            if (x >= 0 && y >= 0 && x < map.width && y < map.height) dark += map.canvas.at(x, y) == map_colours::kBorder;
        for (const auto& [x, y] : outline({b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2}))
            if (x >= 0 && y >= 0 && x < map.width && y < map.height && !over[map.at(x, y)]) named += map.labelAt(x, y) > 0;
        if (light < all * 9 / 10 || dark == 0) problems.push_back("an inset has no frame that shows");
        if (named) problems.push_back("an inset stands on a named country's land");
    }
    return problems;
}

Problems worldProblems(const PaintedMap& world) {
    Problems problems;
    // A continent's colour is the one painted most where its land is.
    std::map<int, Argb> colourOf;
    for (int c = kNorthAmerica; c <= kOceania; ++c) {
        std::vector<std::array<int, 2>> land;
        for (int y = 0; y < world.height; ++y)
            for (int x = 0; x < world.width; ++x)
                if (world.labelAt(x, y) == c) land.push_back({x, y});
        colourOf[c] = mostCommon(world, land);
    }
    const auto continentAt = [&](int x, int y) {
        for (const auto& [c, colour] : colourOf)
            if (world.canvas.at(x, y) == colour) return c;
        return 0;
    };
    // The answer zones as a click on a pixel reaches them.
    const auto zoneAt = [&](int x, int y) {
        for (const auto& facts : continents()) {
            // The pixel's middle, where a click on it lands, in twips of the window.
            const frame::Rect& z = facts.zoneRect;
            const int tx = 600 + 15 * x + 7, ty = 120 + 15 * y + 7;
            if (tx >= z.left && tx < z.left + z.width && ty >= z.top && ty < z.top + z.height) return worldColourOf(facts.continent);
        }
        return 0;
    };
    struct Painted {
        int land = 0, own = 0, none = 0;
        std::map<int, int> inZone;  // other continents' zones
    };
    std::map<int, Painted> perContinent;
    std::map<int, std::map<int, int>> perRegion;  // region -> zone -> pixels
    for (int y = 0; y < world.height; ++y)
        for (int x = 0; x < world.width; ++x) {
            const int region = world.regions[world.at(x, y)], zone = zoneAt(x, y), c = continentAt(x, y);
            if (region >= 0) ++perRegion[region][zone];
            if (!c) continue;
            Painted& p = perContinent[c];
            ++p.land;
            if (zone == c) ++p.own;
            else if (zone) ++p.inZone[zone];
            else ++p.none;
        }
    for (const WorldLimit& limit : kWorldLimits) {
        const int c = worldColourOf(limit.continent);
        const Painted& p = perContinent[c];
        const double wrong = 100.0 * (p.land - p.own - p.none) / std::max(1, p.land), none = 100.0 * p.none / std::max(1, p.land);
        const std::string name = "continent " + std::to_string(c);
        if (wrong > limit.wrongAtMost) problems.push_back(name + " has " + std::to_string(wrong) + " % of its land in other continents' zones");
        if (none > limit.noAnswerAtMost) problems.push_back(name + " has " + std::to_string(none) + " % of its land in no zone");
    }
    // The Maghreb is Africa's: none of its land lies where a click answers "Europa".
    if (const int n = perContinent[kAfrica].inZone[kEurope]) problems.push_back(std::to_string(n) + " pixels of Africa's land lie in Europe's zone");
    // A piece of land mostly in one zone is painted that zone's continent.
    const std::vector<Argb> colours = regionColours(world, std::vector<bool>(world.labels.size()));
    for (const auto& [region, zones] : perRegion) {
        int all = 0;
        for (const auto& [zone, count] : zones) all += count;
        for (const auto& [zone, count] : zones)
            if (zone && 2 * count > all && colours[static_cast<std::size_t>(region)] && colours[static_cast<std::size_t>(region)] != colourOf[zone])
                problems.push_back("a piece of land mostly in the zone of continent " + std::to_string(zone) + " has another colour");
    }
    // Each place: the land nearest to it has its continent's colour.
    for (const WorldPlace& place : kWorldPlaces) {
        const PixelPoint p = project(world.data.projection, place.lon, place.lat);
        double nearest = 1e9;
        Argb colour = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = static_cast<int>(std::floor(p.x)) + dx, y = static_cast<int>(std::floor(p.y)) + dy;
                const double d = std::hypot(x + 0.5 - p.x, y + 0.5 - p.y);
                if (world.labelAt(x, y) > 0 && world.canvas.at(x, y) != map_colours::kBorder && d < nearest) nearest = d, colour = world.canvas.at(x, y);
            }
        if (colour != colourOf[place.colour]) problems.push_back(std::string(place.name) + " is not painted in the colour of continent " + std::to_string(place.colour));
    }
    return problems;
}

}  // namespace games::kestrove::testing
