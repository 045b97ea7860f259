// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "core/internal/calc_error.h"
#include "core/internal/map_grid.h"
#include "core/seat_map.h"

using namespace core;

namespace {

// The numbers are distances from the assessed point to each surface, so this room is 4 wide (1 +
// 3), 4.5 long (2 + 2.5) and 2.7 high (1.6 + 1.1). The point is off centre on all three axes, so
// mixing up two opposite sides would change the results.
const Room kTypical{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};
// Six different temperatures, so no pair of opposite surfaces cancels out: 14 K front to back, 7 K
// right to left and 10 K ceiling to floor.
const SurfaceKelvins kUneven{.back = 291, .front = 305, .right = 296, .left = 289, .floor = 299, .ceiling = 309};
// The front is at 35 °C and the other five surfaces at 20 °C, so the front wall is the one source
// of asymmetry in the room.
const SurfaceKelvins kWarmFront{
    .back = 293.15f, .front = 308.15f, .right = 293.15f, .left = 293.15f, .floor = 293.15f, .ceiling = 293.15f};

// Sets the air temperature and the method and leaves the rest at the defaults of Occupant; tests
// that need another air speed set it on the result.
Occupant occupantAt(double ta, ComfortMethod method = ComfortMethod::Iso7730) {
    Occupant o;
    o.airTemperature = ta;
    o.method = method;
    return o;
}

// The vector gets its full size first, because filling writes into cells that already exist and
// does not grow it. Each piece then receives the whole vector and fills its own share.
std::vector<SeatMapCell> mapOf(const SeatMapRequest& request) {
    std::vector<SeatMapCell> cells(static_cast<std::size_t>(request.grid.cellCount()));
    const SeatMapFill map(request);
    for (int piece = 0; piece < map.pieceCount(); ++piece) map.fill(piece, cells);
    return cells;
}

// Same numbers, NaN matching NaN.
void expectSameCell(const SeatMapCell& a, const SeatMapCell& b) {
    for (int q = 0; q < kSeatQuantityCount; ++q) {
        const double x = a.value[static_cast<std::size_t>(q)], y = b.value[static_cast<std::size_t>(q)];
        // NaN compares unequal to itself, so EXPECT_EQ would reject two cells that both lack the
        // quantity. A NaN on one side only still fails, in one branch or the other.
        if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(y)) << q;
        } else {
            EXPECT_EQ(x, y) << q;
        }
        EXPECT_EQ(a.meets[static_cast<std::size_t>(q)], b.meets[static_cast<std::size_t>(q)]) << q;
    }
    for (int axis = 0; axis < kAsymmetryAxisCount; ++axis) {
        EXPECT_EQ(a.cause[static_cast<std::size_t>(axis)].kind, b.cause[static_cast<std::size_t>(axis)].kind);
        EXPECT_EQ(a.cause[static_cast<std::size_t>(axis)].causing, b.cause[static_cast<std::size_t>(axis)].causing);
    }
    EXPECT_EQ(a.errorCode, b.errorCode);
}

}  // namespace

// The study's cell is assessed at the point the user gave, the others at their centres. The checks
// ask for exact equality, since the map has to show the very numbers of a single assessment.
TEST(SeatMap, TheStudysCellShowsTheStudyAndItsNeighboursTheirOwnCentres) {
    for (ComfortMethod method : {ComfortMethod::Iso7730, ComfortMethod::Ashrae55}) {
        SCOPED_TRACE(static_cast<int>(method));
        Occupant occupant = occupantAt(23, method);
        occupant.airSpeed = 0.25;
        const SeatMapRequest request{.room = kTypical, .kelvins = kUneven, .occupant = occupant, .grid = {20, 20}};
        const GridPosition study = studyCell(request);
        // Sized for the whole grid although three rows are filled, because cellIndex counts from
        // the first cell of the map.
        std::vector<SeatMapCell> cells(static_cast<std::size_t>(request.grid.cellCount()));
        // The end row is exclusive: this fills the study's row and one on either side. The point
        // of kTypical lies well inside the 20 by 20 grid, so these neighbours exist.
        fillSeatMapRows(request, study.cellRow - 1, study.cellRow + 2, cells);

        const SeatAssessment seat = *assessSeat(occupant, kTypical, kUneven).value;
        const SeatMapCell& here = cells[cellIndex(request.grid, study.cellColumn, study.cellRow)];
        EXPECT_EQ(here.value[static_cast<int>(SeatQuantity::Pmv)], seat.wholeBody->pmv);
        EXPECT_EQ(here.value[static_cast<int>(SeatQuantity::Ppd)], seat.wholeBody->ppd);
        EXPECT_EQ(here.value[static_cast<int>(SeatQuantity::Operative)], seat.wholeBody->operative);
        EXPECT_EQ(here.meanRadiant, seat.meanRadiant);
        for (int axis = 0; axis < kAsymmetryAxisCount; ++axis) {
            // Relies on the asymmetry quantities following FrontBack in the same order as the
            // first entries of the seat's local items. Reordering one enumeration without the
            // other would compare different axes.
            EXPECT_EQ(here.value[static_cast<std::size_t>(SeatQuantity::FrontBack) + static_cast<std::size_t>(axis)],
                      seat.local[static_cast<std::size_t>(axis)]->value);
        }
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                // The middle cell is left out because cellRoom would place it at its centre, while
                // the map holds it at the study's point.
                if (dc == 0 && dr == 0) continue;
                const int column = study.cellColumn + dc, row = study.cellRow + dr;
                expectSameCell(cells[cellIndex(request.grid, column, row)],
                               evaluateSeatCell(request, cellRoom(kTypical, request.grid, column, row)));
            }
        }
    }
}

