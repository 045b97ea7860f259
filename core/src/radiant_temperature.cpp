// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/radiant_temperature.h"

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/internal/radiant_temperature.h"

namespace core {
namespace {

// Below absolute zero T⁴ would count a very cold surface as a hot one: an invalid argument.
float toKelvin(double celsius) {
    const double kelvin = celsius + KELVIN_OFFSET;
    // Tested on the double, before the narrowing to float; exactly 0 K passes.
    if (kelvin < 0) throw CalcError(kInvalidArgument);
    return toSingle(kelvin);
}

}  // namespace

float planeRadiantTemperature(const std::array<RadiantTerm, kFaceSurfaceCount>& terms) {
    // The two arrays run in parallel: index i must mean the same surface in both.
    std::array<double, kFaceSurfaceCount> fourths{};
    std::array<float, kFaceSurfaceCount> factors{};
    for (size_t i = 0; i < terms.size(); ++i) {
        fourths[i] = fourthPower(terms[i].kelvin);
        factors[i] = terms[i].factor;
    }
    return planeRadiantTemperature(fourths, factors);
}

// The facing wall is the one the face looks at; the other four surfaces are shared.
float planeRadiantTemperature(const SurfaceKelvins& t, float facingWall, const FactorSet& f) {
    return planeRadiantTemperature(
        {{{t.ceiling, f.ceiling}, {facingWall, f.wall}, {t.left, f.left}, {t.right, f.right}, {t.floor, f.floor}}});
}

PlaneRadiantTemperatures computePlaneRadiantTemperatures(const SurfaceTemperatureTexts& texts, FactorStore& store,
                                                         const NumberLocale& locale, UnitSystem units) {
    PlaneRadiantTemperatures result;
    // A wall factor of 0 marks a face whose factors are not there yet. The caller gets the flag
    // alone, with no error code and no temperatures.
    if (store.factorsFront.wall == 0 || store.factorsBack.wall == 0) {
        result.viewFactorsMissing = true;
        return result;
    }
    result.errorCode = trapCalcError([&] {
        const auto kelvin = [units](double typed) { return toKelvin(toSi(Quantity::Temperature, typed, units)); };
        SurfaceKelvins t{};
        // The back wall is read first and strictly, the others leniently, so an error in its text
        // is reported ahead of one in any other surface.
        t.back = kelvin(strictNumber(texts.back, locale));
        t.front = kelvin(parseLenient(texts.front));
        t.right = kelvin(parseLenient(texts.right));
        t.left = kelvin(parseLenient(texts.left));
        t.floor = kelvin(parseLenient(texts.floor));
        t.ceiling = kelvin(parseLenient(texts.ceiling));
        // Set before the weighing, so the kelvins stay in the result even if a later step fails.
        result.kelvins = t;

        result.front = planeRadiantTemperature(t, t.front, store.factorsFront);
        result.back = planeRadiantTemperature(t, t.back, store.factorsBack);
        // Widened to double first, so the subtraction is rounded to float just once; the sign is
        // dropped.
        result.asymmetry = toSingle(std::fabs(static_cast<double>(*result.front) - static_cast<double>(*result.back)));
        // Last on purpose: a calculation that throws leaves the store's earlier temperatures as
        // they were.
        store.temperatures = t;
    });
    return result;
}

}  // namespace core
