// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/adaptive_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/adaptive_seat.h"
#include "ui/text/number_locale.h"

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct AdaptiveTexts {
    // Free functions have no tr() of their own, so this struct lends them one. Its name is the
    // lookup context, and the literal "AdaptiveTexts" in the QT_TRANSLATE_NOOP entries below has
    // to stay equal to it, or those texts would be looked up under another context.
    Q_DECLARE_TR_FUNCTIONS(AdaptiveTexts)
};
}  // namespace
namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// unitSymbol returns a string_view, which need not end in a null character, so the length is
// passed along with the pointer.
QString symbol(core::UnitSystem units) {
    const std::string_view text = core::unitSymbol(core::Quantity::Temperature, units);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes degrees Celsius in either system. The conversion comes first and the rounding second, so
// in IP the decimals are those of the Fahrenheit value.
QString number(double celsius, int places, const core::NumberLocale& locale, core::UnitSystem units) {
    return fixedNumber(core::toUnits(core::Quantity::Temperature, celsius, units), places, locale);
}

QString celsius(double value, int places, const core::NumberLocale& locale, core::UnitSystem units) {
    return number(value, places, locale, units) + ' ' + symbol(units);
}

// The symbol is written once, after the upper end: 21 and 28 read "21,0 a 28,0 °C".
QString span(double low, double high, const core::NumberLocale& locale, core::UnitSystem units) {
    return u("%1 a %2").arg(number(low, 1, locale, units), celsius(high, 1, locale, units));
}

// QT_TRANSLATE_NOOP only marks the literal for extraction. The translation happens at each tr()
// call in the verdict, so it follows the language installed at that moment and not the one at
// start-up.
const char* const kAshraeConditions = QT_TRANSLATE_NOOP(
    "AdaptiveTexts",
    "vale para ambiente naturalmente condicionado, com aberturas para o exterior que os ocupantes controlam, "
    "sem refrigeração mecânica e sem aquecimento em operação: condição que o usuário afirma");
const char* const kEnConditions = QT_TRANSLATE_NOOP(
    "AdaptiveTexts",
    "vale para edifício sem refrigeração mecânica, com janelas que os ocupantes abrem: condição que o usuário "
    "afirma");

}  // namespace

QString ashraeAdaptiveVerdict(const core::AshraeAdaptive& a, double operative, double outdoor,
                              const core::NumberLocale& locale, core::UnitSystem units) {
    // Outside the outdoor range the sentence ends here, and neither an acceptability nor a limit
    // is stated. The range is written into each translated text in its own unit: 33,5 °C is 33.5 ×
    // 1.8 + 32 = 92,3 °F.
    if (!a.outdoorInRange) {
        const QString text =
            units == core::UnitSystem::IP
                ? AdaptiveTexts::tr(
                      "Pela %1 (modelo adaptativo), a temperatura média externa predominante de %2 está "
                      "fora do intervalo do modelo (50 a 92,3 °F): o modelo não se aplica.")
                : AdaptiveTexts::tr(
                      "Pela %1 (modelo adaptativo), a temperatura média externa predominante de %2 está fora do "
                      "intervalo do modelo (10 a 33,5 °C): o modelo não se aplica.");
        return text.arg(u(kAdaptiveAshraeName), celsius(outdoor, 1, locale, units));
    }
    // The stricter 90 % test comes first. With the order reversed, a seat acceptable at both
    // levels would be told it misses the 90 %.
    const QString judged = a.acceptable90   ? AdaptiveTexts::tr("é aceitável para 90 % dos ocupantes")
                           : a.acceptable80 ? AdaptiveTexts::tr("é aceitável para 80 % dos ocupantes, não para 90 %")
                                            : AdaptiveTexts::tr("não é aceitável nem para 80 % dos ocupantes");
    QString limits = AdaptiveTexts::tr("conforto %1; 80 %: %2; 90 %: %3")
                         .arg(celsius(a.comfort, 1, locale, units), span(a.low80, a.high80, locale, units),
                              span(a.low90, a.high90, locale, units));
    // The increase is a temperature difference, so it scales by 1.8 without the offset of 32: 1.2
    // K becomes 2.16 and reads "2,2 °F". Zero adds nothing to the limits.
    if (a.airSpeedIncrease > 0 && units == core::UnitSystem::IP) {
        limits += AdaptiveTexts::tr("; limites superiores elevados em %1 °F pela velocidade do ar, tabela 5.4.2.4")
                      .arg(fixedNumber(core::toUnits(core::Quantity::TemperatureDifference, a.airSpeedIncrease, units),
                                       1, locale));
    } else if (a.airSpeedIncrease > 0) {
        limits += AdaptiveTexts::tr("; limites superiores elevados em %1 K pela velocidade do ar, tabela 5.4.2.4")
                      .arg(fixedNumber(a.airSpeedIncrease, 1, locale));
    }
    // All the pieces go into one arg() call, which fills the markers in a single pass. The
    // inserted texts carry percent signs themselves, and chained calls would scan them again for
    // markers. The operative temperature gets two decimals, the limits and the outdoor temperature
    // one.
    return AdaptiveTexts::tr(
               "Pela %1 (modelo adaptativo), a temperatura operativa de %2 %3 (%4, com temperatura média externa "
               "predominante de %5); o modelo %6.")
        .arg(u(kAdaptiveAshraeName), celsius(operative, 2, locale, units), judged, limits,
             celsius(outdoor, 1, locale, units), AdaptiveTexts::tr(kAshraeConditions));
}

