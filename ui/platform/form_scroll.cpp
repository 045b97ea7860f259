// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/form_scroll.h"

#include <algorithm>

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/widgets/sketch.h"

namespace ui {
namespace {

class FormScroll final : public QScrollArea {
public:
    FormScroll(QWidget* window, QWidget* form, QSize full) : QScrollArea(window), full_(full) {
        setObjectName("formScroll");
        setFrameShape(QFrame::NoFrame);
        setWidget(form);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) bringIntoView(now);
        });
    }

    QSize full() const { return full_; }  // the window's size with the whole form shown

protected:
    // the focus moves as in any window; the scroll follows it once it has moved, in bringIntoView()
    bool focusNextPrevChild(bool next) override { return QAbstractScrollArea::focusNextPrevChild(next); }

private:
    // The whole control when the view can hold it, else its start, where a list or a box begins,
    // rather than its middle.
    void bringIntoView(QWidget* control) {
        const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
        follow(horizontalScrollBar(), place.left(), place.width(), viewport()->width());
        follow(verticalScrollBar(), place.top(), place.height(), viewport()->height());
    }

    static void follow(QScrollBar* bar, int start, int length, int view) {
        if (length > view || start < bar->value()) {
            bar->setValue(start);
        } else if (start + length > bar->value() + view) {
            bar->setValue(start + length - view);
        }
    }

    QSize full_;
};

// Below the window's menu bars, which stay where they are.
int formTop(const QWidget* window) {
    int top = 0;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        top = std::max(top, bar->geometry().bottom() + 1);
    }
    return top;
}

FormScroll* wrapForm(QWidget* window) {
    const QSize full = window->size();
    const int top = formTop(window);
    auto* form = new QWidget;
    form->setObjectName("scrolledForm");
    form->setFixedSize(full.width(), full.height() - top);
    auto* scroll = new FormScroll(window, form, full);
    // the form is in the window before the controls move into it, so the Tab order stays
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == scroll || control->isWindow() || qobject_cast<QMenuBar*>(control)) continue;
        const bool hidden = control->isHidden();
        const QRect place = control->geometry().translated(0, -top);
        control->setParent(form);
        control->setGeometry(place);
        control->setHidden(hidden);
    }
    moveShapes(window, form, {0, -top});
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, top, 0, 0);
    layout->addWidget(scroll);
    scroll->show();
    return scroll;
}

}  // namespace

void scrollFormWithin(QWidget* window, QSize room) {
    if (room.isEmpty()) return;
    auto* scroll = window->findChild<FormScroll*>(QString(), Qt::FindDirectChildrenOnly);
    if (!scroll && window->layout()) return;
    const QSize full = scroll ? scroll->full() : window->size();
    if (!scroll && full.width() <= room.width() && full.height() <= room.height()) return;
    if (!scroll) scroll = wrapForm(window);
    // a scroll bar takes room from the other direction
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    bool across = full.width() > room.width(), down = full.height() > room.height();
    for (int pass = 0; pass < 2; ++pass) {
        across = full.width() + (down ? bar : 0) > room.width();
        down = full.height() + (across ? bar : 0) > room.height();
    }
    const QSize fitted(std::min(room.width(), full.width() + (down ? bar : 0)),
                       std::min(room.height(), full.height() + (across ? bar : 0)));
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (fixed) {
        window->setFixedSize(fitted);
    } else {
        window->setMinimumSize(window->minimumSize().boundedTo(fitted));
        window->resize(fitted);
    }
    window->layout()->activate();
}

}  // namespace ui
