/*
 * Predicts the percentage dissatisfied by a radiant asymmetry, and tests it against a limit, from
 * one table of curve constants per kind.
 */
#include "core/comfort.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {
namespace {

// PD = 100 / (1 + e^(a - b * dt)) - offset
struct Curve {
    double a, b, offset;
    double validBelow;
    double limit;
};

// Indexed by the enumerator's value, so the rows must keep the order of AsymmetryKind.
constexpr std::array<Curve, 4> kCurves{{
    {2.84, 0.174, 5.5, 23, 5},   // warm ceiling
    {6.61, 0.345, 0.0, 15, 10},  // cool wall
    {9.93, 0.50, 0.0, 15, 14},   // cool ceiling
    {3.72, 0.052, 3.5, 35, 23},  // warm wall
}};

const Curve& curveOf(AsymmetryKind kind) { return kCurves[static_cast<size_t>(kind)]; }

}  // namespace

std::optional<double> percentDissatisfied(AsymmetryKind kind, double dt) {
    const Curve& curve = curveOf(kind);
    // Negated so that NaN is refused along with negatives and the excluded upper end.
    if (!(dt >= 0 && dt < curve.validBelow)) return std::nullopt;
    const double pd = 100 / (1 + std::exp(curve.a - curve.b * dt)) - curve.offset;
    // The offset can push the curve below zero: a warm wall at 0 K gives about 2.4 - 3.5, returned
    // as 0.
    return std::clamp(pd, 0.0, 100.0);
}

double asymmetryLimit(AsymmetryKind kind) { return curveOf(kind).limit; }

bool meetsAsymmetryLimit(AsymmetryKind kind, double dt) { return dt >= 0 && dt < curveOf(kind).limit; }

double validityLimit(AsymmetryKind kind) { return curveOf(kind).validBelow; }

}  // namespace core
