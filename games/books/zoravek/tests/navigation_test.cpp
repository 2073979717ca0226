// Moving through the book: the chapter labels and their hover colours, the
// sub-chapter links, the page arrows with their ends, and the contents arrow.
#include "zoravek_fixture.h"

namespace games::zoravek::testing {
namespace {

// A chapter opens on the book's introduction page, then, for chapters 2 to
// 4, on its own; it asks for its captions and ends with the click.
TEST_F(ZoravekTest, AChapterLabelOpensItsChapter) {
    struct Case {
        int chapter;
        std::vector<std::string> messages;
        std::vector<std::string> pictures;
        std::vector<const char*> links;
    };
    const Case cases[] = {
        {1, {"24", "2", "9", "10", "11", "51"}, {"skeud1.jpg"}, {"Ar menezioù", "Ar c'hêriadennoù", "Ar moianoù treuzdoug"}},
        {2, {"24", "3", "12", "13", "14", "51", "82"}, {"skeud1.jpg", "Leh1.jpg"}, {"Ar gêrbenn", "An oaziz", "Ar servijoù"}},
        {3, {"24", "4", "15", "16", "17", "51", "172"}, {"skeud1.jpg", "Ti14.jpg"}, {"Ar labour", "Ar fet", "Ba'n ti"}},
        {4, {"24", "5", "18", "19", "20", "51", "186"}, {"skeud1.jpg", "Rel1.jpg"},
         {"Ar Shanti Stoupa", "Ar manati Gompa Soma", "Ar manati Tiktse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter));
        frame::testing::Driver fresh = frame::testing::Driver::of<Zoravek>();
        const auto messages = fresh.log().messages.size();
        const auto pictures = fresh.pictureMark();
        fresh.click(chapterLabel(c.chapter));
        std::vector<std::string> asked;
        for (std::size_t i = messages; i < fresh.log().messages.size(); ++i) asked.push_back(fresh.log().messages[i].number);
        EXPECT_EQ(asked, c.messages);
        std::vector<std::string> expectedPictures;
        for (const std::string& file : c.pictures) expectedPictures.push_back(picturePath(file));
        EXPECT_EQ(fresh.picturesSince(pictures, "Image7"), expectedPictures);
        EXPECT_EQ(fresh.picturesSince(pictures, "Image2"), expectedPictures);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(fresh.caption(linkName(k)), c.links[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(fresh.soundNumbers(), std::vector<std::string>{"1"});
        EXPECT_EQ(fresh.caption("niv_menu"), std::to_string(c.chapter));
        EXPECT_EQ(fresh.caption("niv_sous_menu"), "0");
        EXPECT_EQ(fresh.caption("etat_zoom"), "1");
        EXPECT_EQ(fresh["Text1"].text, "1");
        EXPECT_FALSE(fresh["Timer1"].enabled());
        for (const char* name : kPageView) EXPECT_TRUE(fresh.visible(name)) << name;
        // The title stays over the page view.
        for (const char* name : kMainMenu) EXPECT_EQ(fresh.visible(name), std::string(name) == "Lab_titl") << name;
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(fresh.visible(frameName(k)));
        EXPECT_EQ(fresh.caption("Label5"), "Brasaad");
    }
}

// Each link opens page 1 of its sub-chapter: sub-chapter 7's link shows
// text 129 with picture 77.
TEST_F(ZoravekTest, EachLinkOpensPageOneOfItsSubChapter) {
    struct Case { int chapter; int link; const char* sub; const char* file; const char* text; };
    const Case cases[] = {
        {1, 1, "1", "Men1.jpg", "52"},  {1, 2, "2", "Ker1.jpg", "67"},   {1, 3, "8", "Dou1.jpg", "143"},
        {2, 1, "4", "Leh2.jpg", "221"}, {2, 2, "5", "Oas1.jpg", "103"},  {2, 3, "6", "Ser1.jpg", "117"},
        {3, 1, "7", "Lab1.jpg", "129"}, {3, 2, "10", "Dan1.jpg", "173"}, {3, 3, "9", "Ti1.jpg", "160"},
        {4, 1, "13", "Rel26.jpg", "210"}, {4, 2, "11", "Rel3.jpg", "187"}, {4, 3, "12", "Rel15.jpg", "199"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " link " + std::to_string(c.link));
        frame::testing::Driver fresh = frame::testing::Driver::of<Zoravek>();
        fresh.click(chapterLabel(c.chapter));
        fresh.click(kNext);  // the pair drifts on the opening page; the link resets it
        const auto sounds = fresh.soundMark();
        fresh.click(linkName(c.link));
        EXPECT_EQ(fresh.caption("niv_sous_menu"), c.sub);
        EXPECT_EQ(fresh["Text1"].text + "/" + fresh["Text2"].text, "1/1");
        EXPECT_EQ(fresh.lastPicture("Image7"), picturePath(c.file));
        EXPECT_EQ(fresh.log().messages.back().number, c.text);
        EXPECT_EQ(fresh.soundsSince(sounds), std::vector<std::string>{"1"});
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(fresh[linkName(k)].foreColor, k == c.link ? kBlue : kLightGreen);
        fresh.click(kNext);
        EXPECT_EQ(fresh["Text1"].text, "2");
    }
}

TEST_F(ZoravekTest, APageAsksItsPictureThenItsTextThenTheClick) {
    openSubChapter(2, 2);
    const auto from = d.log().order.size();
    d.click(kNext);
    using frame::Request;
    EXPECT_EQ(std::vector<Request>(d.log().order.begin() + static_cast<long>(from), d.log().order.end()),
              (std::vector<Request>{Request::Picture, Request::Picture, Request::Message, Request::Sound}));
    EXPECT_EQ(lastText(), "104");
    EXPECT_EQ(lastPagePicture(), picturePath("Oas2.jpg"));
}

// The last page holds: next there keeps it on screen and the pair on it.
TEST_F(ZoravekTest, NextStopsOnTheLastPage) {
    openSubChapter(4, 1);  // sub-chapter 13, ten pages
    clickTimes(kNext, 9);
    EXPECT_EQ(pair(), "10/10");
    EXPECT_EQ(lastText(), "219");
    EXPECT_EQ(lastPagePicture(), picturePath("Rel35.jpg"));
    const auto pictures = d.pictureMark();
    const auto messages = messageMark();
    const auto sounds = d.soundMark();
    d.click(kNext);
    EXPECT_EQ(pair(), "10/10");
    EXPECT_EQ(d.pictureMark(), pictures);
    EXPECT_EQ(messageMark(), messages);
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"1"});
    d.click(kPrevious);
    EXPECT_EQ(pair(), "9/9");
    EXPECT_EQ(lastText(), "218");
    EXPECT_EQ(lastPagePicture(), picturePath("Rel34.jpg"));
}

// The first page holds as well: previous there keeps it and the pair at 1.
TEST_F(ZoravekTest, PreviousStopsOnTheFirstPage) {
    openSubChapter(1, 3);
    const auto pictures = d.pictureMark();
    const auto sounds = d.soundMark();
    d.click(kPrevious);
    EXPECT_EQ(pair(), "1/1");
    EXPECT_EQ(d.pictureMark(), pictures);
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"1"});
    d.click(kNext);
    EXPECT_EQ(pair(), "2/2");
    EXPECT_EQ(lastText(), "144");
}

// Paging runs through the table, slips included: page 1 of sub-chapter 7 by
// arrow shows text 128, not the link's 129.
TEST_F(ZoravekTest, TheArrowsPageThroughTheTable) {
    struct Case { int chapter, link, nexts, previouses; const char* file; const char* text; };
    const Case cases[] = {
        {2, 1, 13, 0, "Oas2.jpg", "95"},   // sub-chapter 4, page 14: picture 50
        {2, 1, 20, 0, "Leh21.jpg", "102"}, // its last page, 21
        {3, 1, 1, 1, "Lab1.jpg", "128"},   // sub-chapter 7, back to page 1
        {4, 2, 2, 0, "Rel2.jpg", "220"},   // sub-chapter 11, page 3
        {4, 2, 3, 0, "Rel5.jpg", "189"},   // page 4
        {1, 1, 14, 0, "Men16.jpg", "66"},  // sub-chapter 1, page 15
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " link " + std::to_string(c.link) + " next " +
                     std::to_string(c.nexts) + " previous " + std::to_string(c.previouses));
        frame::testing::Driver fresh = frame::testing::Driver::of<Zoravek>();
        fresh.click(chapterLabel(c.chapter));
        fresh.click(linkName(c.link));
        for (int i = 0; i < c.nexts; ++i) fresh.click(kNext);
        for (int i = 0; i < c.previouses; ++i) fresh.click(kPrevious);
        EXPECT_EQ(fresh.lastPicture("Image7"), picturePath(c.file));
        EXPECT_EQ(fresh.log().messages.back().number, c.text);
    }
}

// On a chapter's opening page no sub-chapter is open: the arrows only move
// the pair (previous turning "0" into "1") and click.
TEST_F(ZoravekTest, OnAChaptersOpeningPageTheArrowsDrawNothing) {
    d.click(chapterLabel(3));
    const auto requests = d.log().order.size();
    clickTimes(kNext, 3);
    EXPECT_EQ(pair(), "4/4");
    clickTimes(kPrevious, 4);
    EXPECT_EQ(pair(), "1/1");
    EXPECT_EQ(d.log().order.size() - requests, 7u) << "seven clicks, nothing else";
    EXPECT_EQ(d.soundsSince(0).size(), 8u);

    // Back from the main menu the pair reads "0", and previous takes it below.
    d.click(kContents);
    EXPECT_EQ(pair(), "0/0");
    d.click(chapterLabel(1));
    d.click(kPrevious);
    EXPECT_EQ(pair(), "-1/-1");
    d.click(linkName(2));
    EXPECT_EQ(pair(), "1/1");
    d.click(kNext);
    EXPECT_EQ(lastText(), "68");
}

TEST_F(ZoravekTest, APairWhoseBoxesDifferIsRealignedWithoutStepping) {
    openSubChapter(2, 3);  // sub-chapter 6
    d["Text1"].text = "3";
    d["Text2"].text = "5";
    d.click(kNext);
    EXPECT_EQ(pair(), "5/5");
    EXPECT_EQ(lastText(), "121");
    d["Text1"].text = "9";
    d.click(kPrevious);
    EXPECT_EQ(pair(), "5/5");
    EXPECT_EQ(lastText(), "121");
}

TEST_F(ZoravekTest, TheContentsArrowLeadsBackToTheMainMenu) {
    openSubChapter(4, 3);
    d.move(linkName(2));
    d.click(kZoom);
    d.click(kZoom);
    clickTimes(kNext, 2);
    const auto sounds = d.soundMark();
    d.click(kContents);
    for (const char* name : kMainMenu) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kPageView) EXPECT_FALSE(d.visible(name)) << name;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d.visible(frameName(k))) << "no frame before the next tick";
    EXPECT_TRUE(d["Timer1"].enabled());
    EXPECT_EQ(pair(), "0/0");
    EXPECT_EQ(caption("niv_sous_menu"), "0");
    EXPECT_EQ(caption("niv_menu"), "4");
    EXPECT_EQ(caption("etat_zoom"), "1");
    EXPECT_EQ(caption("Lab_talbenn_4"), "Ar vuhez relijiel");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d[linkName(k)].foreColor, kLightGreen);
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"1"});
    d.advance(1000);
    EXPECT_TRUE(d.visible(frameName(1)));
}

// The chapter label under the pointer turns blue and stays so, also after
// a visit to the chapter; the plate around it changes nothing.
TEST_F(ZoravekTest, HoverColoursStayUntilAnotherLabelIsHovered) {
    d.move(chapterLabel(3));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(d[chapterLabel(k)].foreColor, k == 3 ? kBlue : kLightGreen);
    d.move("Talbenn_2");
    EXPECT_EQ(d[chapterLabel(3)].foreColor, kBlue);
    EXPECT_EQ(d[chapterLabel(2)].foreColor, kLightGreen);
    d.click(chapterLabel(3));
    d.move(linkName(1));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d[linkName(k)].foreColor, k == 1 ? kBlue : kLightGreen);
    d.click(kContents);
    EXPECT_EQ(d[chapterLabel(3)].foreColor, kBlue);
}

}  // namespace
}  // namespace games::zoravek::testing
