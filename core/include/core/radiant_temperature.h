// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plane radiant temperature of each face of the element, t_pr = (sum F_i T_i^4)^(1/4) - 273.15,
// and their absolute difference, the radiant temperature asymmetry.

#include <array>
#include <optional>
#include <string>

#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/wall_factors.h"

namespace core {

inline constexpr double KELVIN_OFFSET = 273.15;

// The six surface temperatures as typed, in degrees Celsius. The back wall's is read strictly, in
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
    std::optional<int> errorCode;  // the first CalcError; the values not reached stay empty
};

// One surface's part in a plane radiant temperature: its temperature and the face's factor to it.
struct RadiantTerm {
    float kelvin = 0;
    float factor = 0;
};

// t_pr from the five surfaces a face sees, their F_i T_i^4 added in the order given. Raises CalcError.
float planeRadiantTemperature(const std::array<RadiantTerm, kFaceSurfaceCount>& terms);

// t_pr of a face with factors `f`, looking at a wall at `facingWall` kelvin, the other four surfaces
// as in `t`. Raises CalcError.
float planeRadiantTemperature(const SurfaceKelvins& t, float facingWall, const FactorSet& f);

// Reads the texts and computes both faces and the asymmetry. On success the kelvins are also
// filed in the store as the study's temperatures.
PlaneRadiantTemperatures computePlaneRadiantTemperatures(const SurfaceTemperatureTexts& texts, FactorStore& store,
                                                         const NumberLocale& locale);

}  // namespace core
