// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows share: the store, the message boxes and the user's number notation. A test
// builds a window alone on a store and scripted boxes of its own.

#include "core/factor_store.h"
#include "ui/text/number_locale.h"

namespace ui {

class Dialogs;

struct AppContext {
    core::FactorStore& store;
    Dialogs& dialogs;
    LocaleProvider locale = systemNumberLocale;
};

}  // namespace ui
