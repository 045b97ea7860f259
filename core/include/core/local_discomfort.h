// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local thermal discomfort after ISO 7730:2005 clause 6 and Annex A: draught, the vertical air
// temperature difference, the floor's surface temperature and radiant asymmetry, each with its
// percentage of dissatisfied and its category of Table A.1; and which side of the room causes a
// radiant asymmetry.

#include <array>
#include <optional>

#include "core/comfort.h"
#include "core/comfort_analysis.h"
#include "core/thermal_comfort.h"

namespace core {

// DR = (34 - ta)(v - 0,05)^0,62 (0,37 v Tu + 3,14) in % (ISO 7730:2005 6.2), v below 0,05 m/s
// taken as 0,05, the result kept within 0..100.
double draughtRate(double airTemperature, double airSpeed, double turbulenceIntensity);

// PD = 100 / (1 + e^(5,76 - 0,856 dt)) for the air at the head `dt` K warmer than at the ankles
// (ISO 7730:2005 6.3).
double verticalDifferenceDissatisfied(double dt);

// PD = 100 - 94 e^(-1,387 + 0,118 t - 0,0025 t²) for a floor at `t` °C (ISO 7730:2005 6.4).
double floorDissatisfied(double t);

// The items of local discomfort, in the order a verdict lists them.
enum class LocalItem { FrontBack = 0, LeftRight = 1, Vertical = 2, Floor = 3, VerticalAir = 4, Draught = 5 };
inline constexpr int kLocalItemCount = 6;

// The category of Table A.1 a percentage of dissatisfied gives for an item, strictly below each
// bound: draught 10/20/30 %, vertical air difference 3/5/10 %, floor 10/10/15 %, radiant asymmetry
// 5/5/10 %. `pd` is judged as shown, to one decimal.
ComfortCategory localCategory(LocalItem item, double pd);

// Which side of an axis causes its asymmetry, and so which curve judges it: the side whose plane
// radiant temperature departs more from the mean radiant temperature causes it, warm if it is the
// warmer of the two. The vertical axis has curves for a warm and a cool ceiling only: a floor
// warmer than the ceiling is judged on the cool-ceiling curve, the floor being the warm side.
struct AsymmetryCause {
    WarmerSide warmer = WarmerSide::Neither;   // of the axis's two directions
    WarmerSide causing = WarmerSide::Neither;  // Neither when the two sides are equal
    AsymmetryKind kind = AsymmetryKind::CoolWall;
};

AsymmetryCause causeOf(AsymmetryAxis axis, double first, double second, double meanRadiant);

// What a local item gives.
struct LocalResult {
    double value = 0;  // K for the asymmetries and the vertical difference, °C for the floor, % for draught
    std::optional<double> percentDissatisfied;  // nullopt beyond a radiant curve's range
    ComfortCategory category = ComfortCategory::None;
    bool outsideCurve = false;  // beyond the range the curve was drawn for
    AsymmetryCause cause;       // the radiant asymmetries only
    bool meetsLimit = false;    // the radiant asymmetries: below the kind's limit (ASHRAE 55)
};
}  // namespace core
