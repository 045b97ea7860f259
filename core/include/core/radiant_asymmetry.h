// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a radiant temperature asymmetry means for comfort: the percentage of people dissatisfied
// (PD) as a function of the asymmetry, and the acceptance limits, per kind of asymmetry, after
// ISO 7730 and ASHRAE 55.

#include <optional>

#include "core/units.h"

namespace core {

enum class AsymmetryKind { WarmCeiling, CoolWall, CoolCeiling, WarmWall };

// PD in % (clamped to 0..100) at an asymmetry of `dt` kelvin, or nullopt when `dt` is outside the
// range the curve was fitted to (negative, or at or beyond its upper end).
std::optional<double> percentDissatisfied(AsymmetryKind kind, double dt);

// The asymmetry below which the kind is accepted (about 5 % dissatisfied).
double asymmetryLimit(AsymmetryKind kind);

// Strictly below the limit: a value at the limit fails.
bool meetsAsymmetryLimit(AsymmetryKind kind, double dt);

// The upper end (exclusive) of the curve's validity range, in kelvin.
double validityLimit(AsymmetryKind kind);

// What an asymmetry means for one kind, judged on the value as shown (two decimals, in the units)
// against the limit as shown, so that the words and the number shown agree.
struct AsymmetryVerdict {
    AsymmetryKind kind;
    double asymmetry;                           // K, the value as shown (two decimals in the units, ties to even)
    std::optional<double> percentDissatisfied;  // nullopt outside the curve's validity range
    double limit;
    double validBelow;
    bool meetsLimit;
};

AsymmetryVerdict judgeAsymmetry(AsymmetryKind kind, double asymmetry, UnitSystem units = UnitSystem::SI);

// judgeAsymmetry(kind, asymmetry, units).meetsLimit, for many values: rounded only where the
// rounding could decide.
bool meetsLimitAsShown(AsymmetryKind kind, double asymmetry, UnitSystem units = UnitSystem::SI);

}  // namespace core
