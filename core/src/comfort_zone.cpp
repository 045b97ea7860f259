// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comfort_zone.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace core {
namespace {

// Traces the comfort zone as a stack of slices, each a range of temperatures at one level, where
// the level is a humidity ratio in psychrometricZone and an air speed in airSpeedZone. Both check
// their inputs, step through the grid's levels and hand each one to sliceOf, which bisects on air
// temperature for the two edges where the PMV leaves its bound. The humidity function passed down
// is what differs: it either follows the temperature at constant water content or stays fixed.
// Levels without a slice are left out of the result.
double pmvBound(ComfortMethod method, ComfortCategory isoCategory) {
    if (method != ComfortMethod::Iso7730) return 0.5;
    switch (isoCategory) {
        case ComfortCategory::A: return 0.2;
        case ComfortCategory::B: return 0.5;
        default: return 0.7;
    }
}

// The PMV as shown of `occupant` at air temperature `t`; nullopt when it cannot be computed.
template <class Humidity>
std::optional<double> shownPmv(Occupant occupant, double meanRadiant, double t, const Humidity& humidity) {
    // The occupant is taken by value, so these trial settings never reach the caller's copy.
    occupant.airTemperature = t;
    occupant.relativeHumidity = humidity(t);
    const WholeBodyResult body = assessWholeBody(occupant, meanRadiant);
    if (!body.value || body.value->gap) return std::nullopt;
    // Rounding comes before the strict comparison with the bound: 0.494 becomes 0.49 and passes a
    // bound of 0.5, while 0.496 becomes 0.50 and fails.
    return roundHalfEven(body.value->pmv, 2);
}

// The edge between `inside` and `outside` of a predicate true at one and false at the other.
template <class Predicate>
double bisect(double inside, double outside, const Predicate& holds, double precision = kZoneEdgePrecision) {
    // The distance is absolute, so `inside` may lie above or below `outside`. Returning `inside`
    // gives an edge at which the predicate was seen to hold.
    while (std::fabs(outside - inside) > precision) {
        const double middle = (inside + outside) / 2;
        (holds(middle) ? inside : outside) = middle;
    }
    return inside;
}

// The interval of air temperatures within the grid where -bound < PMV < bound; the PMV rises with
// the air temperature, so each side is one bisection. An uncomputable PMV counts as outside.
template <class Humidity>
std::optional<ZoneSlice> sliceOf(const Occupant& occupant, double meanRadiant, double bound, double low, double high,
                                 const Humidity& humidity) {
    // Written as a negation so that a NaN limit also yields no slice.
    if (!(low < high)) return std::nullopt;
    const auto warmEnough = [&](double t) {
        const std::optional<double> pmv = shownPmv(occupant, meanRadiant, t, humidity);
        return pmv && *pmv > -bound;
    };
    const auto coolEnough = [&](double t) {
        const std::optional<double> pmv = shownPmv(occupant, meanRadiant, t, humidity);
        return pmv && *pmv < bound;
    };
    // With the PMV rising, failing here means that even the hottest end is too cold or even the
    // coldest is too warm. Passing gives each bisection below the end it needs as its inside.
    if (!warmEnough(high) || !coolEnough(low)) return std::nullopt;
    const double cool = warmEnough(low) ? low : bisect(high, low, warmEnough);
    const double warm = coolEnough(high) ? high : bisect(low, high, coolEnough);
    // Each edge was found with one predicate alone, so the other is tested here; a band that fails
    // it has no slice.
    if (!(cool <= warm) || !warmEnough(warm) || !coolEnough(cool)) return std::nullopt;
    return ZoneSlice{.level = 0, .cool = cool, .warm = warm};
}

std::optional<ErrorCode> checkZoneInputs(const Occupant& occupant, double meanRadiant) {
    if (const auto error = checkOccupant(occupant)) return error;
    // The air temperature must be present even though the search replaces it with its own trial
    // values.
    if (!occupant.airTemperature || !std::isfinite(meanRadiant) || !(meanRadiant > -273.15)) return kInvalidArgument;
    return std::nullopt;
}

bool gridUsable(const ZoneGrid& grid) {
    // An equal low and high level is allowed and gives one level. The cap on the number of steps
    // keeps the later cast to int in range and the loops bounded.
    return std::isfinite(grid.temperatureLow) && std::isfinite(grid.temperatureHigh) &&
           grid.temperatureLow < grid.temperatureHigh && std::isfinite(grid.levelLow) &&
           std::isfinite(grid.levelHigh) && grid.levelLow <= grid.levelHigh && grid.levelStep > 0 &&
           (grid.levelHigh - grid.levelLow) / grid.levelStep < 10000;
}

}  // namespace

