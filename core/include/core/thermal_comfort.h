// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-body thermal comfort of one person: Fanger's PMV and PPD after ISO 7730:2005, the
// standard effective temperature of Gagge's two-node model and the cooling effect of moving air
// after ASHRAE 55-2020, and the operative temperature of either. Plain functions of their inputs,
// safe on any thread; they assume inputs in the physical domain (assessWholeBody checks that).

#include <optional>

#include "core/comfort_analysis.h"
#include "core/error_code.h"
#include "core/units.h"

namespace core {

enum class ComfortMethod { Iso7730, Ashrae55 };

// An adaptive model judging the whole body instead of the PMV (adaptive_ashrae.h, adaptive_en.h).
enum class AdaptiveModel { Ashrae55, En16798 };

// What the person and the air bring, besides the radiant field.
struct Occupant {
    std::optional<double> airTemperature;      // °C; without it nothing whole-body is assessed
    double relativeHumidity = 50;              // %
    double airSpeed = 0.1;                     // m/s, as measured at the seat
    double metabolicRate = 1.2;                // met
    double clothing = 0.5;                     // clo, the ensemble's basic insulation
    double turbulenceIntensity = 40;           // %
    std::optional<double> verticalDifference;  // K, air at the head less air at the ankles
    std::optional<double> ankleAirSpeed;       // m/s, 0,1 m above the floor; ASHRAE 55's ankle draft only
    Posture posture = Posture::Seated;
    ComfortMethod method = ComfortMethod::Iso7730;
    // With a model, the whole body is judged by it at `outdoorTemperature` (°C: ASHRAE 55's
    // prevailing mean, EN 16798-1's running mean); `method` still gives the PMV, shown beside it,
    // and the local items: ASHRAE 55 for its own model, ISO 7730 for EN 16798-1's.
    std::optional<AdaptiveModel> adaptive;
    std::optional<double> outdoorTemperature;
    // The units the seat's results are shown in, and so judged in; every value here stays SI.
    UnitSystem units = UnitSystem::SI;

