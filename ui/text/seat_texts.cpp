// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/seat_texts.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"
#include "ui/text/unit_texts.h"

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct SeatTexts {
    // Gives the free functions below a tr(). The "SeatTexts" literals in the tables are looked up
    // in this context and must keep the same spelling.
    Q_DECLARE_TR_FUNCTIONS(SeatTexts)
};
}  // namespace
namespace {

using core::LocalItem;

// The names carry their article because they are set into running sentences, as in "a parede
// frontal, mais quente, a causa".
struct AxisSides {
    const char* first;
    const char* second;
};

// The two sides of each asymmetry, by core::AsymmetryAxis.
constexpr AxisSides kSides[] = {
    {QT_TRANSLATE_NOOP("SeatTexts", "a parede frontal"), QT_TRANSLATE_NOOP("SeatTexts", "a parede posterior")},
    {QT_TRANSLATE_NOOP("SeatTexts", "a parede esquerda"), QT_TRANSLATE_NOOP("SeatTexts", "a parede direita")},
    {QT_TRANSLATE_NOOP("SeatTexts", "o teto"), QT_TRANSLATE_NOOP("SeatTexts", "o piso")},
};

// Separates the items that have two sides and a cause from the floor, vertical air and draught
// items. Only these three have a row in kSides.
bool isAsymmetry(LocalItem item) {
    return item == LocalItem::FrontBack || item == LocalItem::LeftRight || item == LocalItem::Vertical;
}

// Call it only for an item that isAsymmetry accepts, as any other would index past the table;
// FrontBack, LeftRight and Vertical must therefore keep the values 0, 1 and 2. WarmerSide::Neither
// would come out as the second side, so the callers deal with it beforehand.
QString sideName(LocalItem item, core::WarmerSide side) {
    const AxisSides& sides = kSides[static_cast<int>(item)];
    return SeatTexts::tr(side == core::WarmerSide::First ? sides.first : sides.second);
}

// None needs its own wording, since prefixing categoryName would give "categoria nenhuma".
QString categoryWords(core::ComfortCategory category) {
    return category == core::ComfortCategory::None ? SeatTexts::tr("sem categoria")
                                                   : SeatTexts::tr("categoria %1").arg(categoryName(category));
}

// The unit begins with its own space because rangeText sets it straight after the number. It is
// the SI unit, and captionInUnits adapts it to the system in use.
struct RangeWords {
    core::RangeItem item;
    const char* name;
    const char* unit;
};

// rangeText walks this table from top to bottom, so the order of the rows is the order in which
// the quantities appear in its sentence.
constexpr RangeWords kRangeWords[] = {
    {core::RangeItem::AirTemperature, QT_TRANSLATE_NOOP("SeatTexts", "temperatura do ar"), " °C"},
    {core::RangeItem::MeanRadiant, QT_TRANSLATE_NOOP("SeatTexts", "temperatura radiante média"), " °C"},
    {core::RangeItem::AirSpeed, QT_TRANSLATE_NOOP("SeatTexts", "velocidade do ar"), " m/s"},
    {core::RangeItem::MetabolicRate, QT_TRANSLATE_NOOP("SeatTexts", "taxa metabólica"), " met"},
    {core::RangeItem::Clothing, QT_TRANSLATE_NOOP("SeatTexts", "isolamento da roupa"), " clo"},
    {core::RangeItem::VapourPressure, QT_TRANSLATE_NOOP("SeatTexts", "pressão parcial do vapor d'água"), " Pa"},
    {core::RangeItem::Pmv, "PMV", ""},
};

// A bound of the range in the study's units: in IP a temperature's or an air speed's converted,
// to the unit's decimals.
double boundInUnits(core::RangeItem item, double value, core::UnitSystem units) {
    // Metabolic rate, clothing, vapour pressure and PMV read the same in both systems and pass
    // through unchanged. A bound of 10 °C becomes 50 in IP.
    switch (item) {
        case core::RangeItem::AirTemperature:
        case core::RangeItem::MeanRadiant: return core::shownIn(core::Quantity::Temperature, value, units);
        case core::RangeItem::AirSpeed: return core::shownIn(core::Quantity::AirSpeed, value, units);
        default: return value;
    }
}

QString boundText(double value, const core::NumberLocale& locale) {
    // the bounds as the standards print them: 10, 0,8, 2 700
    const std::string plain = core::formatNumber(value, locale);
    QString text = QString::fromStdString(plain);
    // Separates the thousands of a four-digit number: "2700" becomes "2 700". The space is a
    // no-break one, so a line cannot end in the middle of the number. Five-digit numbers are left
    // as formatted.
    if (value >= 1000 && text.size() == 4) text.insert(1, QChar(0x00A0));
    return text;
}

}  // namespace

