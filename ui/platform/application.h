// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program sets once at start: style, font, the translations of the chosen language.

class QApplication;

namespace ui {

// The font is given in pixels so that it keeps to the twips layout whatever dpi the screen
// reports; Qt's scale factor enlarges both together.
inline constexpr const char* kFontFamily = "Liberation Sans";
inline constexpr int kFontPixelSize = 11;

void setUpApplication(QApplication& application);

}  // namespace ui
