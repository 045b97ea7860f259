// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/internal/map_grid.h"
#include "core/map_grid.h"

using namespace core;

namespace {

// Checks how a room's floor plan is divided into a grid of cells and mapped back. One path runs
// from a cell to its centre and on to the room distances seen there; the other turns a floor point
// into a fractional grid position and a cell. The tests run both ways over kTypical, whose floor
// is 1 + 3 = 4 wide and 2 + 2.5 = 4.5 long, so expected cells can be worked by hand. The splitting
// of rows into mirrored pieces and the rounding of a share to a percentage are tested on their
// own.
const Room kTypical{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};

}  // namespace

TEST(MapGrid, DefaultsToTwoHundredByTwoHundredCells) {
    EXPECT_EQ(MapGrid{}.columns, 200);
    EXPECT_EQ(MapGrid{}.rows, 200);
    EXPECT_EQ(MapGrid{}.cellCount(), 40000);
    EXPECT_EQ(cellIndex({13, 9}, 4, 2), 2u * 13 + 4);
}

TEST(MapGrid, EachCellsRoomIsSeenFromItsCentre) {
    // an odd and an even number of columns: the middle column has no mirror
    for (const MapGrid grid : {MapGrid{13, 9}, MapGrid{12, 5}}) {
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                SCOPED_TRACE(testing::Message() << grid.columns << " columns, cell " << column << ", " << row);
                // The mirror turns both column and row: in 13 columns, 6 is its own mirror, while
                // in 12 columns 5 pairs with 6. The mirrored distances are compared exactly, the
                // centre's only to float precision.
                const Room here = cellRoom(kTypical, grid, column, row);
                const FloorPoint centre = cellCentre(kTypical, grid, column, row);
                EXPECT_FLOAT_EQ(here.left, static_cast<float>(centre.x));
                EXPECT_FLOAT_EQ(here.right, static_cast<float>(floorWidth(kTypical) - centre.x));
                EXPECT_FLOAT_EQ(here.front, static_cast<float>(centre.y));
                EXPECT_FLOAT_EQ(here.back, static_cast<float>(floorLength(kTypical) - centre.y));
                EXPECT_EQ(here.ceiling, kTypical.ceiling);
                EXPECT_EQ(here.floor, kTypical.floor);
                // a cell and its mirror see exactly mirrored distances
                const Room mirror = cellRoom(kTypical, grid, grid.columns - 1 - column, grid.rows - 1 - row);
                EXPECT_EQ(here.left, mirror.right);
                EXPECT_EQ(here.front, mirror.back);
                const GridPosition position = gridPositionOf(kTypical, grid, centre);
                EXPECT_EQ(position.cellColumn, column);
                EXPECT_EQ(position.cellRow, row);
            }
        }
    }
}

TEST(MapGrid, TheStudysPointAndItsCell) {
    // at the study's own point the room is the study's, bit for bit
    EXPECT_EQ(roomAt(kTypical, studyPoint(kTypical)), kTypical);
    // The study's point is (1, 2) from the left and front walls. Column 1 / 4 * 200 = 50 falls on
    // a cell border and belongs to the cell after it; row 2 / 4.5 * 200 = 88.9 is cut to 88.
    const GridPosition position = gridPositionOf(kTypical, MapGrid{}, studyPoint(kTypical));
    EXPECT_DOUBLE_EQ(position.column, 1.0 / 4.0 * 200);
    EXPECT_DOUBLE_EQ(position.row, 2.0 / 4.5 * 200);
    EXPECT_EQ(position.cellColumn, 50);
    EXPECT_EQ(position.cellRow, 88);
}

// Cells here are 0.4 by 0.225. The far corner (4, 4.5) works out at column 10, row 20, one past
// the end, and is held at 9, 19; NaN lands in cell 0.
TEST(MapGrid, APointOffThePlanIsHeldInTheNearestCell) {
    const MapGrid grid{10, 20};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        FloorPoint point;
        int column, row;
    } cases[] = {
        {{-1, -1}, 0, 0}, {{4, 4.5}, 9, 19}, {{100, 2}, 9, 8}, {{nan, nan}, 0, 0}, {{3.999, 0.0}, 9, 0},
    };
    for (const auto& c : cases) {
        const GridPosition position = gridPositionOf(kTypical, grid, c.point);
        EXPECT_EQ(position.cellColumn, c.column) << c.point.x;
        EXPECT_EQ(position.cellRow, c.row) << c.point.y;
    }
}

TEST(MapGrid, MirroredPiecesHoldARowAndItsMirror) {
    const struct {
        MapGrid grid;
        int pieces;
        int rowsInLast;
    } cases[] = {{{4, 6}, 3, 2}, {{3, 5}, 3, 1}, {{1, 1}, 1, 1}, {{0, 6}, 0, 0}, {{5, 0}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid.columns << " x " << c.grid.rows);
        EXPECT_EQ(mirroredPieceCount(c.grid), c.pieces);
        for (int piece = 0; piece + 1 < c.pieces; ++piece) EXPECT_EQ(rowsInMirroredPiece(c.grid, piece), 2);
        EXPECT_EQ(rowsInMirroredPiece(c.grid, c.pieces - 1), c.rowsInLast);
        EXPECT_EQ(rowsInMirroredPiece(c.grid, c.pieces), 0);
        EXPECT_EQ(rowsInMirroredPiece(c.grid, -1), 0);
    }
}

// 0.004 would round to 0 and 0.9999 to 100, but they show as 1 and 99; 0 and 100 are kept for
// shares of exactly 0 and 1.
TEST(MapGrid, TheSharesPercentageIsNeverAllOrNoneUnlessItIs) {
    const struct {
        double share;
        int percent;
    } cases[] = {{0, 0}, {1e-5, 1}, {0.004, 1}, {0.015, 2}, {0.5, 50}, {0.994, 99}, {0.9999, 99}, {1, 100}};
    for (const auto& c : cases) EXPECT_EQ(shownSharePercent(c.share), c.percent) << c.share;
}
