// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/internal/view_factors.h"

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"

namespace core {
namespace {

// 1 / (2 pi), deliberately held as a float like the other stored quantities.
double inverseFullTurn() { return toSingle(1.0 / (8.0 * std::atan(1.0))); }

// pow, as the formulas are written: pow(x, 0.5) may differ from sqrt in the last bit
double squared(double x) { return std::pow(x, 2); }
double squareRoot(double x) { return std::pow(x, 0.5); }

}  // namespace

float ratio(float p, float q) {
    if (q == 0.0f) throw CalcError(p == 0.0f ? kOverflow : kDivisionByZero);
    return toSingle(static_cast<double>(p) / static_cast<double>(q));
}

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
    if (y == 0.0) throw CalcError(kDivisionByZero);
    const double angleP = std::atan(1 / y);
    const double s = squareRoot(squared(x) + squared(y));
    const double angleQ = std::atan(1 / s);
    return toSingle((angleP - angleQ * y / s) * k);
}

}  // namespace core
