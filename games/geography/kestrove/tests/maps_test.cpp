// The maps we paint, measured as the window shows them (continent maps at
// the size of their controls, names where the back end draws them): the
// world map's colours teach what the quiz judges, and every name on a
// continent map lies on its own country or leads to it beyond doubt. The
// checks are seen to fail on planted faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "games/geography/kestrove/design.h"
#include "games/geography/kestrove/maps/map_painter.h"
#include "kestrove_fixture.h"
#include "map_checks.h"
#include "map_places.h"

namespace games::kestrove::testing {
namespace {

std::string joined(const Problems& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

// A book of its own, closed before the fonts' library is, at the end of the tests.
std::vector<ShownNames> shownNamesOf(Continent continent) {
    frame::sdl::FontBook fonts;
    return {shownNames(continent, History::OpenedFirst, fonts), shownNames(continent, History::OpenedLast, fonts)};
}

struct ShownMap {
    std::vector<ShownNames> names;
    PaintedMap map;
    explicit ShownMap(const ContinentFacts& facts)
        : names(shownNamesOf(facts.continent)),
          map(facts.mapPicture, names.front().mapWidth, names.front().mapHeight) {}
};

TEST(WorldMap, ColoursTeachWhatTheQuizJudges) {
    const PaintedMap world("world-map", kWorldMapWidth, kWorldMapHeight);
    const Problems problems = worldProblems(world);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(ContinentMaps, EveryNameShowsItsOwnCountryBeyondDoubt) {
    for (const auto& facts : continents()) {
        SCOPED_TRACE(facts.mapPicture);
        const ShownMap shown(facts);
        // The data is laid out for the size the window paints the map at.
        EXPECT_EQ(shown.map.data.width, shown.map.width);
        EXPECT_EQ(shown.map.data.height, shown.map.height);
        const Problems problems = continentProblems(shown.map, facts.continent, shown.names);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }
}

// The borders of the United Nations' view: Crimea is Ukraine's.
TEST(Maps, CrimeaLiesInUkraine) {
    const PaintedMap world("world-map", kWorldMapWidth, kWorldMapHeight);
    const ShownMap europe(factsOf(Continent::Europe));
    const struct {
        const char* place;
        double lon, lat;
        int europeLabel;  // 175 Ukraine, 0 land that bears no name (Russia)
    } places[] = {{"Simferopol", 34.1, 44.95, 175}, {"Sevastopol", 33.55, 44.6, 175}, {"Kyiv", 30.5, 50.45, 175}, {"Moscow", 37.6, 55.75, 0}};
    const Problems onTheWorld = worldProblems(world);
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        for (const auto& problem : onTheWorld) EXPECT_EQ(problem.find(p.place), std::string::npos) << problem;
        const auto at = europe.map.placed(p.lon, p.lat);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(europe.map.labelAt(static_cast<int>(at[0].x), static_cast<int>(at[0].y)), p.europeLabel);
    }
}

// The label all over the square of `room` pixels round a pixel, or -2.
int ownSquare(const PaintedMap& m, int x, int y, int room) {
    const int label = m.labelAt(x, y);
    for (int dy = -room; dy <= room; ++dy)
        for (int dx = -room; dx <= room; ++dx)
            if (m.labelAt(x + dx, y + dy) != label) return -2;
    return label;
}

// The checks catch what they are for: each fault planted in a correct map.
TEST(MapChecks, CatchPlantedFaults) {
    const struct Fault {
        const char* what;
        const char* map;
        std::function<void(PaintedMap&)> plant;
        const char* caught;  // in the problem that must be listed
    } faults[] = {
        {"Madagascar in Asia's colour", "world-map",
         [](PaintedMap& m) {
             const PixelPoint p = project(m.data.projection, 46.5, -19.5);
             const frame::art::Argb asia = m.canvas.at(static_cast<int>(project(m.data.projection, 100, 35).x), static_cast<int>(project(m.data.projection, 100, 35).y));
             const int region = m.regions[m.at(static_cast<int>(p.x), static_cast<int>(p.y))];
             for (int y = 0; y < m.height; ++y)
                 for (int x = 0; x < m.width; ++x)
                     if (m.regions[m.at(x, y)] == region && m.canvas.at(x, y) != map_colours::kBorder) m.canvas.set(x, y, asia);
         },
         "Antananarivo"},
        {"Crimea given to Russia", "world-map",
         [](PaintedMap& m) {
             const PixelPoint p = project(m.data.projection, 34.1, 44.95);
             const PixelPoint moscow = project(m.data.projection, 37.6, 55.75);
             const frame::art::Argb russia = m.canvas.at(static_cast<int>(moscow.x), static_cast<int>(moscow.y));
             for (int dy = -2; dy <= 1; ++dy)
                 for (int dx = -2; dx <= 2; ++dx)
                     if (m.labelAt(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) > 0) m.canvas.set(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy, russia);
         },
         "Simferopol"},
        {"the Maghreb moved into Europe's zone", "world-map",
         [](PaintedMap& m) {
             // The world drawn 8 pixels too far north, as a fit off by that would.
             for (int y = 0; y < m.height; ++y)
                 for (int x = 0; x < m.width; ++x)
                     m.canvas.set(x, y, y + 8 < m.height ? m.canvas.at(x, y + 8) : map_colours::kSea);
         },
         "Africa's land lie in Europe's zone"},
        {"Tunisia's coast in Europe's zone", "world-map",
         [](PaintedMap& m) {
             const PixelPoint tunis = project(m.data.projection, 10.18, 36.8);
             const frame::art::Argb africa = m.canvas.at(static_cast<int>(tunis.x), static_cast<int>(tunis.y) + 2);
             for (int y = 170; y < 177; ++y) m.canvas.set(static_cast<int>(tunis.x), y, africa);
         },
         "Africa's land lie in Europe's zone"},
        {"a key box in a land colour", "map-africa",
         [](PaintedMap& m) {
             const auto& k = m.keys.front();
             const PixelPoint p = m.placed(24.0, -30.0).front();  // South Africa's colour
             m.canvas.fillRect(k.box[0], k.box[1], k.box[2] - k.box[0], k.box[3] - k.box[1], m.canvas.at(static_cast<int>(p.x), static_cast<int>(p.y)));
         },
         "filled with a land colour"},
        {"an end mark moved onto a neighbour", "map-africa",
         [](PaintedMap& m) {
             maps::Key& k = m.keys.front();
             // The nearest pixel of another named country with its own 5 × 5 around it.
             double nearest = 1e9;
             std::array<int, 2> to{};
             for (int y = 2; y < m.height - 2; ++y)
                 for (int x = 2; x < m.width - 2; ++x) {
                     const int l = m.labelAt(x, y);
                     if (l <= 0 || l == k.label) continue;
                     if (ownSquare(m, x, y, 2) == l) {
                         const double d = std::hypot(x - k.line[8], y - k.line[9]);
                         if (d < nearest) nearest = d, to = {x, y};
                     }
                 }
             k.line[8] = to[0], k.line[9] = to[1];
         },
         "end mark"},
        {"an end mark by its country's border: its 5 × 5 on its land, not its 7 × 7", "map-africa",
         [](PaintedMap& m) {
             // The largest keyed country: it holds a 9 × 9 square.
             maps::Key& k = *std::max_element(m.keys.begin(), m.keys.end(), [&](const maps::Key& a, const maps::Key& b) {
                 return std::count(m.labels.begin(), m.labels.end(), a.label) < std::count(m.labels.begin(), m.labels.end(), b.label);
             });
             for (int y = 3; y < m.height - 3; ++y)
                 for (int x = 3; x < m.width - 3; ++x)
                     if (ownSquare(m, x, y, 2) == k.label && ownSquare(m, x, y, 3) != k.label) {
                         k.line[8] = x, k.line[9] = y;
                         return;
                     }
         },
         "square of its country's main land"},
        {"two neighbours in one colour", "map-africa",
         [](PaintedMap& m) {
             // The first named country beside another: painted in that one's colour.
             for (int y = 0; y < m.height; ++y)
                 for (int x = 0; x + 2 < m.width; ++x) {
                     const int a = m.labelAt(x, y), b = m.labelAt(x + 2, y);
                     if (a <= 0 || b <= 0 || a == b || m.labelAt(x + 1, y) != a) continue;
                     const frame::art::Argb theirs = m.canvas.at(x + 2, y), mine = m.canvas.at(x, y);
                     // Land colours only: not a border, a line or a mark.
                     const auto land = [](frame::art::Argb c) { return c != map_colours::kBorder && c != map_colours::kKeyLine; };
                     if (!land(mine) || !land(theirs)) continue;
                     for (std::size_t i = 0; i < m.labels.size(); ++i)
                         if (m.labels[i] == a && m.canvas.pixels()[i] == mine)
                             m.canvas.set(static_cast<int>(i % static_cast<std::size_t>(m.width)), static_cast<int>(i / static_cast<std::size_t>(m.width)), theirs);
                     return;
                 }
         },
         "have one colour"},
        {"a swatch in another colour", "map-africa",
         [](PaintedMap& m) {
             const auto& s = m.keys.front().swatch;
             m.canvas.fillRect(s[0], s[1], s[2] - s[0], s[3] - s[1], map_colours::kUnnamed);
         },
         "swatch of"},
        {"a key's box shorter than its name's letters", "map-africa", [](PaintedMap& m) { m.keys.front().box[2] -= 8; }, "stand off its key's box"},
        {"one line laid over another", "map-africa", [](PaintedMap& m) { m.keys[1].line = m.keys[0].line; }, "cross or touch"},
        {"a line 3 px beside another", "map-africa",
         [](PaintedMap& m) {
             const int x = m.keys[0].line[0], y = m.keys[0].line[1];
             m.keys[0].line = {x, y, x, y, x, y, x, y, x + 40, y};
             m.keys[1].line = {x, y + 3, x, y + 3, x, y + 3, x, y + 3, x + 40, y + 3};
         },
         "3 px apart"},
        {"a line by another's mark", "map-africa",
         [](PaintedMap& m) {
             const auto& k = m.keys[0];
             auto& line = m.keys[1].line;
             line = {k.line[8] + 5, k.line[9] + 40, k.line[8] + 5, k.line[9] + 40, k.line[8] + 5, k.line[9] + 40, k.line[8] + 5, k.line[9] + 40, k.line[8] + 5, k.line[9] - 40};
         },
         "passes by the mark"},
        {"a line off away from its country", "map-africa",
         [](PaintedMap& m) {
             auto& l = m.keys.front().line;
             l = {l[0], l[1], l[0], l[1], l[0], 3, l[8], 3, l[8], l[9]};
         },
         "px long for a straight way"},
        {"a line through an inset it does not end in", "map-europe",
         [](PaintedMap& m) {
             const auto& b = m.data.insets.front().box;
             for (maps::Key& k : m.keys) {
                 if (k.line[8] >= b[0] && k.line[8] < b[2] && k.line[9] >= b[1] && k.line[9] < b[3]) continue;
                 const int cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
                 k.line = {k.line[0], k.line[1], k.line[0], k.line[1], k.line[0], k.line[1], cx, cy, k.line[8], k.line[9]};
                 return;
             }
         },
         "through an inset it does not end in"},
        {"a line along the frame of the inset it ends in", "map-europe",
         [](PaintedMap& m) {
             const auto& b = m.data.insets.front().box;
             for (maps::Key& k : m.keys) {
                 if (k.line[8] < b[0] || k.line[8] >= b[2] || k.line[9] < b[1] || k.line[9] >= b[3]) continue;
                 // Down the frame's left side from its top corner, then in to the mark.
                 k.line = {k.line[0], k.line[1], b[0], b[1], b[0], b[3] - 1, b[0], b[3] - 1, k.line[8], k.line[9]};
                 return;
             }
         },
         "runs along the frame of an inset"},
        {"an inset over a named country", "map-europe",
         [](PaintedMap& m) {
             // A named country running on below the inset's left edge, as a frame set over it would show.
             const auto& b = m.data.insets.front().box;
             const int named = m.keys.front().label;
             const auto land = std::find(m.labels.begin(), m.labels.end(), named) - m.labels.begin();
             for (int y = b[1]; y < b[3]; ++y) m.labels[m.at(b[0] - 2, y)] = named, m.regions[m.at(b[0] - 2, y)] = m.regions[static_cast<std::size_t>(land)];
         },
         "inset stands on a named country's land"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const bool world = std::string_view(f.map) == "world-map";
        const Continent continent = std::string_view(f.map) == "map-europe" ? Continent::Europe : Continent::Africa;
        std::optional<ShownMap> shown;
        std::optional<PaintedMap> painted;
        if (world) painted.emplace(f.map, kWorldMapWidth, kWorldMapHeight);
        else shown.emplace(factsOf(continent));
        PaintedMap& m = world ? *painted : shown->map;
        f.plant(m);
        const Problems problems = world ? worldProblems(m) : continentProblems(m, continent, shown->names);
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(f.caught) != std::string::npos; }))
            << "not caught; listed:" << joined(problems);
    }
}

enum class Judged { Right, Wrong, None };

// A click on a pixel of the world map in the window, under the banner of a
// continent, as the pupil makes it: a right answer sounds "3", a wrong one
// "4" (a victory's sound follows), no answer nothing.
Judged judgedClick(Game& t, Continent continent, int x, int y) {
    const ContinentFacts& facts = factsOf(continent);
    // The next try; a new game first when the last answer ended one.
    const auto ready = [&] { return t.caption("Label17") == facts.banner && t.caption("Label4") == "0"; };
    t.startTry(continent);
    if (!ready()) {
        t.d.click("Image23");
        t.startTry(continent);
    }
    EXPECT_TRUE(ready());
    const auto mark = t.d.soundMark();
    t.d.form().forgetClick();
    t.d.clickAt({600 + 15 * x + 7, 120 + 15 * y + 7});  // the middle of the pixel, in twips
    const auto sounds = t.d.soundsSince(mark);
    if (!sounds.empty() && sounds.front() == "3") return Judged::Right;
    if (!sounds.empty() && sounds.front() == "4") return Judged::Wrong;
    return Judged::None;
}

// Under each banner, a click on every pixel painted in that continent's
// colour: wrong answers (land of its colour in another continent's zone)
// and clicks that get no answer (land that no zone reaches) stay within
// what the README tells teachers.
TEST(WorldMap, ClicksOnAContinentsLandAreJudgedRight) {
    const PaintedMap world("world-map", kWorldMapWidth, kWorldMapHeight);
    Game t;
    for (const auto& [continent, wrongAtMost, noAnswerAtMost] : kWorldLimits) {
        const ContinentFacts& facts = factsOf(continent);
        int clicks = 0, right = 0, wrong = 0;
        for (int y = 0; y < kWorldMapHeight; ++y)
            for (int x = 0; x < kWorldMapWidth; ++x) {
                if (world.labelAt(x, y) != worldColourOf(continent) || world.canvas.at(x, y) == map_colours::kBorder) continue;
                const Judged judged = judgedClick(t, continent, x, y);
                ++clicks;
                right += judged == Judged::Right;
                wrong += judged == Judged::Wrong;
            }
        const int none = clicks - right - wrong;
        const auto share = [&](int n) { return 100.0 * n / std::max(1, clicks); };
        RecordProperty(std::string(facts.banner) + ": clicks, right, wrong, no answer",
                       std::to_string(clicks) + ", " + std::to_string(right) + ", " + std::to_string(wrong) + ", " + std::to_string(none));
        EXPECT_LE(share(wrong), wrongAtMost) << facts.banner << ": " << wrong << " wrong of " << clicks;
        EXPECT_LE(share(none), noAnswerAtMost) << facts.banner << ": " << none << " of " << clicks << " get no answer";
    }
}

// Places whose pupils' clicks the Mediterranean's edges must not turn wrong.
TEST(WorldMap, PlacesAreRightUnderTheirContinentsBanner) {
    const PaintedMap world("world-map", kWorldMapWidth, kWorldMapHeight);
    const struct {
        const char* place;
        double lon, lat;
        Continent continent;
    } places[] = {
        {"Algiers", 3.06, 36.75, Continent::Africa}, {"Oran", -0.64, 35.7, Continent::Africa},     {"Tunis", 10.18, 36.8, Continent::Africa},
        {"Rabat", -6.84, 34.0, Continent::Africa},   {"Tripoli", 13.19, 32.88, Continent::Africa}, {"Cairo", 31.24, 30.04, Continent::Africa},
        {"Paris", 2.35, 48.85, Continent::Europe},   {"Delhi", 77.2, 28.6, Continent::Asia},
    };
    Game t;
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        const PixelPoint at = project(world.data.projection, p.lon, p.lat);
        EXPECT_EQ(judgedClick(t, p.continent, static_cast<int>(at.x), static_cast<int>(at.y)), Judged::Right);
    }
}

