// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising step of local discomfort, for the core's own assessments.

#include <array>

#include "core/local_discomfort.h"
#include "core/six_directions.h"

namespace core {

// Radiant asymmetry of one axis from the six t_pr by Direction, judged on the value as shown
// (two decimals) against the curve its cause picks; beyond that curve's range its PD is not
// given and the category is None. Raises CalcError.
LocalResult radiantAsymmetry(AsymmetryAxis axis, const std::array<float, kDirectionCount>& planeRadiant,
                             double meanRadiant);

}  // namespace core
