// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window opens the first time it is shown: its whole frame inside its screen's available
// area at any scale, and a secondary window beside the main one rather than over the main
// window's results and buttons. A window shown again stays where the user left it.

#include <span>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The main window's region (in its own coordinates) that secondary windows should leave clear,
// set by the main window as a property of that name.
inline constexpr const char* kKeepClearProperty = "keepClear";

// The widest secondary window's client width, in logical pixels: the main window leaves room for it.
inline constexpr int kWidestSecondaryWidth = 740;

// A window with this property set true may be made smaller, down to its minimum size, to fit its
// screen (it scrolls its content); a window whose form has a fixed layout gets a frame that
// scrolls the form instead (form_scroll.h).
inline constexpr const char* kMayShrinkProperty = "mayShrinkToScreen";

// The frame's top left for the main window: the wanted place moved inside `available`, and moved
// aside when that leaves no room for the widest secondary window on either side.
QPoint mainFramePosition(QPoint wanted, QSize frame, const QRect& available);

// The frame's top left for a secondary window of frame size `frame`: beside `mainFrame`, inside
// `available`, covering as little of `keepClear` (global) as the screen allows, then as little of
// the other secondary windows on screen, then of the main window.
QPoint secondaryFramePosition(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& available,
                              std::span<const QRect> others = {});

// Moves a window that is not shown yet to its opening place, fitted to the screen: beside
// `mainWindow` when that is another window on screen, else as the main window opens. Once the
// window manager has framed it, the frame is fitted and checked again against the screen.
void placeWindow(QWidget* window, const QWidget* mainWindow, std::span<const QRect> otherFrames);

}  // namespace ui
