// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/controls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <limits>

#include "ui/widgets/twips.h"

namespace ui {
namespace {

// Builds labels, text boxes, buttons, frames and lists from rows of data. Each creation function
// sets what is special to its kind of control and hands the widget to finish(), which applies
// name, place, style and help texts. Labels carry an "autoSize" property that fitLabel() reads,
// both during creation and whenever it is called later with a new caption.
const QColor kRedInk(255, 0, 0);
const QColor kDesktop(0x3A, 0x6E, 0xA5);

void applyStyle(QWidget* widget, unsigned style) {
    if (style & kBold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    // One colour wins when several bits are set: red, then desktop, then highlight. With none, the
    // invalid QColor leaves the palette alone.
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

// What every control takes from its row once it exists.
template <class T>
T* finish(T* widget, const ControlSpec& row) {
    widget->setObjectName(QString::fromUtf8(row.name));
    widget->setGeometry(twipsRect(row.place.left, row.place.top, row.place.width, row.place.height));
    applyStyle(widget, row.style);
    if (row.toolTip) widget->setToolTip(controlText(row.toolTip));
    if (row.accessibleName) widget->setAccessibleName(controlText(row.accessibleName));
    if (row.accessibleDescription) widget->setAccessibleDescription(controlText(row.accessibleDescription));
    // Last, because the size depends on the font, which applyStyle() may have made bold. For
    // widgets other than labels it does nothing.
    fitLabel(widget);
    return widget;
}

}  // namespace

QString controlText(const char* text) { return QCoreApplication::translate("Controls", text); }

QLabel* createLabel(QWidget* parent, const ControlSpec& row) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(controlText(row.text));
    // kWrap is two bits, 128 and 64, so the whole mask is compared: kAutoSize alone gives 64, not
    // 192, and does not wrap.
    label->setWordWrap((row.style & kWrap) == kWrap);
    label->setAlignment((row.style & kCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // Must be set before finish(), whose fitLabel() reads it.
    label->setProperty("autoSize", (row.style & kAutoSize) != 0);
    finish(label, row);
    // A translated caption longer than its place grows to the left: the captions stand left of
    // or above what they name, so its right edge stays clear of it. The Portuguese ones all fit.
    const int excess = label->fontMetrics().horizontalAdvance(label->text()) - label->width();
    if (excess > 0 && !label->property("autoSize").toBool()) {
        // Stops at the parent's left edge: a caption 20 px too long at x = 15 gains only 15 px.
        label->setGeometry(label->geometry().adjusted(-std::min(excess, label->x()), 0, 0, 0));
    }
    return label;
}

void keepWellFormed(QLineEdit* box) {
    // setText() below fires this handler once more; that second pass finds valid text and returns.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text.isValidUtf16()) return;
        QString mended = text;
        for (qsizetype i = 0; i < mended.size(); ++i) {
            if (mended[i].isHighSurrogate() && i + 1 < mended.size() && mended[i + 1].isLowSurrogate()) {
                // Steps over the low half of a proper pair, which would otherwise be taken for a
                // lone one.
                ++i;
            } else if (mended[i].isSurrogate()) {
                mended[i] = QChar::ReplacementCharacter;
            }
        }
        // setText() moves the cursor to the end, so it is saved first. Each replacement is one
        // unit for one unit, so the position still fits.
        const int cursor = box->cursorPosition();
        box->setText(mended);
        box->setCursorPosition(cursor);
    });
}

QLineEdit* createTextBox(QWidget* parent, const ControlSpec& row) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(kTextBoxMaxLength);  // any text: it is judged only when converted
    box->setText(QString::fromUtf8(row.text));
    keepWellFormed(box);
    return finish(box, row);
}

QPushButton* createButton(QWidget* parent, const ControlSpec& row) {
    auto* button = new QPushButton(controlText(row.text), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return finish(button, row);
}

QGroupBox* createFrame(QWidget* parent, const ControlSpec& row) {
    return finish(new QGroupBox(controlText(row.text), parent), row);
}

QListWidget* createList(QWidget* parent, const ControlSpec& row) { return finish(new QListWidget(parent), row); }

void fitLabel(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || !label->property("autoSize").toBool()) return;
    if (label->wordWrap()) {
        label->resize(label->width(), label->heightForWidth(label->width()));
    } else {
        label->resize(label->sizeHint());
    }
}

void chainTabOrder(std::span<QWidget* const> controls) {
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty span.
    for (size_t i = 0; i + 1 < controls.size(); ++i) QWidget::setTabOrder(controls[i], controls[i + 1]);
}

}  // namespace ui