    bool operator==(const Occupant&) const = default;
};

inline constexpr double kWattsPerMet = 58.15;  // ISO 7730: 1 met = 58,15 W/m²

// Partial pressure of water vapour, Pa, at `airTemperature` °C and `relativeHumidity` %
// (ISO 7730:2005 Annex D).
double waterVapourPressure(double airTemperature, double relativeHumidity);

// PMV of ISO 7730:2005 (4.1 and Annex D), the clothing surface temperature found by its
// iteration; `airSpeed` is the air speed relative to the body. nullopt when the iteration does not
// settle within the standard's 150 steps.
std::optional<double> fangerPmv(double airTemperature, double meanRadiant, double airSpeed, double relativeHumidity,
                                double metabolicRate, double clothing);

// PPD = 100 - 95 e^(-0,03353 PMV^4 - 0,2179 PMV^2), ISO 7730:2005 4.2.
double predictedPercentDissatisfied(double pmv);

// ASHRAE 55-2020: the air speed relative to a moving body, v + 0,3 (met - 1) above 1 met, and the
// clothing insulation as activity lowers it, clo (0,6 + 0,4 / met) above 1,2 met.
double relativeAirSpeed(double airSpeed, double metabolicRate);
double dynamicClothing(double clothing, double metabolicRate);

// SET in °C by the two-node model of ASHRAE 55-2020 Normative Appendix D at sea-level pressure,
// the body's effective radiating area as for `posture`.
double standardEffectiveTemperature(double airTemperature, double meanRadiant, double airSpeed, double relativeHumidity,
                                    double metabolicRate, double clothing, Posture posture);

// ASHRAE 55-2020 Appendix D (elevated air speed): the amount CE taken from both air and mean
// radiant temperature that gives, at 0,1 m/s, the SET of the actual air speed; 0 at 0,1 m/s and
// below. nullopt when no amount up to 40 K does it.
std::optional<double> coolingEffect(double airTemperature, double meanRadiant, double airSpeed, double relativeHumidity,
                                    double metabolicRate, double clothing, Posture posture);

// Operative temperature: ISO 7726 weights air by sqrt(10 v) against radiant 1; ASHRAE 55-2020
// Normative Appendix A weights air by A = 0,5 below 0,2 m/s, 0,6 below 0,6 m/s, 0,7 above.
double operativeTemperature(double airTemperature, double meanRadiant, double airSpeed, ComfortMethod method);

// Categories of ISO 7730:2005 Table A.1, best first.
enum class ComfortCategory { A = 0, B = 1, C = 2, None = 3 };

// The whole-body category of a PMV as shown (two decimals): |PMV| < 0,2 A, < 0,5 B, < 0,7 C.
ComfortCategory wholeBodyCategory(double pmv);

// Which input, or the PMV, lies outside the method's range of application.
enum class RangeItem { AirTemperature, MeanRadiant, AirSpeed, MetabolicRate, Clothing, VapourPressure, Pmv };
inline constexpr int kRangeItemCount = 7;

struct ApplicationRange {
    double low, high;  // inclusive
};

// ISO 7730:2005 clause 4.1: 10-30 °C air, 10-40 °C radiant, 0-1 m/s, 0,8-4 met, 0-2 clo,
// 0-2 700 Pa, PMV -2 to +2. ASHRAE 55-2020 (5.1 and 5.3): 10-40 °C air and radiant, 0-2 m/s,
// 1-2 met, 0-1,5 clo; it bounds neither the vapour pressure nor the PMV (nullopt).
std::optional<ApplicationRange> applicationRange(ComfortMethod method, RangeItem item);

// Why the PMV, and what comes from it, could not be computed.
enum class WholeBodyGap {
    NoCoolingEffect,  // ASHRAE 55: still air no cooler than 40 K below gives the moving air's SET
    PmvUnsettled,     // the clothing surface temperature did not settle within ISO 7730's 150 steps
};

struct WholeBody {
    double meanRadiant = 0;  // of the posture, °C
    double operative = 0;    // °C
    double pmv = 0;
    double ppd = 0;             // %
    double vapourPressure = 0;  // Pa
    // ASHRAE 55: what the PMV was computed with.
    double relativeSpeed = 0;         // m/s
    double clothing = 0;              // clo, dynamic under ASHRAE 55
    double coolingEffect = 0;         // K; 0 when gap is NoCoolingEffect
    double standardEffective = 0;     // SET, °C, at the relative speed and the dynamic clothing
    std::optional<WholeBodyGap> gap;  // set: pmv, ppd, category and ashraeCompliant were not computed
    ComfortCategory category = ComfortCategory::None;
    bool ashraeCompliant = false;  // -0,5 < PMV < +0,5 as shown
    unsigned outOfRange = 0;       // bit (1 << RangeItem) per item outside the method's range
    bool outside(RangeItem item) const { return (outOfRange >> static_cast<unsigned>(item)) & 1u; }
};

struct WholeBodyResult {
    std::optional<WholeBody> value;      // empty without an air temperature, or on an error
    std::optional<ErrorCode> errorCode;  // kInvalidArgument for inputs no body has
};

// The person at a seat of mean radiant temperature `meanRadiant` (°C, of the occupant's posture).
// A PMV the model cannot give is the value's gap, not an error: what comes before it stays. SET is
// computed under ASHRAE 55 only.
WholeBodyResult assessWholeBody(const Occupant& occupant, double meanRadiant);

// kInvalidArgument when an input has no physical meaning (speed or clothing below 0, humidity or
// turbulence outside 0-100 %, metabolic rate 0 or below, a temperature not above absolute zero,
// anything not finite); the range of application is not checked here.
std::optional<ErrorCode> checkOccupant(const Occupant& occupant);

}  // namespace core
