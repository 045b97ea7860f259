// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/number_locale.h"

#include <QLocale>

namespace ui {

core::NumberLocale systemNumberLocale() {
    const QLocale locale = QLocale::system();
    const bool groups = !locale.numberOptions().testFlag(QLocale::OmitGroupSeparator);
    return {.decimalSeparator = locale.decimalPoint().toStdString(),
            .groupSeparator = groups ? locale.groupSeparator().toStdString() : std::string()};
}

QString shownNumber(double value, int places, const core::NumberLocale& locale) {
    return QString::fromStdString(core::formatNumber(core::roundHalfEven(value, places), locale));
}

}  // namespace ui
