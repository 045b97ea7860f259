// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "ui/platform/form_scroll.h"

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

qint64 area(const QRect& rect) {
    const qint64 width = qint64(rect.right()) - rect.left() + 1, height = qint64(rect.bottom()) - rect.top() + 1;
    return width > 0 && height > 0 ? width * height : 0;
}

// A rect of whole pixels no screen has: a scale factor of 0 or nan makes Qt's logical pixels
// endless. Arithmetic on it would overflow; it is not used.
bool usable(const QRect& rect) {
    constexpr qint64 kLargest = qint64(1) << 20;
    const auto within = [](qint64 value) { return value > -kLargest && value < kLargest; };
    const qint64 width = qint64(rect.right()) - rect.left() + 1, height = qint64(rect.bottom()) - rect.top() + 1;
    return width > 0 && height > 0 && within(width) && within(height) && within(rect.left()) && within(rect.top());
}

QMargins frameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (!usable(frame) || !usable(client)) return kGuessedFrame;
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return margins.isNull() ? kGuessedFrame : margins;
}

QRect availableFor(const QWidget* window, QPoint near) {
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    return usable(available) ? available : QRect();
}

void fitToScreen(QWidget* window, const QMargins& margins, const QRect& available) {
    QSize room = available.size().shrunkBy(margins);
    // at a fractional scale the frame's margins, rounded to whole logical pixels, may fall short
    const qreal ratio = window->devicePixelRatioF();
    if (ratio != std::floor(ratio)) room -= QSize(1, 1);
    if (window->property(kMayShrinkProperty).toBool()) {
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    } else {
        scrollFormWithin(window, room);
    }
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
        const QRect available = usable(frame) ? availableFor(window_, frame.center()) : QRect();
        if (available.isEmpty()) {
            done();
            return false;
        }
        // the first fit went by a guess of the frame's margins
        const QMargins margins = frameMarginsOf(window_);
        fitToScreen(window_, margins, available);
        const QPoint wanted = inside(frame.topLeft(), window_->size().grownBy(margins), available);
        if (wanted != frame.topLeft()) window_->move(wanted);
        done();
        return false;
    }

private:
    void done() {
        deleteLater();
        window_->removeEventFilter(this);
    }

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
    const bool beside =
        mainWindow && mainWindow != window && mainWindow->isVisible() && usable(mainWindow->frameGeometry());
    const QMargins margins = beside ? frameMarginsOf(mainWindow) : kGuessedFrame;
    const QRect mainFrame = beside ? mainWindow->frameGeometry() : QRect();
    const QRect available = beside ? availableFor(mainWindow, mainFrame.center()) : availableFor(window, window->pos());
    if (available.isEmpty()) return;  // a screen of no usable size: where Qt puts it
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
