// The random draw: reseed from the clock, draw r in [0, 1) as a float, and
// take the first threshold strictly above r.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

namespace frame {

class Random {
public:
    // Mixes the clock into the state rather than restarting a sequence, so two
    // draws within one clock tick still differ.
    float draw(double secondsSinceMidnight);
    // Tests script the values of r; scripted values are used first, in order.
    void script(std::vector<float> values);

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    std::deque<float> scripted_;
};

// Position (1-based) of the first threshold strictly above r; 0 when r is not
// below the last one.
int firstAbove(float r, std::span<const double> thresholds);

class Form;
// One whole draw against a threshold list.
int tirage(Form& form, std::span<const double> thresholds);
int tirage(Form& form, std::initializer_list<double> thresholds);

// The common lists: twenty steps of 0.05 (1 to 20), and 0.1 to 0.9 then 0.95
// then 1 (1 to 11).
std::span<const double> twentySteps();
std::span<const double> tenStepsLastSplit();

}  // namespace frame
