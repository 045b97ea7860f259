// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/number_locale.h"

#include <array>
#include <charconv>

namespace ui {

QString shownNumber(double value, int places, const core::NumberLocale& locale) {
    return QString::fromStdString(core::formatNumber(core::roundHalfEven(value, places), locale));
}

QString fixedNumber(double value, int places, const core::NumberLocale& locale) {
    const double rounded = core::roundHalfEven(value, places);
    // The largest double has 309 integer digits; with a sign and a point that leaves room for 89
    // decimals.
    std::array<char, 400> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, places);
    QString text = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    // Drops the sign when all digits are zero: "-0.00" has 5 characters and 3 zeros, 5 - 2.
    // "-0.50" has only 2 and keeps it.
    if (text.startsWith('-') && text.count('0') == text.size() - (places > 0 ? 2 : 1)) text.remove(0, 1);
    return text.replace('.', QString::fromStdString(locale.decimalSeparator));
}

}  // namespace ui
