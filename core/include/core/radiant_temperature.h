// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plane radiant temperature of each face of the element, t_pr = (sum F_i T_i^4)^(1/4) - 273.15,
// and their absolute difference, the radiant temperature asymmetry.

#include <array>
#include <optional>
#include <string>

#include "core/error_code.h"
#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/units.h"
#include "core/wall_factors.h"

namespace core {

inline constexpr double KELVIN_OFFSET = 273.15;

// The six surface temperatures as typed, in degrees Celsius (Fahrenheit in IP). The back wall's is read strictly, in
// the user's notation; the other five leniently: the leading number, with "." as the point.
struct SurfaceTemperatureTexts {
    std::string back;
    std::string front;
    std::string right;
    std::string left;
    std::string floor;
    std::string ceiling;
};

// What was computed, in order, up to the first failure.
struct PlaneRadiantTemperatures {
    bool viewFactorsMissing = false;        // either facing-wall factor is 0: nothing was computed
    std::optional<SurfaceKelvins> kelvins;  // once all six texts were read
    std::optional<float> front;
    std::optional<float> back;
    std::optional<float> asymmetry;
    std::optional<ErrorCode> errorCode;  // the first failure; the values not reached stay empty
};

// Reads the texts, typed in `units`, and computes both faces and the asymmetry, in °C and K
// whatever the units. On success the kelvins are also filed in the store as the study's
// temperatures.
PlaneRadiantTemperatures computePlaneRadiantTemperatures(const SurfaceTemperatureTexts& texts, FactorStore& store,
                                                         const NumberLocale& locale, UnitSystem units = UnitSystem::SI);

}  // namespace core
