// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comfort_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_analysis.h"
#include "core/internal/comfort_map.h"
#include "core/internal/numeric.h"
#include "core/internal/six_directions.h"
#include "core/internal/wall_factors.h"
#include "face_lines.h"

namespace core {
namespace {

// What turns the axis's two faces' partials into a cell, fixed for a map: the numbers the comfort
// analysis gives, judged as judgeAsymmetry judges.
class CellJudge {
public:
    explicit CellJudge(const MapRequest& request) {
        const auto [first, second] = directionsOf(request.axis);
        faces_ = {radiantWeighing(request.kelvins, first), radiantWeighing(request.kelvins, second)};
        for (WarmerSide warmer : {WarmerSide::Neither, WarmerSide::First, WarmerSide::Second}) {
            const AsymmetryKind kind = limitingKind(request.axis, warmer);
            limits_[static_cast<size_t>(warmer)] = {kind, static_cast<float>(asymmetryLimit(kind))};
        }
    }

    // Raises CalcError.
    MapCell cellOf(const PartialFactors& first, const PartialFactors& second) const {
        return cellOf(planeRadiantTemperature(faces_[0], faceSums(first)),
                      planeRadiantTemperature(faces_[1], faceSums(second)));
    }

    // The cells of many pairs of faces' partials at once, in stages, so that the calls of one
    // stage do not wait on another cell's divisions. Raises CalcError.
    template <size_t Count>
    std::array<MapCell, Count> cellsOf(const std::array<std::array<PartialFactors, 2>, Count>& faces) const {
        std::array<std::array<double, 2>, Count> values{};
        for (size_t i = 0; i < Count; ++i) {
            for (size_t f = 0; f < 2; ++f) values[i][f] = weightedFourths(faces_[f], faceSums(faces[i][f]));
        }
        for (auto& pair : values) {
            for (double& value : pair) value = fourthRootOf(value);
        }
        std::array<MapCell, Count> cells;
        for (size_t i = 0; i < Count; ++i) cells[i] = cellOf(celsiusOf(values[i][0]), celsiusOf(values[i][1]));
        return cells;
    }

private:
    MapCell cellOf(float tFirst, float tSecond) const {
        const Asymmetry asymmetry = asymmetryOf(tFirst, tSecond);
        const Limit& limit = limits_[static_cast<size_t>(asymmetry.warmer)];
        MapCell cell;
        cell.asymmetry = asymmetry.value;
        cell.warmer = asymmetry.warmer;
        cell.limit = limit.value;
        cell.meetsLimit = meetsLimitAsShown(limit.kind, asymmetry.value);
        return cell;
    }

    // The limit that applies with each side the warmer, by WarmerSide.
    struct Limit {
        AsymmetryKind kind;
        float value;
    };
    std::array<Limit, 3> limits_{};

    std::array<RadiantWeighing, 2> faces_;
};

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
            .left = face_lines::fromWall(column, grid.columns, width),
            .right = face_lines::fromWall(grid.columns - 1 - column, grid.columns, width),
            .floor = room.floor,
            .front = face_lines::fromWall(row, grid.rows, length),
            .back = face_lines::fromWall(grid.rows - 1 - row, grid.rows, length)};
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
        return CellJudge(request).cellOf(partialFactorsByRow(localGeometry(here, first)),
                                         partialFactorsByRow(localGeometry(here, second)));
    } catch (const CalcError& error) {
        return failedCell(error);
    }
}

namespace {

// How a face's partials are had from one of the two sets a block of cells computes.
enum class Turn : unsigned char { None, Mirror, Flip, MirrorFlip };

PartialFactors turned(const PartialFactors& partials, Turn turn) {
    switch (turn) {
        case Turn::None: return partials;
        case Turn::Mirror: return mirroredPartials(partials);
        case Turn::Flip: return flippedPartials(partials);
        case Turn::MirrorFlip: return mirroredPartials(flippedPartials(partials));
    }
    return partials;
}

// A block is a cell, its mirrors across the width and the length, and the cell mirrored across
// both: (c, r), (c', r), (c, r'), (c', r'). Its eight faces come from two sets of partials, each of
// one face at one of the four cells, turned.
struct SetAt {
    int face;  // of the faces the fill plans
    bool mirroredColumn, mirroredRow;
};
struct FaceFrom {
    int set;
    Turn turn;
};
struct BlockLayout {
    std::array<Direction, 2> planned;  // the faces whose partials are computed; the second may go unused
    std::array<SetAt, 2> sets;
    std::array<std::array<FaceFrom, 2>, 4> cells;  // the axis's two faces at each cell of the block
};

// Mirrored across the width, a face turns into its mirror image (left and right trade places);
// across the length, front and back trade places and up and down turn upside down.
constexpr BlockLayout layoutOf(AsymmetryAxis axis) {
    using enum Turn;
    switch (axis) {
        case AsymmetryAxis::FrontBack:  // the back at (c, r) is the front at (c', r') mirrored
            return {{Direction::Front, Direction::Front},
                    {{{0, false, false}, {0, false, true}}},
                    {{{{{0, None}, {1, Mirror}}},
                      {{{0, Mirror}, {1, None}}},
                      {{{1, None}, {0, Mirror}}},
                      {{{1, Mirror}, {0, None}}}}}};
        case AsymmetryAxis::LeftRight:  // the right at (c, r) is the left at (c', r) mirrored
            return {{Direction::Left, Direction::Left},
                    {{{0, false, false}, {0, true, false}}},
                    {{{{{0, None}, {1, Mirror}}},
                      {{{1, None}, {0, Mirror}}},
                      {{{0, Mirror}, {1, None}}},
                      {{{1, Mirror}, {0, None}}}}}};
        case AsymmetryAxis::Vertical:
            return {{Direction::Up, Direction::Down},
                    {{{0, false, false}, {1, false, false}}},
                    {{{{{0, None}, {1, None}}},
                      {{{0, Mirror}, {1, Mirror}}},
                      {{{0, Flip}, {1, Flip}}},
                      {{{0, MirrorFlip}, {1, MirrorFlip}}}}}};
    }
    return {};
}

}  // namespace

