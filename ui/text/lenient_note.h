// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What to tell the user about a temperature box read leniently: the reader keeps the leading
// number and silently drops the rest, so a text not read whole gets a note saying what was read
// and why.

#include <optional>

#include <QString>

#include "core/numeric.h"

namespace ui {

// Nothing when the text is read whole (an empty box reads whole, as 0 °C); else, e.g.
// "Lido como 22 °C: neste campo o separador decimal é o ponto (22.5)".
std::optional<QString> lenientNote(const QString& text, const core::NumberLocale& locale);

}  // namespace ui
