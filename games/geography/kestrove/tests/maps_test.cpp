// The maps stored with the design, measured on what they paint: the world
// map puts each continent under its own answer zone, and on a continent map
// each name lies on its own country or on a key whose line ends on that
// country's own land.
#include <algorithm>
#include <cmath>
#include <map>

#include "frame/art/canvas.h"
#include "games/geography/kestrove/design.h"
#include "games/geography/kestrove/maps/map_data.h"
#include "games/geography/kestrove/maps/map_painter.h"
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

const maps::MapData& mapNamed(std::string_view name) {
    for (const maps::MapData& map : maps::allMaps())
        if (name == map.name) return map;
    throw std::out_of_range(std::string(name));
}

// [x0, x1) × [y0, y1) in pixels of a picture.
struct Box {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// An answer zone on the world map, shown at its own size at Left 600, Top 120.
Box zonePixels(const frame::Rect& zone) {
    return {(zone.left - 600) / 15, (zone.top - 120) / 15, (zone.left + zone.width - 600) / 15, (zone.top + zone.height - 120) / 15};
}

// The world map as painted, each pixel read back as the continent whose
// colour it has (nullptr for the sea, borders and anything else).
struct PaintedWorld {
    frame::art::Canvas canvas{kWorldMapWidth, kWorldMapHeight};
    std::vector<const ContinentFacts*> continentAt;

    PaintedWorld() {
        kestrovePicture("world-map")(canvas);
        // A continent's colour is the one painted most where its land is.
        const auto labels = mapLabels("world-map", kWorldMapWidth, kWorldMapHeight);
        std::map<frame::art::Argb, const ContinentFacts*> byColour;
        for (const auto& facts : continents()) {
            std::map<frame::art::Argb, int> count;
            for (int y = 0; y < kWorldMapHeight; ++y)
                for (int x = 0; x < kWorldMapWidth; ++x)
                    if (labels[static_cast<std::size_t>(y * kWorldMapWidth + x)] == colourNumber(facts.continent)) ++count[canvas.at(x, y)];
            const auto most = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
            EXPECT_TRUE(most != count.end() && !byColour.contains(most->first)) << facts.banner << " has no colour of its own";
            if (most != count.end()) byColour[most->first] = &facts;
        }
        for (int y = 0; y < kWorldMapHeight; ++y)
            for (int x = 0; x < kWorldMapWidth; ++x) {
                const auto found = byColour.find(canvas.at(x, y));
                continentAt.push_back(found == byColour.end() ? nullptr : found->second);
            }
    }
    // The world map's colour numbers: North America, South America, Europe,
    // Africa, Asia, Oceania.
    static int colourNumber(Continent c) {
        switch (c) {
            case Continent::NorthAmerica: return 1;
            case Continent::SouthAmerica: return 2;
            case Continent::Europe: return 3;
            case Continent::Africa: return 4;
            case Continent::Asia: return 5;
            default: return 6;
        }
    }
    const ContinentFacts* zoneAt(int x, int y) const {
        for (const auto& facts : continents())
            if (zonePixels(facts.zoneRect).contains(x, y)) return &facts;
        return nullptr;
    }
};

// Of each continent's land that lies in any answer zone, at most 5 % lies in
// another continent's zone, and at least 60 % of its land lies in its own.
TEST(WorldMap, EachContinentLiesUnderItsOwnZone) {
    const PaintedWorld world;
    for (const auto& facts : continents()) {
        int land = 0, own = 0, other = 0;
        for (int y = 0; y < kWorldMapHeight; ++y)
            for (int x = 0; x < kWorldMapWidth; ++x) {
                if (world.continentAt[static_cast<std::size_t>(y * kWorldMapWidth + x)] != &facts) continue;
                ++land;
                if (const ContinentFacts* zone = world.zoneAt(x, y)) ++(zone == &facts ? own : other);
            }
        EXPECT_GT(land, 500) << facts.banner;
        EXPECT_LE(100.0 * other / std::max(1, own + other), 5.0) << facts.banner << ": " << other << " of " << own + other;
        EXPECT_GE(100.0 * own / std::max(1, land), 60.0) << facts.banner << ": " << own << " of " << land;
    }
}

// Under each banner, a click on every second pixel of that continent's land
// on the world map in the window: wrong answers stay within 5 % of the
// judged clicks, right ones are at least 60 % of all.
TEST(WorldMap, ClicksOnAContinentsLandAreJudgedRight) {
    const PaintedWorld world;
    testing::Game t;
    for (const auto& facts : continents()) {
        int clicks = 0, right = 0, wrong = 0, seen = 0;
        for (int y = 0; y < kWorldMapHeight; ++y)
            for (int x = 0; x < kWorldMapWidth; ++x) {
                if (world.continentAt[static_cast<std::size_t>(y * kWorldMapWidth + x)] != &facts || seen++ % 2) continue;
                // The next try; a new game first when the last answer ended one.
                const auto ready = [&] { return t.caption("Label17") == facts.banner && t.caption("Label4") == "0"; };
                t.startTry(facts.continent);
                if (!ready()) {
                    t.d.click("Image23");
                    t.startTry(facts.continent);
                }
                ASSERT_TRUE(ready());
                const auto mark = t.d.soundMark();
                t.d.form().forgetClick();
                t.d.clickAt({600 + 15 * x + 7, 120 + 15 * y + 7});  // the middle of the pixel, in twips
                ++clicks;
                // A right answer sounds "3", a wrong one "4" (a victory's sound follows).
                const auto sounds = t.d.soundsSince(mark);
                if (!sounds.empty() && sounds.front() == "3") ++right;
                else if (!sounds.empty() && sounds.front() == "4") ++wrong;
            }
        RecordProperty(std::string(facts.banner) + ": clicks, right, wrong", std::to_string(clicks) + ", " + std::to_string(right) + ", " + std::to_string(wrong));
        EXPECT_LE(100.0 * wrong / std::max(1, right + wrong), 5.0) << facts.banner << ": " << wrong << " wrong, " << right << " right";
        EXPECT_GE(100.0 * right / std::max(1, clicks), 60.0) << facts.banner << ": " << right << " right of " << clicks;
    }
}

// A continent map at its own size, with the boxes of its keys.
struct PaintedMap {
    const maps::MapData& data;
    std::vector<int> labels;
    frame::art::Canvas canvas{kContinentMapWidth, kContinentMapHeight};

