// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layouts are drawn in twips (1/1440 inch): 15 twips are one pixel at 96 dpi. Qt's device
// pixel ratio scales the result on high-density screens.

#include <QPoint>
#include <QRect>

namespace ui {

constexpr int twipsToPixels(int twips) { return (twips * 2 + 15) / 30; }  // rounded to nearest

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QPoint twipsPoint(int x, int y) { return {twipsToPixels(x), twipsToPixels(y)}; }

}  // namespace ui
