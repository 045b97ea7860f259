// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comfort verdict on a computed asymmetry in the program's words: the percentage of people
// dissatisfied for each kind of asymmetry that may cause it, and whether it meets that kind's
// acceptance limit, judged on the value as shown.

#include <QString>
#include <QStringList>

#include "core/numeric.h"
#include "core/radiant_asymmetry.h"
#include "core/units.h"

namespace ui {

struct ComfortVerdictText {
    QString heading;    // what was judged, ending in a colon
    QStringList kinds;  // one line per kind

    QString toolTip() const;      // the heading and each kind on its own line
    QString description() const;  // the same as sentences, for a screen reader
};

// The walls' verdict: a warm wall and a cool wall, numbers in the user's notation.
ComfortVerdictText comfortVerdict(double asymmetry, const core::NumberLocale& locale,
                                  core::UnitSystem units = core::UnitSystem::SI);

// One kind's line, e.g. "parede fria: 0,9 %; atende ao limite de 10 K".
QString verdictLine(const core::AsymmetryVerdict& verdict, const core::NumberLocale& locale,
                    core::UnitSystem units = core::UnitSystem::SI);

// How the program names a kind, in the interface's language: "parede quente", "teto frio"…
QString kindName(core::AsymmetryKind kind);

// A temperature difference in K as shown in the units, e.g. "5,66 K" or "10,19 °F".
QString kelvins(double value, const core::NumberLocale& locale, core::UnitSystem units = core::UnitSystem::SI);

}  // namespace ui
