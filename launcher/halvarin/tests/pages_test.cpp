#include <gtest/gtest.h>

#include <array>

#include "frame/colours.h"
#include "launcher/halvarin/credits.h"
#include "launcher/halvarin/tests/halvarin_fixture.h"

namespace launcher::testing {
namespace {

using namespace frame::colour;
constexpr std::uint32_t kHighlight = 0xC000C0;

// nullptr: the label is hidden on that page.
struct PageCase {
    const char* pageLabel;
    const char* nivkel;
    std::array<const char*, kGameLabels> captions;
    bool bonusPicture;
};

const PageCase kPages[] = {
    {"Skritellig17", "1",
     {"Selvaro 1", "Selvaro 2", "Selvaro 3", "Selvaro 4", "Nuvarel", "Kuvaldo", "Pindaro", "Taldrumo", "Trevanok",
      "Virnadel"},
     false},
    {"Skritellig14", "2",
     {"Ferosal", nullptr, "Cavelmo", "Sondavi", "Lumarek", "Oskaret", "Morvenko", "Udravik", "Kestrove", nullptr},
     false},
    {"Skritellig1", "3",
     {"Ambrelo 16/03/1998", nullptr, "Quendor (Okitaneg)", nullptr, "Sirvanel (Piemonteg)", nullptr,
      "Vastreli (Hollandeg)", nullptr, "Tiruvel", nullptr},
     true},
    {"Skritellig15", "4", {"Zoravek", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     false},
};

void expectPage(Driver& d, const PageCase& p) {
    EXPECT_EQ(d.caption("nivkel"), p.nivkel);
    EXPECT_EQ(d.visible("Skeudenn7"), p.bonusPicture);
    EXPECT_FALSE(d.visible("Skritellig16"));
    for (int k = 1; k <= kGameLabels; ++k) {
        const char* expected = p.captions[k - 1];
        SCOPED_TRACE(gameLabel(k));
        EXPECT_EQ(d.visible(gameLabel(k)), expected != nullptr);
        if (expected) {
            EXPECT_EQ(d.caption(gameLabel(k)), expected);
            EXPECT_EQ(d[gameLabel(k)].foreColor, kWhite);
        }
    }
}

TEST(HalvarinPages, StartUpShowsTheHomeViewWithoutGameLabels) {
    auto d = menu();
    EXPECT_EQ(d.form().window().name, "Follenn");
    EXPECT_EQ(d.caption("nivkel"), "1");
    EXPECT_FALSE(d.visible("nivkel"));
    for (int k = 1; k <= kGameLabels; ++k) EXPECT_FALSE(d.visible(gameLabel(k))) << k;
    EXPECT_FALSE(d.visible("Skeudenn7"));
    EXPECT_FALSE(d.visible("Skritellig16"));
    for (const char* shown : {"Skeudenn5", "Skeudenn6", "Skeudenn1", "Skritellig7", "Skritellig17", "Skritellig14",
                              "Skritellig15", "Skritellig1", "Skritellig8", "Skritellig5", "Skritellig2"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    // Where the first game label would be, the home picture takes the click.
    d.clickAt(d.pointOn(gameLabel(1)));
    EXPECT_TRUE(d.started().empty());
}

TEST(HalvarinPages, EachPageLabelFillsItsColumn) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(p.pageLabel);
        auto d = menu();
        d.click(p.pageLabel);
        expectPage(d, p);
    }
}

TEST(HalvarinPages, PagesFollowOneAnotherInAnyOrder) {
    auto d = menu();
    for (int i : {0, 1, 2, 3, 2, 0, 3, 1, 1})
        d.click(kPages[i].pageLabel), expectPage(d, kPages[i]);
}

TEST(HalvarinPages, BonusPageLeavesTheHomePictureAsItWas) {
    auto d = menu();
    d.click("Skritellig1");
    EXPECT_TRUE(d.visible("Skeudenn5"));  // under the carrot
    d.click("Skritellig8");
    d.click("Skritellig1");
    EXPECT_TRUE(d.visible("Skeudenn7"));
    EXPECT_FALSE(d.visible("Skeudenn5"));
    d.click("Skritellig15");
    EXPECT_TRUE(d.visible("Skeudenn5"));
    EXPECT_FALSE(d.visible("Skeudenn7"));
}

TEST(HalvarinCredits, HideThePicturesAndGameLabelsAndKeepThePage) {
    auto d = menu();
    d.click("Skritellig14");
    d.click("Skritellig8");
    EXPECT_TRUE(d.visible("Skritellig16"));
    EXPECT_EQ(d.caption("Skritellig16"), kCredits);
    EXPECT_FALSE(d.visible("Skeudenn5"));
    EXPECT_FALSE(d.visible("Skeudenn7"));
    for (int k = 1; k <= kGameLabels; ++k) EXPECT_FALSE(d.visible(gameLabel(k))) << k;
    EXPECT_EQ(d.caption("nivkel"), "2");
    for (const char* usable : {"Skritellig7", "Skritellig17", "Skritellig14", "Skritellig15", "Skritellig1",
                               "Skritellig5", "Skritellig2"})
        EXPECT_TRUE(d.visible(usable)) << usable;

    d.click("Skritellig17");
    expectPage(d, kPages[0]);
    EXPECT_TRUE(d.visible("Skeudenn5"));
}

TEST(HalvarinCredits, TextThanksEightPeopleAndAnAssociationInEighthPlace) {
    const std::string text = kCredits;
    const std::string opening =
        "Trugarekaad a ran an oll re o deus ma sikouret evid kas al lojisiel-mañ da benn : ";
    ASSERT_EQ(text.rfind(opening, 0), 0u);
    ASSERT_EQ(text.back(), '.');
    std::vector<std::string> names;
    const std::string list = text.substr(opening.size(), text.size() - opening.size() - 1);
    for (std::size_t from = 0;;) {
        const auto comma = list.find(", ", from);
        names.push_back(list.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[7].rfind("Kevredigezh ", 0), 0u);
}

TEST(HalvarinHighlight, FollowsTheMouseAndStaysWhenItLeaves) {
    auto d = menu();
    d.click("Skritellig14");
    d.move(gameLabel(5));
    for (int k = 1; k <= kGameLabels; ++k)
        EXPECT_EQ(d[gameLabel(k)].foreColor, k == 5 ? kHighlight : kWhite) << k;
    d.move("Skeudenn5");
    d.move("Skritellig7");
    EXPECT_EQ(d[gameLabel(5)].foreColor, kHighlight);
    d.move(gameLabel(3));
    EXPECT_EQ(d[gameLabel(5)].foreColor, kWhite);
    EXPECT_EQ(d[gameLabel(3)].foreColor, kHighlight);
    d.click("Skritellig14");
    EXPECT_EQ(d[gameLabel(3)].foreColor, kWhite);
}

TEST(HalvarinHighlight, TenthLabelKeepsItsColourThroughPagesThatDoNotWhitenIt) {
    auto d = menu();
    d.click("Skritellig17");
    d.move(gameLabel(10));
    d.click("Skritellig14");
    d.click("Skritellig17");
    EXPECT_TRUE(d.visible(gameLabel(10)));
    EXPECT_EQ(d[gameLabel(10)].foreColor, kHighlight);
    d.move(gameLabel(1));
    EXPECT_EQ(d[gameLabel(10)].foreColor, kWhite);
}

TEST(HalvarinQuit, KuitaadEndsTheMenuFromAnyView) {
    for (const char* view : {"", "Skritellig14", "Skritellig8"}) {
        auto d = menu();
        if (*view) d.click(view);
        d.click("Skritellig2");
        EXPECT_TRUE(d.ended()) << view;
    }
}

}  // namespace
}  // namespace launcher::testing