std::optional<bool> zoneCriterionHolds(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory) {
    const WholeBodyResult body = assessWholeBody(occupant, meanRadiant);
    if (!body.value || body.value->gap) return std::nullopt;
    // Relies on the categories being declared strictest first, so that A also satisfies a limit of
    // B.
    if (occupant.method == ComfortMethod::Iso7730) return body.value->category <= isoCategory;
    return body.value->ashraeCompliant;
}

std::optional<ZoneSlice> psychrometricSlice(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory,
                                            double w, const ZoneGrid& grid, double pressure) {
    const double bound = pmvBound(occupant.method, isoCategory);
    // Left of the saturation curve the air would hold more water than it can.
    const double low = std::max(grid.temperatureLow, dewPoint(w, pressure));
    // Starting at the dew point, rounding could push the humidity just above 100, hence the cap.
    const auto humidity = [&](double t) { return std::min(relativeHumidity(t, w, pressure), 100.0); };
    std::optional<ZoneSlice> slice = sliceOf(occupant, meanRadiant, bound, low, grid.temperatureHigh, humidity);
    if (slice) slice->level = w;
    return slice;
}

ComfortZoneResult psychrometricZone(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory,
                                    const ZoneGrid& grid, double pressure) {
    ComfortZoneResult result;
    result.errorCode = checkZoneInputs(occupant, meanRadiant);
    if (!result.errorCode && !(gridUsable(grid) && grid.levelLow >= 0 && pressure > 0)) {
        result.errorCode = kInvalidArgument;
    }
    if (result.errorCode) return result;
    ComfortZone zone;
    const auto sliceAt = [&](double w) {
        return psychrometricSlice(occupant, meanRadiant, isoCategory, w, grid, pressure);
    };
    // The small addend keeps the last level when division falls just short: 0.3 / 0.1 is slightly
    // under 3 in doubles and would floor to 2.
    const int steps = static_cast<int>(std::floor((grid.levelHigh - grid.levelLow) / grid.levelStep + 1e-9));
    // NaN means no level has given a slice yet; until one does, empty levels are skipped rather
    // than ending the zone.
    double lastInside = NAN;
    for (int i = 0; i <= steps; ++i) {
        const double w = grid.levelLow + i * grid.levelStep;
        std::optional<ZoneSlice> slice = sliceAt(w);
        if (!slice) {
            // Once the warm edge meets saturation, more water only narrows the zone further.
            if (!std::isnan(lastInside)) {
                constexpr double kLevelPrecision = 1e-6;  // kg/kg
                // Finds the zone's top between the last level with a slice and the first without.
                // From 0.012 to 0.013 it takes ten halvings to come within 1e-6.
                const double top = bisect(
                    lastInside, w, [&](double level) { return sliceAt(level).has_value(); }, kLevelPrecision);
                // Equality means no higher level was found, and adding it would repeat the slice
                // already stored.
                if (top > lastInside) {
                    if (const auto last = sliceAt(top)) zone.slices.push_back(*last);
                }
                break;
            }
            continue;
        }
        zone.slices.push_back(*slice);
        lastInside = w;
    }
    result.value = std::move(zone);
    return result;
}

ComfortZoneResult airSpeedZone(const Occupant& occupant, double meanRadiant, const ZoneGrid& grid) {
    ComfortZoneResult result;
    result.errorCode = checkZoneInputs(occupant, meanRadiant);
    if (!result.errorCode && !(gridUsable(grid) && grid.levelLow >= 0)) result.errorCode = kInvalidArgument;
    if (result.errorCode) return result;
    Occupant moving = occupant;
    // Set after the input check, so the occupant is checked under its own method but searched
    // under ASHRAE 55, whose bound is the 0.5 passed below.
    moving.method = ComfortMethod::Ashrae55;
    const auto humidity = [&](double) { return occupant.relativeHumidity; };
    ComfortZone zone;
    const int steps = static_cast<int>(std::floor((grid.levelHigh - grid.levelLow) / grid.levelStep + 1e-9));
    for (int i = 0; i <= steps; ++i) {
        moving.airSpeed = grid.levelLow + i * grid.levelStep;
        std::optional<ZoneSlice> slice =
            sliceOf(moving, meanRadiant, 0.5, grid.temperatureLow, grid.temperatureHigh, humidity);
        // Unlike the humidity loop, an empty level never ends the search, since a later, faster
        // one may still have a slice.
        if (!slice) continue;
        const auto operative = [&](double t) {
            return operativeTemperature(t, meanRadiant, moving.airSpeed, ComfortMethod::Ashrae55);
        };
        // The edges were searched as air temperatures; they are stored as operative temperatures,
        // converted at this level's own air speed.
        zone.slices.push_back(
            {.level = moving.airSpeed, .cool = operative(slice->cool), .warm = operative(slice->warm)});
    }
    result.value = std::move(zone);
    return result;
}

}  // namespace core