// Same bits in every number, NaN matching NaN, failures and their codes too.
bool sameBits(const SeatMapCell& a, const SeatMapCell& b) {
    // Copying the bytes into an integer compares the representation itself. This is stricter than
    // ==, as 0.0 and -0.0 differ, yet it lets two NaNs match when their bits are the same.
    const auto bitsOf = [](double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    bool same = bitsOf(a.meanRadiant) == bitsOf(b.meanRadiant) && a.meets == b.meets && a.errorCode == b.errorCode;
    for (std::size_t q = 0; q < a.value.size(); ++q) same = same && bitsOf(a.value[q]) == bitsOf(b.value[q]);
    for (std::size_t axis = 0; axis < a.cause.size(); ++axis) {
        same = same && a.cause[axis].kind == b.cause[axis].kind && a.cause[axis].causing == b.cause[axis].causing;
    }
    return same;
}

// The shared terms and the mirrored blocks give each cell bit for bit what the cell on its own
// gives, filled by pieces or by rows.
TEST(SeatMap, EveryCellIsItsOwnAssessmentBitForBit) {
    // Odd and even counts are mixed because an odd number of rows leaves a middle row without a
    // mirror partner. In wide_beyond_single the width is 3.8e38: a centre in the outermost of six
    // columns is 11/12 of that, about 3.48e38, from the far wall, above the largest float of about
    // 3.40e38. The next column needs 9/12, 2.85e38, which fits. The long room does the same with
    // its rows.
    const struct {
        const char* name;
        Room room;
        MapGrid grid;
    } rooms[] = {
        {"typical", kTypical, {12, 5}},
        {"odd_odd", Room{2, 0.7f, 4.1f, 0.9f, 6, 1.5f}, {9, 7}},
        {"even_even", Room{2.4f, 2.5f, 0.4f, 0.3f, 1.2f, 3.1f}, {16, 10}},
        {"long_hall",
         {.ceiling = 1.5f, .left = 0.8f, .right = 1.2f, .floor = 1.5f, .front = 30, .back = 0.7f},
         {7, 40}},
        {"no_height", {.ceiling = 0, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 1}, {6, 7}},
        // the cells along the side walls fail, the others do not
        {"wide_beyond_single",
         {.ceiling = 1, .left = 1.9e38f, .right = 1.9e38f, .floor = 1, .front = 1, .back = 1},
         {6, 5}},
        {"long_beyond_single",
         {.ceiling = 1, .left = 1, .right = 1, .floor = 1, .front = 1.9e38f, .back = 1.9e38f},
         {5, 6}},
        {"one_cell", kTypical, {1, 1}},
    };
    for (const auto& c : rooms) {
        for (ComfortMethod method : {ComfortMethod::Iso7730, ComfortMethod::Ashrae55}) {
            for (const SurfaceKelvins& kelvins : {kUneven, kWarmFront}) {
                SCOPED_TRACE(testing::Message() << c.name << " method " << static_cast<int>(method));
                Occupant occupant = occupantAt(24, method);
                occupant.airSpeed = 0.2;
                const SeatMapRequest request{.room = c.room, .kelvins = kelvins, .occupant = occupant, .grid = c.grid};
                const std::vector<SeatMapCell> cells = mapOf(request);
                std::vector<SeatMapCell> byRows(cells.size());
                // One call over all rows has to give the same cells as the separate pieces, so
                // both ways of filling are held against the same reference.
                fillSeatMapRows(request, 0, c.grid.rows, byRows);
                const GridPosition study = studyCell(request);
                int mismatches = 0, failed = 0;
                for (int row = 0; row < c.grid.rows; ++row) {
                    for (int column = 0; column < c.grid.columns; ++column) {
                        const bool atStudy = column == study.cellColumn && row == study.cellRow;
                        // Declared before the try so that a throw leaves a default cell that
                        // carries just the error code. The map reports a failure in the cell
                        // instead of throwing, and sameBits then requires its failed cells to look
                        // exactly like this one.
                        SeatMapCell own;
                        try {
                            // The study's cell takes the room unchanged, since its distances are
                            // those of the study's point and not of the cell's centre.
                            own = evaluateSeatCell(request, atStudy ? c.room : cellRoom(c.room, c.grid, column, row));
                        } catch (const CalcError& error) {
                            own.errorCode = error.code();
                        }
                        const std::size_t i = cellIndex(c.grid, column, row);
                        // Mismatches are counted and checked once per configuration, so a broken
                        // block gives one failure with a number and not one message for each cell.
                        mismatches += sameBits(cells[i], own) && sameBits(byRows[i], own) ? 0 : 1;
                        failed += own.errorCode ? 1 : 0;
                    }
                }
                EXPECT_EQ(mismatches, 0);
                // The word "beyond" in a row's name switches on the check that some cells fail and
                // some do not. A renamed row would lose it without notice. The no_height room
                // stays out because there every cell fails.
                const bool failing = std::string_view(c.name).find("beyond") != std::string_view::npos;
                if (failing) {
                    EXPECT_TRUE(failed > 0 && failed < c.grid.cellCount()) << failed;
                }
            }
        }
    }
}

TEST(SeatMap, RowsOnManyThreadsGiveTheSameMap) {
    const SeatMapRequest request{.room = kTypical, .kelvins = kUneven, .occupant = occupantAt(22), .grid = {16, 12}};
    const std::vector<SeatMapCell> whole = mapOf(request);
    std::vector<SeatMapCell> split(whole.size());
    std::vector<std::thread> threads;
    // Twelve rows in steps of three make four threads, starting at rows 0, 3, 6 and 9. They write
    // to the same vector without a lock, which works because no two of them share a row.
    for (int first = 0; first < request.grid.rows; first += 3) {
        // The start row is captured by value, as the loop changes it while the threads run. The
        // request and the cells are captured by reference and outlive the threads, which are
        // joined before anything is read.
        threads.emplace_back([&, first] { fillSeatMapRows(request, first, first + 3, split); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < whole.size(); ++i) expectSameCell(whole[i], split[i]);

    // Five rows make three pieces of 2, 2 and 1 rows, the last being the unpaired middle row. An
    // index past the last piece has no rows.
    const SeatMapFill odd({.room = kTypical, .kelvins = kUneven, .occupant = occupantAt(22), .grid = {3, 5}});
    EXPECT_EQ(odd.pieceCount(), 3);
    EXPECT_EQ(odd.rowsIn(0), 2);
    EXPECT_EQ(odd.rowsIn(2), 1);
    EXPECT_EQ(odd.rowsIn(3), 0);

    // One cell short, 191 for a map of 192. Afterwards each cell still holds NaN, so a buffer of
    // the wrong size gets no partial map.
    std::vector<SeatMapCell> tooShort(whole.size() - 1);
    fillSeatMapRows(request, 0, request.grid.rows, tooShort);
    EXPECT_TRUE(std::all_of(tooShort.begin(), tooShort.end(), [](const SeatMapCell& cell) {
        return std::isnan(cell.value[static_cast<int>(SeatQuantity::FrontBack)]);
    }));
}

// A warm front wall causes the front-back asymmetry everywhere: judged against the warm wall's
// 23 K, the whole floor meets, though near the wall the asymmetry passes the cool wall's 10 K.
// (Within a few centimetres of the wall the side faces see half of it, t_r passes the middle of
// front and back, and the back, departing more, takes over: the grid stays clear of that strip.)
TEST(SeatMap, EveryCellJudgesItsAsymmetryByItsCause) {
    // The room is 1.25 long, so each of the ten rows is 0.125 deep and the first centres lie
    // 0.0625 from the front wall.
    const SeatMapRequest request{
        .room = Room{1, 1, 1, 1, 0.25f, 1}, .kelvins = kWarmFront, .occupant = occupantAt(22), .grid = {10, 10}};
    const std::vector<SeatMapCell> cells = mapOf(request);
    double largest = 0;
    for (const SeatMapCell& cell : cells) {
        ASSERT_FALSE(cell.errorCode);
        EXPECT_EQ(cell.cause[0].kind, AsymmetryKind::WarmWall);
        EXPECT_EQ(cell.cause[0].causing, WarmerSide::First);
        largest = std::max(largest, cell.value[static_cast<int>(SeatQuantity::FrontBack)]);
    }
    // Shows that the next check means something: at least one cell exceeds the 10 K of a cool
    // wall, so a share of 1.0 is possible only if the warm wall's limit is applied.
    EXPECT_GT(largest, 10);
    EXPECT_EQ(shareMeeting(cells, SeatQuantity::FrontBack), 1.0);
    // A quantity without a limit has no cell that meets one, so its share is 0 and not 1.
    EXPECT_FALSE(hasLimit(SeatQuantity::Operative));
    EXPECT_EQ(shareMeeting(cells, SeatQuantity::Operative), 0.0);
}

TEST(SeatMap, WithoutAnAirTemperatureOnlyTheAsymmetriesAreMapped) {
    // A default Occupant has no air temperature. The PMV needs one and stays NaN, while the
    // asymmetries follow from the room and its surfaces alone.
    const SeatMapRequest request{.room = kTypical, .kelvins = kUneven, .occupant = Occupant{}, .grid = {6, 6}};
    const std::vector<SeatMapCell> cells = mapOf(request);
    for (const SeatMapCell& cell : cells) {
        EXPECT_TRUE(std::isnan(cell.value[static_cast<int>(SeatQuantity::Pmv)]));
        EXPECT_FALSE(std::isnan(cell.value[static_cast<int>(SeatQuantity::Vertical)]));
    }
    EXPECT_EQ(shareMeeting(cells, SeatQuantity::Pmv), 0.0);
}

TEST(SeatMap, ACubesMapIsAsSymmetricAsItsSurfaces) {
    const SurfaceKelvins warmCeiling{
        .back = 293.15f, .front = 293.15f, .right = 293.15f, .left = 293.15f, .floor = 293.15f, .ceiling = 313.15f};
    // The point is at the centre of a cube, so only the temperatures can break the symmetry. A
    // warm front keeps left and right alike; a warm ceiling keeps front and back alike too.
    const struct {
        const char* name;
        SurfaceKelvins kelvins;
        bool acrossTheLength;  // also symmetric front to back
    } cases[] = {{"warm_front", kWarmFront, false}, {"warm_ceiling", warmCeiling, true}};
    const MapGrid grid{20, 20};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SeatMapRequest request{
            .room = Room{1, 1, 1, 1, 1, 1}, .kelvins = c.kelvins, .occupant = occupantAt(22), .grid = grid};
        const std::vector<SeatMapCell> cells = mapOf(request);
        // the study's cell is assessed at the study's point, not at its centre
        const GridPosition study = studyCell(request);
        // True for the study's cell and its mirror images, because each comparison has a cell on
        // both sides and neither may be the study's. With 20 columns, a study in column 10 also
        // excludes column 9 (20 - 1 - 10).
        const auto isStudys = [&](int column, int row) {
            return (column == study.cellColumn || grid.columns - 1 - column == study.cellColumn) &&
                   (row == study.cellRow || grid.rows - 1 - row == study.cellRow);
        };
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const SeatMapCell& cell = cells[cellIndex(grid, column, row)];
                ASSERT_FALSE(cell.errorCode);
                if (isStudys(column, row)) continue;
                const SeatMapCell& across = cells[cellIndex(grid, grid.columns - 1 - column, row)];
                const SeatMapCell& along = cells[cellIndex(grid, column, grid.rows - 1 - row)];
                for (SeatQuantity q :
                     {SeatQuantity::Pmv, SeatQuantity::FrontBack, SeatQuantity::LeftRight, SeatQuantity::Vertical}) {
                    const auto i = static_cast<std::size_t>(q);
                    // A tolerance and not equality, since a cell and its mirror image may round
                    // differently on the way.
                    EXPECT_NEAR(cell.value[i], across.value[i], 1e-4) << i;
                    if (c.acrossTheLength) {
                        EXPECT_NEAR(cell.value[i], along.value[i], 1e-4) << i;
                    }
                }
            }
        }
    }
}

TEST(SeatMap, AFailingCellSaysWhy) {
    // The ceiling is at distance 0, and moving across the floor does not change that, so every
    // cell fails with the same code.
    const Room noHeight{.ceiling = 0, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 1};
    const std::vector<SeatMapCell> cells =
        mapOf({.room = noHeight, .kelvins = kUneven, .occupant = occupantAt(22), .grid = {5, 5}});
    for (const SeatMapCell& cell : cells) {
        EXPECT_EQ(cell.errorCode, kDivisionByZero);
        EXPECT_TRUE(std::isnan(cell.value[static_cast<int>(SeatQuantity::LeftRight)]));
        EXPECT_FALSE(cell.meets[static_cast<int>(SeatQuantity::LeftRight)]);
    }
    // Failed cells count as not meeting the limit, so a map made up entirely of failures has a
    // share of 0.
    EXPECT_EQ(shareMeeting(cells, SeatQuantity::LeftRight), 0.0);
}
