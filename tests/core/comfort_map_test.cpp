// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/comfort_analysis.h"
#include "core/comfort_map.h"
#include "core/internal/calc_error.h"
#include "core/internal/comfort_map.h"

using namespace core;

namespace {

// Checks the map of one asymmetry over the floor of a room, cell by cell, against the analysis of
// a single point. A MapRequest names the room, the surfaces, the axis and the grid; mapOf sizes
// the cells for it and fills them in one call, while MapFill does the same work in pieces that can
// be spread over threads. The reference is analyseComfort or evaluateMapCell at a cell's centre,
// and most of these comparisons are exact, so a faster way of filling must not change a single
// bit.
std::vector<MapCell> mapOf(const MapRequest& request) {
    std::vector<MapCell> cells(static_cast<size_t>(request.grid.cellCount()));
    fillMap(request, cells);
    return cells;
}

// The pieces that fill the rows [first, end).
void fillRows(const MapFill& map, int first, int end, std::span<MapCell> cells) {
    // A piece is a row together with its mirror, numbered by the smaller of the two: of 200 rows,
    // row 150 belongs to piece min(150, 49) = 49. Mirrors outside the range are therefore filled
    // too, and a row whose mirror is also in the range is filled twice with the same values.
    for (int row = first; row < end; ++row) map.fill(std::min(row, map.request().grid.rows - 1 - row), cells);
}

const MapCell& cellOf(const std::vector<MapCell>& cells, MapGrid grid, int column, int row) {
    return cells[cellIndex(grid, column, row)];
}

// The surfaces in kelvin: back, front, right, left, floor, ceiling.
const SurfaceKelvins kWarmFront{
    .back = 293.15f, .front = 308.15f, .right = 293.15f, .left = 293.15f, .floor = 293.15f, .ceiling = 293.15f};
const SurfaceKelvins kWarmCeiling{
    .back = 293.15f, .front = 293.15f, .right = 293.15f, .left = 293.15f, .floor = 293.15f, .ceiling = 313.15f};
// Six different temperatures, so that a surface taken for another changes the result.
const SurfaceKelvins kUneven{.back = 291, .front = 305, .right = 296, .left = 289, .floor = 299, .ceiling = 309};

const Room kCube{1, 1, 1, 1, 1, 1};
// The distances add up to a room 4 wide, 4.5 long and 2.7 high, with the study's point off centre
// both ways.
const Room kTypical{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};

TEST(ComfortMap, ACubesMapIsAsSymmetricAsItsSurfaces) {
    const MapGrid grid{40, 40};
    const struct {
        const char* name;
        SurfaceKelvins kelvins;
        AsymmetryAxis axis;
        bool acrossTheLength;  // also symmetric front to back
    } cases[] = {
        {"front_back_warm_front", kWarmFront, AsymmetryAxis::FrontBack, false},
        {"left_right_warm_front", kWarmFront, AsymmetryAxis::LeftRight, false},
        {"vertical_warm_ceiling", kWarmCeiling, AsymmetryAxis::Vertical, true},
        {"left_right_warm_ceiling", kWarmCeiling, AsymmetryAxis::LeftRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = mapOf({.room = kCube, .kelvins = c.kelvins, .axis = c.axis, .grid = grid});
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const MapCell& cell = cellOf(cells, grid, column, row);
                ASSERT_FALSE(cell.errorCode);
                // Mirroring a cell left to right swaps the side walls, so on the left-right axis
                // the warmer side may change over; only the size of the difference is compared.
                // The tolerance allows for sums rounded in another order.
                EXPECT_NEAR(cell.asymmetry, cellOf(cells, grid, grid.columns - 1 - column, row).asymmetry, 1e-4);
                if (c.acrossTheLength) {
                    // A warm front wall breaks the symmetry along the length, so this holds only
                    // for the cases with a warm ceiling.
                    EXPECT_NEAR(cell.asymmetry, cellOf(cells, grid, column, grid.rows - 1 - row).asymmetry, 1e-4);
                }
            }
        }
    }
}

