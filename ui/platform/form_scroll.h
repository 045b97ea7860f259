// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window whose form has a fixed layout (its controls at fixed places, no layout manager) and
// does not fit its screen keeps the form at its size inside a frame that fits and scrolls; the
// control with the keyboard focus is scrolled into view. A menu bar of the window stays above.

#include <QSize>

class QWidget;

namespace ui {

// Makes `window` no larger than `room` (its client area's room on the screen): when its form is
// larger, the form goes into a scroll area, once; a window shown again with room enough keeps its
// scroll area, at the form's full size. Windows with a layout manager are left as they are.
void scrollFormWithin(QWidget* window, QSize room);

}  // namespace ui