QString methodName(core::ComfortMethod method) {
    return method == core::ComfortMethod::Iso7730 ? kIsoName : kAshraeName;
}

QString categoryName(core::ComfortCategory category) {
    // The letters are the same in every language and skip tr(). There is no default case, so a
    // compiler that checks enum switches can point out a category added later; the return after
    // the switch covers values outside the enum.
    switch (category) {
        case core::ComfortCategory::A: return "A";
        case core::ComfortCategory::B: return "B";
        case core::ComfortCategory::C: return "C";
        case core::ComfortCategory::None: return SeatTexts::tr("nenhuma");
    }
    return SeatTexts::tr("nenhuma");
}

// For a temperature on the scale, which in IP takes the offset of 32: 25 °C reads as 77 °F. A
// difference passed here would come out 32 too high.
QString celsiusText(double value, const core::NumberLocale& locale, core::UnitSystem units) {
    return fixedInUnits(core::Quantity::Temperature, value, units, locale);
}

// For differences between temperatures, which are only scaled: 5 K becomes 9 °F. Radiant
// asymmetries, the vertical air difference and the cooling effect belong here.
QString kelvinText(double value, const core::NumberLocale& locale, core::UnitSystem units) {
    return fixedInUnits(core::Quantity::TemperatureDifference, value, units, locale);
}

QString pmvText(double value, const core::NumberLocale& locale) {
    const QString text = fixedNumber(value, 2, locale);
    // The plus sign is decided on the rounded value, so it agrees with the digits shown: 0.004
    // reads "0,00" without a sign, while 0.006 reads "+0,01".
    return core::roundHalfEven(value, 2) > 0 ? "+" + text : text;
}

// Writes a fixed number of decimals, so 5 and 5.3 line up in a column. The precision is the same
// constant that verdictLine uses.
QString percentText(double value, const core::NumberLocale& locale) {
    return fixedNumber(value, core::kPercentDecimals, locale) + " %";
}

QString localCaption(LocalItem item) {
    switch (item) {
        case LocalItem::FrontBack: return SeatTexts::tr("Assimetria radiante frontal – posterior:");
        case LocalItem::LeftRight: return SeatTexts::tr("Assimetria radiante esquerda – direita:");
        case LocalItem::Vertical: return SeatTexts::tr("Assimetria radiante vertical (teto – piso):");
        case LocalItem::Floor: return SeatTexts::tr("Temperatura do piso:");
        case LocalItem::VerticalAir: return SeatTexts::tr("Diferença vertical da temperatura do ar:");
        case LocalItem::Draught: return SeatTexts::tr("Corrente de ar (DR):");
        case LocalItem::AnkleDraft: return SeatTexts::tr("Corrente de ar nos tornozelos (PPD):");
    }
    return {};
}

// What result.value holds depends on the item: degrees Celsius for the floor, a percentage for the
// draught, metres per second for the ankles and kelvins for the rest. A new item that is not a
// difference needs its own line before the last return.
QString localValueText(LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale,
                       core::UnitSystem units) {
    if (item == LocalItem::Floor) return celsiusText(result.value, locale, units);
    if (item == LocalItem::Draught) return percentText(result.value, locale);
    if (item == LocalItem::AnkleDraft) return fixedInUnits(core::Quantity::AirSpeed, result.value, units, locale);
    return kelvinText(result.value, locale, units);
}

