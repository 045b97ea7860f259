#pragma once
// The comfort verdict on a computed asymmetry: the percentage of people dissatisfied for a warm and
// for a cool wall, and whether each meets its acceptance limit, in the program's words.

#include <QStringList>

#include "core/numeric.h"

namespace ui {

// One line per kind, numbers in the user's notation.
QStringList comfortVerdict(double asymmetry, const core::NumberLocale& locale);

}  // namespace ui
