// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/seat_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/internal/calc_error.h"
#include "core/internal/map_grid.h"
#include "core/internal/seat_assessment.h"
#include "core/internal/six_directions.h"
#include "core/internal/wall_factors.h"
#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "face_lines.h"

namespace core {
namespace {

// Fills a grid over the room with one assessed seat per cell. A SeatMapFill keeps a Plan with what
// all cells share: the radiant weighings, the grid lines and the lines of four faces. fill and
// fillRows pass it blocks of up to four cells that mirror each other, and fillBlock serves a whole
// block from six sets of partial factors. The study's own cell, and cells whose shared calculation
// fails, go through evaluateCell instead. Both paths end in cellOf, which flattens an assessment
// into a cell.
std::size_t at(SeatQuantity quantity) { return static_cast<std::size_t>(quantity); }

// In the order of AsymmetryAxis: cellOf uses one index for this array, the seat's local items and
// the cell's causes.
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
        // Dereferenced without a test because assessSeatWith fills all three axes before it
        // returns a value.
        const LocalResult& asymmetry = *seat.local[static_cast<std::size_t>(axis)];
        const SeatQuantity quantity = kAsymmetryQuantities[static_cast<std::size_t>(axis)];
        cell.value[at(quantity)] = asymmetry.value;
        cell.cause[static_cast<std::size_t>(axis)] = asymmetry.cause;
        cell.meets[at(quantity)] = asymmetry.meetsLimit;
    }
    if (seat.wholeBody) {
        const WholeBody& body = *seat.wholeBody;
        // The operative temperature is kept even when the body model has a gap; PMV and PPD are
        // not.
        cell.value[at(SeatQuantity::Operative)] = body.operative;
        if (!body.gap) {
            cell.value[at(SeatQuantity::Pmv)] = body.pmv;
            cell.value[at(SeatQuantity::Ppd)] = body.ppd;
            // Rounded before the comparison, so the verdict fits the two decimals: 0.494 becomes
            // 0.49 and meets the limit, 0.496 becomes 0.50 and does not.
            cell.meets[at(SeatQuantity::Pmv)] = std::fabs(roundHalfEven(body.pmv, 2)) < 0.5;
            cell.meets[at(SeatQuantity::Ppd)] = roundHalfEven(body.ppd, kPercentDecimals) < 10;
        }
    }
    return cell;
}

std::size_t indexOf(Direction direction) { return static_cast<std::size_t>(direction); }

// One cell on its own, at its centre or, for the study's cell, at the study's point.
SeatMapCell evaluateCell(const SeatMapRequest& request, int column, int row, const GridPosition& study) {
    // The request's room already has the seat at the study's point, which need not be the centre
    // of the cell, so it is used unchanged.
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

// The faces whose partials a block computes. Mirrored across the width, a face turns into its
// mirror image and left and right trade places; across the length, front and back trade places
// and up and down turn upside down. So for the block (c, r), (c', r), (c, r'), (c', r') the front
// at (c, r) and at (c, r') give its front and back faces, the left at (c, r) and (c', r) its left
// and right faces, the up and the down at (c, r) its up and down faces.
enum Planned : std::size_t { kFront, kLeft, kUp, kDown, kPlannedCount };
// Must keep the order of Planned: the constructor builds faces by position in this array, and
// partialsAt reads them by Planned.
constexpr std::array<Direction, kPlannedCount> kPlanned{Direction::Front, Direction::Left, Direction::Up,
                                                        Direction::Down};

}  // namespace

struct SeatMapFill::Plan {
    explicit Plan(const SeatMapRequest& r);

    SeatMapRequest request;
    GridPosition study;
    // In °C, as assessSeatForMap takes it, while the request holds kelvins.
    double floor = 0;
    std::array<RadiantWeighing, kDirectionCount> weighing;
    face_lines::GridLines lines;
    std::array<face_lines::FaceLines, kPlannedCount> faces;

    // Raises CalcError, though not necessarily the one the cell's own evaluation raises.
    PartialFactors partialsAt(Planned face, int column, int row) const {
        return faces[face].partialsAt(lines, column, row);
    }

    // The cell from its six faces' partials by Direction. Raises CalcError.
    SeatMapCell cellFrom(const std::array<PartialFactors, kDirectionCount>& partials) const {
        std::array<float, kDirectionCount> planeRadiant{};
        for (Direction direction : kDirections) {
            planeRadiant[indexOf(direction)] =
                planeRadiantTemperature(weighing[indexOf(direction)], faceSums(partials[indexOf(direction)]));
        }
        return cellOf(internal::assessSeatForMap(request.occupant, planeRadiant, floor));
    }

