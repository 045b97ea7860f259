// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/internal/view_factors.h"

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"

namespace core {

// Swapping a and b leaves the sum mathematically unchanged. Intermediate values stay double, and
// only the result is rounded to single. With a, b and c equal, the bracket is about 0.870 before
// scaling.
float parallelFactor(float a, float b, float c) {
    const double x = ratio(a, c);
    const double y = ratio(b, c);
    const double k = inverseFullTurn();
    const double angleA = std::atan(x / squareRoot(1 + squared(y)));
    const double angleB = std::atan(y / squareRoot(1 + squared(x)));
    return toSingle((angleB * x / squareRoot(1 + squared(x)) + angleA * y / squareRoot(1 + squared(y))) * k);
}

float perpendicularFactor(float a, float b, float c) {
    const double x = ratio(a, b);
    const double y = ratio(c, b);
    const double k = inverseFullTurn();
    // Stops a zero c before 1 / y. A zero x is harmless: s equals y and the angles cancel.
    if (y == 0.0) throw CalcError(kDivisionByZero);
    const double angleP = std::atan(1 / y);
    const double s = squareRoot(squared(x) + squared(y));
    const double angleQ = std::atan(1 / s);
    return toSingle((angleP - angleQ * y / s) * k);
}

}  // namespace core
