// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/seat_texts.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"

namespace ui {
namespace {

using core::LocalItem;

struct AxisSides {
    const char* first;
    const char* second;
};

// The two sides of each asymmetry, by core::AsymmetryAxis.
constexpr AxisSides kSides[] = {
    {"a parede frontal", "a parede posterior"},
    {"a parede esquerda", "a parede direita"},
    {"o teto", "o piso"},
};

bool isAsymmetry(LocalItem item) {
    return item == LocalItem::FrontBack || item == LocalItem::LeftRight || item == LocalItem::Vertical;
}

QString sideName(LocalItem item, core::WarmerSide side) {
    const AxisSides& sides = kSides[static_cast<int>(item)];
    return side == core::WarmerSide::First ? sides.first : sides.second;
}

QString categoryWords(core::ComfortCategory category) {
    return category == core::ComfortCategory::None ? QString("sem categoria")
                                                   : QString("categoria %1").arg(categoryName(category));
}

struct RangeWords {
    core::RangeItem item;
    const char* name;
    const char* unit;
};

constexpr RangeWords kRangeWords[] = {
    {core::RangeItem::AirTemperature, "temperatura do ar", " °C"},
    {core::RangeItem::MeanRadiant, "temperatura radiante média", " °C"},
    {core::RangeItem::AirSpeed, "velocidade do ar", " m/s"},
    {core::RangeItem::MetabolicRate, "taxa metabólica", " met"},
    {core::RangeItem::Clothing, "isolamento da roupa", " clo"},
    {core::RangeItem::VapourPressure, "pressão parcial do vapor d'água", " Pa"},
    {core::RangeItem::Pmv, "PMV", ""},
};

QString boundText(double value, const core::NumberLocale& locale) {
    // the bounds as the standards print them: 10, 0,8, 2 700
    const std::string plain = core::formatNumber(value, locale);
    QString text = QString::fromStdString(plain);
    if (value >= 1000 && text.size() == 4) text.insert(1, QChar(0x00A0));
    return text;
}

}  // namespace

QString methodName(core::ComfortMethod method) {
    return method == core::ComfortMethod::Iso7730 ? kIsoName : kAshraeName;
}

QString categoryName(core::ComfortCategory category) {
    switch (category) {
        case core::ComfortCategory::A: return "A";
        case core::ComfortCategory::B: return "B";
        case core::ComfortCategory::C: return "C";
        case core::ComfortCategory::None: return "nenhuma";
    }
    return "nenhuma";
}

QString celsiusText(double value, const core::NumberLocale& locale) {
    return fixedNumber(value, core::kTemperatureDecimals, locale) + " °C";
}

QString kelvinText(double value, const core::NumberLocale& locale) {
    return fixedNumber(value, core::kTemperatureDecimals, locale) + " K";
}

QString pmvText(double value, const core::NumberLocale& locale) {
    const QString text = fixedNumber(value, 2, locale);
    return core::roundHalfEven(value, 2) > 0 ? "+" + text : text;
}

QString percentText(double value, const core::NumberLocale& locale) {
    return fixedNumber(value, core::kPercentDecimals, locale) + " %";
}

QString localCaption(LocalItem item) {
    switch (item) {
        case LocalItem::FrontBack: return "Assimetria radiante frontal – posterior:";
        case LocalItem::LeftRight: return "Assimetria radiante esquerda – direita:";
        case LocalItem::Vertical: return "Assimetria radiante vertical (teto – piso):";
        case LocalItem::Floor: return "Temperatura do piso:";
        case LocalItem::VerticalAir: return "Diferença vertical da temperatura do ar:";
        case LocalItem::Draught: return "Corrente de ar (DR):";
    }
    return {};
}

QString localValueText(LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale) {
    if (item == LocalItem::Floor) return celsiusText(result.value, locale);
    if (item == LocalItem::Draught) return percentText(result.value, locale);
    return kelvinText(result.value, locale);
}

QString localVerdictText(LocalItem item, const core::LocalResult& result, const core::NumberLocale& locale) {
    const QString judged =
        result.percentDissatisfied
            ? QString("%1 de insatisfeitos, %2")
                  .arg(percentText(*result.percentDissatisfied, locale), categoryWords(result.category))
            : QString("fora da faixa de validade da curva (Δt < %1), %2")
                  .arg(kelvinText(core::validityLimit(result.cause.kind), locale), categoryWords(result.category));
    if (!isAsymmetry(item)) {
        const QString outside = result.outsideCurve ? QString(" (fora da faixa de validade do modelo)") : QString();
        return judged + outside;
    }
    const core::AsymmetryCause& cause = result.cause;
    const QString limit = QString(result.meetsLimit ? "atende ao limite de %1" : "não atende ao limite de %1")
                              .arg(kelvinText(core::asymmetryLimit(cause.kind), locale));
    if (cause.warmer == core::WarmerSide::Neither) {
        return QString("sem assimetria (os dois lados iguais): %1; %2").arg(judged, limit);
    }
    // the kind, the warmer side and, when the cooler one departs more from t_r, that it causes it
    const QString warmer = sideName(item, cause.warmer);
    QString why =
        cause.causing == cause.warmer
            ? QString("%1, mais quente, a causa").arg(warmer)
            : QString("%1, %2, a causa; %3 é o lado mais quente")
                  .arg(sideName(item, cause.causing), item == LocalItem::Vertical ? "mais frio" : "mais fria", warmer);
    if (item == LocalItem::Vertical && cause.warmer == core::WarmerSide::Second) {
        why += "; a curva do teto frio, a da norma para o piso mais quente que o teto";
    }
    return QString("%1 (%2): %3; %4").arg(kindName(cause.kind), why, judged, limit);
}

QString decidingName(core::DecidingItem item) {
    switch (item) {
        case core::DecidingItem::WholeBody: return "o corpo inteiro (PMV)";
        case core::DecidingItem::FrontBack: return "a assimetria radiante frontal – posterior";
        case core::DecidingItem::LeftRight: return "a assimetria radiante esquerda – direita";
        case core::DecidingItem::Vertical: return "a assimetria radiante vertical";
        case core::DecidingItem::Floor: return "a temperatura do piso";
        case core::DecidingItem::VerticalAir: return "a diferença vertical da temperatura do ar";
        case core::DecidingItem::Draught: return "a corrente de ar";
    }
    return {};
}

QString rangeText(const core::WholeBody& body, core::ComfortMethod method, const core::NumberLocale& locale) {
    QStringList outside;
    for (const RangeWords& words : kRangeWords) {
        if (!body.outside(words.item)) continue;
        const std::optional<core::ApplicationRange> range = core::applicationRange(method, words.item);
        if (!range) continue;
        const QString bounds =
            words.item == core::RangeItem::Pmv
                ? QString("%1 a +%2").arg(shownNumber(-2, 0, locale), shownNumber(2, 0, locale))
                : QString("%1–%2%3").arg(boundText(range->low, locale), boundText(range->high, locale), words.unit);
        outside << QString("%1 (%2)").arg(words.name, bounds);
    }
    if (outside.isEmpty()) return {};
    return QString("Fora do intervalo de aplicação da %1: %2.").arg(methodName(method), outside.join(", "));
}

QString seatVerdict(const core::SeatAssessment& seat, core::ComfortMethod method, const core::NumberLocale& locale) {
    if (!seat.wholeBody || !seat.category || !seat.decidedBy) {
        return "Informe a temperatura do ar para avaliar o assento (PMV, PPD e corrente de ar).";
    }
    const core::WholeBody& body = *seat.wholeBody;
    const QString category = *seat.category == core::ComfortCategory::None
                                 ? QString("o assento não atinge categoria alguma (A, B ou C)")
                                 : QString("o assento é de categoria %1").arg(categoryName(*seat.category));
    const QString iso =
        QString("pela %1 (tabela A.1), %2; decide %3").arg(kIsoName, category, decidingName(*seat.decidedBy));
    if (method == core::ComfortMethod::Iso7730) return iso.left(1).toUpper() + iso.mid(1) + ".";
    const QString criterion = QString("%1 < PMV < +%2").arg(shownNumber(-0.5, 1, locale), shownNumber(0.5, 1, locale));
    const QString ashrae = QString("Pela %1, o PMV de %2 %3 (%4)")
                               .arg(kAshraeName, pmvText(body.pmv, locale),
                                    body.ashraeCompliant ? "atende ao critério" : "não atende ao critério", criterion);
    return ashrae + "; " + iso + ".";
}

QString quantityName(core::SeatQuantity quantity) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return "PMV";
        case core::SeatQuantity::Ppd: return "PPD";
        case core::SeatQuantity::Operative: return "Temperatura operativa";
        case core::SeatQuantity::FrontBack: return "Assimetria frontal – posterior";
        case core::SeatQuantity::LeftRight: return "Assimetria esquerda – direita";
        case core::SeatQuantity::Vertical: return "Assimetria vertical (teto – piso)";
    }
    return {};
}