namespace {

// The warmer side and, when the cooler one departs more from t_r, that it causes the asymmetry.
QString causeWords(LocalItem item, const core::AsymmetryCause& cause) {
    const QString warmer = sideName(item, cause.warmer);
    // When the warmer side is also the cause, one name is enough. Otherwise the cause is named
    // first and the warmer side after it, because the reader would else take the warm side for the
    // culprit.
    if (cause.causing == cause.warmer) return SeatTexts::tr("%1, mais quente, a causa").arg(warmer);
    // The second argument of tr() is a note that keeps the two forms apart in the translation:
    // ceiling and floor are masculine in Portuguese, a wall is feminine.
    return SeatTexts::tr("%1, %2, a causa; %3 é o lado mais quente")
        .arg(sideName(item, cause.causing),
             item == LocalItem::Vertical ? SeatTexts::tr("mais frio", "the ceiling or the floor")
                                         : SeatTexts::tr("mais fria", "a wall"),
             warmer);
}

}  // namespace

// The wording by categories, which the overload taking a method uses for ISO 7730. It builds the
// judgement first, since all items share it, and then adds the side and the limit for the
// asymmetries alone.
QString localVerdictText(LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale,
                         core::UnitSystem units) {
    // An empty percentage means the value lies beyond the curve of the cause's kind. The category
    // is stated in both cases.
    const QString judged =
        result.percentDissatisfied
            ? SeatTexts::tr("%1 de insatisfeitos, %2")
                  .arg(percentText(*result.percentDissatisfied, locale), categoryWords(result.category))
            : SeatTexts::tr("fora da faixa de validade da curva (Δt < %1), %2")
                  .arg(kelvinText(core::validityLimit(result.cause.kind), locale, units),
                       categoryWords(result.category));
    // These items have no warmer side, so the sentence ends before the asymmetry limit is worked
    // out. The curve remark is added to the percentage and does not replace it.
    if (!isAsymmetry(item)) {
        const QString outside =
            result.outsideCurve ? SeatTexts::tr(" (fora da faixa de validade do modelo)") : QString();
        return judged + outside;
    }
    const core::AsymmetryCause& cause = result.cause;
    const QString limit =
        (result.meetsLimit ? SeatTexts::tr("atende ao limite de %1") : SeatTexts::tr("não atende ao limite de %1"))
            .arg(kelvinText(core::asymmetryLimit(cause.kind), locale, units));
    // Has to come before causeWords, which would name the second side as the warmer one when
    // neither is.
    if (cause.warmer == core::WarmerSide::Neither) {
        return SeatTexts::tr("sem assimetria (os dois lados iguais): %1; %2").arg(judged, limit);
    }
    QString why = causeWords(item, cause);
    // For Vertical the second side is the floor. A floor warmer than the ceiling is judged by the
    // curve for a cool ceiling, and the added words explain why a ceiling is named although the
    // floor is the warm one.
    if (item == LocalItem::Vertical && cause.warmer == core::WarmerSide::Second) {
        why += SeatTexts::tr("; a curva do teto frio, a da norma para o piso mais quente que o teto");
    }
    return QString("%1 (%2): %3; %4").arg(kindName(cause.kind), why, judged, limit);
}

