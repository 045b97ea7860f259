// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising step of local discomfort, for the core's own assessments.

#include <array>

#include "core/local_discomfort.h"
#include "core/six_directions.h"

namespace core {

// Radiant asymmetry of one axis from the six t_pr by Direction, its cause found against
// `reference` (causeOf), judged on the value as shown (two decimals in the units) by its kind's
// limits and curve; beyond that curve's range its PD is not given. Raises CalcError.
LocalResult radiantAsymmetry(AsymmetryAxis axis, const std::array<float, kDirectionCount>& planeRadiant,
                             double reference, UnitSystem units = UnitSystem::SI);

}  // namespace core
