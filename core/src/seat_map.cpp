// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/seat_map.h"

#include <algorithm>
#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_map.h"
#include "core/numeric.h"

namespace core {
namespace {

std::size_t at(SeatQuantity quantity) { return static_cast<std::size_t>(quantity); }

constexpr std::array<SeatQuantity, kAsymmetryAxisCount> kAsymmetryQuantities{
    SeatQuantity::FrontBack, SeatQuantity::LeftRight, SeatQuantity::Vertical};

}  // namespace

SeatMapCell evaluateSeatCell(const SeatMapRequest& request, const Room& here) noexcept {
    SeatMapCell cell;
    const SeatAssessmentResult assessed = assessSeat(request.occupant, here, request.kelvins);
    if (!assessed.value) {
        cell.errorCode = assessed.errorCode;
        return cell;
    }
    const SeatAssessment& seat = *assessed.value;
    cell.meanRadiant = seat.meanRadiant;
    for (int axis = 0; axis < kAsymmetryAxisCount; ++axis) {
        const LocalResult& asymmetry = *seat.local[static_cast<std::size_t>(axis)];
        const SeatQuantity quantity = kAsymmetryQuantities[static_cast<std::size_t>(axis)];
        cell.value[at(quantity)] = asymmetry.value;
        cell.cause[static_cast<std::size_t>(axis)] = asymmetry.cause;
        cell.meets[at(quantity)] = asymmetry.meetsLimit;
    }
    if (seat.wholeBody) {
        const WholeBody& body = *seat.wholeBody;
        cell.value[at(SeatQuantity::Pmv)] = body.pmv;
        cell.value[at(SeatQuantity::Ppd)] = body.ppd;
        cell.value[at(SeatQuantity::Operative)] = body.operative;
        cell.meets[at(SeatQuantity::Pmv)] = std::fabs(roundHalfEven(body.pmv, 2)) < 0.5;
        cell.meets[at(SeatQuantity::Ppd)] = roundHalfEven(body.ppd, kPercentDecimals) < 10;
    }
    return cell;
}

GridPosition studyCell(const SeatMapRequest& request) {
    return gridPositionOf(request.room, request.grid, studyPoint(request.room));
}

void fillSeatMapRows(const SeatMapRequest& request, int firstRow, int endRow, std::span<SeatMapCell> cells) noexcept {
    const MapGrid grid = request.grid;
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    const GridPosition study = studyCell(request);
    for (int row = std::max(firstRow, 0); row < std::min(endRow, grid.rows); ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SeatMapCell& cell = cells[cellIndex(grid, column, row)];
            if (column == study.cellColumn && row == study.cellRow) {
                cell = evaluateSeatCell(request, request.room);
                continue;
            }
            const std::optional<ErrorCode> failed =
                trapCalcError([&] { cell = evaluateSeatCell(request, cellRoom(request.room, grid, column, row)); });
            if (failed) {
                cell = SeatMapCell{};
                cell.errorCode = failed;
            }
        }
    }
}

QuantityScale quantityScale(SeatQuantity quantity) {
    switch (quantity) {
        case SeatQuantity::Pmv: return {-3, 3};
        case SeatQuantity::Ppd: return {0, 100};
        case SeatQuantity::Operative: return {10, 40};
        case SeatQuantity::FrontBack:
        case SeatQuantity::LeftRight:
        case SeatQuantity::Vertical: return {0, 25};
    }
    return {0, 1};
}

bool hasLimit(SeatQuantity quantity) { return quantity != SeatQuantity::Operative; }

double shareMeeting(std::span<const SeatMapCell> cells, SeatQuantity quantity) {
    if (cells.empty()) return 0;
    const auto meeting = std::count_if(cells.begin(), cells.end(),
                                       [quantity](const SeatMapCell& cell) { return cell.meets[at(quantity)]; });
    return static_cast<double>(meeting) / static_cast<double>(cells.size());
}

}  // namespace core
