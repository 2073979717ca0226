/*
 * Opens the read-me's pages and compares their titles, paragraphs and pictures with the expected
 * wording. The activity tests click their way from the home screen to a page on a test driver,
 * then read the labels and the record of pictures shown. Pages are reached one after another, so a
 * label can still hold text from an earlier page unless the new page replaces it. The picture
 * number and chronicle tests call plain functions and need no driver.
 */
#include <gtest/gtest.h>

#include "launcher/readme/pages.h"
#include "launcher/readme/tests/readme_fixture.h"

namespace launcher::testing {
namespace {

struct PageHeading {
    int page;
    const char* picture;
    const char* title;
    const char* discipline;
    const char* aim;
    const char* theme;
};

// Pages 2, 3, 6, 7, 8, 11 and 18 have no row here. The comparison is exact, so the mix of straight
// and curly apostrophes and the full stops that some aims and themes lack must stay as they are.
const PageHeading kHeadings[] = {
    {1, "skeud11.bmp", "Selvaro 1", "Technologie", "Apprendre à déplacer la souris.", "Les coins de la classe."},
    {4, "skeud14.jpg", "Selvaro 4", "Technologie", "Apprendre à déplacer un objet.", "Les korrigans"},
    {5, "skeud1.jpg", "Virnadel", "Technologie", "Maîtriser le déplacement de la souris.", "Le monde sous-marin."},
    {9, "skeud5.jpg", "Taldrumo", "Mathématiques", "Ordonner les nombres de 1 à 5.",
     "Thématique de l’espace (science-fiction)."},
    {10, "skeud6.jpg", "Cavelmo", "Mathématiques", "Associer un nombre (écriture chiffrée) à une collection d’objets.",
     "Thématique de l’univers artique."},
    {12, "skeud8.jpg", "Ferosal", "Mathématiques",
     "Amener l'élève à élaborer des stratégies de recherche à travers un quadrillage.",
     "Les mutations après un nombre cardinal. Les nombres ordinaux. La négation."},
    {13, "skeud9.jpg", "Pelgrano", "Mesure", "Latéralisation gauche / droite.", "Thématique du chantier."},
    {14, "skeud10.jpg", "Sondavi", "Mathématiques - numération", "Numération - ordonner une suite de cinq nombres.",
     "Thématique du Karaté."},
    {15, "skeud15.bmp", "Lumarek", "Mathématiques - numération", "Ordre sur les nombres.", "Thématique de la natation."},
    {16, "skeud16.gif", "Oskaret", "Mathématiques - numération", "Associer écritures chiffrée et littérale.",
     "Thématique du ski."},
    {17, "skeud17.bmp", "Ar morvenko", "Technologie", "Connaissance du clavier.", "Thématique de la force athlétique."},
    {19, "skeud19.jpg", "Udravik", "Langage", "Proposer une situation de lecture dans un cadre multimédia.",
     "Former des enfants lecteurs en breton"},
};

TEST(ReadMeActivityPages, EachPageWritesItsHeadingsAndShowsItsPicture) {
    for (const auto& h : kHeadings) {
        SCOPED_TRACE(h.page);
        auto d = readMe();
        openActivityPage(d, h.page);
        // The driver has walked through the earlier pages, so only the last recorded path belongs
        // to this one. Page 9, for instance, must end on skeudenn\skeu13\skeud5.jpg.
        EXPECT_EQ(d.picturePaths().back(), std::string("skeudenn\\skeu13\\") + h.picture);
        EXPECT_EQ(d.log().pictures.back().target, "Image1");
        EXPECT_EQ(d.caption("Label12"), h.title);
        EXPECT_EQ(d.caption("Label13"), h.discipline);
        EXPECT_EQ(d.caption("Label1"), h.aim);
        EXPECT_EQ(d.caption("Label2"), h.theme);
    }
}

TEST(ReadMeActivityPages, PictureNumbersFollowTheirPages) {
    for (int page = 1; page <= 19; ++page) {
        // Pages 1 to 4 use pictures 11 to 14, pages 5 to 14 use 1 to 10, and later pages use their
        // own number: page 4 gives 14, page 5 gives 1, page 15 gives 15.
        const int expected = page <= 4 ? page + 10 : page <= 14 ? page - 4 : page;
        EXPECT_EQ(activityPicture(std::to_string(page)), expected) << page;
    }
    // The answer 0 means no picture. "05" must give 0 as well, although page "5" gives 1, so a
    // page number with a leading zero is not accepted.
    for (const char* outside : {"0", "20", "", "05"}) EXPECT_EQ(activityPicture(outside), 0) << outside;
}

TEST(ReadMeActivityPages, ParagraphsKeepTheirExactWording) {
    struct Case { int page; const char* control; const char* exact; bool whole; };
    const Case cases[] = {
        {3, "Label5", "Les photos ont été prises dans une classe de maternelle et mettent en scène un véritable doudou.", true},
        {16, "Label5", "Le jeu est organisé en plusieurs niveaux correspondant à l'ordre croissant du champ numérique.", true},
        {10, "Label9", "L’enfant doit cliquer sur la collection d’objets correpondant à un nombre-cible.", false},
        {5, "Label5", "Un élément du monde sous-marin apparaît chaque fois que l’on clique correctement sur une forme.", false},
        {1, "Label9", "L'élève doit déplacer le pointeur de la souris sur des objets pour les faire disparaître.", false},
        {13, "Label9", "Divers engins de chantier (un camion, un buldozer, une pelleteuse, une grue) doivent", false},
        {15, "Label5", "Pour chaque activité, l'élève doit ordonner les nombres en faisant glisser les étiquettes-nombres par un glisser.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.control);
        auto d = readMe();
        openActivityPage(d, c.page);
        const std::string& caption = d.caption(c.control);
        // Some rows hold the whole caption, others only its opening. Searching backwards from
        // position 0 can match only at the very start, so a result of 0 means that the caption
        // begins with the text.
        if (c.whole)
            EXPECT_EQ(caption, c.exact);
        else
            EXPECT_EQ(caption.rfind(c.exact, 0), 0u) << caption;
    }
}

TEST(ReadMeActivityPages, ParagraphsThatEndWithASpaceKeepIt) {
    for (int page : {8, 12}) {
        auto d = readMe();
        openActivityPage(d, page);
        const std::string& text = d.caption("Label9");
        // Stops the test here on an empty caption, because back() needs at least one character.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), ' ') << page;
        EXPECT_NE(text[text.size() - 2], ' ') << page;
    }
}

TEST(ReadMeActivityPages, PageTwelveClearsTheSecondParagraph) {
    auto d = readMe();
    openActivityPage(d, 11);
    // Page 11 must fill the label first, or finding it empty on page 12 would not show that the
    // page clears it.
    ASSERT_FALSE(d.caption("Label5").empty());
    d.click("Image10");
    EXPECT_EQ(d.caption("Label12"), "Ferosal");
    EXPECT_EQ(d.caption("Label5"), "");
    d.click("Image10");
    EXPECT_FALSE(d.caption("Label5").empty());
}

TEST(ReadMeActivityPages, AnotherLanguageCodeKeepsTheCaptionsButChangesThePicture) {
    auto d = readMe();
    openActivityPage(d, 2);
    // The code changes while page 2 is open, so it first counts on the move to page 3. The title
    // must then stay that of page 2 while the picture moves on to number 3 + 10 = 13.
    d["niv_yezh"].caption = "1";
    d.click("Image10");
    EXPECT_EQ(d.caption("Label12"), "Selvaro 2");
    EXPECT_EQ(d.picturePaths().back(), "skeudenn\\skeu13\\skeud13.jpg");
}

TEST(ReadMeChroniclePages, ExactOpeningsAndTheDoubleSpaceOfTheLastProblemsPage) {
    struct Case { const char* section; const char* page; const char* opening; };
    // The opening of page 8 has two spaces after its comma, and both are part of the expected
    // text.
    const Case cases[] = {
        {"3", "1", "Ne pas oublier de lire le fichier LISEZ MOI"},
        {"3", "3", "Sur la page d'accueil, l'utilisateur trouvera deux options"},
        {"3", "8", "Cependant,  la logique du cédérom reste constante d’une application à l’autre"},
    };
    for (const auto& c : cases) {
        const std::string text = chroniclePage(c.section, c.page);
        EXPECT_EQ(text.rfind(c.opening, 0), 0u) << text;
    }
    const std::string third = chroniclePage("3", "3");
    for (const char* value : {"\"640 x 480\"", "\"800 x 600\"", "\"1024 x 768\""})
        EXPECT_NE(third.find(value), std::string::npos) << value;
}

// A shipped page reads as finished prose: no mark stands where a year or a
// name was still to be filled in.
TEST(ReadMeChroniclePages, NoPageCarriesAPlaceholder) {
    for (const char* section : {"1", "3"})
        for (int page = 1; page <= chronicleLength(section); ++page) {
            const std::string text = chroniclePage(section, std::to_string(page));
            // The search is for plain substrings in exact case, so a Roman numeral such as XXI or
            // an ordinary opening bracket would also fail. One or two question marks pass.
            for (const char* mark : {"XX", "xx", "[", "TODO", "???"})
                EXPECT_EQ(text.find(mark), std::string::npos) << "section " << section << " page " << page << ": " << mark;
        }
}

}  // namespace
}  // namespace launcher::testing
