// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numeric.h"

namespace testing_locales {

inline const core::NumberLocale kComma{",", "."};              // as pt_BR
inline const core::NumberLocale kPoint{".", ","};              // as en_US
inline const core::NumberLocale kNarrowSpace{",", "\u202F"};   // as fr_FR
inline const core::NumberLocale kNoBreakSpace{",", "\u00A0"};  // as fr_CA
inline const core::NumberLocale kApostrophe{".", "\u2019"};    // as de_CH
inline const core::NumberLocale kUngrouped{".", ""};           // as C without grouping

}  // namespace testing_locales
