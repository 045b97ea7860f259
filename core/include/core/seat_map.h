// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's assessment over the floor plan: the occupant moved to the centre of every cell of a
// grid at the study's height, each cell the whole assessment there. Each cell is a pure function
// of the request, so rows may be filled on any threads in any order.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "core/error_code.h"
#include "core/map_grid.h"
#include "core/seat_assessment.h"

namespace core {

enum class SeatQuantity { Pmv = 0, Ppd = 1, Operative = 2, FrontBack = 3, LeftRight = 4, Vertical = 5 };
inline constexpr int kSeatQuantityCount = 6;

struct SeatMapRequest {
    Room room;  // the study's room, with the element where the study puts it
    SurfaceKelvins kelvins;
    Occupant occupant;
    MapGrid grid;
};

struct SeatMapCell {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // By SeatQuantity: NaN where not assessed (the whole body without an air temperature) or failed.
    std::array<double, kSeatQuantityCount> value{kNone, kNone, kNone, kNone, kNone, kNone};
    double meanRadiant = kNone;
    // By AsymmetryAxis, for the asymmetries.
    std::array<AsymmetryCause, kAsymmetryAxisCount> cause{};
    // By SeatQuantity: the cell meets the quantity's limit (see meetsLimit).
    std::array<bool, kSeatQuantityCount> meets{};
    std::optional<ErrorCode> errorCode;
};

// The assessment of the occupant at `here`, a room of the same plan (as roomAt or cellRoom give):
// exactly the numbers assessSeat gives there.
SeatMapCell evaluateSeatCell(const SeatMapRequest& request, const Room& here) noexcept;

// The map's work in pieces that any threads may take in any order, each filling a row and its
// mirror across the length (the middle row of an odd grid alone) in `cells`, the whole grid held
// row after row (cellIndex). Each cell is evaluateSeatCell at its centre, but the cell holding the
// study's point, which is evaluateSeatCell at the study's room itself, so it shows exactly the
// study's values. Cells mirrored across the width or the length share their faces' partial
// factors, and what depends only on a cell's row or only on its column is worked out once, when
// the fill is made: a block of four cells computes the partials of six faces, not twenty-four.
class SeatMapFill {
public:
    explicit SeatMapFill(const SeatMapRequest& request);
    ~SeatMapFill();
    SeatMapFill(SeatMapFill&&) noexcept;
    SeatMapFill& operator=(SeatMapFill&&) noexcept;

    const SeatMapRequest& request() const;
    int pieceCount() const;
    int rowsIn(int piece) const;  // 2, or 1 for the middle row of an odd grid; 0 out of range

    // Fills the piece's rows. A piece out of range, or a span too short for the grid, is left
    // alone. Safe on any thread.
    void fill(int piece, std::span<SeatMapCell> cells) const noexcept;

    // Fills the rows [firstRow, endRow) alone, the same cells as the pieces give them; rows outside
    // the grid, or a span too short for it, are left alone.
    void fillRows(int firstRow, int endRow, std::span<SeatMapCell> cells) const noexcept;

private:
    struct Plan;
    std::unique_ptr<const Plan> plan_;
};

// SeatMapFill(request).fillRows(firstRow, endRow, cells): a fill made for these rows alone.
void fillSeatMapRows(const SeatMapRequest& request, int firstRow, int endRow, std::span<SeatMapCell> cells) noexcept;

// The cell holding the study's point.
GridPosition studyCell(const SeatMapRequest& request);

// The fixed colour scale of a quantity, the same in every study: PMV -3 to +3, PPD 0-100 %,
// operative temperature 10-40 °C, each asymmetry 0-25 K.
struct QuantityScale {
    double low, high;
};
QuantityScale quantityScale(SeatQuantity quantity);

// What a quantity's limit is on the map, as shown: |PMV| < 0,5 (ISO 7730 category B, ASHRAE 55's
// compliance), PPD < 10 %, an asymmetry below its cause's limit; the operative temperature has none.
bool hasLimit(SeatQuantity quantity);

// The share, 0 to 1, of the cells meeting the quantity's limit; a cell not assessed does not.
double shareMeeting(std::span<const SeatMapCell> cells, SeatQuantity quantity);

}  // namespace core
