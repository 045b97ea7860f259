// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moist air as the ASHRAE Handbook Fundamentals (2017, chapter 1) describes it: the saturation
// pressure of water vapour and the humidity ratio that a relative humidity gives, and back. Ideal
// gas mixing, no enhancement factor, so a humidity ratio turned into a relative humidity and back
// is the same number.

namespace core {

inline constexpr double kStandardPressure = 101325;  // Pa, sea level

// Saturation pressure of water vapour in Pa at `t` °C: the Hyland-Wexler equations, eq. 5 over ice
// below 0 °C and eq. 6 over liquid water from 0 °C (valid -100 to 200 °C).
double saturationPressure(double t);

// W = 0,621945 p_w / (p - p_w), kg of vapour per kg of dry air (eq. 20), for `relativeHumidity`
// % at `t` °C, p_w = φ p_ws (eq. 12 and 24).
double humidityRatio(double t, double relativeHumidity, double pressure = kStandardPressure);

// The relative humidity in % of humidity ratio `w` kg/kg at `t` °C; above 100 where that air would
// be supersaturated.
double relativeHumidity(double t, double w, double pressure = kStandardPressure);

// The temperature in °C at which humidity ratio `w` kg/kg saturates, -100 °C for dry air.
double dewPoint(double w, double pressure = kStandardPressure);

}  // namespace core
