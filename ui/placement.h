#pragma once
// Where a window opens the first time it is shown: its whole frame inside its screen's available
// area at any scale, and a secondary window beside the main one rather than over the main
// window's results and buttons. A window shown again stays where the user left it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The main window's region (in its own coordinates) that secondary windows should leave clear,
// set by the main window as a property of that name.
inline constexpr const char* kKeepClearProperty = "keepClear";

// The widest secondary window's client width (the comfort window's), in pixels at scale 1.
inline constexpr int kWidestSecondaryWidth = 740;

// The frame's top left for the main window: the wanted place moved inside `available`, and moved
// aside when that leaves no room for the widest secondary window on either side.
QPoint mainFramePosition(QPoint wanted, QSize frame, const QRect& available);

// The frame's top left for a secondary window of frame size `frame`: beside `mainFrame`, inside
// `available`, covering as little of `keepClear` (global) as the screen allows.
QPoint secondaryFramePosition(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& available);

bool isPlaced(const QWidget* window);
// Moves `window` (not yet shown) to its opening place; `mainWindow` is null for the main window.
// Once the window manager has framed it, the frame is checked again against the screen.
void placeOnFirstShow(QWidget* window, const QWidget* mainWindow);

}  // namespace ui
