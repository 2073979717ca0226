// Ferosal's sound and picture tables, and the pictures and words that speak
// when clicked.
#include <array>

#include "games/gridsearch/ferosal/ferosal.h"

namespace games {

namespace {

const std::string kMusic = "Sonerezh\\sonerezh1\\";
const std::string kZero = "Sonerezh\\Sonerezh0\\";
const std::string kCounts = "Sonerezh\\distagadur\\";

// 110 numbers: 1 to 17 and 30 to 122. Several runs build their file names
// from the number, some backwards, and a few numbers share a file.
std::vector<frame::SoundTable::Entry> soundEntries() {
    std::vector<frame::SoundTable::Entry> e;
    // Keys are stored as text, though the table compares them as numbers.
    auto add = [&e](int number, const std::string& path) { e.push_back({std::to_string(number), path}); };
    // Adds a run of numbers whose file number is the sound number plus `offset`, both ends
    // included.
    auto run = [&add](int first, int last, const std::string& folder, const std::string& stem, int offset) {
        for (int n = first; n <= last; ++n) add(n, folder + stem + std::to_string(n + offset) + ".wav");
    };
    add(1, kMusic + "musik4.wav");
    add(2, kZero + "son1.wav");
    // Counts backwards: 3 gives distagadur7 and 9 gives distagadur1.
    for (int n = 3; n <= 9; ++n) add(n, kCounts + "distagadur" + std::to_string(10 - n) + ".wav");
    // 10 to 12 become musik15 to musik17.
    run(10, 12, kMusic, "musik", 5);
    add(13, kMusic + "son47.wav");
    add(14, kMusic + "musik19.wav");
    add(15, kMusic + "musik20.wav");
    add(16, kMusic + "musik7.wav");
    add(17, kMusic + "musik22.wav");
    add(30, kMusic + "son1.wav");
    add(31, kMusic + "frasenn5.wav");
    add(32, kMusic + "frasenn33.wav");
    add(33, kMusic + "frasenn6.wav");
    // A negative offset: 34 to 37 become son10 to son13.
    run(34, 37, kMusic, "son", -24);
    add(38, kCounts + "distagadur16.wav");
    add(39, kCounts + "son47.wav");
    add(40, kMusic + "son3.wav");
    add(41, kMusic + "son44.wav");
    add(42, kMusic + "son45.wav");
    // The rule is n - 31, so 43 gives frasenn12 and 66 gives frasenn35. The four numbers picked
    // out first break it; their places in the frasenn sequence are skipped, not closed up, so the
    // offset stays the same after them.
    for (int n = 43; n <= 66; ++n) {
        if (n == 46) add(n, kMusic + "son1.wav");
        else if (n == 47) add(n, kMusic + "son46.wav");
        else if (n == 51) add(n, kMusic + "son2.wav");
        else if (n == 55) add(n, kMusic + "son3.wav");
        else add(n, kMusic + "frasenn" + std::to_string(n - 31) + ".wav");
    }
    add(67, kMusic + "son9.wav");
    add(68, kMusic + "frasenn15.wav");
    add(69, kMusic + "frasenn20.wav");
    add(70, kMusic + "frasenn24.wav");
    add(71, kMusic + "son8.wav");
    add(72, kMusic + "son7.wav");
    add(73, kMusic + "son6.wav");
    add(74, kMusic + "son2.wav");
    add(75, kMusic + "son5.wav");
    // 76 to 99 become son15 to son38.
    run(76, 99, kMusic, "son", -61);
    // 100 to 105 become distagadur8 to distagadur13.
    run(100, 105, kCounts, "distagadur", -92);
    add(106, kCounts + "distagadur15.wav");
    add(107, kCounts + "distagadur17.wav");
    run(108, 112, kMusic, "son", -69);
    // The sentences of the prey and predator pictures: 113 to 122 become son48 to son57.
    run(113, 122, kMusic, "son", -65);
    return e;
}

const frame::SoundTable& sounds() {
    // Built at the first call and kept until the program ends, so later sounds reuse the same
    // table.
    static const frame::SoundTable table(frame::Match::AsNumber, soundEntries(), "Label37");
    return table;
}

const frame::PictureTable& pictures() {
    // The second column is the control that receives the picture. `chooseScenario` relies on it:
    // its predator numbers 5, 6 and 9 must lead to `Image17` and its prey numbers to `Image18`.
    static const frame::PictureTable table(frame::Match::AsNumber, {
        {"1", "Image18", "skeudenn\\Skeu1\\skeudenn6.jpg"},
        {"2", "Image18", "skeudenn\\Skeu1\\skeudenn7.jpg"},
        {"3", "Image13", "skeudenn\\Skeu1\\skeudenn16.jpg"},
        {"4", "Image18", "skeudenn\\Skeu1\\skeudenn8.bmp"},
        {"5", "Image17", "skeudenn\\Skeu1\\skeudenn9.jpg"},
        {"6", "Image17", "skeudenn\\Skeu1\\skeudenn10.jpg"},
        {"7", "Image18", "skeudenn\\Skeu1\\skeudenn12.jpg"},
        {"8", "Image18", "skeudenn\\Skeu1\\skeudenn13.bmp"},
        {"9", "Image17", "skeudenn\\Skeu1\\skeudenn11.bmp"},
        {"10", "Image17", "skeudenn\\Skeu1\\skeudenn14.jpg"},
        {"11", "Image10", "skeudenn\\Skeu1\\skeudenn15.jpg"},
        {"12", "Image17", "skeudenn\\Skeu1\\skeudenn17.jpg"},
    });
    return table;
}

// What each scenario-dependent picture says, scenarios 1 to 5. Three found
// items have no sentence of their own and stay silent (nullptr).
struct Speaking {
    const char* control;
    // Indexed by scenario minus 1, so the order of the five entries matters.
    std::array<const char*, 5> sounds;
};
// Prey and predator sounds alternate: `Image18` has the odd numbers from 113 and `Image17` the
// even ones from 114, so scenario 3 uses 117 and 118.
constexpr Speaking kSpeaking[] = {
    {"Image1", {"45", "68", "48", nullptr, "49"}},  {"Image2", {"50", "69", "52", "53", "54"}},
    {"Image3", {nullptr, "55", "56", "57", "58"}},  {"Image4", {"59", "60", nullptr, "61", "62"}},
    {"Image18", {"113", "115", "117", "119", "121"}}, {"Image17", {"114", "116", "118", "120", "122"}},
};

}  // namespace

void Ferosal::son(const frame::Key& number) { sounds().play(form(), number); }

void Ferosal::skeud(const frame::Key& number) { pictures().load(form(), number); }

void Ferosal::wireSpeakingControls() {
    // The handler keeps a reference to its row, which stays valid because `kSpeaking` is static
    // data and not a local of this method.
    for (const Speaking& speaking : kSpeaking)
        on(speaking.control, frame::Event::Click, [this, &speaking] {
            // Read at the click, not at wiring time, so one handler serves whichever scenario is
            // in play.
            const std::string& scenario = c("Label48").caption;
            // With "2" in `Label48`, `Image1` plays 68; with "4" its entry is null and nothing is
            // heard. A caption outside 1 to 5 matches no entry and is silent too.
            for (int k = 1; k <= 5; ++k)
                if (scenario == std::to_string(k) && speaking.sounds[k - 1]) son(speaking.sounds[k - 1]);
        });
    // These three say the same in all scenarios, so they need no row in the table.
    on("Frame1", frame::Event::Click, [this] { son("104"); });
    on("Label5", frame::Event::Click, [this] { son("105"); });
    on("Label30", frame::Event::Click, [this] { son("66"); });
}

}  // namespace games
