// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/local_discomfort.h"

#include "core/internal/comfort_analysis.h"
#include "core/internal/local_discomfort.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "core/units.h"

namespace core {

// Works out percentages dissatisfied for local discomfort and judges readings against limits and
// categories. The percentage formulas take their inputs unrounded, while the limits and categories
// compare readings as shown, so that a verdict agrees with the displayed figure. For radiant
// asymmetry, radiantAsymmetry first has causeOf settle which kind applies, and that one kind then
// selects the percentage, the limit and the category bounds.
double draughtRate(double ta, double v, double tu) {
    // A negative base raised to 0.62 would be NaN; with this floor, any v up to 0.05 gives a base
    // of 0 and a rate of 0.
    const double speed = std::max(v, 0.05);
    const double dr = (34 - ta) * std::pow(speed - 0.05, 0.62) * (0.37 * speed * tu + 3.14);
    // Air warmer than 34 makes the first factor negative, which ends here as 0.
    return std::clamp(dr, 0.0, 100.0);
}

// A logistic curve, so it needs no clamp: about 0.3 at dt = 0, and 50 near dt = 6.73, where the
// exponent is zero.
double verticalDifferenceDissatisfied(double dt) { return 100 / (1 + std::exp(5.76 - 0.856 * dt)); }

// The exponent peaks at t = 0.118 / 0.005 = 23.6, so the result is lowest there, about 5.5, and
// rises equally on either side.
double floorDissatisfied(double t) { return 100 - 94 * std::exp(-1.387 + 0.118 * t - 0.0025 * t * t); }

// Grows with v and falls with ts: ts = 0 and v = 0.2 give x = -1.97, about 12 percent.
double ankleDraftDissatisfied(double ts, double v) {
    const double x = -2.58 + 3.05 * v - 1.06 * ts;
    return 100 / (1 + std::exp(-x));
}

bool meetsAshraeLimit(LocalItem item, double value, AsymmetryKind kind, Posture posture, UnitSystem units) {
    constexpr Quantity kDifference = Quantity::TemperatureDifference;
    switch (item) {
        case LocalItem::FrontBack:
        case LocalItem::LeftRight:
        case LocalItem::Vertical:
            // The sign needs its own test, since a negative difference would pass an upper bound
            // alone.
            return shownIn(kDifference, value, units) >= 0 &&
                   belowAsShown(kDifference, value, asymmetryLimit(kind), units);
        case LocalItem::VerticalAir: return belowAsShown(kDifference, value, posture == Posture::Seated ? 3 : 4, units);
        case LocalItem::Floor: return withinAsShown(Quantity::Temperature, value, 19, 29, units);
        case LocalItem::AnkleDraft: return roundHalfEven(value, kPercentDecimals) < 20;
        // Draught has no limit in this check, so it answers false whatever the value.
        case LocalItem::Draught: break;
    }
    return false;
}

bool ashraeLocalApplies(double clothing, double metabolicRate) { return clothing < 0.7 && metabolicRate < 1.3; }

namespace {

// Bounds must ascend, and the index becomes the category, so the enum's first values must keep
// this order. The test is strict: 20 against {10, 20, 30} gives index 2.
ComfortCategory below(double shown, const std::array<double, 3>& bounds) {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (shown < bounds[i]) return static_cast<ComfortCategory>(i);
    }
    return ComfortCategory::None;
}

// The bounds as shown in the units, for a value as shown in them.
ComfortCategory belowAsShown(Quantity quantity, double value, std::array<double, 3> bounds, UnitSystem units) {
    for (double& bound : bounds) bound = shownIn(quantity, bound, units);
    return below(shownIn(quantity, value, units), bounds);
}

}  // namespace

ComfortCategory localCategory(LocalItem item, double value, UnitSystem units) {
    switch (item) {
        case LocalItem::Draught: return below(roundHalfEven(value, kPercentDecimals), {10, 20, 30});
        case LocalItem::VerticalAir: return belowAsShown(Quantity::TemperatureDifference, value, {2, 3, 4}, units);
        case LocalItem::Floor: {
            // The narrow band lies inside the wide one, so it must be tried first. B is never
            // given: 18 is C, 32 is None.
            if (withinAsShown(Quantity::Temperature, value, 19, 29, units)) return ComfortCategory::A;
            return withinAsShown(Quantity::Temperature, value, 17, 31, units) ? ComfortCategory::C
                                                                              : ComfortCategory::None;
        }
        case LocalItem::FrontBack:
        case LocalItem::LeftRight:
        case LocalItem::Vertical:
        // The asymmetry items cannot be graded without their kind; asymmetryCategory does that.
        case LocalItem::AnkleDraft: break;
    }
    return ComfortCategory::None;
}

// The first two bounds of each kind are equal, so the second category cannot occur: a warm ceiling
// at 5 fails both and falls to the third, below 7.
ComfortCategory asymmetryCategory(AsymmetryKind kind, double dt, UnitSystem units) {
    const auto bounds = [kind]() -> std::array<double, 3> {
        switch (kind) {
            case AsymmetryKind::WarmCeiling: return {5, 5, 7};
            case AsymmetryKind::CoolWall: return {10, 10, 13};
            case AsymmetryKind::CoolCeiling: return {14, 14, 18};
            case AsymmetryKind::WarmWall: return {23, 23, 35};
        }
        return {0, 0, 0};
    }();
    // A negative difference would otherwise be below the first bound and earn the best category.
    if (shownIn(Quantity::TemperatureDifference, dt, units) < 0) return ComfortCategory::None;
    return belowAsShown(Quantity::TemperatureDifference, dt, bounds, units);
}

// The side further from the reference is the cause, even if it is the cooler one: walls at 25 and
// 18 with reference 23 depart by 2 and 5, so the second side causes a CoolWall.
AsymmetryCause causeOf(AsymmetryAxis axis, double first, double second, double reference) {
    AsymmetryCause cause;
    cause.warmer = first > second ? WarmerSide::First : second > first ? WarmerSide::Second : WarmerSide::Neither;
    const double firstDeparture = std::fabs(first - reference), secondDeparture = std::fabs(second - reference);
    if (cause.warmer != WarmerSide::Neither) {
        // Equal departures: the warmer side, since a warm surface is what a seat that near feels.
        cause.causing = firstDeparture > secondDeparture   ? WarmerSide::First
                        : secondDeparture > firstDeparture ? WarmerSide::Second
                                                           : cause.warmer;
    }
    // Equal temperatures leave warmer at Neither, which makes this false and selects the cool
    // kind.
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
                             double reference, UnitSystem units) {
    const auto [first, second] = directionsOf(axis);
    const float tFirst = planeRadiant[static_cast<std::size_t>(first)];
    const float tSecond = planeRadiant[static_cast<std::size_t>(second)];
    LocalResult result;
    result.cause = causeOf(axis, tFirst, tSecond, reference);
    const AsymmetryVerdict verdict = judgeAsymmetry(result.cause.kind, asymmetryOf(tFirst, tSecond).value, units);
    result.value = verdict.asymmetry;
    result.percentDissatisfied = verdict.percentDissatisfied;
    result.outsideCurve = !verdict.percentDissatisfied;
    result.meetsLimit = verdict.meetsLimit;
    // Graded on the verdict's asymmetry, the same number reported as the value, so the two cannot
    // disagree.
    result.category = asymmetryCategory(result.cause.kind, verdict.asymmetry, units);
    return result;
}

}  // namespace core