QString localVerdictText(LocalItem item, const core::LocalResult& result, core::ComfortMethod method,
                         core::Posture posture, const core::NumberLocale& locale, core::UnitSystem units) {
    // ISO 7730 gives no verdict on the ankle draft, so that item returns an empty string; the
    // others go to the overload above.
    if (method == core::ComfortMethod::Iso7730) {
        if (item == LocalItem::AnkleDraft) return {};
        return localVerdictText(item, result, locale, units);
    }
    // Under ASHRAE 55 an item either meets its limit or does not, and no category appears. The
    // percentage is marked as informative because the verdict does not rest on it.
    const QString meets = result.meetsLimit ? SeatTexts::tr("atende") : SeatTexts::tr("não atende");
    const QString pd =
        result.percentDissatisfied
            ? SeatTexts::tr("%1 de insatisfeitos (informativo)").arg(percentText(*result.percentDissatisfied, locale))
            : SeatTexts::tr("fora da faixa de validade da curva (Δt < %1)")
                  .arg(kelvinText(core::validityLimit(result.cause.kind), locale, units));
    switch (item) {
        case LocalItem::FrontBack:
        case LocalItem::LeftRight:
        case LocalItem::Vertical: {
            const core::AsymmetryCause& cause = result.cause;
            const QString limit = SeatTexts::tr("%1 ao limite de %2 (tabela 5.3.4.1)")
                                      .arg(meets, kelvinText(core::asymmetryLimit(cause.kind), locale, units));
            // The same guard as in the ISO wording: causeWords must not be reached without a
            // warmer side.
            if (cause.warmer == core::WarmerSide::Neither) {
                return SeatTexts::tr("sem assimetria (os dois lados iguais): %1; %2").arg(limit, pd);
            }
            // The limit comes before the percentage, the reverse of the ISO sentence, because here
            // the limit decides.
            return QString("%1 (%2): %3; %4").arg(kindName(cause.kind), causeWords(item, cause), limit, pd);
        }
        case LocalItem::Floor:
            // The bounds 19 and 29 °C are only printed here, as 66.2 and 84.2 °F in IP, while the
            // decision is already in meetsLimit. Changing them here alters the sentence and not
            // the judgement, so both places must agree.
            return SeatTexts::tr("%1 à faixa de %2 a %3 (5.3.4.4); %4")
                .arg(meets, celsiusText(19, locale, units), celsiusText(29, locale, units), pd);
        case LocalItem::VerticalAir:
            // The limit printed is 3 K for a seated person and 4 K for any other posture, 5.4 and
            // 7.2 °F in IP. As with the floor, meetsLimit has already decided.
            return SeatTexts::tr("%1 ao limite de %2, %3 (5.3.4.3); %4")
                .arg(meets, kelvinText(posture == core::Posture::Seated ? 3 : 4, locale, units),
                     posture == core::Posture::Seated ? SeatTexts::tr("sentado") : SeatTexts::tr("em pé"), pd);
        case LocalItem::AnkleDraft: {
            QString text =
                SeatTexts::tr("%1 de insatisfeitos: %2 ao limite de %3 (5.3.4.2)")
                    .arg(percentText(result.percentDissatisfied.value_or(0), locale), meets, percentText(20, locale));
            if (result.outsideCurve) {
                // The number and its unit are adapted separately: arg() inserts the speed already
                // converted, and captionInUnits then takes care of the "m/s" in the sentence.
                // Doing only one of the two would pair a number with the wrong unit. In SI the
                // bound reads "0,2".
                text += captionInUnits(
                    SeatTexts::tr("; fora do intervalo de aplicação: velocidade relativa do ar de %1 m/s ou mais")
                        .arg(units == core::UnitSystem::SI
                                 ? fixedNumber(0.2, 1, locale)
                                 : numberInUnits(core::Quantity::AirSpeed, 0.2, units, locale)),
                    units);
            }
            return text;
        }
        case LocalItem::Draught:
            // No limit is checked here. The draught is shown for information, and the sentence
            // sends the reader to the ankle draft item, the one judged under this method.
            return SeatTexts::tr("informativo (%1): a %2 julga a dos tornozelos").arg(kIsoName, kAshraeName);
    }
    return {};
}

QString localMissingText(LocalItem item, core::ComfortMethod method) {
    switch (item) {
        case LocalItem::VerticalAir: return SeatTexts::tr("não avaliada: a diferença vertical não foi informada");
        case LocalItem::AnkleDraft:
            // Under ISO 7730 no input would make this item appear, so the text says whose model it
            // is. Under ASHRAE 55 it lists the inputs the model needs.
            return method == core::ComfortMethod::Iso7730
                       ? SeatTexts::tr("não avaliada: modelo da %1").arg(kAshraeName)
                       : SeatTexts::tr(
                             "não avaliada: pede a velocidade do ar nos tornozelos, a temperatura do ar e o PMV");
        // Covers the asymmetries, the floor and the draught.
        default: return SeatTexts::tr("pede a temperatura do ar");
    }
}

