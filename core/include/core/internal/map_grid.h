// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of the map grid, for the core's own computations and their tests.

#include "core/internal/numeric.h"
#include "core/map_grid.h"
#include "core/room.h"

namespace core {

// A cell's distance from its own wall: the cell counted from that wall, so that cells mirrored
// across the plan see exactly mirrored distances. Raises CalcError.
inline float fromWall(int index, int count, double extent) { return toSingle((index + 0.5) * extent / count); }

// The room as seen from an element at `point`, at the same height. Raises CalcError.
Room roomAt(const Room& room, FloorPoint point);

// The room as seen from the element at a cell's centre, each distance fromWall. Raises CalcError.
Room cellRoom(const Room& room, MapGrid grid, int column, int row);

// The pieces of a map filled in mirrored rows: each a row and its mirror across the length, the
// middle row of an odd grid alone. The rows of a piece are 2, or 1 for that middle row; 0 out of range.
int mirroredPieceCount(MapGrid grid);
int rowsInMirroredPiece(MapGrid grid, int piece);

}  // namespace core
