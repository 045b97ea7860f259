#include "core/comfort_map.h"

#include <algorithm>
#include <cmath>

#include "core/calc_error.h"
#include "core/numeric.h"
#include "core/six_directions.h"

namespace core {

double floorWidth(const Room& room) { return static_cast<double>(room.left) + room.right; }

double floorLength(const Room& room) { return static_cast<double>(room.front) + room.back; }

FloorPoint studyPoint(const Room& room) { return {.x = room.left, .y = room.front}; }

Room roomAt(const Room& room, FloorPoint point) {
    // At the study's own point these give back its distances exactly.
    return {.up = room.up,
            .left = toSingle(point.x),
            .right = toSingle(floorWidth(room) - point.x),
            .down = room.down,
            .front = toSingle(point.y),
            .back = toSingle(floorLength(room) - point.y)};
}

FloorPoint cellCentre(const Room& room, MapGrid grid, int column, int row) {
    return {.x = (column + 0.5) * floorWidth(room) / grid.columns, .y = (row + 0.5) * floorLength(room) / grid.rows};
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

MapCell evaluateMapCell(const MapRequest& request, FloorPoint point) noexcept {
    MapCell cell;
    try {
        const Room here = roomAt(request.room, point);
        const auto [first, second] = directionsOf(request.axis);
        const float tFirst = planeRadiantTemperature(request.kelvins, first, directionFactors(here, first));
        const float tSecond = planeRadiantTemperature(request.kelvins, second, directionFactors(here, second));
        const Asymmetry asymmetry = asymmetryOf(tFirst, tSecond);
        const AsymmetryVerdict verdict = judgeAsymmetry(limitingKind(request.axis, asymmetry.warmer), asymmetry.value);
        cell.asymmetry = asymmetry.value;
        cell.warmer = asymmetry.warmer;
        cell.limit = static_cast<float>(verdict.limit);
        cell.meetsLimit = verdict.meetsLimit;
    } catch (const CalcError& error) {
        cell = MapCell{};
        cell.errorCode = error.code();
    }
    return cell;
}

void fillMapRows(const MapRequest& request, int firstRow, int endRow, std::span<MapCell> cells) noexcept {
    const MapGrid grid = request.grid;
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    for (int row = std::max(firstRow, 0); row < std::min(endRow, grid.rows); ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            cells[cellIndex(grid, column, row)] = evaluateMapCell(request, cellCentre(request.room, grid, column, row));
        }
    }
}

double shareMeetingLimit(std::span<const MapCell> cells) {
    if (cells.empty()) return 0;
    const auto meeting = std::count_if(cells.begin(), cells.end(), [](const MapCell& cell) { return cell.meetsLimit; });
    return static_cast<double>(meeting) / static_cast<double>(cells.size());
}

}  // namespace core
