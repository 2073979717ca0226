// The maps stored with the design: every country label's name lies on its
// own country (or on its key) in the continent map as the window shows it,
// and the world map puts each continent under its answer zone.
#include "frame/art/canvas.h"
#include "games/geography/kestrove/design.h"
#include "games/geography/kestrove/maps/map_painter.h"
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

// A continent map shown 6500 × 5640 twips at Left 600, Top 50.
constexpr int kMapLeft = 600, kMapTop = 50, kMapWide = 6500, kMapHigh = 5640;
constexpr int kShownWidth = kMapWide / 15, kShownHeight = kMapHigh / 15;

struct Painted {
    std::vector<int> labels;
    frame::art::Canvas canvas{kShownWidth, kShownHeight};
};

// Does label n's land cover a whole 3 × 3 block of pixels, in its own
// colour, inside the label's rectangle?
bool liesOnItsCountry(const Painted& map, const CountryLabel& label) {
    const int x0 = (label.quizView.left - kMapLeft) * kShownWidth / kMapWide;
    const int y0 = (label.quizView.top - kMapTop) * kShownHeight / kMapHigh;
    const int x1 = std::min(kShownWidth, (label.quizView.left + label.quizView.width - kMapLeft) * kShownWidth / kMapWide);
    const int y1 = std::min(kShownHeight, (label.quizView.top + label.quizView.height - kMapTop) * kShownHeight / kMapHigh);
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * kShownWidth + x; };
    for (int y = y0 + 1; y + 1 < y1; ++y)
        for (int x = x0 + 1; x + 1 < x1; ++x) {
            bool whole = true;
            for (int dy = -1; dy <= 1 && whole; ++dy)
                for (int dx = -1; dx <= 1 && whole; ++dx)
                    whole = map.labels[at(x + dx, y + dy)] == label.number &&
                            map.canvas.at(x + dx, y + dy) == map.canvas.at(x, y);
            if (whole) return true;
        }
    return false;
}

TEST(Maps, EveryCountryLabelLiesOnItsOwnCountry) {
    for (const auto& facts : continents()) {
        SCOPED_TRACE(facts.mapPicture);
        Painted map;
        map.labels = mapLabels(facts.mapPicture, kShownWidth, kShownHeight);
        ASSERT_EQ(map.labels.size(), static_cast<std::size_t>(kShownWidth * kShownHeight));
        kestrovePicture(facts.mapPicture)(map.canvas);
        for (const auto& label : countryLabels())
            if (label.continent == facts.continent) {
                EXPECT_TRUE(liesOnItsCountry(map, label)) << labelName(label.number) << " " << label.name;
            }
    }
}

// The world map's continents by colour number, as its painter numbers them.
TEST(Maps, WorldMapPutsEachContinentUnderItsZone) {
    const struct {
        Continent continent;
        int colour;
    } expected[] = {{Continent::NorthAmerica, 1}, {Continent::SouthAmerica, 2}, {Continent::Europe, 3},
                    {Continent::Africa, 4},       {Continent::Asia, 5},         {Continent::Oceania, 6}};
    const int width = kWorldMapWidth, height = kWorldMapHeight;
    const auto labels = mapLabels("world-map", width, height);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(width * height));
    for (const auto& e : expected) {
        const frame::Rect& zone = factsOf(e.continent).zoneRect;
        // The map is shown at its own size at Left 600, Top 120.
        int own = 0, other = 0;
        for (int y = (zone.top - 120) / 15; y < (zone.top + zone.height - 120) / 15; ++y)
            for (int x = (zone.left - 600) / 15; x < std::min(width, (zone.left + zone.width - 600) / 15); ++x) {
                const int at = labels[static_cast<std::size_t>(y) * width + x];
                if (at == e.colour) ++own;
                else if (at > 0) ++other;
            }
        EXPECT_GT(own, other) << factsOf(e.continent).banner;
        EXPECT_GT(own, 0) << factsOf(e.continent).banner;
    }
}

TEST(Maps, OnlyTheMapsHaveMapPainters) {
    EXPECT_TRUE(mapLabels("map-nowhere", 10, 10).empty());
    EXPECT_FALSE(mapPainter("globe"));
}

}  // namespace
}  // namespace games::kestrove
