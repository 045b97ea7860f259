/*
 * Chooses where a window appears the first time, keeping its whole frame on the screen where it
 * fits and a secondary window off the main window's important area. The two position functions are
 * pure geometry on frame rectangles; placeOnFirstShow gathers their input, moves the window and
 * marks it as placed. As the frame's size may still be a guess then, a FrameCheck stays on the
 * window and corrects the position once the real frame is known.
 */
#include "ui/placement.h"

#include <algorithm>
#include <array>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

// The mark lives on the widget itself, so a window destroyed and created again counts as not yet
// placed.
constexpr const char* kPlacedProperty = "placedOnScreen";
constexpr int kGap = 4;  // pixels between the main window's frame and a secondary one

// Until the window manager has framed a window its decorations are unknown; a typical title bar
// and border keep the first guess close.
const QMargins kGuessedFrame(4, 28, 4, 4);

// QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a frame 500 wide
// may start at 1420 at most. For a frame larger than the screen, std::max keeps the clamp's bounds
// in order and pins the frame to the top left.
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

// screenAt gives null for a point outside every screen, so the window's own screen and then the
// primary one stand in.
QRect availableFor(const QWidget* window, QPoint near) {
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Once the frame is known, brings a frame the first guess left partly off screen back inside.
class FrameCheck final : public QObject {
public:
    explicit FrameCheck(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    // Returning false lets the window receive every event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Expose && event->type() != QEvent::Show) {
            return false;
        }
        const QRect frame = window_->frameGeometry();
        if (frame == window_->geometry()) return false;  // not framed yet
        const QRect available = availableFor(window_, frame.center());
        const QPoint wanted = inside(frame.topLeft(), frame.size(), available);
        if (wanted != frame.topLeft()) window_->move(wanted);
        // Deletion is deferred because this object's own method is still running. Removing the
        // filter makes the correction happen once, so later moves by the user are left alone.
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
    // Room on one side is enough. If the widest secondary were 500, companion would be 512: on a
    // 1920-wide screen a frame of 1000 wanted at 450 has 450 and 470 free, so it moves to 1920 -
    // 1000 - 512 = 408.
    if (std::max(roomLeft, roomRight) < companion) {
        // leave the room on the right, or as much as there is
        place.setX(std::max(available.left(), available.right() + 1 - frame.width() - companion));
    }
    return place;
}

QPoint secondaryFramePosition(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& available) {
    // beside the main window first, then along the screen's edges; the first of the least covering wins
    const int xs[] = {mainFrame.right() + 1 + kGap, mainFrame.left() - kGap - frame.width(), mainFrame.left(),
                      available.right() + 1 - frame.width(), available.left()};
    const int ys[] = {mainFrame.top(), mainFrame.bottom() + 1 + kGap, mainFrame.top() - kGap - frame.height(),
                      available.bottom() + 1 - frame.height(), available.top()};
    QPoint best;
    qint64 bestCover = -1;
    qint64 bestOverMain = 0;
    for (int y : ys) {
        for (int x : xs) {
            // Overlaps are measured after clamping, since pushing a candidate back on screen can
            // slide it over the main window.
            const QPoint place = inside({x, y}, frame, available);
            const QRect rect(place, frame);
            const qint64 cover = area(rect & keepClear);
            const qint64 overMain = area(rect & mainFrame);
            // Covering the keep-clear area counts first, and covering the main window only breaks
            // ties. The strict comparisons let the earlier candidate win when both are equal.
            if (bestCover < 0 || cover < bestCover || (cover == bestCover && overMain < bestOverMain)) {
                best = place;
                bestCover = cover;
                bestOverMain = overMain;
            }
        }
    }
    return best;
}

bool isPlaced(const QWidget* window) { return window->property(kPlacedProperty).toBool(); }

// Nothing here tests the mark, so callers check isPlaced first to avoid moving a window again.
void placeOnFirstShow(QWidget* window, const QWidget* mainWindow) {
    window->setProperty(kPlacedProperty, true);
    const bool besideMain = mainWindow && mainWindow->isVisible();
    const QMargins margins = besideMain ? frameMarginsOf(mainWindow) : kGuessedFrame;
    // With the guessed margins, a 500 by 400 window counts as 508 by 432.
    const QSize frame = window->size().grownBy(margins);
    if (besideMain) {
        const QRect mainFrame = mainWindow->frameGeometry();
        const QRect keepClearLocal = mainWindow->property(kKeepClearProperty).toRect();
        // The property holds the area in the main window's own coordinates. When it is unset the
        // rectangle is empty, and only the overlap with the main window decides.
        const QRect keepClear(mainWindow->mapToGlobal(keepClearLocal.topLeft()), keepClearLocal.size());
        window->move(secondaryFramePosition(mainFrame, keepClear, frame, availableFor(mainWindow, mainFrame.center())));
    } else {
        const QPoint wanted = window->pos();
        window->move(mainFramePosition(wanted, frame, availableFor(window, wanted)));
    }
    // The window is the parent and owner of this object, which deletes itself earlier if the check
    // completes.
    new FrameCheck(window);
}

}  // namespace ui
