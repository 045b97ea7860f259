// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adaptive models in the program's words: the verdict sentence naming the standard and its
// clause, with the limits it judged by, and what lies outside the model's conditions. The
// building's conditions (natural ventilation the occupants control, no mechanical cooling) are
// the user's to assert: every verdict says so.

#include <optional>

#include <QString>

#include "core/adaptive_ashrae.h"
#include "core/adaptive_en.h"
#include "core/adaptive_seat.h"
#include "core/numeric.h"
#include "core/thermal_comfort.h"
#include "core/units.h"

namespace ui {

inline constexpr const char* kAdaptiveAshraeName = "ASHRAE 55-2020, 5.4";
inline constexpr const char* kAdaptiveEnName = "EN 16798-1:2019, anexo B.2.2";

// "Pela ASHRAE 55-2020, 5.4 (modelo adaptativo), a temperatura operativa de 25,00 °C é aceitável
// para 90 % dos ocupantes (…)."
QString ashraeAdaptiveVerdict(const core::AshraeAdaptive& a, double operative, double outdoor,
                              const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);
QString enAdaptiveVerdict(const core::EnAdaptive& a, double operative, double outdoor, const core::NumberLocale& locale,
                          core::UnitSystem units = core::UnitSystem::SI);

// The conditions of the model the seat is outside, in one sentence; empty when none.
QString ashraeAdaptiveRange(const core::AshraeAdaptive& a, core::UnitSystem units = core::UnitSystem::SI);
QString enAdaptiveRange(const core::EnAdaptive& a, core::UnitSystem units = core::UnitSystem::SI);

// The seat's verdict under the occupant's adaptive model, as `seat` judged it, or the outdoor
// temperature it asks for; nothing under the other methods or without an air temperature.
std::optional<QString> adaptiveSeatVerdict(const core::Occupant& occupant, const core::AdaptiveSeatResult& seat,
                                           const core::NumberLocale& locale);
// What of the model's conditions the seat lies outside; empty when none or without a verdict.
QString adaptiveSeatRange(const core::Occupant& occupant, const core::AdaptiveSeatResult& seat);

// The method chooser's name of a method: "ISO 7730:2005", "Adaptativo EN 16798-1 (EN
// 16798-1:2019, anexo B.2.2)".
QString methodTitle(core::ComfortMethod method, std::optional<core::AdaptiveModel> adaptive);

}  // namespace ui
