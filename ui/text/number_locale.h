// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the windows show them, in the user's notation (study/number_notation.h).

#include <functional>

#include <QString>

#include "core/numeric.h"

namespace ui {

using LocaleProvider = std::function<core::NumberLocale()>;

// A point of the floor plan, in the room's unit, as the map names it under the pointer: at least
// these decimals, more where the cells are smaller.
inline constexpr int kDistanceDecimals = 2;

// formatNumber(roundHalfEven(value, places)) as a QString.
QString shownNumber(double value, int places, const core::NumberLocale& locale);

// The value rounded as shownNumber rounds it, written with exactly `places` decimals ("20,00"),
// without group separators, never "-0,00".
QString fixedNumber(double value, int places, const core::NumberLocale& locale);

}  // namespace ui
