// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's assessment in the program's words, every number with its fixed decimals in the
// user's notation: the whole body, each local item, the application range and the one-sentence
// verdict naming the standards with their editions.

#include <span>

#include <QString>

#include "core/numeric.h"
#include "core/seat_assessment.h"
#include "core/seat_map.h"
#include "core/units.h"

namespace ui {

inline constexpr const char* kIsoName = "ISO 7730:2005";
inline constexpr const char* kAshraeName = "ASHRAE 55-2020";

QString methodName(core::ComfortMethod method);

// "A", "B", "C" or "nenhuma".
QString categoryName(core::ComfortCategory category);

// Fixed decimals: temperatures and differences 2, PMV 2, percentages 1.
// "21,88 °C", "5,66 K"; in IP "71,38 °F", "10,19 °F": values in SI shown in the units.
QString celsiusText(double value, const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);
QString kelvinText(double value, const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);
QString pmvText(double value, const core::NumberLocale& locale);      // "-0,80", "+0,12"
QString percentText(double value, const core::NumberLocale& locale);  // "18,5 %"

// A local item's value as its row shows it: "5,66 K", "20,00 °C", "8,7 %".
QString localValueText(core::LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale,
                       core::UnitSystem units = core::UnitSystem::SI);

// A local item's judgement: for an asymmetry its kind, the warmer and the causing side, the
// percentage of dissatisfied, the category and the kind's limit; for the others the percentage
// and the category. Under ASHRAE 55 the category gives way to its limit of 5.3.4, the percentage
// shown beside as information; `posture` picks the vertical air difference's limit.
QString localVerdictText(core::LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale,
                         core::UnitSystem units = core::UnitSystem::SI);
QString localVerdictText(core::LocalItem item, const core::LocalResult& result, core::ComfortMethod method,
                         core::Posture posture, const core::NumberLocale& locale,
                         core::UnitSystem units = core::UnitSystem::SI);

// Why a local item has no result: the vertical difference or the ankle air speed not given, the
// air temperature missing, the ankle draft not ISO 7730's.
QString localMissingText(core::LocalItem item, core::ComfortMethod method);

// The title of the local items' box: the standard, its edition and its clause.
QString localHeading(core::ComfortMethod method);

// "não calculado: …", why the whole body's PMV could not be computed.
QString gapText(core::WholeBodyGap gap);

// What ASHRAE 55 computed with: relative speed, dynamic clothing, cooling effect and SET.
QString ashraeBasisText(const core::WholeBody& body, const core::NumberLocale& locale,
                        core::UnitSystem units = core::UnitSystem::SI);

// The caption of a local item's row, ending in a colon.
QString localCaption(core::LocalItem item);

// What decides the seat, as the verdict names it: "a corrente de ar"…
QString decidingName(core::DecidingItem item);

// "Fora do intervalo de aplicação da ISO 7730:2005: temperatura do ar (10–30 °C), PMV (−2 a +2)."
// Empty when every input and the PMV are in range.
QString rangeText(const core::WholeBody& body, core::ComfortMethod method, const core::NumberLocale& locale,
                  core::UnitSystem units = core::UnitSystem::SI);

// The one sentence: under ISO 7730:2005 the seat's category and what decides it; under ASHRAE
// 55-2020 whether it meets the PMV range and the local limits of 5.3.4, and what fails; without
// an air temperature, that it needs one; without a PMV, why, and what the local items give.
QString seatVerdict(const core::SeatAssessment& seat, core::ComfortMethod method, const core::NumberLocale& locale);

// A map quantity's name and unit, e.g. "PMV", "PPD (%)", "Temperatura operativa (°C)".
QString quantityName(core::SeatQuantity quantity);
QString quantityTitle(core::SeatQuantity quantity, core::UnitSystem units = core::UnitSystem::SI);
// A map value in the quantity's unit and decimals.
QString quantityValueText(core::SeatQuantity quantity, double value, const core::NumberLocale& locale,
                          core::UnitSystem units = core::UnitSystem::SI);

// The sentence under a map of `quantity`: the share of the floor meeting its limit (or the
// operative temperature's span), and what the black line and the circle are.
QString mapShareText(std::span<const core::SeatMapCell> cells, core::SeatQuantity quantity,
                     const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);

}  // namespace ui
