// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of the comfort analysis, for the core's own computations at many points.

#include <array>
#include <cmath>

#include "core/comfort_analysis.h"
#include "core/internal/numeric.h"
#include "core/six_directions.h"

namespace core {

// t_r = sum of f * (t_pr of the two opposite directions) / (2 * sum of f), from the six t_pr by
// Direction, in °C. Raises CalcError.
float meanRadiantTemperature(const std::array<float, kDirectionCount>& planeRadiant, Posture posture);

// Raises CalcError.
inline Asymmetry asymmetryOf(float first, float second) {
    const WarmerSide warmer = first > second   ? WarmerSide::First
                              : second > first ? WarmerSide::Second
                                               : WarmerSide::Neither;
    return {.value = toSingle(std::fabs(static_cast<double>(first) - static_cast<double>(second))), .warmer = warmer};
}

// The axis's asymmetry from the six t_pr by Direction. Raises CalcError.
Asymmetry asymmetryOf(AsymmetryAxis axis, const std::array<float, kDirectionCount>& planeRadiant);

}  // namespace core
