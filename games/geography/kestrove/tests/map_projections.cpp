/*
 * Turns longitude and latitude into the plane units that project() in the tests then scales and
 * shifts to pixels. projectionUnits picks the formula by the map's kind: "laea" is worked out in
 * place, about a centre point, and the others go through worldUnits. Those formulas count north as
 * positive, so the sign of v is turned on the way out.
 */
#include "map_projections.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

namespace games::kestrove::testing {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

// Eckert IV's auxiliary angle: θ + sin θ cos θ + 2 sin θ = (2 + π/2) sin φ.
double eckertIvAngle(double f) {
    const double target = (2 + kPi / 2) * std::sin(f);
    // Newton's method; the divisor below is the slope 1 + cos 2θ + 2 cos θ, factored. At a pole
    // that slope tends to zero and each step only halves the error, so twelve steps from π/4 leave
    // about 0.0002 radians.
    double t = f / 2;
    for (int i = 0; i < 12; ++i) {
        const double step = (t + std::sin(t) * std::cos(t) + 2 * std::sin(t) - target) / (2 * std::cos(t) * (1 + std::cos(t)));
        t -= step;
        if (std::abs(step) < 1e-12) break;
    }
    return t;
}

// λ from the central meridian, φ, the standard parallel φ1, in radians; y north.
Units worldUnits(std::string_view kind, double l, double f, double f1) {
    if (kind == "mercator") return {l, std::log(std::tan(kPi / 4 + f / 2))};
    if (kind == "miller") return {l, 1.25 * std::log(std::tan(kPi / 4 + 0.4 * f))};
    if (kind == "gall stereographic") return {l / std::numbers::sqrt2, (1 + 1 / std::numbers::sqrt2) * std::tan(f / 2)};
    if (kind == "plate carrée") return {l, f};
    if (kind == "equirectangular") return {l * std::cos(f1), f};
    if (kind == "cylindrical equal-area") return {l * std::cos(f1), std::sin(f) / std::cos(f1)};
    // At a pole φ/π is 1/2, so the root stays real and the parallel there is half the equator's
    // length, as in wagner vi.
    if (kind == "kavrayskiy vii") return {1.5 * l * std::sqrt(1.0 / 3 - (f / kPi) * (f / kPi)), f};
    if (kind == "wagner vi") return {l * std::sqrt(1 - 3 * (f / kPi) * (f / kPi)), f};
    if (kind == "natural earth") {
        const double f2 = f * f, f4 = f2 * f2;
        return {l * (0.8707 - 0.131979 * f2 + f4 * (-0.013791 + f4 * f2 * (0.003971 - 0.001529 * f2))),
                f * (1.007226 + f2 * (0.015085 + f4 * (-0.044475 + 0.028874 * f2 - 0.005916 * f4)))};
    }
    if (kind == "eckert iv") {
        const double t = eckertIvAngle(f);
        return {2 / std::sqrt(kPi * (4 + kPi)) * l * (1 + std::cos(t)), 2 * std::sqrt(kPi / (4 + kPi)) * std::sin(t)};
    }
    throw std::invalid_argument("no projection called " + std::string(kind));
}

}  // namespace

Units projectionUnits(const maps::Projection& p, double lon, double lat) {
    const std::string_view kind = p.kind;
    if (kind == "laea") {
        // The difference is wrapped into -180 up to but not including 180: -170 seen from 100 is
        // -270, which becomes 90.
        const double l = (std::fmod(std::fmod(lon - p.lon0, 360) + 540, 360) - 180) * kRad, f = lat * kRad, f0 = p.lat0 * kRad;
        const double k = std::sqrt(2 / (1 + std::sin(f0) * std::sin(f) + std::cos(f0) * std::cos(f) * std::cos(l)));
        return {k * std::cos(f) * std::sin(l), -k * (std::cos(f0) * std::sin(f) - std::sin(f0) * std::cos(f) * std::cos(l))};
    }
    // No wrap here: 190 seen from 10 must stay at +180, the east edge, not jump to the west one.
    const Units north = worldUnits(kind, (lon - p.lon0) * kRad, lat * kRad, p.lat0 * kRad);
    return {north.u, -north.v};
}

}  // namespace games::kestrove::testing
