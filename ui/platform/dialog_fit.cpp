// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialog_fit.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {
namespace {

// Until the window manager has framed a dialog its decorations are unknown: the parent window's,
// or a typical title bar and border.
const QMargins kGuessedFrame(4, 28, 4, 4);

class DialogScroll final : public QScrollArea {
public:
    DialogScroll(QDialog* dialog, QWidget* content) : QScrollArea(dialog) {
        setObjectName("dialogScroll");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(content);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 0, 0);
        });
    }

    // The size that shows all of the content, with bars where the room forces them.
    QSize fitted(QSize room) const {
        const QSize full = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool across = full.width() > room.width(), down = full.height() > room.height();
        for (int pass = 0; pass < 2; ++pass) {
            across = full.width() + (down ? bar : 0) > room.width();
            down = full.height() + (across ? bar : 0) > room.height();
        }
        return QSize(full.width() + (down ? bar : 0), full.height() + (across ? bar : 0)).boundedTo(room);
    }

protected:
    // the focus moves as in any dialog; the scroll follows it once it has moved
    bool focusNextPrevChild(bool next) override { return QAbstractScrollArea::focusNextPrevChild(next); }
};

DialogScroll* scrollOf(QDialog* dialog) {
    return dialog->findChild<DialogScroll*>(QString(), Qt::FindDirectChildrenOnly);
}

// The dialog's layout, and with it every control, moves into a scroll area that fills the dialog;
// its row of buttons (OK, Cancelar) stays below it, always in view.
DialogScroll* wrap(QDialog* dialog) {
    QLayout* layout = dialog->layout();
    if (!layout) return nullptr;
    QDialogButtonBox* buttons = nullptr;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
        if (layout->indexOf(box) >= 0) buttons = box;
    }
    if (buttons) layout->removeWidget(buttons);
    auto* content = new QWidget;
    content->setObjectName("dialogContent");
    content->setLayout(layout);  // takes the layout off the dialog, and its widgets with it
    auto* scroll = new DialogScroll(dialog, content);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    if (buttons) {
        const QMargins margins = layout->contentsMargins();
        outer->addWidget(buttons);
        outer->setContentsMargins(0, 0, margins.right(), margins.bottom());
    }
    // the dialog's own minimum was its old layout's
    dialog->setMinimumSize(0, 0);
    return scroll;
}

bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

QPoint inside(QPoint topLeft, QSize frame, const QRect& available) {
    return {
        std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width())),
        std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()))};
}

QMargins frameOf(const QWidget* window) {
    if (!window) return kGuessedFrame;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return margins.isNull() ? kGuessedFrame : margins;
}

bool isProgramBox(const QDialog* dialog) { return qobject_cast<const QMessageBox*>(dialog) != nullptr; }

class DialogFitter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || isProgramBox(dialog)) return false;
        if (event->type() == QEvent::Show) {
            fit(dialog);
        } else if (dialog->isVisible() && !scrollOf(dialog)) {
            // grown by its own hand (the print dialog's "Opções >>"): fitted again once it is done
            QTimer::singleShot(0, dialog, [dialog] { fit(dialog); });
        }
        return false;
    }

private:
    static void fit(QDialog* dialog) {
        const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QWidget* framed = dialog->frameGeometry() != dialog->geometry()
                                    ? dialog
                                    : (dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr);
        const QMargins margins =
            framed && framed->frameGeometry() != framed->geometry() ? frameOf(framed) : kGuessedFrame;
        QRect available = screen->availableGeometry();
        // at a fractional scale a frame against the bottom or right edge may end half a pixel past it
        const qreal ratio = screen->devicePixelRatio();
        if (ratio != std::floor(ratio)) available.adjust(0, 0, -1, -1);
        const QSize room = available.size().shrunkBy(margins);
        if (fits(dialog->size(), room) && fits(dialog->frameGeometry().size(), available.size()) &&
            available.contains(dialog->frameGeometry())) {
            return;
        }
        fitDialogTo(dialog, available, margins);
    }
};

}  // namespace

void fitDialogTo(QDialog* dialog, const QRect& available, const QMargins& frame) {
    QSize room = available.size().shrunkBy(frame);
    // and the frame's margins, measured in logical pixels, may fall short by one
    const qreal ratio = dialog->devicePixelRatioF();
    if (ratio != std::floor(ratio)) room -= QSize(1, 1);
    if (room.isEmpty()) return;
    // the detail columns are what makes a file dialog wide
    if (auto* files = qobject_cast<QFileDialog*>(dialog); files && files->sizeHint().width() > room.width()) {
        files->setViewMode(QFileDialog::List);
    }
    DialogScroll* scroll = scrollOf(dialog);
    if (!scroll && dialog->layout()) {
        dialog->layout()->activate();
        if (!fits(dialog->minimumSizeHint().expandedTo(dialog->minimumSize()), room)) scroll = wrap(dialog);
    }
    if (scroll) {
        // the margins and the row of buttons the scroll area shares the dialog with
        QLayout* outer = dialog->layout();
        const QMargins margins = outer->contentsMargins();
        QSize besides(margins.left() + margins.right(), margins.top() + margins.bottom());
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            besides.rheight() += buttons->sizeHint().height() + std::max(0, outer->spacing());
        }
        outer->activate();
        dialog->resize(scroll->fitted(room - besides) + besides);
    } else {
        dialog->resize(dialog->size().boundedTo(room).expandedTo(dialog->minimumSize()));
    }
    // a window's pos is its frame's
    dialog->move(inside(dialog->pos(), dialog->size().grownBy(frame), available));
}

void fitDialogsToScreens() {
    static QPointer<DialogFitter> fitter;
    if (fitter || !qApp) return;
    fitter = new DialogFitter(qApp);
    qApp->installEventFilter(fitter);
}

}  // namespace ui