struct MapFill::Plan {
    explicit Plan(const MapRequest& r) : request(r), judge(r) {}

    MapRequest request;
    CellJudge judge;
    BlockLayout layout{};
    face_lines::GridLines lines;
    std::array<face_lines::FaceLines, 2> faces;

    // The block of (column, row), its cells at `at` in the order of BlockLayout. Raises CalcError.
    void fillBlock(int column, int row, const std::array<MapCell*, 4>& at) const {
        const int mirrorColumn = request.grid.columns - 1 - column, mirrorRow = request.grid.rows - 1 - row;
        std::array<PartialFactors, 2> sets;
        for (size_t i = 0; i < sets.size(); ++i) {
            const SetAt& set = layout.sets[i];
            sets[i] = faces[static_cast<size_t>(set.face)].partialsAt(lines, set.mirroredColumn ? mirrorColumn : column,
                                                                      set.mirroredRow ? mirrorRow : row);
        }
        std::array<std::array<PartialFactors, 2>, 4> cellFaces;
        for (size_t i = 0; i < cellFaces.size(); ++i) {
            for (size_t f = 0; f < 2; ++f) {
                const FaceFrom& from = layout.cells[i][f];
                cellFaces[i][f] = turned(sets[static_cast<size_t>(from.set)], from.turn);
            }
        }
        const std::array<MapCell, 4> cells = judge.cellsOf(cellFaces);
        for (size_t i = 0; i < cells.size(); ++i) *at[i] = cells[i];
    }
};

MapFill::MapFill(const MapRequest& request) {
    auto plan = std::make_unique<Plan>(request);
    plan->layout = layoutOf(request.axis);
    plan->lines = face_lines::gridLinesOf(request.room, request.grid);
    const MapGrid grid = request.grid;
    const int plannedFaces = plan->layout.planned[0] == plan->layout.planned[1] ? 1 : 2;
    for (int f = 0; f < plannedFaces; ++f) {
        // Only the rows and columns some set of a block reads: for the front and the left face, a
        // block's sets are at mirrored rows or columns.
        const auto reads = [&plan, f](bool rows) {
            for (const SetAt& set : plan->layout.sets) {
                if (set.face == f && (rows ? set.mirroredRow : set.mirroredColumn)) return true;
            }
            return false;
        };
        const int rows = reads(true) ? grid.rows : (grid.rows + 1) / 2;
        const int columns = reads(false) ? grid.columns : (grid.columns + 1) / 2;
        plan->faces[static_cast<size_t>(f)] =
            face_lines::FaceLines(plan->layout.planned[static_cast<size_t>(f)], plan->lines,
                                  static_cast<size_t>(std::max(rows, 0)), static_cast<size_t>(std::max(columns, 0)));
    }
    plan_ = std::move(plan);
}

MapFill::~MapFill() = default;
MapFill::MapFill(MapFill&&) noexcept = default;
MapFill& MapFill::operator=(MapFill&&) noexcept = default;

const MapRequest& MapFill::request() const { return plan_->request; }

int mirroredPieceCount(MapGrid grid) { return grid.columns <= 0 ? 0 : std::max(0, (grid.rows + 1) / 2); }

int rowsInMirroredPiece(MapGrid grid, int piece) {
    if (piece < 0 || piece >= mirroredPieceCount(grid)) return 0;
    return piece == grid.rows - 1 - piece ? 1 : 2;
}

int MapFill::pieceCount() const { return mirroredPieceCount(plan_->request.grid); }

int MapFill::rowsIn(int piece) const { return rowsInMirroredPiece(plan_->request.grid, piece); }

void MapFill::fill(int piece, std::span<MapCell> cells) const noexcept {
    const Plan& plan = *plan_;
    const MapGrid grid = plan.request.grid;
    if (piece < 0 || piece >= pieceCount() || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    const int row = piece, mirrorRow = grid.rows - 1 - piece;
    for (int column = 0; column < (grid.columns + 1) / 2; ++column) {
        const int mirrorColumn = grid.columns - 1 - column;
        const std::array<MapCell*, 4> at{
            &cells[cellIndex(grid, column, row)], &cells[cellIndex(grid, mirrorColumn, row)],
            &cells[cellIndex(grid, column, mirrorRow)], &cells[cellIndex(grid, mirrorColumn, mirrorRow)]};
        try {
            plan.fillBlock(column, row, at);
        } catch (const CalcError&) {
            // Which partial fails first, and so the code, depends on the order: each on its own.
            *at[0] = evaluateCell(plan.request, column, row);
            *at[1] = evaluateCell(plan.request, mirrorColumn, row);
            *at[2] = evaluateCell(plan.request, column, mirrorRow);
            *at[3] = evaluateCell(plan.request, mirrorColumn, mirrorRow);
        }
    }
}

void fillMap(const MapRequest& request, std::span<MapCell> cells) {
    const MapFill map(request);
    for (int piece = 0; piece < map.pieceCount(); ++piece) map.fill(piece, cells);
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
