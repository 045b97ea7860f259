// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terms of a face's partial factors over a grid of cells: a term whose two distances are the
// ceiling's, the floor's or one wall pair's is the same along a row, a column or the whole grid,
// so it is worked out once, when the grid's lines are; only the terms mixing a row's distance with
// a column's are worked out at each cell. The partials are face_terms::partialsOf's: the same bits.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/internal/calc_error.h"
#include "core/internal/map_grid.h"
#include "core/internal/numeric.h"
#include "core/six_directions.h"
#include "face_terms.h"

namespace core::face_lines {

enum class Varies : unsigned char { Never, ByRow, ByColumn, ByCell };

constexpr Varies variesOf(RoomSurface surface) {
    switch (surface) {
        case RoomSurface::Ceiling:
        case RoomSurface::Floor: return Varies::Never;
        case RoomSurface::LeftWall:
        case RoomSurface::RightWall: return Varies::ByColumn;
        case RoomSurface::FrontWall:
        case RoomSurface::BackWall: return Varies::ByRow;
    }
    return Varies::ByCell;
}

constexpr Varies join(Varies a, Varies b) {
    return a == b || b == Varies::Never ? a : a == Varies::Never ? b : Varies::ByCell;
}

// The distances of the cells' centres from the walls, each as cellRoom has it (fromWall), and
// whether each column's and row's could be had.
struct GridLines {
    float ceiling = 0, floor = 0;
    std::vector<float> left, right, front, back;
    std::vector<char> columnFails, rowFails;
};

// A line's distances from its own wall and from the one across, at each of `count` cells.
inline void wallLinesOf(int count, double extent, std::vector<float>& near, std::vector<float>& far,
                        std::vector<char>& fails) {
    const auto cells = static_cast<std::size_t>(std::max(count, 0));
    near.resize(cells);
    far.resize(cells);
    fails.resize(cells);
    for (int index = 0; index < count; ++index) {
        const auto i = static_cast<std::size_t>(index);
        fails[i] = trapCalcError([&] {
            near[i] = fromWall(index, count, extent);
            far[i] = fromWall(count - 1 - index, count, extent);
        })
                       ? 1
                       : 0;
    }
}

inline GridLines gridLinesOf(const Room& room, MapGrid grid) {
    GridLines lines;
    lines.ceiling = room.ceiling;
    lines.floor = room.floor;
    wallLinesOf(grid.columns, floorWidth(room), lines.left, lines.right, lines.columnFails);
    wallLinesOf(grid.rows, floorLength(room), lines.front, lines.back, lines.rowFails);
    return lines;
}

// One face's terms over the grid: those fixed for the whole grid, and each row's and each column's
// held together, a term's slot being its place among its line's.
class FaceLines {
public:
    FaceLines() = default;

    // Only the first `rowsRead` rows' and `columnsRead` columns' terms are worked out; the cells of
    // the others must not be asked for.
    FaceLines(Direction direction, const GridLines& lines, std::size_t rowsRead = SIZE_MAX,
              std::size_t columnsRead = SIZE_MAX) {
        const Frame frame = frameOf(direction);
        surfaces_ = {frame.up, frame.viewerLeft, frame.viewerRight, frame.down, frame.facing};
        for (std::size_t i = 0; i < kTermCount; ++i) {
            const face_terms::TermRecipe& recipe = face_terms::kLayout.terms[i];
            varies_[i] = join(variesOf(surfaces_[static_cast<std::size_t>(recipe.p)]),
                              variesOf(surfaces_[static_cast<std::size_t>(recipe.q)]));
            if (varies_[i] == Varies::ByRow) slot_[i] = static_cast<unsigned char>(rowTerms_++);
            if (varies_[i] == Varies::ByColumn) slot_[i] = static_cast<unsigned char>(columnTerms_++);
        }
        const std::size_t rows = lines.front.size(), columns = lines.left.size();
        if (rows == 0 || columns == 0) return;
        constantFails_ = trapCalcError([&] { termsAt(lines, Varies::Never, 0, 0, constant_); }).has_value();
        byRow_.resize(rows * rowTerms_);
        rowFails_.resize(rows);
        for (std::size_t row = 0; row < std::min(rows, rowsRead); ++row) {
            if (!lines.rowFails[row])
                lineTerms(lines, Varies::ByRow, 0, row, byRow_.data() + row * rowTerms_, rowFails_[row]);
        }
        byColumn_.resize(columns * columnTerms_);
        columnFails_.resize(columns);
        for (std::size_t column = 0; column < std::min(columns, columnsRead); ++column) {
            if (!lines.columnFails[column]) {
                lineTerms(lines, Varies::ByColumn, column, 0, byColumn_.data() + column * columnTerms_,
                          columnFails_[column]);
            }
        }
    }