TEST(ComfortMap, EachCellIsTheAnalysisAtItsCentre) {
    // an odd and an even number of columns: the middle column has no mirror
    for (const MapGrid grid : {MapGrid{13, 9}, MapGrid{12, 5}}) {
        for (AsymmetryAxis axis : {AsymmetryAxis::FrontBack, AsymmetryAxis::LeftRight, AsymmetryAxis::Vertical}) {
            const MapRequest request{.room = kTypical, .kelvins = kUneven, .axis = axis, .grid = grid};
            const auto cells = mapOf(request);
            for (int row = 0; row < grid.rows; ++row) {
                for (int column = 0; column < grid.columns; ++column) {
                    SCOPED_TRACE(testing::Message() << grid.columns << " columns, axis " << static_cast<int>(axis)
                                                    << ", cell " << column << ", " << row);
                    const Room here = cellRoom(kTypical, grid, column, row);
                    const FloorPoint centre = cellCentre(kTypical, grid, column, row);
                    EXPECT_FLOAT_EQ(here.left, static_cast<float>(centre.x));
                    EXPECT_FLOAT_EQ(here.right, static_cast<float>(floorWidth(kTypical) - centre.x));
                    EXPECT_FLOAT_EQ(here.front, static_cast<float>(centre.y));
                    EXPECT_FLOAT_EQ(here.back, static_cast<float>(floorLength(kTypical) - centre.y));

                    const ComfortAnalysis there = analyseComfort(here, kUneven);
                    ASSERT_TRUE(there.asymmetries[static_cast<size_t>(axis)]);
                    const AxisAsymmetry& expected = *there.asymmetries[static_cast<size_t>(axis)];
                    const MapCell& cell = cellOf(cells, grid, column, row);
                    EXPECT_EQ(cell.asymmetry, expected.asymmetry.value);
                    EXPECT_EQ(cell.warmer, expected.asymmetry.warmer);
                    // A cell keeps one verdict, that of the limiting kind for its warmer side,
                    // where the analysis gives a wall axis two.
                    const AsymmetryVerdict verdict = judgeAsymmetry(limitingKind(axis, cell.warmer), cell.asymmetry);
                    EXPECT_EQ(cell.meetsLimit, verdict.meetsLimit);
                    EXPECT_EQ(cell.limit, verdict.limit);
                }
            }
        }
    }
}

TEST(ComfortMap, TheStudysCellHoldsTheStudysValueWithinACellsStep) {
    for (AsymmetryAxis axis : {AsymmetryAxis::FrontBack, AsymmetryAxis::LeftRight, AsymmetryAxis::Vertical}) {
        SCOPED_TRACE(static_cast<int>(axis));
        const MapRequest request{.room = kTypical, .kelvins = kUneven, .axis = axis, .grid = {}};
        const ComfortAnalysis study = analyseComfort(kTypical, kUneven);
        const float studyValue = study.asymmetries[static_cast<size_t>(axis)]->asymmetry.value;
        // at the study's own point the map's evaluator is the analysis, bit for bit
        EXPECT_EQ(roomAt(kTypical, studyPoint(kTypical)), kTypical);
        EXPECT_EQ(evaluateMapCell(request, kTypical).asymmetry, studyValue);

        const GridPosition position = gridPositionOf(kTypical, request.grid, studyPoint(kTypical));
        // The point lies 1 into a width of 4, which is 50 of 200 columns, and 2 into a length of
        // 4.5, which is 88.9 of 200 rows. The cell is the whole part of each, 50 and 88.
        EXPECT_DOUBLE_EQ(position.column, 1.0 / 4.0 * 200);
        EXPECT_DOUBLE_EQ(position.row, 2.0 / 4.5 * 200);
        EXPECT_EQ(position.cellColumn, 50);
        EXPECT_EQ(position.cellRow, 88);

        // the study's row and its neighbours are enough
        std::vector<MapCell> cells(static_cast<size_t>(request.grid.cellCount()));
        // The end is exclusive, so this fills rows 87 to 89, enough for the four neighbours read
        // below. Other rows, save the mirrors, stay unfilled.
        fillRows(MapFill(request), position.cellRow - 1, position.cellRow + 2, cells);
        const MapCell& cell = cellOf(cells, request.grid, position.cellColumn, position.cellRow);
        // half a cell from the study's point at most: less than the change to any neighbouring cell
        double step = 0;
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const MapCell& next = cellOf(cells, request.grid, position.cellColumn + dc, position.cellRow + dr);
            step = std::max(step, std::fabs(static_cast<double>(next.asymmetry) - cell.asymmetry));
        }
        // A flat map would leave the next check without a usable bound, so some neighbour has to
        // differ.
        EXPECT_GT(step, 0);
        EXPECT_LE(std::fabs(static_cast<double>(cell.asymmetry) - studyValue), step);
    }
}