    explicit PaintedMap(std::string_view name)
        : data(mapNamed(name)), labels(mapLabels(name, kContinentMapWidth, kContinentMapHeight)) {
        kestrovePicture(name)(canvas);
    }
    int at(int x, int y) const { return labels[static_cast<std::size_t>(y * kContinentMapWidth + x)]; }
    bool underKey(int x, int y) const {
        return std::any_of(data.regions.begin(), data.regions.end(), [&](const maps::Region& r) {
            return r.keyed && x >= r.keyBox[0] && x < r.keyBox[2] && y >= r.keyBox[1] && y < r.keyBox[3];
        });
    }
    const maps::Region& regionOf(int number) const {
        return *std::find_if(data.regions.begin(), data.regions.end(), [&](const maps::Region& r) { return r.label == number; });
    }
};

// Where a label's letters lie over the map, in the map's pixels: the
// middle of its rectangle, as wide as its name (about 6.3 pixels a letter).
Box textBox(const CountryLabel& label) {
    const double kx = 6500.0 / kContinentMapWidth, ky = 5640.0 / kContinentMapHeight;
    const double left = (label.quizView.left - 600) / kx, top = (label.quizView.top - 50) / ky;
    const double width = label.quizView.width / kx, middle = top + label.quizView.height / ky / 2;
    const std::string_view name = label.name;
    const auto letters = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
    const double text = std::min(width, 6.3 * static_cast<double>(letters));
    const double x0 = label.number == 166 || label.number == 167 ? left + width - text : left;
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(middle - 4)), static_cast<int>(std::lround(x0 + text)),
            static_cast<int>(std::lround(middle + 4))};
}

// The painter's borders and key lines.
const frame::art::Argb kBorder = frame::art::rgb(0, 0, 0), kKeyLine = frame::art::rgb(192, 192, 192);