QString quantityTitle(core::SeatQuantity quantity) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return "PMV";
        case core::SeatQuantity::Ppd: return "PPD (%)";
        case core::SeatQuantity::Operative: return "t_o (°C)";
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical: return "Δt (K)";
    }
    return {};
}

QString quantityValueText(core::SeatQuantity quantity, double value, const core::NumberLocale& locale) {
    switch (quantity) {
        case core::SeatQuantity::Pmv: return pmvText(value, locale);
        case core::SeatQuantity::Ppd: return percentText(value, locale);
        case core::SeatQuantity::Operative: return celsiusText(value, locale);
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical: return kelvinText(value, locale);
    }
    return {};
}

QString mapShareText(std::span<const core::SeatMapCell> cells, core::SeatQuantity quantity,
                     const core::NumberLocale& locale) {
    const int percent = core::shownSharePercent(core::shareMeeting(cells, quantity));
    const QString share = QString::number(percent) + " %";
    const bool whole = !cells.empty() && std::isfinite(cells.front().value[0]);
    QString text;
    switch (quantity) {
        case core::SeatQuantity::Pmv:
        case core::SeatQuantity::Ppd:
            text =
                !whole ? QStringLiteral("Informe a temperatura do ar para mapear o PMV e o PPD.")
                : quantity == core::SeatQuantity::Pmv
                    ? QStringLiteral("%1 do piso tem %2 < PMV < +%3 (categoria B da %4, critério da %5).")
                          .arg(share, fixedNumber(-0.5, 1, locale), fixedNumber(0.5, 1, locale), kIsoName, kAshraeName)
                    : QStringLiteral("%1 do piso tem PPD abaixo de 10 %.").arg(share);
            break;
        case core::SeatQuantity::Operative: {
            double low = INFINITY, high = -INFINITY;
            for (const core::SeatMapCell& cell : cells) {
                const double value = cell.value[static_cast<size_t>(quantity)];
                if (std::isfinite(value)) low = std::min(low, value), high = std::max(high, value);
            }
            text = !whole ? QStringLiteral("Informe a temperatura do ar para mapear a temperatura operativa.")
                          : QStringLiteral("A temperatura operativa vai de %1 a %2 no piso.")
                                .arg(celsiusText(low, locale), celsiusText(high, locale));
            break;
        }
        case core::SeatQuantity::FrontBack:
        case core::SeatQuantity::LeftRight:
        case core::SeatQuantity::Vertical:
            text = QStringLiteral(
                       "%1 do piso atende ao limite da %2 do lado que a causa em cada ponto (parede quente %3, "
                       "parede fria %4; teto quente %5, teto frio %6).")
                       .arg(share, quantityName(quantity).toLower(),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::WarmWall), locale),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::CoolWall), locale),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::WarmCeiling), locale),
                            kelvinText(core::asymmetryLimit(core::AsymmetryKind::CoolCeiling), locale));
            break;
    }
    const bool asymmetry = quantity != core::SeatQuantity::Pmv && quantity != core::SeatQuantity::Ppd &&
                           quantity != core::SeatQuantity::Operative;
    text += core::hasLimit(quantity) && (whole || asymmetry)
                ? QStringLiteral(" A linha preta é o limite; o círculo, o elemento do estudo.")
                : QStringLiteral(" O círculo é o elemento do estudo.");
    return text;
}

}  // namespace ui
