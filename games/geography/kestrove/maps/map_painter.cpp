#include "games/geography/kestrove/maps/map_painter.h"

#include <algorithm>
#include <cmath>

#include "games/geography/kestrove/maps/map_data.h"

namespace games::kestrove {

namespace {

using frame::art::Argb;
using frame::art::rgb;
using maps::MapData;
using namespace map_colours;

// Sixteen-colour pictures: navy sea, grey land without a name, black borders.
const Argb kCountries[] = {rgb(0, 128, 0), rgb(128, 0, 0), rgb(128, 128, 0), rgb(128, 0, 128), rgb(0, 128, 128), rgb(192, 0, 0), rgb(192, 96, 0)};
// The world map's continents by colour number: North America, South America,
// Europe, Africa, Asia, Oceania, the rest.
const Argb kContinents[] = {rgb(128, 128, 0), rgb(0, 128, 0),   rgb(128, 0, 128), rgb(128, 0, 0),
                            rgb(0, 128, 128), rgb(192, 0, 0),   rgb(192, 192, 192)};

const MapData* findMap(std::string_view name) {
    for (const MapData& map : maps::allMaps())
        if (name == map.name) return &map;
    return nullptr;
}

// Per pixel the region's index + 1, 0 for the sea. Regions are filled in
// their order, each by the even-odd rule over all its rings.
struct Raster {
    int width, height;
    double scaleX, scaleY;  // from map pixels to canvas pixels
    std::vector<std::uint16_t> ids;
};

Raster rasterize(const MapData& map, int width, int height) {
    Raster r{width, height, static_cast<double>(width) / map.width, static_cast<double>(height) / map.height,
             std::vector<std::uint16_t>(static_cast<std::size_t>(width) * height)};
    const double sx = r.scaleX / maps::kSubpixels, sy = r.scaleY / maps::kSubpixels;
    std::vector<std::vector<double>> crossings(static_cast<std::size_t>(height));
    for (std::size_t index = 0; index < map.regions.size(); ++index) {
        const maps::Region& region = map.regions[index];
        int firstRow = height, lastRow = -1;
        for (std::uint32_t k = region.firstRing; k < region.firstRing + region.ringCount; ++k) {
            const maps::Ring& ring = map.rings[k];
            for (std::uint32_t i = 0; i < ring.count; ++i) {
                const std::uint32_t a = ring.start + i, b = ring.start + (i + 1) % ring.count;
                const double x1 = map.coords[2 * a] * sx, y1 = map.coords[2 * a + 1] * sy;
                const double x2 = map.coords[2 * b] * sx, y2 = map.coords[2 * b + 1] * sy;
                if (y1 == y2) continue;
                // Rows whose middle line the edge crosses.
                const int from = std::max(0, static_cast<int>(std::ceil(std::min(y1, y2) - 0.5)));
                const int to = std::min(height - 1, static_cast<int>(std::ceil(std::max(y1, y2) - 0.5)) - 1);
                for (int y = from; y <= to; ++y) {
                    crossings[static_cast<std::size_t>(y)].push_back(x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1));
                    firstRow = std::min(firstRow, y);
                    lastRow = std::max(lastRow, y);
                }
            }
        }
        const auto id = static_cast<std::uint16_t>(index + 1);
        for (int y = firstRow; y <= lastRow; ++y) {
            auto& xs = crossings[static_cast<std::size_t>(y)];
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                const int x0 = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
                const int x1 = std::min(width, static_cast<int>(std::ceil(xs[i + 1] - 0.5)));
                for (int x = x0; x < x1; ++x) r.ids[static_cast<std::size_t>(y) * width + x] = id;
            }
            xs.clear();
        }
    }
    return r;
}

bool isWorld(const MapData& map) { return std::string_view(map.name) == "world-map"; }

