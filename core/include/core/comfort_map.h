// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where in the room a person would be comfortable: one asymmetry, for the element moved about the
// floor plan at the study's height, at the centre of every cell of a grid. Each cell is a pure
// function of the request, so the map may be filled on any threads in any order.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "core/comfort_analysis.h"
#include "core/error_code.h"
#include "core/factor_store.h"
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

struct MapRequest {
    Room room;  // the study's room, with the element where the study puts it
    SurfaceKelvins kelvins;
    AsymmetryAxis axis = AsymmetryAxis::FrontBack;
    MapGrid grid;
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

struct MapCell {
    float asymmetry = std::numeric_limits<float>::quiet_NaN();  // K, as asymmetryOf; NaN when failed
    WarmerSide warmer = WarmerSide::Neither;
    float limit = std::numeric_limits<float>::quiet_NaN();  // of limitingKind here, K
    bool meetsLimit = false;                                // judged as judgeAsymmetry judges
    std::optional<ErrorCode> errorCode;                     // why a cell failed
};

// The asymmetry of the request's axis for the element at `here`, a room of the same plan (as
// roomAt or cellRoom give): the numbers analyseComfort gives there. Allocates nothing while the
// cell succeeds.
MapCell evaluateMapCell(const MapRequest& request, const Room& here) noexcept;

// Index of a cell in a grid held row after row.
inline std::size_t cellIndex(MapGrid grid, int column, int row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.columns) + static_cast<std::size_t>(column);
}

// The map's work in pieces that any threads may take in any order, each filling a row and its
// mirror across the length (the middle row of an odd grid alone), in `cells`, the whole grid held
// row after row (cellIndex), each cell bit for bit evaluateMapCell at its cellRoom. Cells mirrored
// across the width or the length share their partial factors, and what depends only on a cell's
// row or only on its column is worked out once, when the fill is made.
class MapFill {
public:
    explicit MapFill(const MapRequest& request);
    ~MapFill();
    MapFill(MapFill&&) noexcept;
    MapFill& operator=(MapFill&&) noexcept;

    const MapRequest& request() const;
    int pieceCount() const;
    int rowsIn(int piece) const;  // 2, or 1 for the middle row of an odd grid; 0 out of range

    // Fills the piece's rows. A piece out of range, or a span too short for the grid, is left
    // alone. Allocates nothing while the cells succeed; safe on any thread.
    void fill(int piece, std::span<MapCell> cells) const noexcept;

private:
    struct Plan;
    std::unique_ptr<const Plan> plan_;
};

// Every piece of the map, on the calling thread.
void fillMap(const MapRequest& request, std::span<MapCell> cells);

// The share, 0 to 1, of the cells that meet their limit; a failed cell does not. 0 for no cells.
double shareMeetingLimit(std::span<const MapCell> cells);

// The share as a whole percentage to show beside the map: rounded, but never 100 while some cell
// fails nor 0 while some cell meets, so that the words agree with the limit's contour drawn.
int shownSharePercent(double share);

// What is said of a filled map beside it.
struct MapSummary {
    AsymmetryAxis axis = AsymmetryAxis::FrontBack;  // the asymmetry mapped
    double share = 0;                               // shareMeetingLimit of the cells
    int sharePercent = 0;                           // shownSharePercent of the share
    // The limit that applies, K, where the axis's first side (front, left, up) is the warmer and
    // where it is not: the same for the horizontal axes.
    double limitFirstWarmer = 0;
    double limitOtherwise = 0;
};

MapSummary summariseMap(const MapRequest& request, std::span<const MapCell> cells);

}  // namespace core
