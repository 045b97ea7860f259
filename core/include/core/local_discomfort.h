// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local thermal discomfort after ISO 7730:2005 clause 6 and Annex A: draught, the vertical air
// temperature difference, the floor's surface temperature and radiant asymmetry, each with its
// category from Annex A's limits in its own unit and its percentage of dissatisfied beside it;
// and which side of the room causes a radiant asymmetry.

#include <array>
#include <optional>

#include "core/comfort_analysis.h"
#include "core/radiant_asymmetry.h"
#include "core/thermal_comfort.h"
#include "core/units.h"

namespace core {

// DR = (34 - ta)(v - 0,05)^0,62 (0,37 v Tu + 3,14) in % (ISO 7730:2005 6.2), v below 0,05 m/s
// taken as 0,05, the result kept within 0..100.
double draughtRate(double airTemperature, double airSpeed, double turbulenceIntensity);

// PD = 100 / (1 + e^(5,76 - 0,856 dt)) for the air at the head `dt` K warmer than at the ankles
// (ISO 7730:2005 6.3).
double verticalDifferenceDissatisfied(double dt);

// PD = 100 - 94 e^(-1,387 + 0,118 t - 0,0025 t²) for a floor at `t` °C (ISO 7730:2005 6.4).
double floorDissatisfied(double t);

// PPD_AD = 100 e^x / (1 + e^x), x = -2,58 + 3,05 v - 1,06 TS, in %, for air at `ankleSpeed` m/s
// 0,1 m above the floor and a whole-body thermal sensation `thermalSensation`, the PMV at the
// relative air speed without a cooling effect (ASHRAE 55-2020 5.3.4.2); its model holds below
// 0,2 m/s of relative air speed.
double ankleDraftDissatisfied(double thermalSensation, double ankleSpeed);

// The items of local discomfort, in the order a verdict lists them; the ankle draft is ASHRAE 55's
// alone.
enum class LocalItem {
    FrontBack = 0,
    LeftRight = 1,
    Vertical = 2,
    Floor = 3,
    VerticalAir = 4,
    Draught = 5,
    AnkleDraft = 6
};
inline constexpr int kLocalItemCount = 7;

// The category ISO 7730:2005 Annex A gives a local item by its limits in the item's own unit,
// strictly below each bound, judged on the value as shown: draught by DR (one decimal) < 10, 20,
// 30 %; the vertical air difference (two decimals) < 2, 3, 4 K; the floor (two decimals) within
// 19-29 °C for A and B, 17-31 °C for C. The radiant asymmetries take asymmetryCategory.
// In IP the value and the bounds are both shown in °F, and compared as shown.
ComfortCategory localCategory(LocalItem item, double value, UnitSystem units = UnitSystem::SI);

// A radiant asymmetry of `dt` K (two decimals as shown) by ISO 7730:2005 Annex A for its kind:
// warm ceiling < 5, 5, 7 K; cool wall < 10, 10, 13 K; cool ceiling < 14, 14, 18 K; warm wall
// < 23, 23, 35 K. Beyond a PD curve's range the table still classes it.
ComfortCategory asymmetryCategory(AsymmetryKind kind, double dt, UnitSystem units = UnitSystem::SI);

// ASHRAE 55-2020 5.3.4, on the value as shown: a radiant asymmetry below its kind's limit
// (Table 5.3.4.1: warm ceiling 5, cool wall 10, cool ceiling 14, warm wall 23 K), the vertical air
// difference below 3 K seated and 4 K standing, the floor within 19-29 °C, the ankle draft's PPD
// below 20 %. The draught rate is ISO 7730's, not judged here (false).
bool meetsAshraeLimit(LocalItem item, double value, AsymmetryKind kind, Posture posture,
                      UnitSystem units = UnitSystem::SI);

// ASHRAE 55-2020 5.3.4 holds for a representative occupant below 0,7 clo and 1,3 met.
bool ashraeLocalApplies(double clothing, double metabolicRate);

// Which side of an axis causes its asymmetry, and so which curve judges it: the side whose plane
// radiant temperature departs more from `reference` causes it, warm if it is the warmer of the
// two. The reference is the air temperature, the uniform surroundings of the experiments behind
// the curves, or t_r without one: near a hot surface t_r is pulled toward it, and the far side
// would seem to depart more. The vertical axis has curves for a warm and a cool ceiling only: a floor
// warmer than the ceiling is judged on the cool-ceiling curve, the floor being the warm side.
struct AsymmetryCause {
    WarmerSide warmer = WarmerSide::Neither;   // of the axis's two directions
    WarmerSide causing = WarmerSide::Neither;  // Neither when the two sides are equal
    AsymmetryKind kind = AsymmetryKind::CoolWall;
};

AsymmetryCause causeOf(AsymmetryAxis axis, double first, double second, double reference);

// What a local item gives.
struct LocalResult {
    double value = 0;  // K for the asymmetries and the vertical difference, °C for the floor, % for draught
    std::optional<double> percentDissatisfied;  // information beside the category; nullopt beyond a radiant curve
    ComfortCategory category = ComfortCategory::None;
    bool outsideCurve = false;  // beyond the range the curve was drawn for
    AsymmetryCause cause;       // the radiant asymmetries only
    bool meetsLimit = false;    // below the limit: the kind's for an asymmetry; ASHRAE 55's for every item under it
};
}  // namespace core
