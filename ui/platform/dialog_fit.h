// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own dialogs (the file dialogs, the print dialog with its options, the page setup, the print
// preview) are laid out for a large screen. On a small one they are fitted to the screen's
// available area when shown and whenever they grow: a file dialog lists names without the detail
// columns, a dialog that is still larger than the room scrolls its content (the focused control
// scrolled into view), and the whole frame is moved onto the screen, so every button is reachable.

#include <QMargins>
#include <QRect>

class QDialog;

namespace ui {

// Fits `dialog` to `available` (its screen's available area), its frame's margins being `frame`.
void fitDialogTo(QDialog* dialog, const QRect& available, const QMargins& frame);

// From now on each dialog the program shows (its own message boxes, which fit, are left alone) is
// fitted to its screen when shown and when it grows. Once for the application.
void fitDialogsToScreens();

}  // namespace ui
