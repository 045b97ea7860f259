// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' texts in the study's units: a caption written for SI with its units replaced, and
// a value computed in SI as shown in the units.

#include <QString>

#include "core/numeric.h"
#include "core/units.h"

namespace ui {

// In IP, "°C" becomes "°F", "m/s" "ft/min" and a difference in K ("(K)", "em K", "in K") one in
// °F; in SI the caption as it is. Either language's captions.
QString captionInUnits(const QString& siCaption, core::UnitSystem units);

// The value, in SI, as shown in the units: converted and rounded to their decimals, e.g. "10,19"
// for 5,66 K in IP ("5,66" in SI).
QString numberInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale);

// The same with its symbol: "5,66 K", "10,19 °F".
QString quantityInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale);

// With exactly the unit's decimals ("20,00"), and with its symbol ("20,00 °C", "68,00 °F").
QString fixedNumberInUnits(core::Quantity quantity, double si, core::UnitSystem units,
                           const core::NumberLocale& locale);
QString fixedInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale);

}  // namespace ui
