// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map_grid.h"

#include <algorithm>
#include <cmath>

#include "core/internal/map_grid.h"

namespace core {

// Converts between a room's wall distances, points on its floor and the cells of a map grid, and
// splits the grid's rows into mirrored pieces. Points are measured from the left and front walls,
// and widths and lengths are summed in double before any narrowing to float.
double floorWidth(const Room& room) { return static_cast<double>(room.left) + room.right; }

double floorLength(const Room& room) { return static_cast<double>(room.front) + room.back; }

FloorPoint studyPoint(const Room& room) { return {.x = room.left, .y = room.front}; }

Room roomAt(const Room& room, FloorPoint point) {
    // At the study's own point these give back its distances exactly.
    return {.ceiling = room.ceiling,
            .left = toSingle(point.x),
            .right = toSingle(floorWidth(room) - point.x),
            .floor = room.floor,
            .front = toSingle(point.y),
            .back = toSingle(floorLength(room) - point.y)};
}

FloorPoint cellCentre(const Room& room, MapGrid grid, int column, int row) {
    return {.x = (column + 0.5) * floorWidth(room) / grid.columns, .y = (row + 0.5) * floorLength(room) / grid.rows};
}

// Right and back are counted from their own walls, not subtracted, so mirrored cells get identical
// distances: with 5 columns, column 1's right equals column 3's left.
Room cellRoom(const Room& room, MapGrid grid, int column, int row) {
    const double width = floorWidth(room), length = floorLength(room);
    return {.ceiling = room.ceiling,
            .left = fromWall(column, grid.columns, width),
            .right = fromWall(grid.columns - 1 - column, grid.columns, width),
            .floor = room.floor,
            .front = fromWall(row, grid.rows, length),
            .back = fromWall(grid.rows - 1 - row, grid.rows, length)};
}

GridPosition gridPositionOf(const Room& room, MapGrid grid, FloorPoint point) {
    const double column = point.x / floorWidth(room) * grid.columns;
    const double row = point.y / floorLength(room) * grid.rows;
    const auto cell = [](double at, int count) {
        if (!(at >= 0)) return 0;  // NaN too
        // A point on the far wall belongs to the last cell. Comparing before the cast also keeps
        // huge values from overflowing int.
        return at >= count ? count - 1 : static_cast<int>(at);
    };
    return {.column = column, .row = row, .cellColumn = cell(column, grid.columns), .cellRow = cell(row, grid.rows)};
}

// Each piece pairs a row with its mirror: 5 rows make 3 pieces, {0, 4}, {1, 3} and the middle row
// 2 alone.
int mirroredPieceCount(MapGrid grid) { return grid.columns <= 0 ? 0 : std::max(0, (grid.rows + 1) / 2); }

int rowsInMirroredPiece(MapGrid grid, int piece) {
    if (piece < 0 || piece >= mirroredPieceCount(grid)) return 0;
    return piece == grid.rows - 1 - piece ? 1 : 2;
}

int shownSharePercent(double share) {
    if (share <= 0) return 0;
    if (share >= 1) return 100;
    // Only a true none or all may read 0 or 100: a share of 0.001 shows 1, and 0.999 shows 99.
    return std::clamp(static_cast<int>(std::lround(share * 100)), 1, 99);
}

}  // namespace core
