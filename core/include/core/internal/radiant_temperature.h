// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of the plane radiant temperature, for the core's own computations.

#include <array>
#include <cmath>

#include "core/factor_store.h"
#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/radiant_temperature.h"
#include "core/wall_factors.h"

namespace core {

// One surface's part in a plane radiant temperature: its temperature and the face's factor to it.
struct RadiantTerm {
    float kelvin = 0;
    float factor = 0;
};

// A surface's T^4 as a plane radiant temperature weighs it. The square of a float is exact in
// double, so squaring it again rounds the fourth power once: the correctly rounded T^4.
inline double fourthPower(float kelvin) {
    const double square = static_cast<double>(kelvin) * kelvin;
    return square * square;
}

// The steps of t_pr from the five surfaces' T^4 and the face's factors to them: their products
// added in the order given, the fourth root of the sum as stored, and that root in °C.
inline double weightedFourths(const std::array<double, kFaceSurfaceCount>& fourths,
                              const std::array<float, kFaceSurfaceCount>& factors) {
    double sum = fourths[0] * factors[0];
    for (size_t i = 1; i < fourths.size(); ++i) sum += fourths[i] * factors[i];
    return sum;
}

// Raises CalcError.
inline double fourthRootOf(double sum) {
    const float stored = toSingle(sum);
    if (stored < 0) throw CalcError(kInvalidArgument);
    return std::pow(static_cast<double>(stored), 0.25);
}

// Raises CalcError.
inline float celsiusOf(double root) { return toSingle(static_cast<double>(toSingle(root)) - KELVIN_OFFSET); }

// Raises CalcError.
inline float planeRadiantTemperature(const std::array<double, kFaceSurfaceCount>& fourths,
                                     const std::array<float, kFaceSurfaceCount>& factors) {
    return celsiusOf(fourthRootOf(weightedFourths(fourths, factors)));
}

// t_pr from the five surfaces a face sees, their F_i T_i^4 added in the order given. Raises CalcError.
float planeRadiantTemperature(const std::array<RadiantTerm, kFaceSurfaceCount>& terms);

// t_pr of a face with factors `f`, looking at a wall at `facingWall` kelvin, the other four surfaces
// as in `t`. Raises CalcError.
float planeRadiantTemperature(const SurfaceKelvins& t, float facingWall, const FactorSet& f);

}  // namespace core
