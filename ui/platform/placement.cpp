// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/placement.h"

#include <algorithm>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

constexpr int kGap = 4;  // pixels between the main window's frame and a secondary one

// Until the window manager has framed a window its decorations are unknown; a typical title bar
// and border keep the first guess close.
const QMargins kGuessedFrame(4, 28, 4, 4);

QPoint inside(QPoint topLeft, QSize frame, const QRect& available) {
    const int x =
        std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y =
        std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

qint64 area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

QMargins frameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return margins.isNull() ? kGuessedFrame : margins;
}

QRect availableFor(const QWidget* window, QPoint near) {
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void fitToScreen(QWidget* window, const QMargins& margins, const QRect& available) {
    if (!window->property(kMayShrinkProperty).toBool()) return;
    const QSize room = available.size().shrunkBy(margins);
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
}

// Once the frame is known, brings a frame the first guess left partly off screen back inside.
class FrameCheck final : public QObject {
public:
    explicit FrameCheck(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Expose && event->type() != QEvent::Show) {
            return false;
        }
        const QRect frame = window_->frameGeometry();
        if (frame == window_->geometry()) return false;  // not framed yet
        const QRect available = availableFor(window_, frame.center());
        const QPoint wanted = inside(frame.topLeft(), frame.size(), available);
        if (wanted != frame.topLeft()) window_->move(wanted);
        deleteLater();
        window_->removeEventFilter(this);
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

QPoint mainFramePosition(QPoint wanted, QSize frame, const QRect& available) {
    QPoint place = inside(wanted, frame, available);
    const int roomLeft = place.x() - available.left();
    const int roomRight = available.right() + 1 - (place.x() + frame.width());
    const int companion = kWidestSecondaryWidth + kGap + 2 * kGuessedFrame.left();
    if (std::max(roomLeft, roomRight) < companion) {
        // leave the room on the right, or as much as there is
        place.setX(std::max(available.left(), available.right() + 1 - frame.width() - companion));
    }
    return place;
}

QPoint secondaryFramePosition(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& available,
                              std::span<const QRect> others) {
    // beside the main window first, then along the screen's edges; the first of the least covering wins
    const int xs[] = {mainFrame.right() + 1 + kGap, mainFrame.left() - kGap - frame.width(), mainFrame.left(),
                      available.right() + 1 - frame.width(), available.left()};
    const int ys[] = {mainFrame.top(), mainFrame.bottom() + 1 + kGap, mainFrame.top() - kGap - frame.height(),
                      available.bottom() + 1 - frame.height(), available.top()};
    struct Cost {
        qint64 keepClear, others, main;
        auto operator<=>(const Cost&) const = default;
    };
    std::optional<Cost> best;
    QPoint bestPlace;
    for (int y : ys) {
        for (int x : xs) {
            const QPoint place = inside({x, y}, frame, available);
            const QRect rect(place, frame);
            Cost cost{area(rect & keepClear), 0, area(rect & mainFrame)};
            for (const QRect& other : others) cost.others += area(rect & other);
            if (!best || cost < *best) {
                best = cost;
                bestPlace = place;
            }
        }
    }
    return bestPlace;
}

void placeWindow(QWidget* window, const QWidget* mainWindow, std::span<const QRect> otherFrames) {
    const bool beside = mainWindow && mainWindow != window && mainWindow->isVisible();
    const QMargins margins = beside ? frameMarginsOf(mainWindow) : kGuessedFrame;
    const QRect mainFrame = beside ? mainWindow->frameGeometry() : QRect();
    const QRect available = beside ? availableFor(mainWindow, mainFrame.center()) : availableFor(window, window->pos());
    fitToScreen(window, margins, available);
    const QSize frame = window->size().grownBy(margins);
    if (beside) {
        const QRect keepClearLocal = mainWindow->property(kKeepClearProperty).toRect();
        const QRect keepClear(mainWindow->mapToGlobal(keepClearLocal.topLeft()), keepClearLocal.size());
        window->move(secondaryFramePosition(mainFrame, keepClear, frame, available, otherFrames));
    } else {
        window->move(mainFramePosition(window->pos(), frame, available));
    }
    new FrameCheck(window);
}

}  // namespace ui