QString localHeading(core::ComfortMethod method) {
    return method == core::ComfortMethod::Iso7730 ? SeatTexts::tr("Desconforto local (%1, anexo A)").arg(kIsoName)
                                                  : SeatTexts::tr("Desconforto local (%1, 5.3.4)").arg(kAshraeName);
}

// The answers start in lower case and have no full stop because seatVerdict sets them after "o
// PMV" in the middle of a sentence.
QString gapText(core::WholeBodyGap gap) {
    switch (gap) {
        case core::WholeBodyGap::NoCoolingEffect:
            return SeatTexts::tr(
                "não calculado: nenhum efeito de resfriamento até 40 K dá, com o ar parado, o SET do ar em "
                "movimento");
        case core::WholeBodyGap::PmvUnsettled:
            return SeatTexts::tr("não calculado: a temperatura da superfície da roupa não converge em 150 passos");
    }
    return SeatTexts::tr("não calculado");
}

QString ashraeBasisText(const core::WholeBody& body, const core::NumberLocale& locale, core::UnitSystem units) {
    // With this gap there is no cooling effect to show, so words take the place of the number.
    // Under any other gap the value is still printed.
    const QString cooling = body.gap == core::WholeBodyGap::NoCoolingEffect
                                ? SeatTexts::tr("não calculado")
                                : kelvinText(body.coolingEffect, locale, units);
    // captionInUnits is applied to the finished sentence to adapt the "m/s" written in it. The
    // speed and the temperatures are inserted already converted, so units has to be the same in
    // all these calls.
    return captionInUnits(
        SeatTexts::tr("velocidade relativa do ar %1 m/s, isolamento dinâmico %2 clo, efeito de resfriamento %3, SET %4")
            .arg(fixedNumberInUnits(core::Quantity::AirSpeed, body.relativeSpeed, units, locale),
                 fixedNumber(body.clothing, 2, locale), cooling, celsiusText(body.standardEffective, locale, units)),
        units);
}

// Each name carries its article, as it follows "decide" or "falha" in the verdict: "decide a
// temperatura do piso".
QString decidingName(core::DecidingItem item) {
    switch (item) {
        case core::DecidingItem::WholeBody: return SeatTexts::tr("o corpo inteiro (PMV)");
        case core::DecidingItem::FrontBack: return SeatTexts::tr("a assimetria radiante frontal – posterior");
        case core::DecidingItem::LeftRight: return SeatTexts::tr("a assimetria radiante esquerda – direita");
        case core::DecidingItem::Vertical: return SeatTexts::tr("a assimetria radiante vertical");
        case core::DecidingItem::Floor: return SeatTexts::tr("a temperatura do piso");
        case core::DecidingItem::VerticalAir: return SeatTexts::tr("a diferença vertical da temperatura do ar");
        case core::DecidingItem::Draught: return SeatTexts::tr("a corrente de ar");
        case core::DecidingItem::AnkleDraft: return SeatTexts::tr("a corrente de ar nos tornozelos");
    }
    return {};
}

// Combines two sources: body says which quantities lie outside, and applicationRange gives the
// bounds of the chosen method to print beside each.
QString rangeText(const core::WholeBody& body, core::ComfortMethod method, const core::NumberLocale& locale,
                  core::UnitSystem units) {
    QStringList outside;
    for (const RangeWords& words : kRangeWords) {
        if (!body.outside(words.item)) continue;
        const std::optional<core::ApplicationRange> range = core::applicationRange(method, words.item);
        // A quantity for which the method sets no range is left out, even when body flags it,
        // since there are no bounds to show.
        if (!range) continue;
        // The PMV is written "-2 a +2", as a dash would run into the minus sign and shownNumber
        // adds no plus. The other ranges use the dash with the unit once at the end: 10 to 30 °C
        // becomes 50 to 86 °F in IP, with number and unit converted together.
        const QString bounds =
            words.item == core::RangeItem::Pmv
                ? QString("%1 a +%2").arg(shownNumber(-2, 0, locale), shownNumber(2, 0, locale))
                : QString("%1–%2%3").arg(boundText(boundInUnits(words.item, range->low, units), locale),
                                         boundText(boundInUnits(words.item, range->high, units), locale),
                                         captionInUnits(QString::fromUtf8(words.unit), units));
        // Both methods share the item AirSpeed, but ASHRAE 55 applies its range to the relative
        // air speed, so the name changes with the method.
        const bool relative = words.item == core::RangeItem::AirSpeed && method == core::ComfortMethod::Ashrae55;
        outside << QString("%1 (%2)").arg(
            relative ? SeatTexts::tr("velocidade relativa do ar") : SeatTexts::tr(words.name), bounds);
    }
    // An empty string tells the caller that there is nothing to report.
    if (outside.isEmpty()) return {};
    return SeatTexts::tr("Fora do intervalo de aplicação da %1: %2.").arg(methodName(method), outside.join(", "));
}