    // The block of (column, row), the cells of the rows wanted.
    void fillBlock(int column, int row, bool rowWanted, bool mirrorRowWanted, std::span<SeatMapCell> cells) const {
        const MapGrid grid = request.grid;
        // In a grid of 5 columns and 4 rows, cell (1, 0) has mirror column 3 and mirror row 3.
        // Column 2 is its own mirror.
        const int mirrorColumn = grid.columns - 1 - column, mirrorRow = grid.rows - 1 - row;
        // The order carries meaning: odd entries are mirrored across the width, the last two
        // across the length, and the loop below reads both from the index. A cell that is its own
        // mirror is wanted only once, so it is not evaluated again.
        const struct {
            int column, row;
            bool wanted;
        } at[4] = {{column, row, rowWanted},
                   {mirrorColumn, row, rowWanted && mirrorColumn != column},
                   {column, mirrorRow, mirrorRowWanted && mirrorRow != row},
                   {mirrorColumn, mirrorRow, mirrorRowWanted && mirrorRow != row && mirrorColumn != column}};
        std::array<PartialFactors, 6> sets;
        // If one of the six fails, none is used, and each wanted cell is evaluated on its own.
        const bool computed = !trapCalcError([&] {
            sets = {partialsAt(kFront, column, row), partialsAt(kFront, column, mirrorRow),
                    partialsAt(kLeft, column, row),  partialsAt(kLeft, mirrorColumn, row),
                    partialsAt(kUp, column, row),    partialsAt(kDown, column, row)};
        });
        // named references, not a structured binding: a lambda below reads them
        const PartialFactors &a = sets[0], &b = sets[1], &c = sets[2], &d = sets[3], &e = sets[4], &f = sets[5];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!at[i].wanted) continue;
            SeatMapCell& cell = cells[cellIndex(grid, at[i].column, at[i].row)];
            const bool atStudy = at[i].column == study.cellColumn && at[i].row == study.cellRow;
            // computed has to be tested first, as the sets mean nothing after a failure. The
            // study's cell is left out because the partials belong to cell centres.
            const bool filled =
                computed && !atStudy && !trapCalcError([&] {
                    const bool mirrored = i % 2 != 0, flipped = i >= 2;
                    // For the up and down faces, which stay themselves in every mirroring: turned
                    // upside down across the length, then mirrored across the width.
                    const auto turned = [&](const PartialFactors& p) {
                        const PartialFactors upright = flipped ? flippedPartials(p) : p;
                        return mirrored ? mirroredPartials(upright) : upright;
                    };
                    std::array<PartialFactors, kDirectionCount> partials;
                    // a is the front face in the block's own row, b the one in the mirror row, so
                    // each row takes its own; the mirror column needs the mirror image.
                    partials[indexOf(Direction::Front)] =
                        i < 2 ? (mirrored ? mirroredPartials(a) : a) : (mirrored ? mirroredPartials(b) : b);
                    // The back face is the front face of the opposite row, mirrored. In the mirror
                    // column a second mirroring cancels the first, so the partials go in as they
                    // are.
                    partials[indexOf(Direction::Back)] =
                        i < 2 ? (mirrored ? b : mirroredPartials(b)) : (mirrored ? a : mirroredPartials(a));
                    // Each column has its own left face, c or d. Across the length it stays a left
                    // face but front and back trade places, hence the mirroring when flipped.
                    const PartialFactors& leftSource = mirrored ? d : c;
                    partials[indexOf(Direction::Left)] = flipped ? mirroredPartials(leftSource) : leftSource;
                    // The right face is the left face of the opposite column, mirrored; when
                    // flipped, the two mirrorings cancel.
                    const PartialFactors& rightSource = mirrored ? c : d;
                    partials[indexOf(Direction::Right)] = flipped ? rightSource : mirroredPartials(rightSource);
                    partials[indexOf(Direction::Up)] = turned(e);
                    partials[indexOf(Direction::Down)] = turned(f);
                    cell = cellFrom(partials);
                });
            // which partial fails first, and so the code, depends on the order: each on its own
            if (!filled) cell = evaluateCell(request, at[i].column, at[i].row, study);
        }
    }
};

