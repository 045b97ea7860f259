// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/psychrometrics.h"

#include <cmath>

namespace core {
namespace {

// Converts between relative humidity in percent, humidity ratio and dew point, all by way of the
// water vapour's partial pressure and the saturation pressure. At one temperature and pressure
// humidityRatio and relativeHumidity undo each other, while dewPoint searches for the temperature
// whose saturation pressure equals the vapour's.
constexpr double kWaterToAir = 0.621945;  // ratio of the molar masses
constexpr double kLowest = -100, kHighest = 200;

}  // namespace

double saturationPressure(double t) {
    const double k = t + 273.15;
    if (t < 0) {
        return std::exp(-5.6745359e3 / k + 6.3925247 - 9.6778430e-3 * k + 6.2215701e-7 * k * k +
                        2.0747825e-9 * k * k * k - 9.4840240e-13 * k * k * k * k + 4.1635019 * std::log(k));
    }
    return std::exp(-5.8002206e3 / k + 1.3914993 - 4.8640239e-2 * k + 4.1764768e-5 * k * k - 1.4452093e-8 * k * k * k +
                    6.5459673 * std::log(k));
}

double humidityRatio(double t, double relativeHumidity, double pressure) {
    const double vapour = relativeHumidity / 100 * saturationPressure(t);
    // pressure must be above vapour, and in the same unit.
    return kWaterToAir * vapour / (pressure - vapour);
}

double relativeHumidity(double t, double w, double pressure) {
    const double vapour = pressure * w / (kWaterToAir + w);
    return 100 * vapour / saturationPressure(t);
}

double dewPoint(double w, double pressure) {
    const double vapour = pressure * w / (kWaterToAir + w);
    // Written as a negation so that NaN, like a ratio of zero, returns -100.
    if (!(vapour > saturationPressure(kLowest))) return kLowest;
    // Saturation pressure rises with temperature: bisection, to far below what any chart shows.
    double low = kLowest, high = kHighest;
    // The first middle is 50; a vapour pressure beyond the range closes in on 200.
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (saturationPressure(middle) < vapour ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace core