namespace {

// The worst local item by ISO 7730's categories, the first in order on a tie; empty when none.
std::optional<std::pair<core::ComfortCategory, core::DecidingItem>> worstLocal(const core::SeatAssessment& seat) {
    std::optional<std::pair<core::ComfortCategory, core::DecidingItem>> worst;
    for (int i = 0; i < core::kLocalItemCount; ++i) {
        const std::optional<core::LocalResult>& item = seat.local[static_cast<std::size_t>(i)];
        // Items without a result are skipped and do not count as bad. The ankle draft is left out
        // because ISO 7730 gives it no category.
        if (!item || static_cast<LocalItem>(i) == LocalItem::AnkleDraft) continue;
        // Relies on two orders. The categories must grow from A to None, so that greater means
        // worse, and DecidingItem must list WholeBody first and then the local items as LocalItem
        // does, hence i + 1: FrontBack is 0 here and 1 there. The strict comparison keeps the
        // earlier item on a tie: with B, C, C the second one is returned.
        if (!worst || item->category > worst->first) worst = {{item->category, static_cast<core::DecidingItem>(i + 1)}};
    }
    return worst;
}

// The first local item ASHRAE 55's 5.3.4 judges that fails; empty when none.
std::optional<core::DecidingItem> failingLocal(const core::SeatAssessment& seat) {
    for (int i = 0; i < core::kLocalItemCount; ++i) {
        const std::optional<core::LocalResult>& item = seat.local[static_cast<std::size_t>(i)];
        // The draught is passed over because it is only informative under ASHRAE 55. A missing
        // item cannot fail. The i + 1 is the same step from LocalItem to DecidingItem as in
        // worstLocal.
        if (item && static_cast<LocalItem>(i) != LocalItem::Draught && !item->meetsLimit) {
            return static_cast<core::DecidingItem>(i + 1);
        }
    }
    return std::nullopt;
}

// Changes only the first character and leaves names such as PMV or ISO intact. An empty text stays
// empty.
QString capitalised(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

}  // namespace

// Words a decision that is already in seat and makes none on the PMV itself. It first asks for the
// air temperature if the whole body is missing, then splits by method: ASHRAE 55 gives pass, fail
// or no verdict, ISO 7730 a category or none.
QString seatVerdict(const core::SeatAssessment& seat, core::ComfortMethod method, const core::NumberLocale& locale) {
    if (!seat.wholeBody) {
        return SeatTexts::tr("Informe a temperatura do ar para avaliar o assento (PMV, PPD e corrente de ar).");
    }
    const core::WholeBody& body = *seat.wholeBody;
    // The ±0.5 is printed for the reader; compliance is read from seat.ashraeCompliant, so the two
    // must be kept in step.
    const QString criterion =
        SeatTexts::tr("%1 < PMV < +%2").arg(shownNumber(-0.5, 1, locale), shownNumber(0.5, 1, locale));
    if (method == core::ComfortMethod::Ashrae55) {
        const QString clause = SeatTexts::tr("pela %1 (PMV, 5.3; desconforto local, 5.3.4)").arg(kAshraeName);
        // Begins with its own semicolon and is empty when the local items apply, so each sentence
        // below can append it without a check.
        const QString notApplied =
            seat.ashraeLocalApplies
                ? QString()
                : SeatTexts::tr("; o desconforto local (5.3.4) não se aplica a partir de %1 clo ou %2 met")
                      .arg(shownNumber(0.7, 1, locale), shownNumber(1.3, 1, locale));
        // Without a PMV the seat cannot pass, but one failing local item is enough to say that it
        // does not. Only when no such item is found, or when the local criteria do not apply, does
        // it stay without a verdict.
        if (body.gap) {
            const std::optional<core::DecidingItem> failing =
                seat.ashraeLocalApplies ? failingLocal(seat) : std::nullopt;
            const QString pmv = SeatTexts::tr("o PMV %1").arg(gapText(*body.gap));
            if (failing) {
                return capitalised(SeatTexts::tr("%1, o assento não atende ao critério: falha %2; %3%4.")
                                       .arg(clause, decidingName(*failing), pmv, notApplied));
            }
            return capitalised(SeatTexts::tr("%1, o assento fica sem veredito: %2%3.").arg(clause, pmv, notApplied));
        }
        // The optional has to be present and true. Testing the presence first matters, as an empty
        // one must not be dereferenced.
        if (seat.ashraeCompliant && *seat.ashraeCompliant) {
            return capitalised(
                SeatTexts::tr("%1, o assento atende ao critério: PMV de %2 (%3)%4.")
                    .arg(clause, pmvText(body.pmv, locale), criterion,
                         seat.ashraeLocalApplies ? SeatTexts::tr(" e os itens locais nos limites") : notApplied));
        }
        // When no failing item is recorded, the whole body is named.
        const core::DecidingItem failed = seat.ashraeFailedBy.value_or(core::DecidingItem::WholeBody);
        return capitalised(SeatTexts::tr("%1, o assento não atende ao critério: falha %2 (PMV de %3; %4)%5.")
                               .arg(clause, decidingName(failed), pmvText(body.pmv, locale), criterion, notApplied));
    }
    const QString standard = SeatTexts::tr("pela %1 (anexo A)").arg(kIsoName);
    // Past this block category and decidedBy are both present, which the dereferences further down
    // depend on. A missing category without a recorded gap is explained as PmvUnsettled.
    if (body.gap || !seat.category || !seat.decidedBy) {
        const auto worst = worstLocal(seat);
        QString text = SeatTexts::tr("%1, o assento fica sem categoria: o PMV %2")
                           .arg(standard, gapText(body.gap.value_or(core::WholeBodyGap::PmvUnsettled)));
        // The local items can still be rated without a PMV, so the worst of them is reported even
        // though the seat as a whole gets no category.
        if (worst) {
            text += SeatTexts::tr("; dos itens locais, o pior é de categoria %1 (%2)")
                        .arg(categoryName(worst->first), decidingName(worst->second));
        }
        return capitalised(text + ".");
    }
    // None means that a category was worked out and none of A, B or C was reached. That differs
    // from the missing category handled above, so it gets its own sentence.
    const QString category = *seat.category == core::ComfortCategory::None
                                 ? SeatTexts::tr("o assento não atinge categoria alguma (A, B ou C)")
                                 : SeatTexts::tr("o assento é de categoria %1").arg(categoryName(*seat.category));
    return capitalised(SeatTexts::tr("%1, %2; decide %3.").arg(standard, category, decidingName(*seat.decidedBy)));
}

// These names have no colon or unit, unlike localCaption and quantityTitle, which lets
// mapShareText set them inside a sentence.
QString quantityName(core::SeatQuantity quantity) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return "PMV";
        case core::SeatQuantity::Ppd: return "PPD";
        case core::SeatQuantity::Operative: return SeatTexts::tr("Temperatura operativa");
        case core::SeatQuantity::FrontBack: return SeatTexts::tr("Assimetria frontal – posterior");
        case core::SeatQuantity::LeftRight: return SeatTexts::tr("Assimetria esquerda – direita");
        case core::SeatQuantity::Vertical: return SeatTexts::tr("Assimetria vertical (teto – piso)");
    }
    return {};
}

