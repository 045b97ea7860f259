// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/unit_texts.h"

#include <QRegularExpression>

#include "ui/text/number_locale.h"

namespace ui {

// In IP the order of the replacements does not matter, since none of them produces text that
// another looks for. A caption without any of these units comes back unchanged.
QString captionInUnits(const QString& siCaption, core::UnitSystem units) {
    if (units == core::UnitSystem::SI) return siCaption;
    QString caption = siCaption;
    caption.replace(QString::fromUtf8("°C"), QString::fromUtf8("°F"));
    caption.replace(QStringLiteral("m/s"), QStringLiteral("ft/min"));
    // A K counts as the unit only right after an opening parenthesis, "em " or "in ", and the
    // closing word boundary spares words that begin with K. The prefix is captured so the
    // replacement can put it back: "(K)" becomes "(°F)".
    static const QRegularExpression kKelvins(QStringLiteral("(\\(|\\bem |\\bin )K\\b"));
    caption.replace(kKelvins, QString::fromUtf8("\\1°F"));
    return caption;
}

// Conversion comes before rounding, and the decimals are those of the target unit.
QString numberInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale) {
    return shownNumber(core::toUnits(quantity, si, units), core::unitDecimals(quantity, units), locale);
}

QString fixedNumberInUnits(core::Quantity quantity, double si, core::UnitSystem units,
                           const core::NumberLocale& locale) {
    return fixedNumber(core::toUnits(quantity, si, units), core::unitDecimals(quantity, units), locale);
}

QString fixedInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale) {
    // The symbol is a view, so its length is passed on instead of counting on a terminating null.
    const std::string_view symbol = core::unitSymbol(quantity, units);
    return fixedNumberInUnits(quantity, si, units, locale) + ' ' +
           QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

QString quantityInUnits(core::Quantity quantity, double si, core::UnitSystem units, const core::NumberLocale& locale) {
    const std::string_view symbol = core::unitSymbol(quantity, units);
    return numberInUnits(quantity, si, units, locale) + ' ' +
           QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

}  // namespace ui
