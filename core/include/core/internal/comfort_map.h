// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raising steps of the comfort map, for the core's own computations and their tests.

#include "core/comfort_map.h"
#include "core/room.h"

namespace core {

// The room as seen from an element at `point`, at the same height. Raises CalcError.
Room roomAt(const Room& room, FloorPoint point);

// The room as seen from the element at a cell's centre. Each distance is worked out from the
// cell's index counted from its own wall, so that cells mirrored across the plan see exactly
// mirrored distances. Raises CalcError.
Room cellRoom(const Room& room, MapGrid grid, int column, int row);

// The pieces of a map filled in mirrored rows: each a row and its mirror across the length, the
// middle row of an odd grid alone. The rows of a piece are 2, or 1 for that middle row; 0 out of range.
int mirroredPieceCount(MapGrid grid);
int rowsInMirroredPiece(MapGrid grid, int piece);

}  // namespace core