// Neighbouring countries, and countries shown in one inset, take different
// colours: each takes the first colour that none of those painted before it has.
std::vector<Argb> coloursOf(const MapData& map, const Raster& r) {
    const std::size_t n = map.regions.size();
    std::vector<Argb> colours(n + 1, kSea);
    if (isWorld(map)) {
        for (std::size_t i = 0; i < n; ++i) colours[i + 1] = kContinents[(map.regions[i].label - 1) % 7];
        return colours;
    }
    // Regions a pixel or two apart look side by side: a sliver between them
    // shows as little more than its border.
    std::vector<std::vector<bool>> touches(n + 1, std::vector<bool>(n + 1));
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const std::uint16_t id = r.ids[static_cast<std::size_t>(y) * r.width + x];
            for (int d = 1; d <= 2; ++d) {
                if (x + d < r.width) {
                    const std::uint16_t right = r.ids[static_cast<std::size_t>(y) * r.width + x + d];
                    touches[id][right] = touches[right][id] = true;
                }
                if (y + d < r.height) {
                    const std::uint16_t below = r.ids[static_cast<std::size_t>(y + d) * r.width + x];
                    touches[id][below] = touches[below][id] = true;
                }
            }
        }
    for (const maps::Inset& inset : map.insets) {
        std::vector<std::uint16_t> inside;
        const auto& [x0, y0, x1, y1] = inset.box;
        for (int y = std::max(0, static_cast<int>(y0 * r.scaleY)); y < std::min(r.height, static_cast<int>(y1 * r.scaleY)); ++y)
            for (int x = std::max(0, static_cast<int>(x0 * r.scaleX)); x < std::min(r.width, static_cast<int>(x1 * r.scaleX)); ++x) {
                const std::uint16_t id = r.ids[static_cast<std::size_t>(y) * r.width + x];
                if (id && map.regions[id - 1].label > 0 && std::find(inside.begin(), inside.end(), id) == inside.end()) inside.push_back(id);
            }
        for (const std::uint16_t a : inside)
            for (const std::uint16_t b : inside) touches[a][b] = touches[a][b] || a != b;
    }
    constexpr std::size_t kChoices = std::size(kCountries);
    std::vector<int> chosen(n + 1, -1);
    for (std::size_t i = 1; i <= n; ++i) {
        if (map.regions[i - 1].label <= 0) {
            colours[i] = map.regions[i - 1].label == 0 ? kUnnamed : kInsetSea;
            continue;
        }
        std::vector<bool> taken(kChoices);
        for (std::size_t j = 1; j < i; ++j)
            if (touches[i][j] && chosen[j] >= 0) taken[static_cast<std::size_t>(chosen[j])] = true;
        const auto free = std::find(taken.begin(), taken.end(), false);
        chosen[i] = free == taken.end() ? 0 : static_cast<int>(free - taken.begin());
        colours[i] = kCountries[chosen[i]];
    }
    return colours;
}

// Keys, marks and frames are drawn pixel by pixel, in map pixels scaled to
// the canvas, so that convert.mjs checks the very pixels shown.
struct Overlay {
    frame::art::Canvas& canvas;
    double sx, sy;

    int x(int v) const { return static_cast<int>(std::floor(v * sx + 0.5)); }
    int y(int v) const { return static_cast<int>(std::floor(v * sy + 0.5)); }
    void rect(const std::array<int, 4>& b, Argb colour) const { canvas.fillRect(x(b[0]), y(b[1]), x(b[2]) - x(b[0]), y(b[3]) - y(b[1]), colour); }
    void outline(int x0, int y0, int x1, int y1, Argb colour) const { canvas.rectOutline(x0, y0, x1 - x0, y1 - y0, 1, colour); }
    // A line's pixels: the pixel nearest the line at each step of its longer
    // axis, along each run from point to point.
    std::vector<std::array<int, 2>> line(const maps::Key& key) const {
        std::vector<std::array<int, 2>> out;
        for (int p = 0; p + 1 < maps::kLinePoints; ++p) {
            const int x1 = x(key.line[2 * p]), y1 = y(key.line[2 * p + 1]), x2 = x(key.line[2 * p + 2]), y2 = y(key.line[2 * p + 3]);
            if (x1 == x2 && y1 == y2) continue;
            const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
            for (int i = 0; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                out.push_back({static_cast<int>(std::floor(x1 + (x2 - x1) * t + 0.5)), static_cast<int>(std::floor(y1 + (y2 - y1) * t + 0.5))});
            }
        }
        return out;
    }
    // A light dot in a dark ring: 5 × 5 without its corners.
    void mark(int cx, int cy) const {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) < 2 || std::abs(dy) < 2) canvas.set(cx + dx, cy + dy, std::abs(dx) < 2 && std::abs(dy) < 2 ? kMarkDot : kMarkRing);
    }
};

