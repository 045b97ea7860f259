// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The occupant's boxes in a study's units: which boxes hold a temperature, a temperature
// difference or an air speed, and the texts switched from one system to the other as
// core::convertTypedText converts them (the others, and texts that do not read, kept as typed).

#include <optional>

#include "core/numeric.h"
#include "core/units.h"
#include "study/occupant.h"

namespace study {

// Nothing for a box with no unit system (humidity, activity, clothing, turbulence).
std::optional<core::Quantity> quantityOf(OccupantBox box);

OccupantTexts occupantInUnits(const OccupantTexts& texts, core::UnitSystem from, core::UnitSystem to,
                              const core::NumberLocale& locale);

// defaultOccupantTexts with its air speed in `units`.
OccupantTexts defaultOccupantTexts(const core::NumberLocale& locale, core::UnitSystem units);

}  // namespace study
