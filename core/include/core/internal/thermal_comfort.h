// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-node model's slow and careful forms, against which the fast ones are checked.

#include <optional>

#include "core/thermal_comfort.h"

namespace core {

// Whether the convection of the activity itself, 5,66 (met - 0,85)^0,39, is counted, in both the
// hour's exposure and the standard environment.
enum class Activity { Counted, Omitted };

namespace internal {

// standardEffectiveTemperature with the activity's convection as `activity` says and each
// minute's clothing surface temperature settled to `clothingTolerance` K.
double standardEffectiveTemperature(double airTemperature, double meanRadiant, double airSpeed, double relativeHumidity,
                                    double metabolicRate, double clothing, Posture posture, Activity activity,
                                    double clothingTolerance);

// The cooling effect by halving a bracket of 0-40 K to 1e-11 K over SETs settled to 1e-12 K:
// what coolingEffect gives, slowly.
std::optional<double> coolingEffectByBracketing(double airTemperature, double meanRadiant, double airSpeed,
                                                double relativeHumidity, double metabolicRate, double clothing,
                                                Posture posture);

// assessWholeBody, SET left out when `withSet` is false: for a map, which shows none.
WholeBodyResult assessWholeBody(const Occupant& occupant, double meanRadiant, bool withSet);

}  // namespace internal
}  // namespace core
