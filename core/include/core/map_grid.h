// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid a floor map is drawn on: the floor plan of the study's room cut into columns across
// its width and rows along its length, the point of each cell, and the cell holding a point.

#include <cstddef>

#include "core/room.h"

namespace core {

// Columns across the width, rows along the length.
struct MapGrid {
    int columns = 200;
    int rows = 200;

    int cellCount() const { return columns * rows; }
};

// A point of the floor plan: x across the width from the left wall, y along the length from the
// front wall, in the room's unit.
struct FloorPoint {
    double x = 0;
    double y = 0;
};

double floorWidth(const Room& room);   // left + right
double floorLength(const Room& room);  // front + back

// Where the study's element stands: (left, front).
FloorPoint studyPoint(const Room& room);

// The centre of a cell; row 0 runs along the front wall, column 0 along the left wall.
FloorPoint cellCentre(const Room& room, MapGrid grid, int column, int row);

// A point in grid units (the cell (c, r) spans [c, c + 1) x [r, r + 1)) and the cell holding it,
// clamped to the grid.
struct GridPosition {
    double column = 0;
    double row = 0;
    int cellColumn = 0;
    int cellRow = 0;
};

GridPosition gridPositionOf(const Room& room, MapGrid grid, FloorPoint point);

// Index of a cell in a grid held row after row.
inline std::size_t cellIndex(MapGrid grid, int column, int row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.columns) + static_cast<std::size_t>(column);
}

// The share as a whole percentage to show beside a map: rounded, but never 100 while some cell
// fails nor 0 while some cell meets, so that the words agree with the limit's contour drawn.
int shownSharePercent(double share);

}  // namespace core
