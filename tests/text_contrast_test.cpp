// Texts that programs colour over the pictures we paint for their windows:
// on every screen a pupil reaches, each reads at 3:1 against the painted
// pixels around its letters; no picture of ours stands over a caption's
// letters; and where a screen leaves a caption its own room, nothing we paint
// reaches into it. The window is drawn as the back end draws it, with its
// fonts; the media tree is absent. Texts over colours the window's design
// gives (opaque labels, the window's own ground) are not ours to mend and are
// not measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/sdl/colours.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/window_pixels.h"
#include "frame/testing/driver.h"
#include "games/books/udravik/tests/udravik_fixture.h"
#include "games/books/zoravek/tests/zoravek_fixture.h"
#include "games/course/pindaro/tests/pindaro_fixture.h"
#include "games/exercises/cavelmo/tests/cavelmo_fixture.h"
#include "games/exercises/morvenko/tests/morvenko_fixture.h"
#include "games/falling/falling_numbers/tests/falling_fixture.h"
#include "games/falling/pelgrano/pelgrano.h"
#include "games/falling/taldrumo/taldrumo.h"
#include "games/falling/tiruvel/tests/tiruvel_fixture.h"
#include "games/geography/kestrove/tests/kestrove_fixture.h"
#include "games/gridsearch/ambrelo/tests/ambrelo_fixture.h"
#include "games/gridsearch/ferosal/tests/ferosal_fixture.h"
#include "games/numbers/lumarek/tests/lumarek_fixture.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"
#include "games/numbers/sondavi/tests/sondavi_fixture.h"
#include "games/pairs/kuvaldo/tests/kuvaldo_fixture.h"
#include "games/shapes/virnadel/tests/virnadel_fixture.h"
#include "games/toddler/selvaro1/tests/selvaro1_fixture.h"
#include "games/toddler/selvaro2/tests/selvaro2_fixture.h"
#include "games/toddler/selvaro3/selvaro3.h"
#include "games/toddler/selvaro4/tests/selvaro4_fixture.h"
#include "games/yesno/trevanok/tests/trevanok_fixture.h"
#include "launcher/halvarin/game_labels.h"
#include "launcher/halvarin/halvarin.h"
#include "launcher/readme/tests/readme_fixture.h"
#include "suite_programs.h"

