// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/seat_map.h"

#include <algorithm>
#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_map.h"
#include "core/internal/six_directions.h"
#include "core/internal/wall_factors.h"
#include "core/numeric.h"
#include "core/radiant_temperature.h"

namespace core {
namespace {

std::size_t at(SeatQuantity quantity) { return static_cast<std::size_t>(quantity); }

constexpr std::array<SeatQuantity, kAsymmetryAxisCount> kAsymmetryQuantities{
    SeatQuantity::FrontBack, SeatQuantity::LeftRight, SeatQuantity::Vertical};

SeatMapCell cellOf(const SeatAssessmentResult& assessed) {
    SeatMapCell cell;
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

std::size_t indexOf(Direction direction) { return static_cast<std::size_t>(direction); }

// A cell and its mirror across the width. Mirrored left to right, the room turns each face into its
// mirror image and the left and right faces trade places, so the mirror's six faces take this
// cell's partial factors, reordered: bit for bit those of its own distances. Raises CalcError.
void fillMirroredPair(const SeatMapRequest& request, int column, int row, SeatMapCell& cell, SeatMapCell& mirror) {
    const Room here = cellRoom(request.room, request.grid, column, row);
    std::array<PartialFactors, kDirectionCount> partials;
    for (Direction direction : kDirections)
        partials[indexOf(direction)] = partialFactors(localGeometry(here, direction));
    std::array<float, kDirectionCount> planeRadiant{}, mirrored{};
    for (Direction direction : kDirections) {
        const Direction source = direction == Direction::Left    ? Direction::Right
                                 : direction == Direction::Right ? Direction::Left
                                                                 : direction;
        planeRadiant[indexOf(direction)] = planeRadiantTemperature(
            request.kelvins, direction, fileFactors(direction, faceSums(partials[indexOf(direction)])));
        mirrored[indexOf(direction)] = planeRadiantTemperature(
            request.kelvins, direction, fileFactors(direction, faceSums(mirroredPartials(partials[indexOf(source)]))));
    }
    const double floor = static_cast<double>(request.kelvins.floor) - KELVIN_OFFSET;
    cell = cellOf(assessSeat(request.occupant, planeRadiant, floor));
    mirror = cellOf(assessSeat(request.occupant, mirrored, floor));
}

// One cell on its own, at its centre or, for the study's cell, at the study's point.
SeatMapCell evaluateCell(const SeatMapRequest& request, int column, int row, const GridPosition& study) {
    if (column == study.cellColumn && row == study.cellRow) return evaluateSeatCell(request, request.room);
    SeatMapCell cell;
    const std::optional<ErrorCode> failed =
        trapCalcError([&] { cell = evaluateSeatCell(request, cellRoom(request.room, request.grid, column, row)); });
    if (failed) {
        cell = SeatMapCell{};
        cell.errorCode = failed;
    }
    return cell;
}

}  // namespace

SeatMapCell evaluateSeatCell(const SeatMapRequest& request, const Room& here) noexcept {
    return cellOf(assessSeat(request.occupant, here, request.kelvins));
}

GridPosition studyCell(const SeatMapRequest& request) {
    return gridPositionOf(request.room, request.grid, studyPoint(request.room));
}

void fillSeatMapRows(const SeatMapRequest& request, int firstRow, int endRow, std::span<SeatMapCell> cells) noexcept {
    const MapGrid grid = request.grid;
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    const GridPosition study = studyCell(request);
    for (int row = std::max(firstRow, 0); row < std::min(endRow, grid.rows); ++row) {
        for (int column = 0; column < grid.columns / 2; ++column) {
            const int mirror = grid.columns - 1 - column;
            SeatMapCell& cell = cells[cellIndex(grid, column, row)];
            SeatMapCell& mirrored = cells[cellIndex(grid, mirror, row)];
            const bool studyHere = row == study.cellRow && (column == study.cellColumn || mirror == study.cellColumn);
            const bool paired =
                !studyHere && !trapCalcError([&] { fillMirroredPair(request, column, row, cell, mirrored); });
            if (!paired) {
                // which partial fails first, and so the code, depends on the order: each on its own
                cell = evaluateCell(request, column, row, study);
                mirrored = evaluateCell(request, mirror, row, study);
            }
        }
        if (grid.columns % 2 != 0) {
            const int middle = grid.columns / 2;
            cells[cellIndex(grid, middle, row)] = evaluateCell(request, middle, row, study);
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
