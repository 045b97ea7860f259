// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comfort zone of a seat: where on a chart of air temperature against humidity ratio, and of
// operative temperature against air speed, the whole-body criterion of the occupant's method holds
// for the seat's mean radiant temperature, metabolic rate and clothing. ISO 7730 bounds it by the
// PMV of the chosen category (A |PMV| < 0,2, B < 0,5, C < 0,7), ASHRAE 55 by -0,5 < PMV < +0,5
// with the cooling effect of elevated air speed; both on the PMV as shown, exactly as the seat's
// verdict judges it, since every point is assessed by assessWholeBody. The PMV rises with the air
// temperature, so at each humidity ratio (or speed) the zone is one interval, whose two edges are
// found by bisection to kZoneEdgePrecision.

#include <optional>
#include <vector>

#include "core/error_code.h"
#include "core/psychrometrics.h"
#include "core/thermal_comfort.h"

namespace core {

inline constexpr double kZoneEdgePrecision = 0.001;  // K, well below the two decimals shown

// Whether the criterion holds for `occupant` as given (its air temperature and humidity);
// `isoCategory` is the category ISO 7730 asks for (A, B or C), ASHRAE 55 ignores it. nullopt
// without an air temperature or when the PMV cannot be computed.
std::optional<bool> zoneCriterionHolds(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory);

// One horizontal slice of a zone: the coolest and warmest temperature where the criterion holds.
struct ZoneSlice {
    double level = 0;           // the humidity ratio (kg/kg) or the air speed (m/s) of the slice
    double cool = 0, warm = 0;  // °C; at the chart's end where the zone goes beyond it
};

// The region the zone is looked for in: air temperatures, and the levels from `levelLow` up in
// steps of `levelStep` to `levelHigh`.
struct ZoneGrid {
    double temperatureLow = 10, temperatureHigh = 40;  // °C
    double levelLow = 0, levelHigh = 0.03, levelStep = 0.001;
};

struct ComfortZone {
    // By rising level, only where the zone is not empty. On the psychrometric chart the cool edge
    // never lies left of the saturation curve, and the last slice is where the warm edge meets it.
    std::vector<ZoneSlice> slices;
};

struct ComfortZoneResult {
    std::optional<ComfortZone> value;
    std::optional<ErrorCode> errorCode;  // the occupant's (checkOccupant), or no air temperature
};

// The slice at humidity ratio `w` of the psychrometric zone: air temperatures, each point's
// relative humidity from `w` at `pressure`. nullopt where the zone is empty at `w`.
std::optional<ZoneSlice> psychrometricSlice(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory,
                                            double w, const ZoneGrid& grid = {}, double pressure = kStandardPressure);

// The zone on the chart of air temperature × humidity ratio.
ComfortZoneResult psychrometricZone(const Occupant& occupant, double meanRadiant, ComfortCategory isoCategory,
                                    const ZoneGrid& grid = {}, double pressure = kStandardPressure);

// ASHRAE 55's zone on the chart of operative temperature (Normative Appendix A, of the seat's mean
// radiant temperature) × average air speed, at the occupant's relative humidity; the edges are
// operative temperatures. The grid's levels are air speeds.
inline constexpr ZoneGrid kAirSpeedGrid{.levelLow = 0, .levelHigh = 1.2, .levelStep = 0.05};
ComfortZoneResult airSpeedZone(const Occupant& occupant, double meanRadiant, const ZoneGrid& grid = kAirSpeedGrid);

}  // namespace core
