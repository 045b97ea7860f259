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

namespace ui {

inline constexpr const char* kIsoName = "ISO 7730:2005";
inline constexpr const char* kAshraeName = "ASHRAE 55-2020";

QString methodName(core::ComfortMethod method);

// "A", "B", "C" or "nenhuma".
QString categoryName(core::ComfortCategory category);

// Fixed decimals: temperatures and differences 2, PMV 2, percentages 1.
QString celsiusText(double value, const core::NumberLocale& locale);  // "21,88 °C"
QString kelvinText(double value, const core::NumberLocale& locale);   // "5,66 K"
QString pmvText(double value, const core::NumberLocale& locale);      // "-0,80", "+0,12"
QString percentText(double value, const core::NumberLocale& locale);  // "18,5 %"

// A local item's value as its row shows it: "5,66 K", "20,00 °C", "8,7 %".
QString localValueText(core::LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale);

// A local item's judgement: for an asymmetry its kind, the warmer and the causing side, the
// percentage of dissatisfied, the category and the kind's limit; for the others the percentage
// and the category.
QString localVerdictText(core::LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale);

// The caption of a local item's row, ending in a colon.
QString localCaption(core::LocalItem item);

// What decides the seat, as the verdict names it: "a corrente de ar"…
QString decidingName(core::DecidingItem item);

// "Fora do intervalo de aplicação da ISO 7730:2005: temperatura do ar (10–30 °C), PMV (−2 a +2)."
// Empty when every input and the PMV are in range.
QString rangeText(const core::WholeBody& body, core::ComfortMethod method, const core::NumberLocale& locale);

// The one sentence: the seat's category by ISO 7730:2005 and what decides it, with ASHRAE 55's
// compliance under that method; without an air temperature, that it needs one.
QString seatVerdict(const core::SeatAssessment& seat, core::ComfortMethod method, const core::NumberLocale& locale);

// A map quantity's name and unit, e.g. "PMV", "PPD (%)", "Temperatura operativa (°C)".
QString quantityName(core::SeatQuantity quantity);
QString quantityTitle(core::SeatQuantity quantity);
// A map value in the quantity's unit and decimals.
QString quantityValueText(core::SeatQuantity quantity, double value, const core::NumberLocale& locale);

// The sentence under a map of `quantity`: the share of the floor meeting its limit (or the
// operative temperature's span), and what the black line and the circle are.
QString mapShareText(std::span<const core::SeatMapCell> cells, core::SeatQuantity quantity,
                     const core::NumberLocale& locale);

}  // namespace ui
