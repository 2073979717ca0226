// The maps we paint, measured as the window shows them (continent maps at
// the size of their controls, names where the back end draws them): the
// world map's colours teach what the quiz judges, and every name on a
// continent map lies on its own country or leads to it beyond doubt. The
// checks are seen to fail on planted faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "games/geography/kestrove/design.h"
#include "games/geography/kestrove/maps/map_painter.h"
#include "kestrove_fixture.h"
#include "map_checks.h"
#include "map_places.h"

namespace games::kestrove::testing {
namespace {

// Lines that the window's name rectangles leave no way for: maps/lib/layouts.mjs
// names each with why.
constexpr LineLetOff kLetOff[] = {
    {"map-africa", 114}, {"map-africa", 115}, {"map-africa", 125}, {"map-africa", 141}, {"map-africa", 142},
    {"map-africa", 145}, {"map-africa", 147}, {"map-asia", 74}, {"map-asia", 75}, {"map-asia", 76},
    {"map-asia", 79}, {"map-asia", 80}, {"map-asia", 81}, {"map-asia", 85}, {"map-asia", 86},
    {"map-asia", 88}, {"map-asia", 89}, {"map-asia", 90}, {"map-asia", 91}, {"map-asia", 92},
    {"map-asia", 94}, {"map-asia", 97}, {"map-asia", 100}, {"map-asia", 102}, {"map-asia", 111},
    {"map-asia", 112}, {"map-north-america", 155}, {"map-north-america", 156}, {"map-north-america", 157}, {"map-south-america", 65},
    {"map-europe", 172}, {"map-europe", 173}, {"map-europe", 174}, {"map-europe", 176}, {"map-europe", 179},
    {"map-europe", 189}, {"map-europe", 195},
};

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
        const Problems problems = continentProblems(shown.map, facts.continent, shown.names, kLetOff);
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
                     bool whole = true;
                     for (int dy = -2; dy <= 2; ++dy)
                         for (int dx = -2; dx <= 2; ++dx) whole = whole && m.labelAt(x + dx, y + dy) == l;
                     const double d = std::hypot(x - k.line[4], y - k.line[5]);
                     if (whole && d < nearest) nearest = d, to = {x, y};
                 }
             k.line[4] = to[0], k.line[5] = to[1];
         },
         "end mark"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const bool world = std::string_view(f.map) == "world-map";
        std::optional<ShownMap> shown;
        std::optional<PaintedMap> painted;
        if (world) painted.emplace(f.map, kWorldMapWidth, kWorldMapHeight);
        else shown.emplace(factsOf(Continent::Africa));
        PaintedMap& m = world ? *painted : shown->map;
        f.plant(m);
        const Problems problems = world ? worldProblems(m) : continentProblems(m, Continent::Africa, shown->names, kLetOff);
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

TEST(Maps, OnlyTheMapsHaveMapPainters) {
    EXPECT_TRUE(mapLabels("map-nowhere", 10, 10).empty());
    EXPECT_FALSE(mapPainter("globe"));
}

}  // namespace
}  // namespace games::kestrove::testing