SeatMapFill::Plan::Plan(const SeatMapRequest& r) : request(r), study(studyCell(r)) {
    floor = static_cast<double>(request.kelvins.floor) - KELVIN_OFFSET;
    for (Direction direction : kDirections) weighing[indexOf(direction)] = radiantWeighing(request.kelvins, direction);
    // Has to come before the faces, which are built from these lines.
    lines = face_lines::gridLinesOf(request.room, request.grid);
    for (std::size_t f = 0; f < kPlannedCount; ++f) faces[f] = face_lines::FaceLines(kPlanned[f], lines);
}

// Assessment errors come back in the cell's errorCode, since nothing may be thrown from here.
SeatMapCell evaluateSeatCell(const SeatMapRequest& request, const Room& here) noexcept {
    return cellOf(internal::assessSeatForMap(request.occupant, here, request.kelvins));
}

GridPosition studyCell(const SeatMapRequest& request) {
    return gridPositionOf(request.room, request.grid, studyPoint(request.room));
}

SeatMapFill::SeatMapFill(const SeatMapRequest& request) : plan_(std::make_unique<const Plan>(request)) {}
// Defaulted here, below the definition of Plan, because unique_ptr needs the complete type to
// destroy it.
SeatMapFill::~SeatMapFill() = default;
// The source is left without a plan, and the other members dereference it unchecked: a moved-from
// fill may only be assigned to or destroyed.
SeatMapFill::SeatMapFill(SeatMapFill&&) noexcept = default;
SeatMapFill& SeatMapFill::operator=(SeatMapFill&&) noexcept = default;

const SeatMapRequest& SeatMapFill::request() const { return plan_->request; }

int SeatMapFill::pieceCount() const { return mirroredPieceCount(plan_->request.grid); }

int SeatMapFill::rowsIn(int piece) const { return rowsInMirroredPiece(plan_->request.grid, piece); }

// A piece is a row together with its mirror row. cells spans the whole grid, not just the piece; a
// piece out of range or a span too short leaves it untouched.
void SeatMapFill::fill(int piece, std::span<SeatMapCell> cells) const noexcept {
    const MapGrid grid = plan_->request.grid;
    if (piece < 0 || piece >= pieceCount() || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    // Half the columns, rounded up, are enough as the blocks reach the rest: 5 columns take 0 to
    // 2, and the middle one mirrors itself.
    for (int column = 0; column < (grid.columns + 1) / 2; ++column) plan_->fillBlock(column, piece, true, true, cells);
}

// Rows from firstRow up to but not including endRow, clamped to the grid. Blocks write one row at
// a time here, so six sets of partials serve two cells at most, against four in fill.
void SeatMapFill::fillRows(int firstRow, int endRow, std::span<SeatMapCell> cells) const noexcept {
    const MapGrid grid = plan_->request.grid;
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    for (int row = std::max(firstRow, 0); row < std::min(endRow, grid.rows); ++row) {
        // The block starts from the upper of the two rows, as in fill. With 6 rows, row 4 has
        // mirror 1 and base 1, so only the block's mirror row is written.
        const int mirror = grid.rows - 1 - row, base = std::min(row, mirror);
        for (int column = 0; column < (grid.columns + 1) / 2; ++column) {
            plan_->fillBlock(column, base, base == row, base != row, cells);
        }
    }
}

void fillSeatMapRows(const SeatMapRequest& request, int firstRow, int endRow, std::span<SeatMapCell> cells) noexcept {
    const MapGrid grid = request.grid;
    // Checked before the plan is built, so an empty grid or a short span costs nothing.
    if (grid.columns <= 0 || grid.rows <= 0 || cells.size() < static_cast<std::size_t>(grid.cellCount())) return;
    SeatMapFill(request).fillRows(firstRow, endRow, cells);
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
    // Reached only by a value outside the cases above; a new quantity needs its own range there.
    return {0, 1};
}

// cellOf records no verdict for the operative temperature.
bool hasLimit(SeatQuantity quantity) { return quantity != SeatQuantity::Operative; }

// Cells with an error stay in the total: three meeting cells and a failed one give 0.75. An empty
// map gives 0, not a division by zero.
double shareMeeting(std::span<const SeatMapCell> cells, SeatQuantity quantity) {
    if (cells.empty()) return 0;
    const auto meeting = std::count_if(cells.begin(), cells.end(),
                                       [quantity](const SeatMapCell& cell) { return cell.meets[at(quantity)]; });
    return static_cast<double>(meeting) / static_cast<double>(cells.size());
}

}  // namespace core
