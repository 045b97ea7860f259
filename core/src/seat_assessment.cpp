// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/seat_assessment.h"

#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_analysis.h"
#include "core/internal/local_discomfort.h"
#include "core/internal/seat_assessment.h"
#include "core/internal/six_directions.h"
#include "core/internal/thermal_comfort.h"
#include "core/radiant_temperature.h"

namespace core {
namespace {

// Assesses one seat: its mean radiant temperature, each local discomfort item, the whole body, and
// from these the overall category and, under the ASHRAE method, compliance. All entry points end
// in the assessSeatWith that takes plane radiant temperatures; the room overload derives these
// first, and the map variants differ only in passing withSet as false. That function fills
// seat.local, indexed by LocalItem, and stops at the first error. decide and judgeByAshrae then
// read the finished array, where an empty slot means the item was not assessed.
LocalResult percentItem(LocalItem item, double value, double pd, bool outsideCurve, UnitSystem units) {
    LocalResult result;
    result.value = value;
    result.percentDissatisfied = pd;
    result.category = localCategory(item, value, units);
    result.outsideCurve = outsideCurve;
    return result;
}

// The worst category wins, starting from the whole body's. Without a whole-body result, or with a
// gap in it, the seat gets neither a category nor a deciding item.
void decide(SeatAssessment& seat) {
    if (!seat.wholeBody || seat.wholeBody->gap) return;
    ComfortCategory worst = seat.wholeBody->category;
    // DecidingItem must number the local items one above LocalItem, since item i is cast from i +
    // 1 here and in judgeByAshrae.
    DecidingItem by = DecidingItem::WholeBody;
    for (int i = 0; i < kLocalItemCount; ++i) {
        const std::optional<LocalResult>& item = seat.local[static_cast<std::size_t>(i)];
        // The ankle draft carries no category of its own; assessSeatWith sets it to None.
        if (static_cast<LocalItem>(i) == LocalItem::AnkleDraft) continue;
        // Relies on ComfortCategory being ordered from best to worst. The comparison is strict, so
        // on a tie the whole body stays the deciding item, then the item with the lowest index.
        if (item && item->category > worst) {
            worst = item->category;
            by = static_cast<DecidingItem>(i + 1);
        }
    }
    seat.category = worst;
    seat.decidedBy = by;
}

// ASHRAE 55-2020 5.3.4 over the items it judges; the draught rate is ISO 7730's.
void judgeByAshrae(SeatAssessment& seat, const Occupant& occupant) {
    seat.ashraeLocalApplies = ashraeLocalApplies(occupant.clothing, occupant.metabolicRate);
    for (int i = 0; i < kLocalItemCount; ++i) {
        const auto item = static_cast<LocalItem>(i);
        std::optional<LocalResult>& result = seat.local[static_cast<std::size_t>(i)];
        if (!result || item == LocalItem::Draught) continue;
        // The ankle draft is judged by its percentage, the other items by their value. The flag is
        // set even where ashraeLocalApplies is false; the loop further down then leaves it out of
        // the verdict.
        result->meetsLimit = meetsAshraeLimit(
            item, item == LocalItem::AnkleDraft ? result->percentDissatisfied.value_or(0) : result->value,
            result->cause.kind, occupant.posture, occupant.units);
    }
    if (!seat.wholeBody || seat.wholeBody->gap) return;
    std::optional<DecidingItem> failed;
    if (!seat.wholeBody->ashraeCompliant) failed = DecidingItem::WholeBody;
    // Stops at the first failure, so a whole body that fails is named ahead of any local item.
    for (int i = 0; i < kLocalItemCount && !failed && seat.ashraeLocalApplies; ++i) {
        const std::optional<LocalResult>& result = seat.local[static_cast<std::size_t>(i)];
        if (result && static_cast<LocalItem>(i) != LocalItem::Draught && !result->meetsLimit) {
            failed = static_cast<DecidingItem>(i + 1);
        }
    }
    seat.ashraeCompliant = !failed;
    seat.ashraeFailedBy = failed;
}

// Returns either a value or an error code. floorTemperature is in °C, unlike the surface
// temperatures of the room overload, which are in kelvins.
SeatAssessmentResult assessSeatWith(const Occupant& occupant, const std::array<float, kDirectionCount>& planeRadiant,
                                    double floorTemperature, bool withSet) {
    SeatAssessmentResult result;
    // An assignment, not a comparison: a code from the check ends the assessment before any model
    // runs.
    if ((result.errorCode = checkOccupant(occupant))) return result;
    SeatAssessment seat;
    seat.planeRadiant = planeRadiant;
    const std::optional<ErrorCode> failed = trapCalcError([&] {
        seat.meanRadiant = meanRadiantTemperature(planeRadiant, occupant.posture);
        for (AsymmetryAxis axis : {AsymmetryAxis::FrontBack, AsymmetryAxis::LeftRight, AsymmetryAxis::Vertical}) {
            // The axis indexes the same array as LocalItem, so the two enums must agree on these
            // three slots. Without an air temperature the mean radiant one stands in, hence its
            // calculation before the loop.
            seat.local[static_cast<std::size_t>(axis)] = radiantAsymmetry(
                axis, planeRadiant, occupant.airTemperature.value_or(seat.meanRadiant), occupant.units);
        }
    });
    if (failed) {
        result.errorCode = failed;
        return result;
    }
    seat.local[static_cast<std::size_t>(LocalItem::Floor)] =
        percentItem(LocalItem::Floor, floorTemperature, floorDissatisfied(floorTemperature), false, occupant.units);
    if (occupant.verticalDifference) {
        const double dt = *occupant.verticalDifference;
        // ISO 7730:2005 6.3: the curve holds below 8 K.
        seat.local[static_cast<std::size_t>(LocalItem::VerticalAir)] =
            percentItem(LocalItem::VerticalAir, dt, verticalDifferenceDissatisfied(dt), !(dt < 8), occupant.units);
    }
    if (occupant.airTemperature) {
        const double ta = *occupant.airTemperature, v = occupant.airSpeed, tu = occupant.turbulenceIntensity;
        const double dr = draughtRate(ta, v, tu);
        // ISO 7730:2005 6.2: the model holds for 20-26 °C, below 0,5 m/s, 10-60 % turbulence.
        const bool outside = !(ta >= 20 && ta <= 26 && v < 0.5 && tu >= 10 && tu <= 60);
        // The draught rate is itself a percentage of dissatisfied, so it is both value and
        // percentage.
        seat.local[static_cast<std::size_t>(LocalItem::Draught)] =
            percentItem(LocalItem::Draught, dr, dr, outside, occupant.units);
    }
    const WholeBodyResult body = internal::assessWholeBody(occupant, seat.meanRadiant, withSet);
    if (body.errorCode) {
        result.errorCode = body.errorCode;
        return result;
    }
    seat.wholeBody = body.value;
    const bool ashrae = occupant.method == ComfortMethod::Ashrae55;
    if (ashrae && occupant.ankleAirSpeed && seat.wholeBody) {
        // the thermal sensation of the ankle draft model: the PMV at the relative speed, still
        // air's cooling effect left out
        const WholeBody& whole = *seat.wholeBody;
        // Needs airTemperature to be set whenever wholeBody holds a value.
        const std::optional<double> sensation =
            fangerPmv(*occupant.airTemperature, seat.meanRadiant, whole.relativeSpeed, occupant.relativeHumidity,
                      occupant.metabolicRate, whole.clothing);
        if (sensation) {
            const double pd = ankleDraftDissatisfied(*sensation, *occupant.ankleAirSpeed);
            LocalResult ankle = percentItem(LocalItem::AnkleDraft, *occupant.ankleAirSpeed, pd,
                                            !(whole.relativeSpeed < 0.2), occupant.units);
            // Replaces the category percentItem has just filled in, so that none is shown for this
            // item.
            ankle.category = ComfortCategory::None;
            seat.local[static_cast<std::size_t>(LocalItem::AnkleDraft)] = ankle;
        }
    }
    // Must follow the last write to seat.local, or an item would be left out of the judgement.
    decide(seat);
    if (ashrae) judgeByAshrae(seat, occupant);
    result.value = seat;
    return result;
}

SeatAssessmentResult assessSeatWith(const Occupant& occupant, const Room& room, const SurfaceKelvins& kelvins,
                                    bool withSet) {
    std::array<float, kDirectionCount> planeRadiant{};
    // An error here is returned at once, before the occupant is checked, so it hides any error in
    // the occupant's data.
    const std::optional<ErrorCode> failed =
        trapCalcError([&] { planeRadiant = planeRadiantTemperatures(room, kelvins); });
    if (failed) return {.value = std::nullopt, .errorCode = failed};
    return assessSeatWith(occupant, planeRadiant, static_cast<double>(kelvins.floor) - KELVIN_OFFSET, withSet);
}

}  // namespace

SeatAssessmentResult assessSeat(const Occupant& occupant, const std::array<float, kDirectionCount>& planeRadiant,
                                double floorTemperature) {
    return assessSeatWith(occupant, planeRadiant, floorTemperature, true);
}

SeatAssessmentResult assessSeat(const Occupant& occupant, const Room& room, const SurfaceKelvins& kelvins) {
    return assessSeatWith(occupant, room, kelvins, true);
}

SeatAssessmentResult internal::assessSeatForMap(const Occupant& occupant,
                                                const std::array<float, kDirectionCount>& planeRadiant,
                                                double floorTemperature) {
    return assessSeatWith(occupant, planeRadiant, floorTemperature, false);
}

SeatAssessmentResult internal::assessSeatForMap(const Occupant& occupant, const Room& room,
                                                const SurfaceKelvins& kelvins) {
    return assessSeatWith(occupant, room, kelvins, false);
}

}  // namespace core
