// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/comfort_verdict.h"

#include <QCoreApplication>

#include "ui/text/number_locale.h"
#include "ui/text/unit_texts.h"

namespace ui {
namespace {
// The context of this file's texts in the translation.
struct ComfortVerdict {
    // Supplies tr() to the free functions and to ComfortVerdictText. The context literal in
    // kKindNames must match this struct's name.
    Q_DECLARE_TR_FUNCTIONS(ComfortVerdict)
};
}  // namespace
namespace {

struct NamedKind {
    core::AsymmetryKind kind;
    const char* name;
};

// The names stay untranslated in the constant table and go through tr() in kindName, so they
// follow the current language.
constexpr NamedKind kKindNames[] = {
    {core::AsymmetryKind::WarmWall, QT_TRANSLATE_NOOP("ComfortVerdict", "parede quente")},
    {core::AsymmetryKind::CoolWall, QT_TRANSLATE_NOOP("ComfortVerdict", "parede fria")},
    {core::AsymmetryKind::WarmCeiling, QT_TRANSLATE_NOOP("ComfortVerdict", "teto quente")},
    {core::AsymmetryKind::CoolCeiling, QT_TRANSLATE_NOOP("ComfortVerdict", "teto frio")},
};

// The order here is the order of the lines in the verdict.
constexpr core::AsymmetryKind kWallKinds[] = {core::AsymmetryKind::WarmWall, core::AsymmetryKind::CoolWall};

}  // namespace

QString kindName(core::AsymmetryKind kind) {
    for (const NamedKind& named : kKindNames) {
        if (named.kind == kind) return ComfortVerdict::tr(named.name);
    }
    // A kind without an entry in the table gives an empty name.
    return {};
}

QString kelvins(double value, const core::NumberLocale& locale, core::UnitSystem units) {
    return quantityInUnits(core::Quantity::TemperatureDifference, value, units, locale);
}

// The heading starts a new list, so join puts a line break after it too and the member kinds stays
// unchanged.
QString ComfortVerdictText::toolTip() const { return (QStringList(heading) << kinds).join('\n'); }

QString ComfortVerdictText::description() const { return heading + ' ' + kinds.join("; ") + '.'; }

QString verdictLine(const core::AsymmetryVerdict& verdict, const core::NumberLocale& locale, core::UnitSystem units) {
    // Without a percentage the asymmetry lies beyond the kind's curve, and the text gives the
    // bound validBelow instead of a number.
    const QString percent =
        verdict.percentDissatisfied
            ? shownNumber(*verdict.percentDissatisfied, core::kPercentDecimals, locale) + " %"
            : ComfortVerdict::tr("fora da faixa de validade (Δt < %1)").arg(kelvins(verdict.validBelow, locale, units));
    // The %1 stays open here and is filled with the limit in the return below.
    const QString limit = verdict.meetsLimit ? ComfortVerdict::tr("atende ao limite de %1")
                                             : ComfortVerdict::tr("não atende ao limite de %1");
    return QStringLiteral("%1: %2; %3")
        .arg(kindName(verdict.kind), percent, limit.arg(kelvins(verdict.limit, locale, units)));
}

ComfortVerdictText comfortVerdict(double asymmetry, const core::NumberLocale& locale, core::UnitSystem units) {
    ComfortVerdictText text;
    text.heading = ComfortVerdict::tr("Porcentagem de insatisfeitos com assimetria de %1, pela ISO 7730 e ASHRAE 55:")
                       .arg(kelvins(asymmetry, locale, units));
    // The units go into the judgement as well as into the text, so that the verdict is reached on
    // the number the reader sees.
    for (core::AsymmetryKind kind : kWallKinds)
        text.kinds << verdictLine(core::judgeAsymmetry(kind, asymmetry, units), locale, units);
    return text;
}

}  // namespace ui
