// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/thermal_comfort.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/internal/thermal_comfort.h"
#include "core/numeric.h"

namespace core {
namespace {

// Saturated water vapour pressure in torr, as the two-node model writes it.
double saturatedTorr(double t) { return std::exp(18.6686 - 4030.183 / (t + 235.0)); }

double fourth(double x) {
    const double square = x * x;
    return square * square;
}

// The convection of the body's own movement, W/(m² K), in both the exposure and the standard
// environment of one evaluation or in neither: ASHRAE 55's SET counts it, its cooling effect not.
double activityConvection(double met, Activity activity) {
    return activity == Activity::Counted && met > 0.85 ? 5.66 * std::pow(met - 0.85, 0.39) : 0.0;
}

// What the two-node model ends a one-hour exposure with.
struct Exposure {
    double skinTemperature;
    double skinHeatLoss;  // dry and evaporative, W/m²
    // The value from the last minute, held to the critical wettedness.
    double wettedness;
    double radiative;  // the last linear radiative coefficient, W/(m² K)
};

// ASHRAE 55-2020 Normative Appendix D: sixty one-minute steps of the core and skin heat balance
// with the body's regulation (vasomotion, sweating, shivering), starting from neutral. The
// clothing surface temperature of each minute is settled to `tolerance` K.
Exposure exposeForAnHour(double ta, double tr, double v, double rh, double met, double clo, Posture posture,
                         Activity activity, double tolerance) {
    constexpr double kBodyMass = 69.9;    // kg
    constexpr double kBodyArea = 1.8258;  // m²
    constexpr double kWattsPerMetSet = 58.2;
    constexpr double kStefanBoltzmann = 5.6697e-8;
    constexpr double kSweatDrive = 170, kDilationDrive = 120, kConstrictionDrive = 0.5;
    constexpr double kSkinNeutral = 33.7, kCoreNeutral = 36.8, kBloodFlowNeutral = 6.3;
    constexpr double kLewisRatio = 2.2;  // K/kPa at one atmosphere
    // ASHRAE Handbook Fundamentals ch. 9: clothing emissivity and the body's radiating area share.
    const double radiating = 0.95 * (posture == Posture::Seated ? 0.70 : 0.73);

    const double speed = std::max(v, 0.1);
    const double vapour = rh / 100 * saturatedTorr(ta);
    const double clothingResistance = 0.155 * clo;
    const double clothingArea = 1.0 + 0.15 * clo;
    const double resting = met * kWattsPerMetSet;
    const bool clothed = clo > 0;
    const double criticalWettedness = clothed ? 0.59 * std::pow(speed, -0.08) : 0.38 * std::pow(speed, -0.29);
    const double permeation = clothed ? 0.45 : 1.0;
    const double convective = std::max({3.0, 8.600001 * std::pow(speed, 0.53), activityConvection(met, activity)});
    const double evaporationResistance =
        1.0 / (kLewisRatio * clothingArea * convective) + clothingResistance / (kLewisRatio * permeation);
    const double radiativeFactor = 4.0 * radiating * kStefanBoltzmann;
    const double skinCapacity = kBodyArea / (0.97 * kBodyMass * 60.0);

    double skin = kSkinNeutral, core = kCoreNeutral, bloodFlow = kBloodFlowNeutral;
    double skinShare = 0.1;
    double metabolism = resting;
    double evaporative = 0.1 * met;
    double wettedness = 0;
    double radiative = 4.7;
    double combined = radiative + convective;
    double airResistance = 1.0 / (clothingArea * combined);
    double operative = (radiative * tr + convective * ta) / combined;
    double clothingSurface = operative + (skin - operative) / (combined * (airResistance + clothingResistance));
    double dry = 0;
    double settledBefore = clothingSurface;

    for (int minute = 0; minute < 60; ++minute) {
        // the clothing surface between skin and surroundings, one division a step: with the air
        // layer's conductance fcl (hr + hc), tcl = (skin + Rcl fcl (hr tr + hc ta)) / (1 + Rcl fcl (hr + hc))
        const double clothingShare = clothingResistance * clothingArea;
        // from where the last two minutes point: the surface moves smoothly, and fewer steps settle it
        const double lastSettled = clothingSurface;
        if (minute > 1) clothingSurface += lastSettled - settledBefore;
        settledBefore = lastSettled;
        // Newton's steps on t = f(t), f' from the radiative coefficient's slope 1,5 F mean²: a step
        // of d leaves about d² K, so one under the square root of the tolerance settles it
        const double enough = std::sqrt(tolerance);
        for (int step = 0; step < 150; ++step) {
            const double mean = (clothingSurface + tr) / 2.0 + 273.15;
            radiative = radiativeFactor * mean * mean * mean;
            const double denominator = 1.0 + clothingShare * (radiative + convective);
            const double fixed = (skin + clothingShare * (radiative * tr + convective * ta)) / denominator;
            const double slope = clothingShare * 1.5 * radiativeFactor * mean * mean * (tr - fixed) / denominator;
            const double next = clothingSurface - (clothingSurface - fixed) / (1.0 - slope);
            const bool settled = std::fabs(next - clothingSurface) < enough;
            clothingSurface = next;
            if (settled) break;
        }
        combined = radiative + convective;
        airResistance = 1.0 / (clothingArea * combined);
        operative = (radiative * tr + convective * ta) / combined;
        dry = (skin - operative) / (airResistance + clothingResistance);
        const double coreToSkin = (core - skin) * (5.28 + 1.163 * bloodFlow);
        const double respiredLatent = 0.0023 * metabolism * (44.0 - vapour);
        const double respiredSensible = 0.0014 * metabolism * (34.0 - ta);
        const double coreStorage = metabolism - coreToSkin - respiredLatent - respiredSensible;
        const double skinStorage = coreToSkin - dry - evaporative;
        skin += skinStorage * skinCapacity / skinShare;
        core += coreStorage * skinCapacity / (1 - skinShare);

        const double body = skinShare * skin + (1 - skinShare) * core;
        const double skinSignal = skin - kSkinNeutral, coreSignal = core - kCoreNeutral;
        const double bodySignal = body - (0.1 * kSkinNeutral + 0.9 * kCoreNeutral);
        const double warmSkin = std::max(skinSignal, 0.0), coldSkin = std::max(-skinSignal, 0.0);
        const double warmCore = std::max(coreSignal, 0.0), coldCore = std::max(-coreSignal, 0.0);
        const double warmBody = std::max(bodySignal, 0.0);
        bloodFlow = std::clamp((kBloodFlowNeutral + kDilationDrive * warmCore) / (1 + kConstrictionDrive * coldSkin),
                               0.5, 90.0);
        // no regulatory sweating while the body is not warm: the exponential is skipped then
        const double sweat = warmBody > 0 ? std::min(kSweatDrive * warmBody * std::exp(warmSkin / 10.7), 500.0) : 0.0;
        double sweatLoss = 0.68 * sweat;
        double maximum = (saturatedTorr(skin) - vapour) / evaporationResistance;
        if (maximum == 0) maximum = 1e-3;
        double sweatShare = sweatLoss / maximum;
        wettedness = 0.06 + 0.94 * sweatShare;
        double diffusion = wettedness * maximum - sweatLoss;
        if (wettedness > criticalWettedness) {
            wettedness = criticalWettedness;
            sweatShare = criticalWettedness / 0.94;
            sweatLoss = sweatShare * maximum;
            diffusion = 0.06 * (1.0 - sweatShare) * maximum;
        }
        if (maximum < 0) {
            diffusion = 0;
            sweatLoss = 0;
            wettedness = criticalWettedness;
        }
        evaporative = sweatLoss + diffusion;
        metabolism = resting + 19.4 * coldSkin * coldCore;
        skinShare = 0.0417737 + 0.7451833 / (bloodFlow + 0.585417);
    }
    return {
        .skinTemperature = skin, .skinHeatLoss = dry + evaporative, .wettedness = wettedness, .radiative = radiative};
}

// The standard environment: 50 % humidity, still air, radiant = air, clothing standardised for
// the activity. `at(t)` is the exposure's skin heat loss less what the standard environment at
// t °C would take from the same skin; it rises with t, and SET is its root.
class StandardEnvironment {
public:
    StandardEnvironment(const Exposure& exposure, double met, Activity activity) : exposure_(exposure) {
        constexpr double kLewisRatio = 2.2;
        const double radiative = exposure.radiative;
        const double convective = std::max(3.0, activityConvection(met, activity));
        const double combined = convective + radiative;
        const double standardClo = 1.52 / (met + 0.6944) - 0.1835;
        const double resistance = 0.155 * standardClo;
        const double area = 1.0 + 0.25 * standardClo;
        const double ratio = 1.0 / (1.0 + 0.155 * area * combined * standardClo);
        constexpr double kPermeation = 0.45;
        const double permeation =
            kPermeation * convective / combined * (1 - ratio) / (convective / combined - ratio * kPermeation);
        dry_ = 1.0 / (1.0 / (area * combined) + resistance);
        wet_ =
            exposure.wettedness / (1.0 / (kLewisRatio * area * convective) + resistance / (kLewisRatio * permeation));
        skinVapour_ = saturatedTorr(exposure.skinTemperature);
    }

