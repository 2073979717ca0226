/*
 * Makes a float from a 64-bit state and the clock, then turns it into a position in a threshold
 * list. tirage joins the two steps. While scripted values remain, draw hands those out and leaves
 * the state untouched.
 */
#include "frame/random.h"

#include <array>
#include <bit>

#include "frame/form.h"

namespace frame {
namespace {

// Advances the caller's state by a fixed odd step, then scrambles a copy of it for the result.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::array<double, 20> kTwenty = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5,
                                            0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1};
// The step is halved after 0.9: r = 0.92 gives 10, r = 0.97 gives 11.
constexpr std::array<double, 11> kTen = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 1};

}  // namespace

float Random::draw(double secondsSinceMidnight) {
    if (!scripted_.empty()) {
        const float r = scripted_.front();
        scripted_.pop_front();
        return r;
    }
    // The float's bit pattern changes only the low 32 bits of the state.
    state_ ^= std::bit_cast<std::uint32_t>(static_cast<float>(secondsSinceMidnight));
    // 24 random bits: every value is an exact float below 1.
    return static_cast<float>(splitmix(state_) >> 40) * (1.0f / 16777216.0f);
}

void Random::script(std::vector<float> values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

int firstAbove(float r, std::span<const double> thresholds) {
    // Widened, not rounded: 0.1f becomes slightly more than 0.1, so against the ten-step list it
    // gives 2, not 1.
    const double value = r;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (value < thresholds[i]) return static_cast<int>(i) + 1;
    return 0;
}

int tirage(Form& form, std::span<const double> thresholds) {
    return firstAbove(form.random().draw(form.platform().secondsSinceMidnight()), thresholds);
}

int tirage(Form& form, std::initializer_list<double> thresholds) {
    return tirage(form, std::span<const double>(thresholds.begin(), thresholds.size()));
}

std::span<const double> twentySteps() { return kTwenty; }
std::span<const double> tenStepsLastSplit() { return kTen; }

}  // namespace frame
