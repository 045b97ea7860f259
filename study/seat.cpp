// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/seat.h"

namespace study {

// Analyses the room and then assesses the seat in it with the typed occupant. The two are split so
// that a new occupant costs only reassessSeat, which reuses the room and analysis already in the
// results.
ComfortResults comfortResultsOf(const core::StudyRoom& room, const OccupantTexts& occupant,
                                const core::NumberLocale& locale, core::UnitSystem units) {
    ComfortResults results{.room = room, .analysis = std::nullopt, .seat = {}};
    // ready() comes first because the analysis dereferences the room and its temperatures.
    if (room.ready() && !room.mismatched()) {
        results.analysis = core::analyseComfort(*room.room, *room.temperatures, units);
    }
    reassessSeat(results, occupant, locale, units);
    return results;
}

void reassessSeat(ComfortResults& results, const OccupantTexts& occupant, const core::NumberLocale& locale,
                  core::UnitSystem units) {
    SeatResults& seat = results.seat;
    // Cleared first, so an early return leaves no assessment of the previous occupant.
    seat = {};
    seat.occupant = occupantOf(occupant, locale, units);
    if (!seat.occupant) seat.badBoxes = badOccupantBoxes(occupant, locale, units);
    // a room the analysis cannot take has no assessment either
    if (!results.analysed() || !seat.occupant) return;
    const core::StudyRoom& room = results.room;
    const core::SeatAssessmentResult assessed = core::assessSeat(*seat.occupant, *room.room, *room.temperatures);
    seat.assessment = assessed.value;
    seat.errorCode = assessed.errorCode;
    // The adaptive judgement takes the mean radiant temperature from the assessment, so it must
    // follow it.
    if (assessed.value) seat.adaptive = core::assessAdaptiveSeat(*seat.occupant, assessed.value->meanRadiant);
}

}  // namespace study
