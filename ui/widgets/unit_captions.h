// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's fixed captions that name a unit (texts, titles, accessible names and descriptions,
// tooltips), taken as built in SI and shown in the study's units, so that switching back gives
// each exactly as it was built.

#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/units.h"

namespace ui {

class UnitCaptions {
public:
    // Every caption of `root` and its children that names a unit, as it stands now.
    void capture(QWidget* root);
    void show(core::UnitSystem units) const;

private:
    enum class Part { Text, Title, AccessibleName, AccessibleDescription, ToolTip };
    struct Caption {
        QPointer<QWidget> widget;
        Part part;
        QString si;
    };
    std::vector<Caption> captions_;
};

}  // namespace ui