    double at(double t) const {
        return exposure_.skinHeatLoss - dry_ * (exposure_.skinTemperature - t) -
               wet_ * (skinVapour_ - 0.5 * saturatedTorr(t));
    }
    // d at / dt, the saturation curve's slope being 4030,183 / (t + 235)² of its value
    double slope(double t) const {
        const double shift = t + 235.0;
        return dry_ + wet_ * 0.5 * saturatedTorr(t) * 4030.183 / (shift * shift);
    }
    double firstGuess() const { return exposure_.skinTemperature - exposure_.skinHeatLoss / dry_; }

private:
    Exposure exposure_;
    double dry_ = 0, wet_ = 0, skinVapour_ = 0;
};

double setOf(const StandardEnvironment& standard) {
    double t = standard.firstGuess();
    for (int step = 0; step < 100; ++step) {
        const double next = t - standard.at(t) / standard.slope(t);
        const bool settled = std::fabs(next - t) < 1e-9;
        t = next;
        if (settled) break;
    }
    return t;
}

constexpr double kStillAir = 0.1;
constexpr double kClothingTolerance = 1e-9;
// ASHRAE 55's cooling effect, as its reference table gives it, compares SETs without the
// activity's convection: counted, it would already stir the still air and take most of the
// moving air's effect away (0,75 K for 1,68 K at 25 °C, 0,3 m/s, 1,2 met).
constexpr Activity kCoolingActivity = Activity::Omitted;
// Still air warmer by less than this, in SET, is no cooling: below it the two SETs differ by
// their rounding alone.
constexpr double kNoCooling = 1e-9;

// The amount x taken from air and radiant at which still air would take the exposure's skin heat
// loss from the same skin, as wet, in the same clothing: dry through the clothing and the still
// air's layer, evaporative through both, solved by Newton's steps.
double stillAirEquivalent(const Exposure& exposure, double ta, double tr, double rh, double clo) {
    constexpr double kLewisRatio = 2.2;
    const double convective = 3.0;  // still air, the activity's own left out as the cooling effect does
    const double radiative = exposure.radiative;
    const double clothingArea = 1.0 + 0.15 * clo;
    const double resistance = 0.155 * clo;
    const double dry = 1.0 / (resistance + 1.0 / (clothingArea * (radiative + convective)));
    const double wet = exposure.wettedness / (1.0 / (kLewisRatio * clothingArea * convective) +
                                              resistance / (kLewisRatio * (clo > 0 ? 0.45 : 1.0)));
    const double operative = (radiative * tr + convective * ta) / (radiative + convective);
    const double skinVapour = saturatedTorr(exposure.skinTemperature);
    double x = 0;
    for (int step = 0; step < 4; ++step) {
        const double air = ta - x;
        const double vapour = rh / 100 * saturatedTorr(air);
        const double excess =
            dry * (exposure.skinTemperature - operative + x) + wet * (skinVapour - vapour) - exposure.skinHeatLoss;
        const double shift = air + 235.0;
        x -= excess / (dry + wet * vapour * 4030.183 / (shift * shift));
    }
    return x;
}

}  // namespace

namespace internal {

double standardEffectiveTemperature(double ta, double tr, double v, double rh, double met, double clo, Posture posture,
                                    Activity activity, double clothingTolerance) {
    const Exposure exposure = exposeForAnHour(ta, tr, v, rh, met, clo, posture, activity, clothingTolerance);
    return setOf(StandardEnvironment(exposure, met, activity));
}

std::optional<double> coolingEffectByBracketing(double ta, double tr, double v, double rh, double met, double clo,
                                                Posture posture) {
    if (!(v > kStillAir)) return 0.0;
    constexpr double kTight = 1e-12;
    const double moving = standardEffectiveTemperature(ta, tr, v, rh, met, clo, posture, kCoolingActivity, kTight);
    const auto g = [&](double x) {
        return standardEffectiveTemperature(ta - x, tr - x, kStillAir, rh, met, clo, posture, kCoolingActivity,
                                            kTight) -
               moving;
    };
    double low = 0, high = 40;
    if (g(low) <= kNoCooling) return 0.0;
    if (g(high) > 0) return std::nullopt;
    while (high - low > 1e-11) {
        const double middle = (low + high) / 2;
        (g(middle) > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace internal

// In pascals, with humidity in percent: the factor 10 joins the division by 100 to the step from
// kPa to Pa. At 25 °C and 50 % it gives about 1584 Pa.
double waterVapourPressure(double airTemperature, double relativeHumidity) {
    return relativeHumidity * 10 * std::exp(16.6536 - 4030.183 / (airTemperature + 235));
}

// Finds the clothing surface temperature by iteration, then weighs heat production against six
// losses. Without convergence or a finite result it returns nothing, which assessWholeBody reports
// as an invalid argument.
std::optional<double> fangerPmv(double ta, double tr, double v, double rh, double met, double clo) {
    // ISO 7730:2005 Annex D, step for step, no external work.
    const double pa = waterVapourPressure(ta, rh);
    const double icl = 0.155 * clo;
    const double m = met * kWattsPerMet;
    // The two lines nearly meet at 0.078 m²K/W, about half a clo. For 1 clo, icl is 0.155 and fcl
    // about 1.15.
    const double fcl = icl <= 0.078 ? 1 + 1.29 * icl : 1.05 + 0.645 * icl;
    const double hcf = 12.1 * std::sqrt(v);
    const double taa = ta + 273, tra = tr + 273;
    // These terms do not change during the iteration, so they are gathered once. Temperatures
    // inside it are kelvins divided by 100, hence the factors of 100.
    const double p1 = icl * fcl, p2 = p1 * 3.96, p3 = p1 * 100, p4 = p1 * taa;
    const double p5 = 308.7 - 0.028 * m + p2 * fourth(tra / 100);
    const double tcla = taa + (35.5 - ta) / (3.5 * icl + 0.1);
    double xn = tcla / 100;
    // Twice xn, so the first average starts at one and a half times the guess.
    double xf = tcla / 50;
    double hc = hcf;
    for (int n = 0;; ++n) {
        // Also the way out for a NaN, which never meets the closeness test.
        if (n == 150) return std::nullopt;
        // Averaging old and new estimates damps the swings between passes.
        xf = (xf + xn) / 2;
        // The stronger of forced and natural convection counts. With a 10 K difference natural
        // convection gives about 4.2, while air at 0.1 m/s gives about 3.8.
        hc = std::max(hcf, 2.38 * std::pow(std::fabs(100 * xf - taa), 0.25));
        xn = (p5 + p4 * hc - p2 * fourth(xf)) / (100 + p3 * hc);
        // The values are in hundreds of kelvins, so this tolerance is 0.015 K.
        if (std::fabs(xn - xf) <= 0.00015) break;
    }
    const double tcl = 100 * xn - 273;
    const double skinDiffusion = 3.05e-3 * (5733 - 6.99 * m - pa);
    // Below one met the expression would turn negative and count as a heat gain.
    const double sweating = m > kWattsPerMet ? 0.42 * (m - kWattsPerMet) : 0;
    const double latentRespiration = 1.7e-5 * m * (5867 - pa);
    const double dryRespiration = 0.0014 * m * (34 - ta);
    const double radiation = 3.96 * fcl * (fourth(xn) - fourth(tra / 100));
    const double convection = fcl * hc * (tcl - ta);
    const double pmv = (0.303 * std::exp(-0.036 * m) + 0.028) *
                       (m - skinDiffusion - sweating - latentRespiration - dryRespiration - radiation - convection);
    if (!std::isfinite(pmv)) return std::nullopt;
    return pmv;
}

// Depends only on the size of the vote, not its sign, and never falls below 5 %, reached at zero.
// A PMV of 0.5 or -0.5 gives about 10.2 %.
double predictedPercentDissatisfied(double pmv) {
    const double square = pmv * pmv;
    return 100 - 95 * std::exp(-0.03353 * square * square - 0.2179 * square);
}

// Body movement adds 0.3 m/s for each met above 1: air at 0.1 m/s and 1.4 met give 0.22 m/s.
double relativeAirSpeed(double airSpeed, double metabolicRate) {
    return metabolicRate > 1 ? airSpeed + 0.3 * (metabolicRate - 1) : airSpeed;
}

// Movement pumps air through the clothing and lowers its insulation. At 2 met the factor is 0.8,
// so 1 clo counts as 0.8; up to and including 1.2 met the value is unchanged.
double dynamicClothing(double clothing, double metabolicRate) {
    return metabolicRate > 1.2 ? clothing * (0.6 + 0.4 / metabolicRate) : clothing;
}

double standardEffectiveTemperature(double ta, double tr, double v, double rh, double met, double clo,
                                    Posture posture) {
    return internal::standardEffectiveTemperature(ta, tr, v, rh, met, clo, posture, Activity::Counted,
                                                  kClothingTolerance);
}

std::optional<double> coolingEffect(double ta, double tr, double v, double rh, double met, double clo,
                                    Posture posture) {
    if (!(v > kStillAir)) return 0.0;
    const Exposure movingExposure =
        exposeForAnHour(ta, tr, v, rh, met, clo, posture, kCoolingActivity, kClothingTolerance);
    const double moving = setOf(StandardEnvironment(movingExposure, met, kCoolingActivity));
    // CE is where the still air's standard environment balances at the moving air's SET: the
    // balance, scaled to kelvins by its slope, is about SET(still, x) - SET(moving) without
    // inverting each still-air SET, and it is zero exactly where that difference is.
    const auto g = [&](double x) {
        const StandardEnvironment still(
            exposeForAnHour(ta - x, tr - x, kStillAir, rh, met, clo, posture, kCoolingActivity, kClothingTolerance),
            met, kCoolingActivity);
        return -still.at(moving) / still.slope(moving);
    };
    constexpr double kMost = 40;
    // A secant kept inside the bracket of a sign change, halving it where the step would leave it.
    // It starts where still air would take the moving air's skin heat loss from the same skin
    // (equal SETs being equal strain), and SET falls about 1 K per K taken from air and radiant.
    const double guess = std::clamp(stillAirEquivalent(movingExposure, ta, tr, rh, clo), 0.0, kMost);
    double low = 0, high = kMost;
    double gHigh = NAN;  // NaN until a point below the root is found
    double last = 0, gLast = NAN, x = 0;
    if (guess > 1e-3) {
        last = guess, gLast = g(guess);
        if (!std::isfinite(gLast)) return std::nullopt;
        (gLast > 0 ? low : high) = guess;
        if (gLast <= 0) gHigh = gLast;
        x = std::clamp(guess + gLast, 0.0, kMost);
    }
    for (int step = 0; step < 60; ++step) {
        const double gx = g(x);
        if (!std::isfinite(gx)) return std::nullopt;
        if (x == 0 && gx <= kNoCooling) return 0.0;
        if (gx == 0) return x < 1e-3 && g(0) <= kNoCooling ? 0.0 : x;
        if (gx > 0) {
            low = x;
        } else {
            high = x, gHigh = gx;
        }
        double next = std::isnan(gLast) ? x + gx : x - gx * (x - last) / (gx - gLast);
        if (!(next > low && next < high)) {
            next = std::isnan(gHigh) ? std::min(2 * x + 1, kMost) : (low + high) / 2;
        }
        if (std::isnan(gHigh) && x == kMost) return std::nullopt;
        // the secant's error is about the product of its last two steps
        const bool settled = std::fabs(next - x) * std::max(std::fabs(x - last), 1e-3) < 1e-8;
        last = x, gLast = gx, x = next;
        // a root this close to 0 may be the flat still air itself: 0 when no cooling is there
        if (settled) return x < 1e-3 && g(0) <= kNoCooling ? 0.0 : x;
    }
    return std::nullopt;
}

// In the ISO case air and radiant temperature weigh the same at 0.1 m/s, where the weight is 1.
// The other method uses steps, and a limit belongs to the step above it: 0.2 m/s already gives the
// air a weight of 0.6.
double operativeTemperature(double ta, double tr, double v, ComfortMethod method) {
    if (method == ComfortMethod::Iso7730) {
        const double weight = std::sqrt(10 * std::max(v, 0.0));
        return (ta * weight + tr) / (1 + weight);
    }
    const double a = v < 0.2 ? 0.5 : v < 0.6 ? 0.6 : 0.7;
    return a * ta + (1 - a) * tr;
}

ComfortCategory wholeBodyCategory(double pmv) {
    // ISO 7730:2005 Table A.1 by its PMV bounds, strict, on the value as shown. Its PPD column
    // (< 6, < 10, < 15 %) is those bounds' PPD rounded: taken as a second test it would put a PMV
    // of -0,49 (PPD 10,0 %) out of B.
    const double shown = std::fabs(roundHalfEven(pmv, 2));
    if (shown < 0.2) return ComfortCategory::A;
    if (shown < 0.5) return ComfortCategory::B;
    if (shown < 0.7) return ComfortCategory::C;
    return ComfortCategory::None;
}

// Rows follow the order of RangeItem. The ASHRAE table keeps rows for vapour pressure and PMV so
// the indices stay aligned, but those two items return no range.
std::optional<ApplicationRange> applicationRange(ComfortMethod method, RangeItem item) {
    constexpr double kUnbounded = INFINITY;
    // clang-format off
    constexpr std::array<ApplicationRange, kRangeItemCount> kIso{{
        {10, 30}, {10, 40}, {0, 1}, {0.8, 4}, {0, 2}, {0, 2700}, {-2, 2}}};
    constexpr std::array<ApplicationRange, kRangeItemCount> kAshrae{{
        {10, 40}, {10, 40}, {0, 2}, {1, 2}, {0, 1.5}, {0, kUnbounded}, {-kUnbounded, kUnbounded}}};
    // clang-format on
    const auto index = static_cast<std::size_t>(item);
    if (method == ComfortMethod::Iso7730) return kIso[index];
    if (item == RangeItem::VapourPressure || item == RangeItem::Pmv) return std::nullopt;
    return kAshrae[index];
}

std::optional<ErrorCode> checkOccupant(const Occupant& o) {
    const auto finite = [](double x) { return std::isfinite(x); };
    const bool physical = (!o.airTemperature || (finite(*o.airTemperature) && *o.airTemperature > -273.15)) &&
                          finite(o.relativeHumidity) && o.relativeHumidity >= 0 && o.relativeHumidity <= 100 &&
                          finite(o.airSpeed) && o.airSpeed >= 0 && finite(o.metabolicRate) && o.metabolicRate > 0 &&
                          finite(o.clothing) && o.clothing >= 0 && finite(o.turbulenceIntensity) &&
                          o.turbulenceIntensity >= 0 && o.turbulenceIntensity <= 100 &&
                          (!o.verticalDifference || finite(*o.verticalDifference)) &&
                          (!o.ankleAirSpeed || (finite(*o.ankleAirSpeed) && *o.ankleAirSpeed >= 0)) &&
                          (!o.outdoorTemperature || (finite(*o.outdoorTemperature) && *o.outdoorTemperature > -273.15));
    if (!physical) return kInvalidArgument;
    return std::nullopt;
}

WholeBodyResult assessWholeBody(const Occupant& occupant, double meanRadiant) {
    return internal::assessWholeBody(occupant, meanRadiant, true);
}

WholeBodyResult internal::assessWholeBody(const Occupant& occupant, double meanRadiant, bool withSet) {
    WholeBodyResult result;
    result.errorCode = checkOccupant(occupant);
    if (!result.errorCode && !(std::isfinite(meanRadiant) && meanRadiant > -273.15))
        result.errorCode = kInvalidArgument;
    if (result.errorCode || !occupant.airTemperature) return result;
    const double ta = *occupant.airTemperature;
    WholeBody body;
    body.meanRadiant = meanRadiant;
    body.operative = operativeTemperature(ta, meanRadiant, occupant.airSpeed, occupant.method);
    body.vapourPressure = waterVapourPressure(ta, occupant.relativeHumidity);
    std::optional<double> pmv;
    if (occupant.method == ComfortMethod::Iso7730) {
        body.relativeSpeed = occupant.airSpeed;
        body.clothing = occupant.clothing;
        pmv = fangerPmv(ta, meanRadiant, occupant.airSpeed, occupant.relativeHumidity, occupant.metabolicRate,
                        occupant.clothing);
    } else {
        body.relativeSpeed = relativeAirSpeed(occupant.airSpeed, occupant.metabolicRate);
        body.clothing = dynamicClothing(occupant.clothing, occupant.metabolicRate);
        if (withSet) {
            body.standardEffective =
                standardEffectiveTemperature(ta, meanRadiant, body.relativeSpeed, occupant.relativeHumidity,
                                             occupant.metabolicRate, body.clothing, occupant.posture);
        }
        const std::optional<double> ce = coolingEffect(ta, meanRadiant, body.relativeSpeed, occupant.relativeHumidity,
                                                       occupant.metabolicRate, body.clothing, occupant.posture);
        if (ce) {
            body.coolingEffect = *ce;
            const double speed = *ce > 0 ? 0.1 : body.relativeSpeed;
            pmv = fangerPmv(ta - *ce, meanRadiant - *ce, speed, occupant.relativeHumidity, occupant.metabolicRate,
                            body.clothing);
        } else {
            body.gap = WholeBodyGap::NoCoolingEffect;
        }
    }
    if (pmv) {
        body.pmv = *pmv;
        body.ppd = predictedPercentDissatisfied(*pmv);
        body.category = wholeBodyCategory(body.pmv);
        body.ashraeCompliant = std::fabs(roundHalfEven(body.pmv, 2)) < 0.5;
    } else if (!body.gap) {
        body.gap = WholeBodyGap::PmvUnsettled;
    }
    const std::array<double, kRangeItemCount> values{
        ta,
        meanRadiant,
        occupant.method == ComfortMethod::Iso7730 ? occupant.airSpeed : body.relativeSpeed,
        occupant.metabolicRate,
        occupant.clothing,
        body.vapourPressure,
        roundHalfEven(body.pmv, 2)};
    for (int i = 0; i < kRangeItemCount; ++i) {
        if (body.gap && static_cast<RangeItem>(i) == RangeItem::Pmv) continue;
        const auto range = applicationRange(occupant.method, static_cast<RangeItem>(i));
        const double value = values[static_cast<std::size_t>(i)];
        if (range && !(value >= range->low && value <= range->high)) body.outOfRange |= 1u << i;
    }
    result.value = body;
    return result;
}

}  // namespace core