QString enAdaptiveVerdict(const core::EnAdaptive& a, double operative, double outdoor, const core::NumberLocale& locale,
                          core::UnitSystem units) {
    // As in the ASHRAE verdict, an outdoor temperature outside the range leaves no category or
    // limits to state.
    if (!a.outdoorInRange) {
        const QString text =
            units == core::UnitSystem::IP
                ? AdaptiveTexts::tr(
                      "Pela %1 (modelo adaptativo), a temperatura externa média móvel de %2 está fora do "
                      "intervalo do modelo (50 a 86 °F): o modelo não se aplica.")
                : AdaptiveTexts::tr(
                      "Pela %1 (modelo adaptativo), a temperatura externa média móvel de %2 está fora do intervalo do "
                      "modelo (10 a 30 °C): o modelo não se aplica.");
        return text.arg(u(kAdaptiveEnName), celsius(outdoor, 1, locale, units));
    }
    // Indexed by the category's numeric value and, below, by the position in the lower and upper
    // limits, so the categories must count from 0 in the order I, II, III. None is answered before
    // the lookup because it has no entry here.
    static const char* const names[] = {"I", "II", "III"};
    const QString judged = a.category == core::EnCategory::None
                               ? AdaptiveTexts::tr("não está em nenhuma categoria")
                               : AdaptiveTexts::tr("está na categoria %1").arg(u(names[static_cast<int>(a.category)]));
    QStringList bands;
    // The three bands are listed whichever category was reached, so the reader sees how far the
    // seat is from the others, e.g. "I: 22,0 a 26,0 °C".
    for (int c = 0; c < 3; ++c) bands << u("%1: %2").arg(u(names[c]), span(a.lower[c], a.upper[c], locale, units));
    return AdaptiveTexts::tr(
               "Pela %1 (modelo adaptativo), a temperatura operativa de %2 %3 (conforto %4; %5, com temperatura "
               "externa média móvel de %6); o modelo %7.")
        .arg(u(kAdaptiveEnName), celsius(operative, 2, locale, units), judged, celsius(a.comfort, 1, locale, units),
             bands.join(u("; ")), celsius(outdoor, 1, locale, units), AdaptiveTexts::tr(kEnConditions));
}

// Gathers every condition that fails, so one sentence can name up to three. With the outdoor and
// metabolic flags both false it lists those two, separated by a comma, and leaves the clothing
// out.
QString ashraeAdaptiveRange(const core::AshraeAdaptive& a, core::UnitSystem units) {
    QStringList outside;
    if (!a.outdoorInRange) {
        outside << (units == core::UnitSystem::IP
                        ? AdaptiveTexts::tr("temperatura média externa predominante (50 a 92,3 °F)")
                        : AdaptiveTexts::tr("temperatura média externa predominante (10 a 33,5 °C)"));
    }
    if (!a.metabolicInRange) outside << AdaptiveTexts::tr("taxa metabólica (1,0 a 1,3 met)");
    if (!a.clothingInRange) outside << AdaptiveTexts::tr("isolamento da roupa (0,5 a 1,0 clo)");
    // An empty string means there is nothing to warn about. Without this return the sentence would
    // end in a colon with no condition after it.
    if (outside.isEmpty()) return {};
    return AdaptiveTexts::tr("Fora das condições do modelo adaptativo da %1: %2.")
        .arg(u(kAdaptiveAshraeName), outside.join(u(", ")));
}

