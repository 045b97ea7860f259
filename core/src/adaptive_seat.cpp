// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/adaptive_seat.h"

#include <cmath>

namespace core {

// Runs the adaptive model an occupant has chosen on the operative temperature of their seat.
// Inputs are checked first, then the operative temperature is computed with the air weighting of
// the matching method, and the model's verdict is stored in its own member of the seat. The value
// is filled only when no step reported an error.
AdaptiveSeatResult assessAdaptiveSeat(const Occupant& occupant, double meanRadiant) {
    AdaptiveSeatResult result;
    result.errorCode = checkOccupant(occupant);
    if (!result.errorCode && !(std::isfinite(meanRadiant) && meanRadiant > -273.15)) {
        result.errorCode = kInvalidArgument;
    }
    // Guards the dereferences below. A missing model, air temperature or outdoor temperature is no
    // error: the result comes back with neither value nor code.
    if (result.errorCode || !occupant.adaptive || !occupant.airTemperature || !occupant.outdoorTemperature) {
        return result;
    }
    AdaptiveSeat seat;
    seat.model = *occupant.adaptive;
    seat.outdoor = *occupant.outdoorTemperature;
    const bool ashrae = seat.model == AdaptiveModel::Ashrae55;
    seat.operative = operativeTemperature(*occupant.airTemperature, meanRadiant, occupant.airSpeed,
                                          ashrae ? ComfortMethod::Ashrae55 : ComfortMethod::Iso7730);
    if (ashrae) {
        const AshraeAdaptiveResult a = assessAdaptiveAshrae(seat.outdoor, seat.operative, occupant.airSpeed,
                                                            occupant.metabolicRate, occupant.clothing, occupant.units);
        result.errorCode = a.errorCode;
        seat.ashrae = a.value;
    } else {
        const EnAdaptiveResult a = assessAdaptiveEn(seat.outdoor, seat.operative, occupant.units);
        result.errorCode = a.errorCode;
        seat.en = a.value;
    }
    if (!result.errorCode) result.value = seat;
    return result;
}

}  // namespace core
