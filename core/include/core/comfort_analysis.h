// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the six faces say about comfort at the element's point: the mean radiant temperature of
// ISO 7726 for a seated and a standing person, and the three radiant temperature asymmetries with
// their verdicts.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/error_code.h"
#include "core/radiant_asymmetry.h"
#include "core/room.h"
#include "core/six_directions.h"
#include "core/units.h"

namespace core {

enum class Posture { Seated, Standing };

// A person's projected-area factors per pair of opposite directions (ISO 7726).
struct ProjectedAreaFactors {
    double upDown, leftRight, frontBack;
};

// Seated 0,18, 0,22, 0,30; standing 0,08, 0,23, 0,35.
ProjectedAreaFactors projectedAreaFactors(Posture posture);

enum class AsymmetryAxis { FrontBack = 0, LeftRight = 1, Vertical = 2 };
inline constexpr int kAsymmetryAxisCount = 3;

// The directions an axis compares, first and second: front and back, left and right, up and down.
std::pair<Direction, Direction> directionsOf(AsymmetryAxis axis);

enum class WarmerSide { Neither, First, Second };

struct Asymmetry {
    float value = 0;  // |t_pr first - t_pr second| in K, as computePlaneRadiantTemperatures gives it
    WarmerSide warmer = WarmerSide::Neither;
};

// The kinds a verdict gives: for the horizontal axes warm wall then cool wall, since the cause may
// be either; for the vertical one warm ceiling when up is warmer, cool ceiling otherwise.
std::vector<AsymmetryKind> verdictKinds(AsymmetryAxis axis, WarmerSide warmer);

// The one kind whose limit decides comfort: for the horizontal axes the stricter cool wall
// (10 K); for the vertical one as its verdict (warm ceiling 5 K, cool ceiling 14 K).
AsymmetryKind limitingKind(AsymmetryAxis axis, WarmerSide warmer);

struct AxisAsymmetry {
    Asymmetry asymmetry;
    std::vector<AsymmetryVerdict> verdicts;  // one per verdictKinds, judged on the value as shown
};

struct ComfortAnalysis {
    SixDirections directions;
    std::optional<float> meanRadiantSeated;
    std::optional<float> meanRadiantStanding;
    std::array<std::optional<AxisAsymmetry>, kAsymmetryAxisCount> asymmetries;  // by AsymmetryAxis
    std::optional<ErrorCode> errorCode;  // the first failure; what comes after it stays empty
};

// The six faces, then t_r seated and standing, then the asymmetries front-back, left-right and
// vertical; each asymmetry's verdicts judged as shown in `units`.
ComfortAnalysis analyseComfort(const Room& room, const SurfaceKelvins& kelvins, UnitSystem units = UnitSystem::SI);

}  // namespace core
