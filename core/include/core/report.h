// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirty lines of a study's plain-text report, from the store and the temperatures and results as the user sees
// them.

#include <string>
#include <vector>

#include "core/factor_store.h"
#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "core/translatable.h"

namespace core {

// The three result captions as they stand, which may still read "N/D".
struct ResultCaptions {
    std::string front;
    std::string back;
    std::string difference;
};

// Factors through formatNumber(roundHalfEven(x, 4)); temperatures and captions as they stand; the
// words through `translate`, each heading underlined to its length.
std::vector<std::string> reportLines(const FactorStore& store, const SurfaceTemperatureTexts& temperatures,
                                     const ResultCaptions& results, const NumberLocale& locale,
                                     TextTranslator translate = nullptr);

}  // namespace core