namespace {

using frame::Control;
using frame::art::Argb;
using frame::testing::Driver;

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(Argb c) {
    auto linear = [](unsigned channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((c >> 16) & 255) + 0.7152 * linear((c >> 8) & 255) + 0.0722 * linear(c & 255);
}

double contrast(Argb a, Argb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a line of a caption reads: the pixels just outside its letters'
// edges, how many of them show one of our paintings, and how many of those
// stand under the least contrast asked of the caption.
struct Reading {
    int edges = 0;
    int painted = 0;
    int under = 0;
    double fifthWorst = 0;  // the contrast all but the worst twentieth reach
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.under << " of " << r.painted << " painted edge pixels (of " << r.edges << ") under the least contrast, "
               << "the worst twentieth under " << r.fifthWorst;
}

// The captions shown in a transparent label: the ones our paintings can lie behind.
std::vector<Control*> shownCaptions(frame::Form& form) {
    std::vector<Control*> shown;
    for (auto& c : form.controls())
        if (c.kind() == frame::Kind::Label && c.visible && !c.caption.empty() && c.backStyle == 0 && form.shown(c))
            shown.push_back(&c);
    return shown;
}

// A program's window drawn by the back end's scene, pixel by pixel: behind
// its captions, and the same without the pictures we paint, so that where
// the two differ one of our paintings shows.
class Drawn {
public:
    // `passing`: pictures that play carries over the texts for a moment;
    // they count as no ground of ours.
    Drawn(frame::Program& program, frame::sdl::FontBook& fonts, const std::vector<const char*>& passing = {})
        : program_(program), scene_(program.form(), pictures_, fonts), pixels_(scene_, program.form()),
          width_(pixels_.width()), height_(pixels_.height()), passing_(passing) {
        pictures_.setPainters([&program](std::string_view name) { return program.painter(name); });
        const auto captions = shownCaptions(program.form());
        behind_ = withHidden(captions, false);
        bare_ = withHidden(captions, true);
    }

    // One reading for each line of the caption: a line half on a pale ground
    // does not hide behind the others.
    std::vector<Reading> readings(Control& label, double least) {
        const SDL_Rect box = pixelBox(label);
        const std::vector<bool> letters = pixels_.letters(label, box);
        const SDL_Rect around = aroundBox(box);
        const std::vector<bool> edges = ring(letters, around);
        const std::vector<int> line = linesOf(letters, around);
        const Argb ink = frame::sdl::colourOf(label.foreColor);
        std::vector<Reading> lines(static_cast<std::size_t>(*std::max_element(line.begin(), line.end()) + 1));
        std::vector<std::vector<double>> ratios(lines.size());
        for (int y = around.y; y < around.y + around.h; ++y)
            for (int x = around.x; x < around.x + around.w; ++x) {
                const std::size_t i = index(x, y);
                if (!edges[i] || line[y] < 0) continue;
                Reading& r = lines[line[y]];
                ++r.edges;
                if (behind_[i] == bare_[i]) continue;  // not one of our paintings
                ratios[line[y]].push_back(contrast(ink, behind_[i]));
                r.under += ratios[line[y]].back() < least;
            }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            lines[k].painted = static_cast<int>(ratios[k].size());
            if (ratios[k].empty()) continue;
            std::sort(ratios[k].begin(), ratios[k].end());
            lines[k].fifthWorst = ratios[k][ratios[k].size() / 20];
        }
        return lines;
    }

    // Pixels of the caption's letters that one of our pictures, lying above
    // it, hides.
    int lettersCovered(Control& label) {
        const SDL_Rect box = pixelBox(label);
        std::vector<Control*> pictures;
        for (auto& c : program_.form().controls()) {
            if (!c.visible || &c == &label || c.picture.from != frame::Picture::From::Design) continue;
            // A stretched picture may be drawn a pixel or two beyond its box.
            SDL_Rect place = pixelBox(c);
            place = {place.x - 2, place.y - 2, place.w + 4, place.h + 4};
            if (SDL_HasIntersection(&place, &box)) pictures.push_back(&c);
        }
        if (pictures.empty()) return 0;
        const std::vector<bool> shown = pixels_.letters(label, box);
        for (Control* c : pictures) c->visible = false;
        const std::vector<bool> bare = pixels_.letters(label, box);
        for (Control* c : pictures) c->visible = true;
        int covered = 0;
        for (std::size_t i = 0; i < bare.size(); ++i) covered += bare[i] && !shown[i];
        return covered;
    }

    // Pixels of the caption's box where one of our paintings shows.
    int paintedInBox(const Control& label) const {
        const SDL_Rect box = pixelBox(label);
        int touched = 0;
        for (int y = std::max(0, box.y); y < std::min(height_, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(width_, box.x + box.w); ++x)
                touched += behind_[index(x, y)] != bare_[index(x, y)];
        return touched;
    }

private:
    std::size_t index(int x, int y) const { return pixels_.index(x, y); }
    SDL_Rect pixelBox(const Control& label) const {
        const frame::Rect r = program_.form().absoluteRect(label);
        return {r.left / 15, r.top / 15, r.width / 15, r.height / 15};
    }

    // The window drawn with `hidden` hidden and, when `bare`, without any of
    // the pictures stored with the design.
    bool isPassing(const Control& c) const {
        return std::find(passing_.begin(), passing_.end(), c.name()) != passing_.end();
    }

    std::vector<Argb> withHidden(std::vector<Control*> hidden, bool bare) {
        auto& form = program_.form();
        const frame::Picture windowPicture = form.window().picture;
        if (bare) {
            for (auto& c : form.controls())
                if (c.visible && c.picture.from == frame::Picture::From::Design && !isPassing(c)) hidden.push_back(&c);
            form.window().picture = {};
        }
        for (Control* c : hidden) c->visible = false;
        auto out = pixels_.draw();
        for (Control* c : hidden) c->visible = true;
        form.window().picture = windowPicture;
        return out;
    }

    // For each row of the window, the line of letters it belongs to, counted
    // from 0 down; a row next to a line, where the line's edge runs, belongs
    // to it; -1 elsewhere.
    std::vector<int> linesOf(const std::vector<bool>& letters, const SDL_Rect& around) const {
        std::vector<bool> inked(height_);
        for (int y = around.y; y < around.y + around.h; ++y)
            for (int x = around.x; x < around.x + around.w && !inked[y]; ++x) inked[y] = letters[index(x, y)];
        std::vector<int> line(height_, -1);
        int count = 0;
        for (int y = around.y; y < around.y + around.h; ++y) {
            if (!inked[y]) continue;
            if (y == 0 || !inked[y - 1]) ++count;
            for (int near = std::max(0, y - 1); near <= std::min(height_ - 1, y + 1); ++near) line[near] = count - 1;
        }
        return line;
    }

    // The box and the pixel around it, inside the window: where a caption's
    // letters and their edges lie.
    SDL_Rect aroundBox(const SDL_Rect& box) const {
        const int left = std::max(0, box.x - 1), top = std::max(0, box.y - 1);
        const int right = std::min(width_, box.x + box.w + 1), bottom = std::min(height_, box.y + box.h + 1);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }

    // The pixels next to the mask's, outside it; the mask lies inside `around`.
    std::vector<bool> ring(const std::vector<bool>& mask, const SDL_Rect& around) const {
        std::vector<bool> out(mask.size());
        for (int y = around.y; y < around.y + around.h; ++y)
            for (int x = around.x; x < around.x + around.w; ++x) {
                if (!mask[index(x, y)]) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < width_ && y + dy < height_ && !mask[index(x + dx, y + dy)])
                            out[index(x + dx, y + dy)] = true;
            }
        return out;
    }

    frame::Program& program_;
    frame::sdl::PictureStore pictures_;
    frame::sdl::Scene scene_;
    frame::sdl::WindowPixels pixels_;
    int width_;
    int height_;
    std::vector<const char*> passing_;
    std::vector<Argb> behind_;
    std::vector<Argb> bare_;
};

constexpr double kLeastContrast = 3.0;
// Of a text's painted edge pixels, the share that may stand under it: the
// corners of a few letters where two of our colours meet.
constexpr double kSmallShare = 0.05;

// Zoravek names its chapters in pale green and the pointed one in blue, on
// one plate of ours: no plate gives both 3:1, so the plate's orange lies
// where both read alike.
double leastFor(frame::Program& program, const Control& label) {
    if (dynamic_cast<games::Zoravek*>(&program) && label.name().rfind("Lab_talbenn_", 0) == 0) return 2.7;
    return kLeastContrast;
}

// Every caption of the screen that lies over our paintings reads.
void expectEveryCaptionReads(Driver& d, Drawn& drawn) {
    for (Control* label : shownCaptions(d.form())) {
        for (const Reading& r : drawn.readings(*label, leastFor(d.program(), *label))) {
            // A few pixels of the ring touching a painting's edge do not count.
            if (r.edges == 0 || r.painted * 10 < r.edges) continue;
            EXPECT_LE(r.under, r.painted * kSmallShare) << label->name() << " \"" << label->caption << "\": " << r;
        }
    }
}

// No picture of ours hides letters of a caption, but where the design lays
// the picture over the caption.
void expectNoCaptionCovered(Driver& d, Drawn& drawn, const std::vector<const char*>& coveredByDesign) {
    for (auto& c : d.form().controls()) {
        if (c.kind() != frame::Kind::Label || !c.visible || c.caption.empty() || !d.form().shown(c)) continue;
        if (std::find(coveredByDesign.begin(), coveredByDesign.end(), c.name()) != coveredByDesign.end()) continue;
        EXPECT_EQ(drawn.lettersCovered(c), 0) << c.name() << " \"" << c.caption << "\"";
    }
}

using Check = std::function<void(Driver&)>;

// A screen of a program: `run` plays up to it on a fresh window and hands
// that window to the check.
struct Screen {
    const char* name;
    std::function<void(const Check&)> run;
    // Captions that our paintings must leave alone.
    std::vector<const char*> clear = {};
    // Captions that the design lays a picture over on this screen.
    std::vector<const char*> coveredByDesign = {};
    // Pictures that play carries over the texts for a moment.
    std::vector<const char*> passing = {};
};

namespace pindaro = games::pindaro::testing;
namespace trevanok = games::trevanok::testing;

template <class P>
std::function<void(const Check&)> playing(std::function<void(Driver&)> moves) {
    return [moves](const Check& check) {
        Driver d = Driver::of<P>();
        moves(d);
        check(d);
    };
}

std::function<void(const Check&)> trevanokPlaying(std::function<void(trevanok::Game&)> moves) {
    return [moves](const Check& check) {
        trevanok::Game game;
        moves(game);
        check(game.d);
    };
}

std::function<void(const Check&)> pindaroBreakdown(std::vector<int> route, const char* square) {
    return playing<games::Pindaro>([route, square](Driver& d) {
        for (std::size_t i = 0; i + 1 < route.size(); ++i) pindaro::drive(d, {route[i]});
        pindaro::throwDie(d, route.back());
        d.click(square);
    });
}

// Morvenko's index number at its widest, a level 4 sign's "98", in the
// black it is drawn in or the yellow a click on it gives.
std::function<void(const Check&)> morvenkoWidestIndex(bool clicked) {
    return [clicked](const Check& check) {
        games::morvenko::testing::Pupil pupil;
        pupil.playToLevel(4, 0.95f);
        ASSERT_EQ(pupil.caption("dorn_newez"), "98");
        if (clicked) pupil.d.click("dorn_newez");
        check(pupil.d);
    };
}

// Lumarek's five levels won, then `after`.
std::function<void(const Check&)> lumarekVictory(std::function<void(Driver&)> after) {
    return playing<games::Lumarek>([after](Driver& d) {
        using games::card_drag::testing::placeInOrder;
        d.random(games::lumarek::testing::kFirstRows);
        d.click("Label6");
        for (int level = 1; level <= 5; ++level) {
            if (level > 1) {
                d.random(games::lumarek::testing::kFirstRows);
                d.click("Label21");
            }
            placeInOrder(d);
            d.click("Label22");
            d.advance(13500);
        }
        ASSERT_TRUE(d.visible("Label27"));
        d.random(games::lumarek::testing::kFirstRows);
        after(d);
    });
}

std::function<void(const Check&)> kuvaldoVictory(int variant) {
    return [variant](const Check& check) {
        games::kuvaldo::testing::Pupil pupil;
        pupil.choose(variant, 12);
        pupil.findAllPairs();
        ASSERT_TRUE(pupil.d.visible("Label40"));
        check(pupil.d);
    };
}

// The pointer over a chapter's name turns it blue; it stays so when the
// pointer leaves.
std::function<void(const Check&)> zoravekPointed(int chapter) {
    return playing<games::Zoravek>([chapter](Driver& d) { d.move(games::zoravek::testing::chapterLabel(chapter)); });
}

// The longest game name of a page, under the pointer.
std::function<void(const Check&)> halvarinPointed(const char* page) {
    return playing<launcher::Halvarin>([page](Driver& d) {
        d.click(page);
        Control* longest = nullptr;
        for (int k = 1; k <= launcher::kGameLabels; ++k) {
            Control& game = d[launcher::gameLabel(k)];
            if (game.visible && (!longest || game.caption.size() > longest->caption.size())) longest = &game;
        }
        ASSERT_NE(longest, nullptr);
        d.move(longest->name());
    });
}

// A try run out of time, then `wrong` wrong answers, each after the retry
// has run the countdown out again.
std::function<void(const Check&)> kestroveTimedOut(int wrong) {
    return [wrong](const Check& check) {
        namespace kestrove = games::kestrove::testing;
        kestrove::Game game;
        game.startTry(games::kestrove::Continent::Europe);
        game.d.advance(21 * 900);
        for (int i = 0; i < wrong; ++i) {
            if (i > 0) {
                game.d.click("Image12");
                game.d.advance(900);
            }
            ASSERT_TRUE(game.visible("Image17"));
            game.answerWrong(games::kestrove::Continent::Europe);
        }
        check(game.d);
    };
}

// A right answer: the continent's map, its animal and the animal's name.
std::function<void(const Check&)> kestroveFound(games::kestrove::Continent continent) {
    return [continent](const Check& check) {
        games::kestrove::testing::Game game;
        game.startTry(continent);
        game.answerRight(continent);
        check(game.d);
    };
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"Trevanok, a question", trevanokPlaying([](trevanok::Game& g) { g.start(); })},
        {"Trevanok, the win", trevanokPlaying([](trevanok::Game& g) {
             g.start();
             g.tries(5, true);
         })},
        {"Trevanok, the loss", trevanokPlaying([](trevanok::Game& g) {
             g.start();
             g.tries(20, false);
         })},
        {"Halvarin, page 2", playing<launcher::Halvarin>([](Driver& d) { d.click("Skritellig14"); })},
        {"Halvarin, page 3", playing<launcher::Halvarin>([](Driver& d) { d.click("Skritellig15"); })},
        {"Halvarin, the older editions", playing<launcher::Halvarin>([](Driver& d) { d.click("Skritellig1"); })},
        {"Halvarin, the credits", playing<launcher::Halvarin>([](Driver& d) { d.click("Skritellig8"); })},
        {"Pelgrano, the win", playing<games::Pelgrano>([](Driver& d) { games::falling::testing::winAtOnce(d); })},
        // The last number caught shows its explosion for up to a second and a
        // half, where the pupil caught it.
        {"Taldrumo, the win", playing<games::Taldrumo>([](Driver& d) { games::falling::testing::winAtOnce(d); }), {}, {},
         {"Image3", "Image7", "Image6", "Image5", "Image19"}},
        {"Taldrumo, the win, the explosions gone", playing<games::Taldrumo>([](Driver& d) {
             games::falling::testing::winAtOnce(d);
             d.advance(1500);
         })},
        {"Ambrelo, the win", [](const Check& check) {
             Driver d(games::ambrelo::testing::ambreloOf(games::kAmbreloEdition));
             for (const auto& cell : games::ambrelo::testing::kTopRowCarrots) d.click(cell);
             check(d);
         },
         {},
         {"Label9"}},  // the ram lies over the grid
        {"Morvenko, the widest index", morvenkoWidestIndex(false)},
        {"Morvenko, the widest index clicked", morvenkoWidestIndex(true)},
        {"Pindaro, the tyre", pindaroBreakdown({4, 3}, "Label15"), {"Label61", "Label64"}},
        {"Pindaro, the spark plug", pindaroBreakdown({4, 4, 4, 2}, "Label41"), {"Label61", "Label62"}},
        {"Pindaro, the battery", pindaroBreakdown({4, 4, 4, 1, 4, 4, 4}, "Label16"), {"Label61", "Label63"}},
        {"Pindaro, the win", playing<games::Pindaro>([](Driver& d) {
             pindaro::drive(d, pindaro::kTo24);
             pindaro::drive(d, {2});
         })},
        {"Lumarek, the victory", lumarekVictory([](Driver&) {}), {}, {"Lab_aplud2", "Lab_aplud3", "Lab_aplud4"}},
        {"Lumarek, the round dealt by the diver", lumarekVictory([](Driver& d) { d.click("Image4"); })},
        {"Lumarek, the round dealt by KROGIT !", lumarekVictory([](Driver& d) { d.click("Label21"); })},
        {"Kuvaldo, the victory of Choaz 1", kuvaldoVictory(1)},
        {"Kuvaldo, the victory of Choaz 2", kuvaldoVictory(2)},
        {"Zoravek, chapter 1 pointed", zoravekPointed(1)},
        {"Zoravek, chapter 2 pointed", zoravekPointed(2)},
        {"Zoravek, chapter 3 pointed", zoravekPointed(3)},
        {"Zoravek, chapter 4 pointed", zoravekPointed(4)},
        {"Halvarin, a game pointed on page 1", halvarinPointed("Skritellig17")},
        {"Halvarin, a game pointed on page 2", halvarinPointed("Skritellig14")},
        {"Halvarin, a game pointed on page 3", halvarinPointed("Skritellig15")},
        {"Halvarin, a game pointed among the older editions", halvarinPointed("Skritellig1")},
        {"Selvaro1, the photo uncovered", playing<games::Selvaro1>(games::selvaro1::testing::armAndUncover)},
        {"Kestrove, the time-out", kestroveTimedOut(0)},
        {"Kestrove, a wrong answer after the time-out", kestroveTimedOut(1)},
        {"Kestrove, the defeat after time-outs", kestroveTimedOut(5)},
        {"Kestrove, Africa found", kestroveFound(games::kestrove::Continent::Africa)},
        {"Kestrove, Asia found", kestroveFound(games::kestrove::Continent::Asia)},
        {"Kestrove, Europe found", kestroveFound(games::kestrove::Continent::Europe)},
        {"Kestrove, North America found", kestroveFound(games::kestrove::Continent::NorthAmerica)},
        {"Kestrove, South America found", kestroveFound(games::kestrove::Continent::SouthAmerica)},
        {"Kestrove, Oceania found", kestroveFound(games::kestrove::Continent::Oceania)},
        {"Kestrove, the victory", [](const Check& check) {
             games::kestrove::testing::Game game;
             game.rightAnswers(10);
             check(game.d);
         }},
        {"Oskaret, the victory", playing<games::Oskaret>([](Driver& d) {
             d.click("Label3");
             for (int level = 1; level <= 5; ++level) {
                 if (level > 1) d.click("Label21");
                 games::card_drag::testing::placeInOrder(d);
                 d.click("Label22");
                 d.advance(games::oskaret::testing::kWholeCheckMs);
             }
         })},
        {"Sondavi, the victory", [](const Check& check) {
             games::sondavi::testing::Game game;
             for (int level = 1; level <= 6; ++level) game.passLevel();
             check(game.d);
         }},
        {"Ferosal, the win", [](const Check& check) {
             Driver d(games::ferosal::testing::ferosalDrawing());
             for (const auto& food : games::ferosal::testing::kFood) d.click(food);
             check(d);
         }},
        {"Ferosal, the loss", [](const Check& check) {
             Driver d(games::ferosal::testing::ferosalDrawing());
             for (int miss = 0; miss < 20; ++miss) d.click(games::ferosal::testing::kEmptyCell);
             check(d);
         }},
        {"Virnadel, the win", [](const Check& check) {
             games::virnadel::testing::Game game;
             game.win();
             check(game.d);
         }},
        {"Cavelmo, the win", [](const Check& check) {
             games::cavelmo::testing::Pupil pupil;
             pupil.rightTurns(20);
             check(pupil.d);
         }},
        {"Selvaro2, every coin taken", playing<games::Selvaro2>([](Driver& d) { games::selvaro2::testing::takeCoins(d, 6); })},
        {"Selvaro4, every korrigan on its shadow", playing<games::Selvaro4>([](Driver& d) {
             for (int j : {3, 1, 5, 2, 4}) d.drag(games::selvaro4::testing::figure(j), {}, games::selvaro4::testing::shadow(j));
         })},
        {"Tiruvel, the loss", playing<games::Tiruvel>([](Driver& d) {
             d.random({0.05f});
             d.click("Image21");
             d.advance(23 * 300);
             ASSERT_TRUE(d.visible("Label10"));
         })},
        {"Tiruvel, the win", playing<games::Tiruvel>([](Driver& d) {
             games::tiruvel::testing::drawColumn6500(d);
             games::tiruvel::testing::playUntil(d, [&d] { return d.visible("Label6"); });
             ASSERT_TRUE(d.visible("Label6"));
         })},
        {"Selvaro1, the quit question", playing<games::Selvaro1>([](Driver& d) { d.click("Lab_kuitaad"); })},
        {"Selvaro1, the quit question over the photo", playing<games::Selvaro1>([](Driver& d) {
             games::selvaro1::testing::armAndUncover(d);
             d.click("Lab_kuitaad");
         })},
        {"Selvaro2, the quit question", playing<games::Selvaro2>([](Driver& d) { d.click("Lab_kuitaad"); })},
        {"Selvaro2, the quit question over the photo", playing<games::Selvaro2>([](Driver& d) {
             games::selvaro2::testing::takeCoins(d, 6);
             d.click("Lab_kuitaad");
         })},
        {"Selvaro3, the quit question", playing<games::Selvaro3>([](Driver& d) { d.click("Lab_kuitaad"); })},
        {"Selvaro4, the quit question", playing<games::Selvaro4>([](Driver& d) { d.click("Label2"); })},
        {"Udravik, a story's first page", playing<games::Udravik>([](Driver& d) { d.click(games::udravik::testing::titleOf(1)); })},
        {"Udravik, a story's end", playing<games::Udravik>([](Driver& d) {
             d.click(games::udravik::testing::titleOf(1));
             for (int page = 1; page <= 10; ++page) d.click(games::udravik::testing::kNext);
         })},
        {"Drovilan, the activities section pointed", playing<launcher::Drovilan>([](Driver& d) { d.move("Label4"); })},
        {"Drovilan, the history section pointed", playing<launcher::Drovilan>([](Driver& d) { d.move("Label6"); })},
        {"Drovilan, the problems section pointed", playing<launcher::Drovilan>([](Driver& d) { d.move("Label7"); })},
        {"Drovilan, an activities page", playing<launcher::Drovilan>([](Driver& d) { launcher::testing::openActivityPage(d, 8); })},
        {"Drovilan, the last history page", playing<launcher::Drovilan>([](Driver& d) {
             d.click("Label6");
             for (int page = 1; page < 12; ++page) d.click("Image10");
         })},
    };
    return all;
}

// Fonts are found and opened once for all the screens: it is slow.
TEST(TextContrast, CaptionsReadOverOurPaintingsOnTheScreensOfPlay) {
    frame::sdl::FontBook fonts;
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        screen.run([&screen, &fonts](Driver& d) {
            Drawn drawn(d.program(), fonts, screen.passing);
            expectEveryCaptionReads(d, drawn);
            expectNoCaptionCovered(d, drawn, screen.coveredByDesign);
            for (const char* caption : screen.clear) EXPECT_EQ(drawn.paintedInBox(d[caption]), 0) << caption;
        });
    }
}

TEST(TextContrast, CaptionsReadOverOurPaintingsOnEveryFirstScreen) {
    frame::sdl::FontBook fonts;
    for (const auto& [name, make] : suitePrograms()) {
        SCOPED_TRACE(name);
        Driver d(make);
        Drawn drawn(d.program(), fonts);
        expectEveryCaptionReads(d, drawn);
        expectNoCaptionCovered(d, drawn, {});
    }
}

}  // namespace
