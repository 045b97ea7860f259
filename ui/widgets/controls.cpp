// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

#include "ui/widgets/twips.h"

namespace ui {
namespace {

const QColor kRedInk(255, 0, 0);
const QColor kDesktop(0x3A, 0x6E, 0xA5);

QWidget* createWidget(const ControlSpec& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::AutoLabel:
        case ControlKind::WrapLabel: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setWordWrap(row.kind == ControlKind::WrapLabel);
            label->setAlignment((row.style & kCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            label->setProperty("autoSize", row.kind != ControlKind::Label);
            return label;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setMaxLength(std::numeric_limits<int>::max());  // any text: it is judged only when converted
            box->setText(text);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text, parent);
            button->setAutoDefault(false);
            button->setDefault(false);
            return button;
        }
        case ControlKind::Frame: return new QGroupBox(text, parent);
        case ControlKind::List: return new QListWidget(parent);
    }
    return nullptr;
}

void applyStyle(QWidget* widget, unsigned style) {
    if (style & kBold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    const QColor text = style & kRed             ? kRedInk
                        : style & kDesktopText   ? kDesktop
                        : style & kHighlightText ? widget->palette().color(QPalette::Highlight)
                                                 : QColor();
    if (text.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, text);
        widget->setPalette(palette);
    }
    if (style & kDisabled) widget->setEnabled(false);
}

}  // namespace

void fitLabel(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->property("autoSize").toBool()) return;
    if (label->wordWrap()) {
        label->resize(label->width(), label->heightForWidth(label->width()));
    } else {
        label->resize(label->sizeHint());
    }
}

void BuiltControls::missing(const char* name) { qFatal("no control %s of the expected kind", name); }

void chainTabOrder(const BuiltControls& controls, std::span<const char* const> names) {
    for (size_t i = 0; i + 1 < names.size(); ++i)
        QWidget::setTabOrder(controls.get(names[i]), controls.get(names[i + 1]));
}

BuiltControls buildControls(QWidget* window, std::span<const ControlSpec> rows) {
    QHash<QString, QWidget*> controls;
    for (const ControlSpec& row : rows) {
        QWidget* parent = row.parent ? controls.value(QString::fromUtf8(row.parent), window) : window;
        QWidget* widget = createWidget(row, parent);
        const QString name = QString::fromUtf8(row.name);
        widget->setObjectName(name);
        widget->setGeometry(twipsRect(row.place.left, row.place.top, row.place.width, row.place.height));
        applyStyle(widget, row.style);
        if (row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
        if (row.accessibleName) widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.accessibleDescription) widget->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
        fitLabel(widget);
        controls.insert(name, widget);
    }
    return BuiltControls(std::move(controls));
}

}  // namespace ui
