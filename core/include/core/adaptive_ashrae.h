// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adaptive model of ASHRAE 55-2020 §5.4 for occupant-controlled naturally conditioned spaces:
// the acceptable operative temperatures follow the prevailing mean outdoor air temperature. The
// model holds only where no mechanical cooling is installed, no heating is in operation and the
// occupants open and close the windows themselves; that is the user's to assert, the verdict says
// so. The limits and the operative temperature are judged as shown: limits to one decimal, the
// operative temperature to two.

#include <optional>

#include "core/error_code.h"
#include "core/units.h"

namespace core {

// §5.4.2: the prevailing mean outdoor air temperature (§5.4.2.1, the mean of 7 to 30 sequential
// days) that Figure 5.4.2 covers, °C, inclusive.
inline constexpr double kAshraeAdaptiveOutdoorLow = 10, kAshraeAdaptiveOutdoorHigh = 33.5;
// §5.4.1 (c) and (d): near-sedentary activity and clothing the occupants adapt freely.
inline constexpr double kAshraeAdaptiveMetLow = 1.0, kAshraeAdaptiveMetHigh = 1.3;
inline constexpr double kAshraeAdaptiveCloLow = 0.5, kAshraeAdaptiveCloHigh = 1.0;

// §5.4.2, Figure 5.4.2: t_cmf = 0,31 t_pma(out) + 17,8 °C.
double ashraeAdaptiveComfort(double prevailingOutdoor);

// Table 5.4.2.4: what average air speed at the occupants adds to both upper limits,
// in K, once the operative temperature is above 25 °C: 1,2 from 0,6 m/s, 1,8 from 0,9 m/s, 2,2
// from 1,2 m/s. The table gives no values between its rows, so a speed earns the row at or below.
double ashraeAdaptiveAirSpeedIncrease(double airSpeed, double operative, UnitSystem units = UnitSystem::SI);

struct AshraeAdaptive {
    double comfort = 0;  // °C, as computed (shown to one decimal)
    // Figure 5.4.2: 80 % acceptability t_cmf ± 3,5 °C, 90 % t_cmf ± 2,5 °C; the upper
    // limits include `airSpeedIncrease`. Each rounded to one decimal as shown in the units
    // assessed in (°C; in IP the °F shown, in °C).
    double low80 = 0, high80 = 0, low90 = 0, high90 = 0;
    double airSpeedIncrease = 0;  // K
    bool acceptable80 = false, acceptable90 = false;
    // Inside the applicability limits of §5.4.1 and §5.4.2. With the outdoor temperature outside
    // its range the model gives nothing: both acceptabilities are false.
    bool outdoorInRange = false, metabolicInRange = false, clothingInRange = false;
};

struct AshraeAdaptiveResult {
    std::optional<AshraeAdaptive> value;
    std::optional<ErrorCode> errorCode;  // kInvalidArgument for an input not finite, or a speed below 0
};

// The seat at operative temperature `operative` °C (ASHRAE 55 Normative Appendix A), with average
// air speed `airSpeed` m/s, for a person at `metabolicRate` met in `clothing` clo; judged on the
// operative temperature as shown in `units` against the limits as shown in them.
AshraeAdaptiveResult assessAdaptiveAshrae(double prevailingOutdoor, double operative, double airSpeed,
                                          double metabolicRate, double clothing, UnitSystem units = UnitSystem::SI);

}  // namespace core