// The projections read back as the script draws them: its values, and the
// published extents of the pseudo-cylindrical ones (Natural Earth 0.8707 π
// and 1.4224 at the pole, Eckert IV 2.6530 and 1.3265).
TEST(Maps, ProjectionsReadBackAsTheScriptDrawsThem) {
    const struct {
        const char* kind;
        double lon0, lat0, lon, lat, u, v;
    } cases[] = {
        {"mercator", 10, 0, -150, 65, -2.792527, -1.506454},
        {"miller", 10, 0, 40, -30, 0.523599, 0.539618},
        {"gall stereographic", 10, 0, -150, 65, -1.974615, -1.087547},
        {"plate carrée", 10, 0, 40, -30, 0.523599, 0.523599},
        {"equirectangular", 10, 30, -150, 65, -2.418399, -1.134464},
        {"cylindrical equal-area", 10, 30, 40, -30, 0.453450, 0.577350},
        {"cylindrical equal-area", 10, 30, -150, 65, -2.418399, -1.046514},
        {"kavrayskiy vii", 10, 0, -150, 65, -1.886966, -1.134464},
        {"kavrayskiy vii", 10, 0, 190, 0, 2.720699, 0},
        {"wagner vi", 10, 0, -150, 65, -2.178880, -1.134464},
        {"natural earth", 10, 0, -150, 65, -1.913082, -1.123300},
        {"natural earth", 0, 0, 180, 0, 2.735385, 0},
        {"natural earth", 0, 0, 0, 90, 0, -1.422391},
        {"eckert iv", 10, 0, 40, -30, 0.418020, 0.602804},
        {"eckert iv", 0, 0, 180, 0, 2.653001, 0},
        {"eckert iv", 0, 0, 0, 90, 0, -1.326500},
    };
    for (const auto& c : cases) {
        const PixelPoint p = project({c.kind, c.lon0, c.lat0, 100, 7, 3}, c.lon, c.lat);
        EXPECT_NEAR(p.x, 7 + 100 * c.u, 1e-3) << c.kind << " at " << c.lon << ", " << c.lat;
        EXPECT_NEAR(p.y, 3 + 100 * c.v, 1e-3) << c.kind << " at " << c.lon << ", " << c.lat;
    }
    EXPECT_THROW(project({"robinson", 0, 0, 100, 0, 0}, 0, 0), std::invalid_argument);
}

TEST(Maps, OnlyTheMapsHaveMapPainters) {
    EXPECT_TRUE(mapLabels("map-nowhere", 10, 10).empty());
    EXPECT_FALSE(mapPainter("globe"));
}

}  // namespace
}  // namespace games::kestrove::testing
