// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/number_notation.h"

#include <QLocale>

namespace study {

// Builds the notation from the system locale; the group separator is left empty when the locale's
// options ask for numbers without grouping.
core::NumberLocale systemNumberLocale() {
    const QLocale locale = QLocale::system();
    const bool groups = !locale.numberOptions().testFlag(QLocale::OmitGroupSeparator);
    return {.decimalSeparator = locale.decimalPoint().toStdString(),
            .groupSeparator = groups ? locale.groupSeparator().toStdString() : std::string()};
}

}  // namespace study