QString quantityTitle(core::SeatQuantity quantity, core::UnitSystem units) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return "PMV";
        case core::SeatQuantity::Ppd: return SeatTexts::tr("PPD (%)");
        // The caption is written with the SI unit and adapted afterwards, so one translated text
        // serves both systems.
        case core::SeatQuantity::Operative: return captionInUnits(SeatTexts::tr("t_o (°C)"), units);
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical: return captionInUnits(SeatTexts::tr("Δt (K)"), units);
    }
    return {};
}

// The operative temperature is an absolute one and the asymmetries are differences, so they take
// different converters. Swapping them would shift the IP values by 32.
QString quantityValueText(core::SeatQuantity quantity, double value, const core::NumberLocale& locale,
                          core::UnitSystem units) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return pmvText(value, locale);
        case core::SeatQuantity::Ppd: return percentText(value, locale);
        case core::SeatQuantity::Operative: return celsiusText(value, locale, units);
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical: return kelvinText(value, locale, units);
    }
    return {};
}

QString mapShareText(std::span<const core::SeatMapCell> cells, core::SeatQuantity quantity,
                     const core::NumberLocale& locale, core::UnitSystem units) {
    const int percent = core::shownSharePercent(core::shareMeeting(cells, quantity));
    const QString share = QString::number(percent) + " %";
    // the air temperature given: the operative temperature is there even where a PMV could not be
    const bool whole =
        !cells.empty() && std::isfinite(cells.front().value[static_cast<size_t>(core::SeatQuantity::Operative)]);
    QString text;
    switch (quantity) {
        case core::SeatQuantity::Pmv:
        case core::SeatQuantity::Ppd:
            text =
                !whole ? SeatTexts::tr("Informe a temperatura do ar para mapear o PMV e o PPD.")
                : quantity == core::SeatQuantity::Pmv
                    ? SeatTexts::tr("%1 do piso tem %2 < PMV < +%3 (categoria B da %4, critério da %5).")
                          .arg(share, fixedNumber(-0.5, 1, locale), fixedNumber(0.5, 1, locale), kIsoName, kAshraeName)
                    : SeatTexts::tr("%1 do piso tem PPD abaixo de 10 %.").arg(share);
            break;
        case core::SeatQuantity::Operative: {
            // Starting from opposite infinities, the first finite value sets both ends. Cells
            // without a finite value are skipped, so an infinite one cannot become the end of the
            // range.
            double low = INFINITY, high = -INFINITY;
            for (const core::SeatMapCell& cell : cells) {
                const double value = cell.value[static_cast<size_t>(quantity)];
                if (std::isfinite(value)) low = std::min(low, value), high = std::max(high, value);
            }
            // When whole is true the first cell is finite, so low and high have been set by the
            // loop and no infinity is printed.
            text = !whole ? SeatTexts::tr("Informe a temperatura do ar para mapear a temperatura operativa.")
                          : SeatTexts::tr("A temperatura operativa vai de %1 a %2 no piso.")
                                .arg(celsiusText(low, locale, units), celsiusText(high, locale, units));
            break;
        }
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical:
            // An asymmetry does not need the air temperature, so whole is not consulted. The four
            // limits are printed because the one that applies can differ from point to point, and
            // the quantity's name is lowered to fit inside the sentence.
            text = QStringLiteral(
                       "%1 do piso atende ao limite da %2 do lado que a causa em cada ponto (parede quente %3, "
                       "parede fria %4; teto quente %5, teto frio %6).")
                       .arg(share, quantityName(quantity).toLower(),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::WarmWall), locale, units),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::CoolWall), locale, units),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::WarmCeiling), locale, units),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::CoolCeiling), locale, units));
            break;
    }
    const bool asymmetry = quantity != core::SeatQuantity::Pmv && quantity != core::SeatQuantity::Ppd &&
                           quantity != core::SeatQuantity::Operative;
    // The black line is mentioned only if the quantity has a limit and there is a map to draw it
    // on; the asymmetries have one even without an air temperature. Both endings start with a
    // space because they follow a full stop.
    text += core::hasLimit(quantity) && (whole || asymmetry)
                ? SeatTexts::tr(" A linha preta é o limite; o círculo, o elemento do estudo.")
                : SeatTexts::tr(" O círculo é o elemento do estudo.");
    return text;
}

}  // namespace ui