TEST(ComfortMap, TheVerticalLimitFollowsTheWarmerSide) {
    // Low and near a hot front wall the upward face sees more of the wall; further off, the warm
    // floor wins.
    const Room low{.ceiling = 2.6f, .left = 2, .right = 2, .floor = 0.3f, .front = 0.4f, .back = 5};
    const SurfaceKelvins kelvins{.back = 293, .front = 330, .right = 293, .left = 293, .floor = 300, .ceiling = 293};
    const MapRequest request{.room = low, .kelvins = kelvins, .axis = AsymmetryAxis::Vertical, .grid = {50, 50}};
    const auto cells = mapOf(request);
    int warmCeiling = 0, coolCeiling = 0;
    for (const MapCell& cell : cells) {
        ASSERT_FALSE(cell.errorCode);
        // First means that the upward side is warmer, judged as a warm ceiling with the limit of
        // 5. Anything else, an exact tie included, counts as a cool ceiling with 14.
        if (cell.warmer == WarmerSide::First) {
            ++warmCeiling;
            EXPECT_EQ(cell.limit, 5);
        } else {
            ++coolCeiling;
            EXPECT_EQ(cell.limit, 14);
        }
    }
    // Both counts must be above zero, or the room would not show the limit changing within one
    // map.
    EXPECT_GT(warmCeiling, 0);
    EXPECT_GT(coolCeiling, 0);
}

TEST(ComfortMap, ShareOfTheFloorMeetingTheLimit) {
    // The uniform room and the hot ceiling have exact shares, 1 and 0. The warm walls only need a
    // floor that is partly within the limit, hence the wide range. A wall axis has the limit 10
    // whichever side is warmer, the vertical one 5 or 14.
    const struct {
        const char* name;
        SurfaceKelvins kelvins;
        AsymmetryAxis axis;
        double low, high;
        double limitFirstWarmer, limitOtherwise;
    } cases[] = {
        {"uniform", {300, 300, 300, 300, 300, 300}, AsymmetryAxis::FrontBack, 1, 1, 10, 10},
        {"hot_ceiling", {293, 293, 293, 293, 293, 373}, AsymmetryAxis::Vertical, 0, 0, 5, 14},
        {"warm_front_wall", {293, 320, 293, 293, 293, 293}, AsymmetryAxis::FrontBack, 0.05, 0.95, 10, 10},
        {"warm_left_wall", {293, 293, 293, 320, 293, 293}, AsymmetryAxis::LeftRight, 0.05, 0.95, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MapRequest request{.room = kTypical, .kelvins = c.kelvins, .axis = c.axis, .grid = {60, 60}};
        const auto cells = mapOf(request);
        const double share = shareMeetingLimit(cells);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
        const auto meeting =
            std::count_if(cells.begin(), cells.end(), [](const MapCell& cell) { return cell.meetsLimit; });
        EXPECT_DOUBLE_EQ(share, static_cast<double>(meeting) / static_cast<double>(cells.size()));

        const MapSummary summary = summariseMap(request, cells);
        EXPECT_EQ(summary.axis, c.axis);
        EXPECT_EQ(summary.share, share);
        EXPECT_EQ(summary.sharePercent, shownSharePercent(share));
        EXPECT_EQ(summary.limitFirstWarmer, c.limitFirstWarmer);
        EXPECT_EQ(summary.limitOtherwise, c.limitOtherwise);
    }
    // No cells give a share of 0, not a division of 0 by 0.
    EXPECT_EQ(shareMeetingLimit({}), 0);
}

TEST(ComfortMap, TheSharesPercentageIsNeverAllOrNoneUnlessItIs) {
    // Only exact shares of 0 and 1 may show as 0 and 100. A share of 1e-5 is 0.001 percent and
    // would round to 0, so it is raised to 1; 0.9999 would round to 100, so it is held at 99.
    // Between these the percentage is rounded, 1.5 to 2.
    const struct {
        double share;
        int percent;
    } cases[] = {{0, 0}, {1e-5, 1}, {0.004, 1}, {0.015, 2}, {0.5, 50}, {0.994, 99}, {0.9999, 99}, {1, 100}};
    for (const auto& c : cases) EXPECT_EQ(shownSharePercent(c.share), c.percent) << c.share;
}

TEST(ComfortMap, PiecesFilledOnManyThreadsMakeTheSameMap) {
    const MapRequest request{.room = kTypical, .kelvins = kUneven, .axis = AsymmetryAxis::Vertical, .grid = {31, 47}};
    const auto whole = mapOf(request);
    std::vector<MapCell> split(whole.size());
    const MapFill map(request);
    std::vector<std::thread> threads;
    // 47 rows make 24 pieces, 0 to 23, so the last thread also asks for piece 24, which does
    // nothing. Threads can share the vector without a lock because each piece writes rows of its
    // own. The loop variable is captured by value, as it changes while the threads run.
    for (int first = 0; first < map.pieceCount(); first += 5) {
        threads.emplace_back([&, first] {
            for (int piece = first; piece < first + 5; ++piece) map.fill(piece, split);
        });
    }
    // Joining comes before the comparison, which would otherwise read cells still being written; a
    // std::thread destroyed unjoined would also end the program.
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(split[i].asymmetry, whole[i].asymmetry) << i;
        EXPECT_EQ(split[i].meetsLimit, whole[i].meetsLimit) << i;
    }
}

