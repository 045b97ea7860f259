// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closed-form view factors from a small plane element to a rectangle. Lengths are in any one unit;
// ratios are held as floats, the work between them is done in double, results are floats.

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"

namespace core {

// p / q rounded to single. Raises 11 when q is zero and p is not, 6 for 0 / 0 or beyond the range.
inline float ratio(float p, float q) {
    if (q == 0.0f) throw CalcError(p == 0.0f ? kOverflow : kDivisionByZero);
    return toSingle(static_cast<double>(p) / static_cast<double>(q));
}

// 1 / (2 pi), deliberately held as a float like the other stored quantities.
inline double inverseFullTurn() { return static_cast<float>(1.0 / (8.0 * std::atan(1.0))); }

// pow, as the formulas are written: pow(x, 0.5) may differ from sqrt in the last bit
inline double squared(double x) { return std::pow(x, 2); }
inline double squareRoot(double x) { return std::pow(x, 0.5); }

// Rectangle a x b in a plane parallel to the element at distance c, one corner at the foot of the
// perpendicular from the element. Each step on its own: the reference the shared-term forms match.
float parallelFactor(float a, float b, float c);

// Rectangle in a plane perpendicular to the element's, at distance c: a is its extent along the
// element's normal, b its extent parallel to the element, from the corner nearest the element.
float perpendicularFactor(float a, float b, float c);

}  // namespace core