    // The face's partials at the cell, from the lines it was made with. Raises CalcError, though
    // not necessarily the one the cell's own evaluation raises.
    PartialFactors partialsAt(const GridLines& lines, int column, int row) const {
        const auto c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
        if (constantFails_ || rowFails_[r] || columnFails_[c] || lines.rowFails[r] || lines.columnFails[c]) {
            throw CalcError(kOverflow);
        }
        const std::array<float, kDistanceCount> d = distances(lines, c, r);
        Terms terms;
        for (std::size_t i = 0; i < kTermCount; ++i) {
            switch (varies_[i]) {
                case Varies::Never: terms[i] = constant_[i]; break;
                case Varies::ByRow: terms[i] = byRow_[r * rowTerms_ + slot_[i]]; break;
                case Varies::ByColumn: terms[i] = byColumn_[c * columnTerms_ + slot_[i]]; break;
                case Varies::ByCell: terms[i] = face_terms::termOf(static_cast<int>(i), d); break;
            }
        }
        return face_terms::partialsOf(terms);
    }

private:
    using Terms = face_terms::Terms;
    static constexpr std::size_t kTermCount = face_terms::kTermCount;

    std::array<float, kDistanceCount> distances(const GridLines& lines, std::size_t c, std::size_t r) const {
        std::array<float, kDistanceCount> d{};
        for (std::size_t i = 0; i < kDistanceCount; ++i) {
            switch (surfaces_[i]) {
                case RoomSurface::Ceiling: d[i] = lines.ceiling; break;
                case RoomSurface::Floor: d[i] = lines.floor; break;
                case RoomSurface::LeftWall: d[i] = lines.left[c]; break;
                case RoomSurface::RightWall: d[i] = lines.right[c]; break;
                case RoomSurface::FrontWall: d[i] = lines.front[r]; break;
                case RoomSurface::BackWall: d[i] = lines.back[r]; break;
            }
        }
        return d;
    }

    // The terms of `varying` at (column, row); the others stay as they are. Raises CalcError.
    void termsAt(const GridLines& lines, Varies varying, std::size_t column, std::size_t row, Terms& terms) const {
        const std::array<float, kDistanceCount> d = distances(lines, column, row);
        for (std::size_t i = 0; i < kTermCount; ++i) {
            if (varies_[i] == varying) terms[i] = face_terms::termOf(static_cast<int>(i), d);
        }
    }

    // A line whose terms fail has none; its cells fall back to their own evaluation.
    void lineTerms(const GridLines& lines, Varies varying, std::size_t column, std::size_t row, face_terms::Term* line,
                   char& fails) const {
        Terms terms;
        if (trapCalcError([&] { termsAt(lines, varying, column, row, terms); })) {
            fails = 1;
            return;
        }
        for (std::size_t i = 0; i < kTermCount; ++i) {
            if (varies_[i] == varying) line[slot_[i]] = terms[i];
        }
    }

    std::array<RoomSurface, kDistanceCount> surfaces_{};  // of each of its distances, d1..d5
    std::array<Varies, kTermCount> varies_{};
    std::array<unsigned char, kTermCount> slot_{};
    std::size_t rowTerms_ = 0, columnTerms_ = 0;
    Terms constant_{};
    bool constantFails_ = false;
    std::vector<face_terms::Term> byRow_, byColumn_;
    std::vector<char> rowFails_, columnFails_;
};

}  // namespace core::face_lines