TEST(ComfortMap, APieceFillsARowAndItsMirrorOnly) {
    const MapRequest request{.room = kTypical, .kelvins = kUneven, .axis = AsymmetryAxis::FrontBack, .grid = {4, 6}};
    const MapFill map(request);
    // Six rows make three pieces: 0 with 5, 1 with 4 and 2 with 3.
    EXPECT_EQ(map.pieceCount(), 3);
    EXPECT_EQ(map.rowsIn(1), 2);
    EXPECT_EQ(map.rowsIn(3), 0);
    std::vector<MapCell> cells(24);
    map.fill(1, cells);
    map.fill(3, cells);
    map.fill(-1, cells);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            // An unfilled cell holds NaN, which shows that piece 1 touched rows 1 and 4 alone and
            // that the numbers 3 and -1, out of range, filled nothing.
            EXPECT_EQ(std::isnan(cellOf(cells, request.grid, column, row).asymmetry), row != 1 && row != 4);
        }
    }
    // One cell short of the 24 the grid needs: a piece then writes nothing at all, not even the
    // rows that would fit.
    std::vector<MapCell> tooShort(23);
    for (int piece = 0; piece < map.pieceCount(); ++piece) map.fill(piece, tooShort);
    EXPECT_TRUE(
        std::all_of(tooShort.begin(), tooShort.end(), [](const MapCell& cell) { return std::isnan(cell.asymmetry); }));

    const MapFill odd({.room = kTypical, .kelvins = kUneven, .axis = AsymmetryAxis::FrontBack, .grid = {3, 5}});
    EXPECT_EQ(odd.pieceCount(), 3);
    // The middle of five rows is its own mirror, so the last piece has one row.
    EXPECT_EQ(odd.rowsIn(2), 1);
}

