/*
 * Turns one asymmetry into a heading followed by a line for the warm wall and one for the cool
 * wall, each joining the percentage dissatisfied to the verdict on the limit, with numbers in the
 * caller's locale.
 */
#include "comfort_verdict.h"

#include "core/comfort.h"
#include "number_locale.h"

namespace ui {

QStringList comfortVerdict(double asymmetry, const core::NumberLocale& locale) {
    const auto kelvins = [&locale](double value) { return shownNumber(value, 2, locale) + " K"; };
    QStringList lines{QString::fromUtf8("Pessoas insatisfeitas (PD) com assimetria de %1, pela ISO 7730 e ASHRAE 55:")
                          .arg(kelvins(asymmetry))};
    const struct {
        core::AsymmetryKind kind;
        const char* name;
    } kinds[] = {{core::AsymmetryKind::WarmWall, "parede quente"}, {core::AsymmetryKind::CoolWall, "parede fria"}};
    for (const auto& [kind, name] : kinds) {
        // Empty when the asymmetry lies outside the range in which the kind's formula holds. The
        // line then names that range in place of a percentage, and the verdict on the limit is
        // still given.
        const auto pd = core::percentDissatisfied(kind, asymmetry);
        const QString percent = pd ? shownNumber(*pd, 1, locale) + " %"
                                   : QString::fromUtf8("fora da faixa de validade (Δt < %1)").arg(kelvins(core::validityLimit(kind)));
        const QString limit = core::meetsAsymmetryLimit(kind, asymmetry)
                                  ? QString::fromUtf8("atende ao limite de %1")
                                  : QString::fromUtf8("não atende ao limite de %1");
        lines << QString::fromUtf8("%1: %2; %3").arg(QString::fromUtf8(name), percent,
                                                      limit.arg(kelvins(core::asymmetryLimit(kind))));
    }
    return lines;
}

}  // namespace ui
