// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comfort_map.h"

#include <algorithm>
#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_analysis.h"
#include "core/internal/comfort_map.h"
#include "core/internal/numeric.h"
#include "core/internal/six_directions.h"
#include "core/internal/wall_factors.h"

namespace core {
namespace {

// The cell of the axis's two faces, from their partials. Raises CalcError.
MapCell cellOf(const MapRequest& request, const PartialFactors& first, const PartialFactors& second) {
    const auto [firstDirection, secondDirection] = directionsOf(request.axis);
    const float tFirst =
        planeRadiantTemperature(request.kelvins, firstDirection, fileFactors(firstDirection, faceSums(first)));
    const float tSecond =
        planeRadiantTemperature(request.kelvins, secondDirection, fileFactors(secondDirection, faceSums(second)));
    const Asymmetry asymmetry = asymmetryOf(tFirst, tSecond);
    const AsymmetryVerdict verdict = judgeAsymmetry(limitingKind(request.axis, asymmetry.warmer), asymmetry.value);
    MapCell cell;
    cell.asymmetry = asymmetry.value;
    cell.warmer = asymmetry.warmer;
    cell.limit = static_cast<float>(verdict.limit);
    cell.meetsLimit = verdict.meetsLimit;
    return cell;
}

MapCell failedCell(const CalcError& error) {
    MapCell cell;
    cell.errorCode = error.code();
    return cell;
}

MapCell evaluateCell(const MapRequest& request, int column, int row) noexcept {
    try {
        return evaluateMapCell(request, cellRoom(request.room, request.grid, column, row));
    } catch (const CalcError& error) {
        return failedCell(error);
    }
}

// A cell and its mirror across the width. Mirrored left to right, the room turns each face into
// its mirror image (front, back, up and down stay, left and right trade places), so the mirror
// cell's partials are this cell's reordered. Raises CalcError.
void fillMirroredPair(const MapRequest& request, int column, int row, MapCell& cell, MapCell& mirror) {
    const Room here = cellRoom(request.room, request.grid, column, row);
    const auto [first, second] = directionsOf(request.axis);
    const PartialFactors firstPartials = partialFactors(localGeometry(here, first));
    const PartialFactors secondPartials = partialFactors(localGeometry(here, second));
    const MapCell evaluated = cellOf(request, firstPartials, secondPartials);
    const bool facesTrade = request.axis == AsymmetryAxis::LeftRight;
    mirror = facesTrade ? cellOf(request, mirroredPartials(secondPartials), mirroredPartials(firstPartials))
                        : cellOf(request, mirroredPartials(firstPartials), mirroredPartials(secondPartials));
    cell = evaluated;
}

}  // namespace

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

Room cellRoom(const Room& room, MapGrid grid, int column, int row) {
    const double width = floorWidth(room), length = floorLength(room);
    return {.ceiling = room.ceiling,
            .left = toSingle((column + 0.5) * width / grid.columns),
            .right = toSingle((grid.columns - column - 0.5) * width / grid.columns),
            .floor = room.floor,
            .front = toSingle((row + 0.5) * length / grid.rows),
            .back = toSingle((grid.rows - row - 0.5) * length / grid.rows)};
}

GridPosition gridPositionOf(const Room& room, MapGrid grid, FloorPoint point) {
    const double column = point.x / floorWidth(room) * grid.columns;
    const double row = point.y / floorLength(room) * grid.rows;
    const auto cell = [](double at, int count) {
        if (!(at >= 0)) return 0;  // NaN too
        return at >= count ? count - 1 : static_cast<int>(at);
    };
    return {.column = column, .row = row, .cellColumn = cell(column, grid.columns), .cellRow = cell(row, grid.rows)};
}

MapCell evaluateMapCell(const MapRequest& request, const Room& here) noexcept {
    try {
        const auto [first, second] = directionsOf(request.axis);
        return cellOf(request, partialFactors(localGeometry(here, first)), partialFactors(localGeometry(here, second)));
    } catch (const CalcError& error) {
        return failedCell(error);
    }
}

void fillMapRows(const MapRequest& request, int firstRow, int endRow, std::span<MapCell> cells) noexcept {
    const MapGrid grid = request.grid;
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    for (int row = std::max(firstRow, 0); row < std::min(endRow, grid.rows); ++row) {
        for (int column = 0; column < grid.columns / 2; ++column) {
            const int mirror = grid.columns - 1 - column;
            MapCell& cell = cells[cellIndex(grid, column, row)];
            MapCell& mirrored = cells[cellIndex(grid, mirror, row)];
            try {
                fillMirroredPair(request, column, row, cell, mirrored);
            } catch (const CalcError&) {
                // Which partial fails first, and so the code, depends on the order: each on its own.
                cell = evaluateCell(request, column, row);
                mirrored = evaluateCell(request, mirror, row);
            }
        }
        if (grid.columns % 2 != 0) {
            const int middle = grid.columns / 2;
            cells[cellIndex(grid, middle, row)] = evaluateCell(request, middle, row);
        }
    }
}

double shareMeetingLimit(std::span<const MapCell> cells) {
    if (cells.empty()) return 0;
    const auto meeting = std::count_if(cells.begin(), cells.end(), [](const MapCell& cell) { return cell.meetsLimit; });
    return static_cast<double>(meeting) / static_cast<double>(cells.size());
}

int shownSharePercent(double share) {
    if (share <= 0) return 0;
    if (share >= 1) return 100;
    return std::clamp(static_cast<int>(std::lround(share * 100)), 1, 99);
}

MapSummary summariseMap(const MapRequest& request, std::span<const MapCell> cells) {
    const double share = shareMeetingLimit(cells);
    return {.axis = request.axis,
            .share = share,
            .sharePercent = shownSharePercent(share),
            .limitFirstWarmer = asymmetryLimit(limitingKind(request.axis, WarmerSide::First)),
            .limitOtherwise = asymmetryLimit(limitingKind(request.axis, WarmerSide::Second))};
}

}  // namespace core
