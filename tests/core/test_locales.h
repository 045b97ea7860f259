#pragma once

#include "core/numeric.h"

namespace testing_locales {

inline const core::NumberLocale kComma{",", "."};             // as pt_BR
inline const core::NumberLocale kPoint{".", ","};             // as en_US
inline const core::NumberLocale kNarrowSpace{",", "\u202F"};  // as fr_FR

}  // namespace testing_locales