// Where the rules cannot hold (convert.mjs says why): Lebanon is some 13
// pixels at the scale that holds Asia; names that the design stacks far from
// their countries, whose straight lines pass the names beside them.
bool allowed(std::string_view rule, std::string_view map, std::initializer_list<int> numbers) {
    const struct {
        std::string_view rule, map;
        std::vector<int> labels;
    } exceptions[] = {
        {"shows", "map-asia", {81}},
        {"cross", "map-asia", {80, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
        {"cross", "map-asia", {100, 102}},
        {"cross", "map-africa", {125, 126, 127}},
        {"cross", "map-north-america", {159, 160, 161, 162, 163}},
        {"cross", "map-europe", {179, 180, 193, 194, 195}},
    };
    for (const auto& e : exceptions)
        if (e.rule == rule && e.map == map &&
            std::all_of(numbers.begin(), numbers.end(), [&](int n) { return std::find(e.labels.begin(), e.labels.end(), n) != e.labels.end(); }))
            return true;
    return false;
}

bool segmentsCross(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    const auto side = [](int ox, int oy, int px, int py, int qx, int qy) {
        const long long d = static_cast<long long>(px - ox) * (qy - oy) - static_cast<long long>(py - oy) * (qx - ox);
        return (d > 0) - (d < 0);
    };
    return side(b[0], b[1], b[2], b[3], a[0], a[1]) * side(b[0], b[1], b[2], b[3], a[2], a[3]) < 0 &&
           side(a[0], a[1], a[2], a[3], b[0], b[1]) * side(a[0], a[1], a[2], a[3], b[2], b[3]) < 0;
}
bool lineMeetsBox(const std::array<int, 4>& line, const std::array<int, 4>& box) {
    const auto inside = [&](int x, int y) { return x > box[0] && x < box[2] && y > box[1] && y < box[3]; };
    if (inside(line[0], line[1]) || inside(line[2], line[3])) return true;
    const int l = box[0], t = box[1], r = box[2], b = box[3];
    for (const std::array<int, 4>& edge : {std::array{l, t, r, t}, std::array{r, t, r, b}, std::array{r, b, l, b}, std::array{l, b, l, t}})
        if (segmentsCross(line, edge)) return true;
    return false;
}

// Each name lies mostly on its own country (a key does not count as land),
// at most 40 % on another named country; or it stands on a key in its
// country's colour whose line ends on that country's land outside every key.
// Every named country shows at least 20 pixels outside the keys, and no key
// line crosses another line or another key.
TEST(ContinentMaps, EveryNameLiesOnOrLeadsToItsOwnCountry) {
    for (const auto& facts : continents()) {
        SCOPED_TRACE(facts.mapPicture);
        const PaintedMap map(facts.mapPicture);
        for (const auto& label : countryLabels()) {
            if (label.continent != facts.continent) continue;
            SCOPED_TRACE(label.name);
            const maps::Region& region = map.regionOf(label.number);
            int shown = 0;
            std::map<frame::art::Argb, int> colours;
            for (int y = 0; y < kContinentMapHeight; ++y)
                for (int x = 0; x < kContinentMapWidth; ++x)
                    if (map.at(x, y) == label.number && !map.underKey(x, y)) {
                        ++shown;
                        const frame::art::Argb colour = map.canvas.at(x, y);
                        if (colour != kBorder && colour != kKeyLine) ++colours[colour];
                    }
            if (!allowed("shows", facts.mapPicture, {label.number})) {
                EXPECT_GE(shown, 20);
            }
            if (!region.keyed) {
                const Box text = textBox(label);
                int all = 0, own = 0, other = 0;
                for (int y = std::max(0, text.y0); y < std::min(kContinentMapHeight, text.y1); ++y)
                    for (int x = std::max(0, text.x0); x < std::min(kContinentMapWidth, text.x1); ++x) {
                        ++all;
                        if (map.underKey(x, y)) continue;
                        if (map.at(x, y) == label.number) ++own;
                        else if (map.at(x, y) > 0) ++other;
                    }
                EXPECT_GE(2 * own, all) << own << " of " << all << " on its own country";
                EXPECT_LT(10 * other, 4 * all) << other << " of " << all << " on other countries";
                continue;
            }
            const auto& [x1, y1, x2, y2] = region.keyLine;
            ASSERT_TRUE(x2 >= 0 && x2 < kContinentMapWidth && y2 >= 0 && y2 < kContinentMapHeight);
            EXPECT_EQ(map.at(x2, y2), label.number) << "the line ends elsewhere";
            EXPECT_FALSE(map.underKey(x2, y2)) << "the line ends under a key";
            const Box key{region.keyBox[0], region.keyBox[1], region.keyBox[2], region.keyBox[3]};
            EXPECT_TRUE(x1 >= key.x0 && x1 <= key.x1 && y1 >= key.y0 && y1 <= key.y1) << "the line starts off its key";
            const auto own = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; });
            EXPECT_TRUE(own != colours.end() && map.canvas.at((key.x0 + key.x1) / 2, (key.y0 + key.y1) / 2) == own->first)
                << "the key has another colour than its country";
            for (const maps::Region& other : map.data.regions) {
                if (!other.keyed || &other == &region) continue;
                if (allowed("cross", facts.mapPicture, {label.number, other.label})) continue;
                EXPECT_FALSE(lineMeetsBox(region.keyLine, other.keyBox)) << "its line crosses the key of " << other.label;
                if (&other > &region) {
                    EXPECT_FALSE(segmentsCross(region.keyLine, other.keyLine)) << "its line crosses that of " << other.label;
                }
            }
        }
    }
}

TEST(Maps, OnlyTheMapsHaveMapPainters) {
    EXPECT_TRUE(mapLabels("map-nowhere", 10, 10).empty());
    EXPECT_FALSE(mapPainter("globe"));
}

}  // namespace
}  // namespace games::kestrove
