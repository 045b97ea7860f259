// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/unit_captions.h"

#include <QGroupBox>
#include <QLabel>

#include "ui/text/unit_texts.h"

namespace ui {

// Stores the captions that unit conversion would change, in their SI wording, and rewrites them
// for the units asked for. capture has to run while the widgets still hold SI text; show converts
// from the stored text and not from what is on screen, so repeated switches lose nothing. A
// further capture appends, which lets several roots share one list.
void UnitCaptions::capture(QWidget* root) {
    std::vector<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
        const auto keep = [&](Part part, const QString& text) {
            if (captionInUnits(text, core::UnitSystem::IP) != text) captions_.push_back({widget, part, text});
        };
        if (auto* label = qobject_cast<QLabel*>(widget)) keep(Part::Text, label->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) keep(Part::Title, group->title());
        keep(Part::AccessibleName, widget->accessibleName());
        keep(Part::AccessibleDescription, widget->accessibleDescription());
        keep(Part::ToolTip, widget->toolTip());
    }
}

void UnitCaptions::show(core::UnitSystem units) const {
    for (const Caption& caption : captions_) {
        QWidget* widget = caption.widget;
        // The QPointer turns null when its widget is destroyed, so that caption is skipped.
        if (!widget) continue;
        const QString text = captionInUnits(caption.si, units);
        switch (caption.part) {
            // The casts here and for the title hold because capture records Text just for a QLabel
            // and Title just for a QGroupBox.
            case Part::Text: static_cast<QLabel*>(widget)->setText(text); break;
            case Part::Title: static_cast<QGroupBox*>(widget)->setTitle(text); break;
            case Part::AccessibleName: widget->setAccessibleName(text); break;
            case Part::AccessibleDescription: widget->setAccessibleDescription(text); break;
            case Part::ToolTip: widget->setToolTip(text); break;
        }
    }
}

}  // namespace ui
