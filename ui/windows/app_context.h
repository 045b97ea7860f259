// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows share: the study's store of factors (to read), the message boxes and the
// user's number notation. A test builds a window alone on a store and scripted boxes of its own.

#include "core/factor_store.h"
#include "study/number_notation.h"
#include "ui/text/number_locale.h"

namespace ui {

class Dialogs;

// How a window's "Calcular" that fails says so: its own message box, or nothing, for the caller to
// tell (opening a study says which step failed in one message).
enum class FailureReport { MessageBox, Silent };

struct AppContext {
    const core::FactorStore& store;
    Dialogs& dialogs;
    LocaleProvider locale = study::systemNumberLocale;
};

}  // namespace ui