// Gives one note at most. The outdoor range is tested first because outside it the model does not
// apply at all, and a remark on the lower limits would be beside the point.
QString enAdaptiveRange(const core::EnAdaptive& a, core::UnitSystem units) {
    const bool ip = units == core::UnitSystem::IP;
    if (!a.outdoorInRange) {
        return (ip ? AdaptiveTexts::tr(
                         "Fora das condições do modelo adaptativo da %1: temperatura externa média móvel (50 a 86 °F).")
                   : AdaptiveTexts::tr("Fora das condições do modelo adaptativo da %1: temperatura externa média móvel "
                                       "(10 a 30 °C)."))
            .arg(u(kAdaptiveEnName));
    }
    // The lower limits have a narrower range than the model: at 12 °C the model applies, its range
    // being 10 to 30 °C, but the lower limits start at 15 °C. The note tells the reader they were
    // extended, and the verdict still stands.
    if (!a.lowerLimitsInRange) {
        return (ip ? AdaptiveTexts::tr("Na %1 os limites inferiores valem para temperatura externa média móvel de 59 a "
                                       "86 °F; abaixo de 59 °F foram estendidos pela mesma fórmula.")
                   : AdaptiveTexts::tr(
                         "Na %1 os limites inferiores valem para temperatura externa média móvel de 15 a 30 °C; abaixo "
                         "de 15 °C foram estendidos pela mesma fórmula."))
            .arg(u(kAdaptiveEnName));
    }
    return {};
}

std::optional<QString> adaptiveSeatVerdict(const core::Occupant& occupant, const core::AdaptiveSeatResult& seat,
                                           const core::NumberLocale& locale) {
    // adaptive is an optional, and empty means that another method was chosen. Both checks come
    // before seat is read.
    if (!occupant.adaptive || !occupant.airTemperature) return std::nullopt;
    const bool ashrae = occupant.adaptive == core::AdaptiveModel::Ashrae55;
    // A missing value has two meanings. With an error code there is no sentence from here; without
    // one the outdoor temperature is still to be given, and the text asks for it by the name the
    // chosen standard uses.
    if (!seat.value) {
        if (seat.errorCode) return std::nullopt;
        return AdaptiveTexts::tr("Informe a %1 para avaliar o assento pelo modelo adaptativo da %2.")
            .arg(ashrae ? AdaptiveTexts::tr("temperatura média externa predominante")
                        : AdaptiveTexts::tr("temperatura externa média móvel"),
                 u(ashrae ? kAdaptiveAshraeName : kAdaptiveEnName));
    }
    const core::AdaptiveSeat& a = *seat.value;
    // Follows the result that seat holds and not the occupant's choice. Whoever fills AdaptiveSeat
    // must set en whenever ashrae is empty, since it is dereferenced without a further check.
    return a.ashrae ? ashraeAdaptiveVerdict(*a.ashrae, a.operative, a.outdoor, locale, occupant.units)
                    : enAdaptiveVerdict(*a.en, a.operative, a.outdoor, locale, occupant.units);
}

QString adaptiveSeatRange(const core::Occupant& occupant, const core::AdaptiveSeatResult& seat) {
    // Covers both the missing input and the error, so the caller needs no check of its own before
    // asking.
    if (!seat.value) return {};
    return seat.value->ashrae ? ashraeAdaptiveRange(*seat.value->ashrae, occupant.units)
                              : enAdaptiveRange(*seat.value->en, occupant.units);
}

QString methodTitle(core::ComfortMethod method, std::optional<core::AdaptiveModel> adaptive) {
    // An adaptive model takes precedence and method is then ignored. An empty optional compares
    // unequal to both models, so without one the name falls through to the last line.
    if (adaptive == core::AdaptiveModel::Ashrae55)
        return AdaptiveTexts::tr("Adaptativo ASHRAE 55 (%1)").arg(u(kAdaptiveAshraeName));
    if (adaptive == core::AdaptiveModel::En16798)
        return AdaptiveTexts::tr("Adaptativo EN 16798-1 (%1)").arg(u(kAdaptiveEnName));
    return u(method == core::ComfortMethod::Iso7730 ? "ISO 7730:2005" : "ASHRAE 55-2020");
}

}  // namespace ui
