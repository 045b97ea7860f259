// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows share: the study's store of factors (to read), the message boxes, the user's
// number notation and the study's units. A test builds a window alone on a store and scripted
// boxes of its own.

#include <functional>

#include "core/factor_store.h"
#include "core/units.h"
#include "study/number_notation.h"
#include "ui/text/number_locale.h"

namespace ui {

class Dialogs;

// How a window's "Calcular" that fails says so: its own message box, or nothing, for the caller to
// tell (opening a study says which step failed in one message).
enum class FailureReport { MessageBox, Silent };

// The study's units, read at each computation as the notation is.
using UnitsProvider = std::function<core::UnitSystem()>;

struct AppContext {
    const core::FactorStore& store;
    Dialogs& dialogs;
    LocaleProvider locale = study::systemNumberLocale;
    UnitsProvider units = [] { return core::UnitSystem::SI; };
};

}  // namespace ui
