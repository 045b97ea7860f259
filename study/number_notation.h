// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's number notation, as the system's locale gives it.

#include "core/numeric.h"

namespace study {

// QLocale::system() follows LC_ALL, then LC_NUMERIC, then LANG; read anew at each call.
core::NumberLocale systemNumberLocale();

}  // namespace study
