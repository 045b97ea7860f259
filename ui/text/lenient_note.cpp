// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/lenient_note.h"

#include <cmath>

#include <QCoreApplication>

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct LenientNote {
    Q_DECLARE_TR_FUNCTIONS(LenientNote)
};
}  // namespace
namespace {

// A number too large for a double reads as an infinity, which has no digits to show.
QString readValue(double value, const core::NumberLocale& locale) {
    if (std::isinf(value)) {
        return value < 0 ? LenientNote::tr("menos infinito, um número grande demais")
                         : LenientNote::tr("infinito, um número grande demais");
    }
    return QString::fromStdString(core::formatNumber(value, locale)) + QStringLiteral(" °C");
}

}  // namespace

std::optional<QString> lenientNote(const QString& text, const core::NumberLocale& locale) {
    const std::string utf8 = text.toStdString();
    const core::LenientReading reading = core::readLenient(utf8);
    if (reading.whole) return std::nullopt;
    const QString read = LenientNote::tr("Lido como ") + readValue(reading.value, locale);
    if (const std::optional<std::string> spelled = core::pointSpelling(utf8)) {
        return read + LenientNote::tr(": neste campo o separador decimal é o ponto (%1)")
                          .arg(QString::fromStdString(*spelled));
    }
    const QString unread = QString::fromStdString(utf8.substr(reading.unreadFrom));
    return read + LenientNote::tr(": o texto a partir de “%1” não faz parte do número").arg(unread);
}

}  // namespace ui
