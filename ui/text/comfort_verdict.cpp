// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/comfort_verdict.h"

#include "ui/text/number_locale.h"

namespace ui {
namespace {

// Words the verdict on a radiant asymmetry. comfortVerdict writes the heading, has
// core::judgeAsymmetry judge the value for each wall kind, and passes each verdict to verdictLine,
// which takes the name from the table here and its temperature differences from kelvins. The
// resulting struct joins heading and lines either with line breaks or as running sentences. No
// state is kept between calls.
struct NamedKind {
    core::AsymmetryKind kind;
    const char* name;
};

constexpr NamedKind kKindNames[] = {
    {core::AsymmetryKind::WarmWall, "parede quente"},
    {core::AsymmetryKind::CoolWall, "parede fria"},
    {core::AsymmetryKind::WarmCeiling, "teto quente"},
    {core::AsymmetryKind::CoolCeiling, "teto frio"},
};

constexpr core::AsymmetryKind kWallKinds[] = {core::AsymmetryKind::WarmWall, core::AsymmetryKind::CoolWall};

}  // namespace

// A linear search of kKindNames. A kind without a row gives an empty string, not null, so
// verdictLine can convert the result directly; a new kind needs its row here to be named.
const char* kindName(core::AsymmetryKind kind) {
    for (const NamedKind& named : kKindNames) {
        if (named.kind == kind) return named.name;
    }
    return "";
}

QString kelvins(double value, const core::NumberLocale& locale) {
    return shownNumber(value, core::kTemperatureDecimals, locale) + " K";
}

QString ComfortVerdictText::toolTip() const { return (QStringList(heading) << kinds).join('\n'); }

QString ComfortVerdictText::description() const { return heading + ' ' + kinds.join("; ") + '.'; }

// An empty percentDissatisfied means the curve gives no figure, so the line quotes validBelow, the
// bound of the curve's range, in its place. The limit is still stated in that case.
QString verdictLine(const core::AsymmetryVerdict& verdict, const core::NumberLocale& locale) {
    const QString percent =
        verdict.percentDissatisfied
            ? shownNumber(*verdict.percentDissatisfied, core::kPercentDecimals, locale) + " %"
            : QStringLiteral("fora da faixa de validade (Δt < %1)").arg(kelvins(verdict.validBelow, locale));
    const QString limit =
        verdict.meetsLimit ? QStringLiteral("atende ao limite de %1") : QStringLiteral("não atende ao limite de %1");
    return QStringLiteral("%1: %2; %3")
        .arg(QString::fromUtf8(kindName(verdict.kind)), percent, limit.arg(kelvins(verdict.limit, locale)));
}

ComfortVerdictText comfortVerdict(double asymmetry, const core::NumberLocale& locale) {
    ComfortVerdictText text;
    text.heading = QStringLiteral("Porcentagem de insatisfeitos com assimetria de %1, pela ISO 7730 e ASHRAE 55:")
                       .arg(kelvins(core::roundHalfEven(asymmetry, core::kTemperatureDecimals), locale));
    // The asymmetry goes to judgeAsymmetry unrounded; only the heading's copy is rounded here.
    for (core::AsymmetryKind kind : kWallKinds)
        text.kinds << verdictLine(core::judgeAsymmetry(kind, asymmetry), locale);
    return text;
}

}  // namespace ui
