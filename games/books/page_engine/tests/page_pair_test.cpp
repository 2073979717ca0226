// The step arithmetic of the page pair: decimal text in, decimal text out,
// below zero as well, and the two rules for a pair whose boxes differ.
#include <gtest/gtest.h>

#include "frame/testing/fake_platform.h"
#include "games/books/page_engine/page_engine.h"

namespace books {
namespace {

struct Case {
    const char* first;
    const char* second;
    int delta;
    bool realign;
    const char* firstAfter;
    const char* secondAfter;
};

TEST(PagePairCase, StepsAsDecimalTextAndRealignsADifferingPair) {
    const Case cases[] = {
        {"9", "9", 1, false, "10", "10"},
        {"1", "1", -1, false, "0", "0"},
        {"0", "0", -1, false, "-1", "-1"},
        {"-2", "-2", 1, true, "-1", "-1"},
        {"12", "12", 1, true, "13", "13"},
        // Differing boxes: stepping each keeps them apart; realigning copies
        // the second into the first and does not step.
        {"3", "5", 1, false, "4", "6"},
        {"3", "5", 1, true, "5", "5"},
        {"3", "5", -1, true, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second + (c.realign ? " realign " : " each ") + std::to_string(c.delta));
        frame::Design design;
        design.controls = pagePairBoxes();
        frame::testing::FakePlatform platform;
        frame::Form form(std::move(design), platform);
        form["Text1"].text = c.first;
        form["Text2"].text = c.second;
        PagePair pair(form);
        if (c.realign)
            pair.stepOrRealign(c.delta);
        else
            pair.stepEach(c.delta);
        EXPECT_EQ(form["Text1"].text, c.firstAfter);
        EXPECT_EQ(form["Text2"].text, c.secondAfter);
        EXPECT_EQ(pair.page(), c.firstAfter);
    }
}

}  // namespace
}  // namespace books
