// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closed-form view factors from a small plane element to a rectangle. Lengths are in any one unit;
// ratios are held as floats, the work between them is done in double, results are floats.

namespace core {

// p / q rounded to single. Raises 11 when q is zero and p is not, 6 for 0 / 0 or beyond the range.
float ratio(float p, float q);

// Rectangle a x b in a plane parallel to the element at distance c, one corner at the foot of the
// perpendicular from the element.
float parallelFactor(float a, float b, float c);

// Rectangle in a plane perpendicular to the element's, at distance c: a is its extent along the
// element's normal, b its extent parallel to the element, from the corner nearest the element.
float perpendicularFactor(float a, float b, float c);

}  // namespace core
