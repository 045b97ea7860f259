// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/radiant_asymmetry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numeric.h"

namespace core {
namespace {

// PD = 100 / (1 + e^(a - b * dt)) - offset
struct Curve {
    AsymmetryKind kind;
    double a, b, offset;
    double validBelow;
    double limit;
};

// clang-format off
constexpr std::array<Curve, 4> kCurves{{
    {.kind = AsymmetryKind::WarmCeiling, .a = 2.84, .b = 0.174, .offset = 5.5, .validBelow = 23, .limit = 5},
    {.kind = AsymmetryKind::CoolWall,    .a = 6.61, .b = 0.345, .offset = 0.0, .validBelow = 15, .limit = 10},
    {.kind = AsymmetryKind::CoolCeiling, .a = 9.93, .b = 0.50,  .offset = 0.0, .validBelow = 15, .limit = 14},
    {.kind = AsymmetryKind::WarmWall,    .a = 3.72, .b = 0.052, .offset = 3.5, .validBelow = 35, .limit = 23},
}};
// clang-format on

const Curve& curveOf(AsymmetryKind kind) {
    return *std::find_if(kCurves.begin(), kCurves.end(), [kind](const Curve& curve) { return curve.kind == kind; });
}

}  // namespace

std::optional<double> percentDissatisfied(AsymmetryKind kind, double dt) {
    const Curve& curve = curveOf(kind);
    if (!(dt >= 0 && dt < curve.validBelow)) return std::nullopt;
    const double pd = 100 / (1 + std::exp(curve.a - curve.b * dt)) - curve.offset;
    return std::clamp(pd, 0.0, 100.0);
}

double asymmetryLimit(AsymmetryKind kind) { return curveOf(kind).limit; }

bool meetsAsymmetryLimit(AsymmetryKind kind, double dt) { return dt >= 0 && dt < curveOf(kind).limit; }

double validityLimit(AsymmetryKind kind) { return curveOf(kind).validBelow; }

AsymmetryVerdict judgeAsymmetry(AsymmetryKind kind, double asymmetry, UnitSystem units) {
    constexpr Quantity kDifference = Quantity::TemperatureDifference;
    const double shown = shownIn(kDifference, asymmetry, units);
    // in SI exactly the rounded value; in IP the °F shown, which converts back to itself
    const double kelvins = units == UnitSystem::SI ? shown : roundHalfEven(toSi(kDifference, shown, units), 9);
    return {.kind = kind,
            .asymmetry = kelvins,
            .percentDissatisfied = percentDissatisfied(kind, kelvins),
            .limit = asymmetryLimit(kind),
            .validBelow = validityLimit(kind),
            .meetsLimit = shown >= 0 && belowAsShown(kDifference, asymmetry, asymmetryLimit(kind), units)};
}

bool meetsLimitAsShown(AsymmetryKind kind, double asymmetry, UnitSystem units) {
    const double limit = asymmetryLimit(kind);
    // a hundredth of a kelvin from the limit, rounding to two decimals of K or °F cannot carry a
    // value across it
    if (asymmetry >= 0 && asymmetry < limit - 0.01) return true;
    if (asymmetry > limit + 0.01) return false;
    return judgeAsymmetry(kind, asymmetry, units).meetsLimit;
}

}  // namespace core
