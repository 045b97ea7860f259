// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/local_discomfort.h"

#include "core/internal/comfort_analysis.h"
#include "core/internal/local_discomfort.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace core {

// Turns local conditions into percentages of dissatisfied people and ranks them in categories.
// Three closed formulas cover draught, vertical air difference and floor temperature. For radiant
// asymmetry, the cause is found first because its kind is passed to the judgement, whose
// percentage, if there is one, then sets the category.
double draughtRate(double ta, double v, double tu) {
    // Below 0.05 the power's base would turn negative and give NaN; at the floor the rate is 0.
    const double speed = std::max(v, 0.05);
    const double dr = (34 - ta) * std::pow(speed - 0.05, 0.62) * (0.37 * speed * tu + 3.14);
    // Air above 34 gives a negative product, cut to 0. With ta 24, v 0.25 and tu 40 the rate is
    // about 25.2.
    return std::clamp(dr, 0.0, 100.0);
}

double verticalDifferenceDissatisfied(double dt) { return 100 / (1 + std::exp(5.76 - 0.856 * dt)); }

// Lowest near t = 23.6, at about 5.5, and rising on both sides.
double floorDissatisfied(double t) { return 100 - 94 * std::exp(-1.387 + 0.118 * t - 0.0025 * t * t); }

ComfortCategory localCategory(LocalItem item, double pd) {
    // ISO 7730:2005 Table A.1, the bounds of A, B and C.
    const auto bounds = [item]() -> std::array<double, 3> {
        switch (item) {
            case LocalItem::Draught: return {10, 20, 30};
            case LocalItem::VerticalAir: return {3, 5, 10};
            case LocalItem::Floor: return {10, 10, 15};
            case LocalItem::FrontBack:
            case LocalItem::LeftRight:
            case LocalItem::Vertical: return {5, 5, 10};
        }
        return {5, 5, 10};
    }();
    // Rounded before comparing, so a value that rounds up to a bound misses it.
    const double shown = roundHalfEven(pd, kPercentDecimals);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // The index is the category, so its enumerators must follow the bounds' order. Where A and
        // B share a bound, B is never returned: floor 10 goes straight to C.
        if (shown < bounds[i]) return static_cast<ComfortCategory>(i);
    }
    return ComfortCategory::None;
}

AsymmetryCause causeOf(AsymmetryAxis axis, double first, double second, double meanRadiant) {
    AsymmetryCause cause;
    cause.warmer = first > second ? WarmerSide::First : second > first ? WarmerSide::Second : WarmerSide::Neither;
    const double firstDeparture = std::fabs(first - meanRadiant), secondDeparture = std::fabs(second - meanRadiant);
    if (cause.warmer != WarmerSide::Neither) {
        // Equal departures: the warmer side, since a warm surface is what a seat that near feels.
        cause.causing = firstDeparture > secondDeparture   ? WarmerSide::First
                        : secondDeparture > firstDeparture ? WarmerSide::Second
                                                           : cause.warmer;
    }
    // Equal sides are not a warm cause. With 24 and 10 around a mean of 22, departures 2 and 12
    // make the cooler second side the cause: CoolWall.
    const bool warmCause = cause.causing != WarmerSide::Neither && cause.causing == cause.warmer;
    if (axis == AsymmetryAxis::Vertical) {
        // ISO 7730 gives a warm-ceiling and a cool-ceiling curve: up warmer than down is the
        // former whichever side departs more, down warmer the latter.
        cause.kind = cause.warmer == WarmerSide::First ? AsymmetryKind::WarmCeiling : AsymmetryKind::CoolCeiling;
    } else {
        cause.kind = warmCause ? AsymmetryKind::WarmWall : AsymmetryKind::CoolWall;
    }
    return cause;
}

LocalResult radiantAsymmetry(AsymmetryAxis axis, const std::array<float, kDirectionCount>& planeRadiant,
                             double meanRadiant) {
    const auto [first, second] = directionsOf(axis);
    const float tFirst = planeRadiant[static_cast<std::size_t>(first)];
    const float tSecond = planeRadiant[static_cast<std::size_t>(second)];
    LocalResult result;
    result.cause = causeOf(axis, tFirst, tSecond, meanRadiant);
    const AsymmetryVerdict verdict = judgeAsymmetry(result.cause.kind, asymmetryOf(tFirst, tSecond).value);
    result.value = verdict.asymmetry;
    result.percentDissatisfied = verdict.percentDissatisfied;
    result.outsideCurve = !verdict.percentDissatisfied;
    result.meetsLimit = verdict.meetsLimit;
    // The cast needs each axis to have the same value as its LocalItem.
    result.category = verdict.percentDissatisfied
                          ? localCategory(static_cast<LocalItem>(axis), *verdict.percentDissatisfied)
                          : ComfortCategory::None;
    return result;
}

}  // namespace core
