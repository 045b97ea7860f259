// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a study gives of the seat at the element's point: the six directions of the room as the
// last computations left it, and the seat assessed with the occupant as typed. The comfort window
// shows these values, the pages print them and the batch writes them: one path from the texts to
// the numbers, so that none of them can say another thing.

#include <optional>
#include <vector>

#include "core/adaptive_seat.h"
#include "core/comfort_analysis.h"
#include "core/error_code.h"
#include "core/room.h"
#include "core/seat_assessment.h"
#include "core/units.h"
#include "study/occupant.h"

namespace study {

struct SeatResults {
    std::optional<core::Occupant> occupant;  // in SI units; nothing while a box holds a bad entry
    std::vector<OccupantBox> badBoxes;       // in their order
    // With the analysis and an occupant: the assessment, or why it stopped.
    std::optional<core::SeatAssessment> assessment;
    std::optional<core::ErrorCode> errorCode;
    core::AdaptiveSeatResult adaptive;  // with the assessment: judged by the occupant's adaptive model, if any
};

struct ComfortResults {
    core::StudyRoom room;  // what the computations left: the room, its temperatures, what is missing
    // Of a room ready and of one piece (the back face computed with the front's distances).
    std::optional<core::ComfortAnalysis> analysis;
    SeatResults seat;

    // The six directions were all computed: the seat can be assessed.
    bool analysed() const { return analysis && !analysis->errorCode; }
};

// The occupant typed, and the results shown and judged, in `units`.
ComfortResults comfortResultsOf(const core::StudyRoom& room, const OccupantTexts& occupant,
                                const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);
// The seat of the results' room assessed again, with another occupant.
void reassessSeat(ComfortResults& results, const OccupantTexts& occupant, const core::NumberLocale& locale,
                  core::UnitSystem units = core::UnitSystem::SI);

}  // namespace study