// Every cell as the cell's own evaluation gives it, bit for bit, failures and their codes too.
TEST(ComfortMap, IsEachCellsOwnEvaluationBitForBit) {
    // Comparing bits lets a NaN equal the same NaN and tells 0 from -0, neither of which == does.
    // Copying the bytes is the defined way to read them.
    const auto bitsOf = [](float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    const struct {
        const char* name;
        Room room;
        MapGrid grid;
    } rooms[] = {
        {"typical", kTypical, {200, 200}},
        {"odd_grid", kTypical, {31, 47}},
        {"long_hall",
         {.ceiling = 1.5f, .left = 0.8f, .right = 1.2f, .floor = 1.5f, .front = 30, .back = 0.7f},
         {17, 60}},
        {"large_units", {.ceiling = 150, .left = 300, .right = 700, .floor = 110, .front = 250, .back = 900}, {40, 41}},
        {"near_the_floor", {.ceiling = 2.9f, .left = 2, .right = 2, .floor = 1e-3f, .front = 3, .back = 3}, {25, 24}},
        {"no_height", {.ceiling = 0, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 1}, {6, 7}},
        {"beyond_single", {.ceiling = 1, .left = 3e38f, .right = 3e38f, .floor = 1, .front = 1, .back = 1}, {6, 5}},
        // the cells along the side walls fail, the others do not
        {"wide_beyond_single",
         {.ceiling = 1, .left = 1.9e38f, .right = 1.9e38f, .floor = 1, .front = 1, .back = 1},
         {6, 5}},
        {"long_beyond_single",
         {.ceiling = 1, .left = 1, .right = 1, .floor = 1, .front = 1.9e38f, .back = 1.9e38f},
         {5, 6}},
        {"one_cell", kTypical, {1, 1}},
    };
    // A single float ends at about 3.4e38. With 1.9e38 on either side the width is 3.8e38, and
    // from the outermost of 6 columns the far wall is 11/12 of that, 3.48e38, too large; from the
    // next column it is 2.85e38 and fits. With 3e38 on either side even the middle columns are
    // 3.5e38 from the far wall, so no cell fits.
    for (const auto& room : rooms) {
        for (AsymmetryAxis axis : {AsymmetryAxis::FrontBack, AsymmetryAxis::LeftRight, AsymmetryAxis::Vertical}) {
            for (const SurfaceKelvins& kelvins : {kUneven, kWarmFront}) {
                SCOPED_TRACE(testing::Message() << room.name << " axis " << static_cast<int>(axis));
                const MapRequest request{.room = room.room, .kelvins = kelvins, .axis = axis, .grid = room.grid};
                const auto cells = mapOf(request);
                // Counted and checked once for each map, as a mistake in the 200 by 200 grid could
                // otherwise print up to 40,000 failures.
                int mismatches = 0;
                for (int row = 0; row < room.grid.rows; ++row) {
                    for (int column = 0; column < room.grid.columns; ++column) {
                        MapCell own;
                        try {
                            // A failure is thrown here, whereas the map stores its code in the
                            // cell. On a throw the assignment does not happen, so own keeps its
                            // defaults and gains the code; the comparison thus also requires a
                            // failed map cell to hold defaults in its other fields.
                            own = evaluateMapCell(request, cellRoom(request.room, request.grid, column, row));
                        } catch (const CalcError& error) {
                            own.errorCode = error.code();
                        }
                        const MapCell& cell = cellOf(cells, request.grid, column, row);
                        const bool same = bitsOf(cell.asymmetry) == bitsOf(own.asymmetry) &&
                                          cell.warmer == own.warmer && bitsOf(cell.limit) == bitsOf(own.limit) &&
                                          cell.meetsLimit == own.meetsLimit && cell.errorCode == own.errorCode;
                        mismatches += same ? 0 : 1;
                    }
                }
                EXPECT_EQ(mismatches, 0);
            }
        }
    }
}

TEST(ComfortMap, AFailingCellSaysWhy) {
    const Room noHeight{.ceiling = 0, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 1};
    const auto cells = mapOf({.room = noHeight, .kelvins = kUneven, .axis = AsymmetryAxis::LeftRight, .grid = {5, 5}});
    for (const MapCell& cell : cells) {
        // The zero distance to the ceiling stops each cell, even though the axis asked for is left
        // to right.
        EXPECT_EQ(cell.errorCode, kDivisionByZero);
        EXPECT_TRUE(std::isnan(cell.asymmetry));
        EXPECT_FALSE(cell.meetsLimit);
    }
    // Failed cells count as not meeting the limit, so the share is 0 and not undefined.
    EXPECT_EQ(shareMeetingLimit(cells), 0);
}

TEST(ComfortMap, DefaultsToTwoHundredByTwoHundredCells) {
    EXPECT_EQ(MapGrid{}.columns, 200);
    EXPECT_EQ(MapGrid{}.rows, 200);
}

}  // namespace