void paint(const MapData& map, frame::art::Canvas& canvas) {
    const Raster r = rasterize(map, canvas.width(), canvas.height());
    const std::vector<Argb> colours = coloursOf(map, r);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * r.width + x;
            const std::uint16_t id = r.ids[at];
            const bool edge = (x + 1 < r.width && r.ids[at + 1] != id) || (y + 1 < r.height && r.ids[at + r.width] != id);
            canvas.set(x, y, edge ? kBorder : colours[id]);
        }
    const Overlay o{canvas, r.scaleX, r.scaleY};
    // Insets: a light line along the inside of the box, a dark one outside.
    for (const maps::Inset& inset : map.insets) {
        const auto& [x0, y0, x1, y1] = inset.box;
        o.outline(o.x(x0), o.y(y0), o.x(x1), o.y(y1), kInsetFrame);
        o.outline(o.x(x0) - 1, o.y(y0) - 1, o.x(x1) + 1, o.y(y1) + 1, kBorder);
    }
    // Lines: the dark edges first, the light middles over them.
    std::vector<std::vector<std::array<int, 2>>> lines;
    for (const maps::Key& key : map.keys) lines.push_back(o.line(key));
    for (const auto& pixels : lines)
        for (const auto& [px, py] : pixels)
            for (const auto& [ex, ey] : {std::array{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) canvas.set(ex, ey, kKeyLineEdge);
    for (const auto& pixels : lines)
        for (const auto& [px, py] : pixels) canvas.set(px, py, kKeyLine);
    for (const maps::Key& key : map.keys) o.mark(o.x(key.line[8]), o.y(key.line[9]));
    // The swatch takes the colour its country is painted in.
    for (const maps::Key& key : map.keys) {
        o.rect(key.box, kKeyBox);
        o.outline(o.x(key.box[0]), o.y(key.box[1]), o.x(key.box[2]), o.y(key.box[3]), kKeyFrame);
        const auto region = std::find_if(map.regions.begin(), map.regions.end(), [&](const maps::Region& g) { return g.label == key.label; });
        o.rect(key.swatch, colours[static_cast<std::size_t>(region - map.regions.begin()) + 1]);
    }
}

}  // namespace

frame::art::Painter mapPainter(std::string_view name) {
    const MapData* map = findMap(name);
    if (!map) return {};
    return [map](frame::art::Canvas& canvas) { paint(*map, canvas); };
}

std::vector<int> mapRegionIndices(std::string_view name, int width, int height) {
    const MapData* map = findMap(name);
    if (!map) return {};
    const Raster r = rasterize(*map, width, height);
    std::vector<int> indices(r.ids.size());
    std::transform(r.ids.begin(), r.ids.end(), indices.begin(), [](std::uint16_t id) { return static_cast<int>(id) - 1; });
    return indices;
}

std::vector<int> mapLabels(std::string_view name, int width, int height) {
    const MapData* map = findMap(name);
    if (!map) return {};
    std::vector<int> labels = mapRegionIndices(name, width, height);
    for (int& l : labels) l = l < 0 ? -1 : map->regions[static_cast<std::size_t>(l)].label;
    return labels;
}

}  // namespace games::kestrove
