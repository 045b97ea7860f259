// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A face's twelve partial factors from the sixteen ratios of its distances they are made of.
// Partial factors share ratios, and across the comfort map whole rows or columns of cells share
// some, so each ratio, with the root or angle that follows from it alone, is worked out once and
// the formulas are finished from there, with the same operations in the same order as
// parallelFactor and perpendicularFactor: the same bits.

#include <array>
#include <cmath>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/internal/view_factors.h"
#include "core/wall_factors.h"

namespace core::face_terms {

// What a ratio p / q goes on to: a root of 1 + ratio² (the parallel form's x and y), nothing
// further (the perpendicular form's X), or the angle atan(1 / ratio) (its Y).
enum class Use { Root, Plain, InverseAngle };

struct TermRecipe {
    Distance p, q;
    Use use;
};

// Where each row finds its two ratios: x and y for the parallel form, X and Y for the other.
struct RowTerms {
    int first = 0, second = 0;
};

inline constexpr int kMaxTerms = 2 * kPartialFactorCount;

struct Layout {
    std::array<TermRecipe, kMaxTerms> terms{};
    int count = 0;
    std::array<RowTerms, kPartialFactorCount> rows{};
};

constexpr Layout layoutOf(const std::array<PartialFactorRow, kPartialFactorCount>& table) {
    Layout layout;
    const auto find = [&layout](TermRecipe recipe) {
        for (int i = 0; i < layout.count; ++i) {
            const TermRecipe& known = layout.terms[static_cast<size_t>(i)];
            if (known.p == recipe.p && known.q == recipe.q && known.use == recipe.use) return i;
        }
        layout.terms[static_cast<size_t>(layout.count)] = recipe;
        return layout.count++;
    };
    for (size_t i = 0; i < table.size(); ++i) {
        const PartialFactorRow& row = table[i];
        layout.rows[i] = row.formula == Formula::Parallel
                             ? RowTerms{find({row.a, row.c, Use::Root}), find({row.b, row.c, Use::Root})}
                             : RowTerms{find({row.a, row.b, Use::Plain}), find({row.c, row.b, Use::InverseAngle})};
    }
    return layout;
}

inline constexpr Layout kLayout = layoutOf(kPartialFactorTable);

// The distances in the order the rows first need them, reading a, b, c row after row.
constexpr std::array<Distance, kDistanceCount> firstNeeded(
    const std::array<PartialFactorRow, kPartialFactorCount>& table) {
    std::array<Distance, kDistanceCount> order{};
    size_t count = 0;
    for (const PartialFactorRow& row : table) {
        for (Distance d : {row.a, row.b, row.c}) {
            bool seen = false;
            for (size_t i = 0; i < count; ++i) seen = seen || order[i] == d;
            if (!seen && count < order.size()) order[count++] = d;
        }
    }
    return order;
}

inline constexpr std::array<Distance, kDistanceCount> kFirstNeeded = firstNeeded(kPartialFactorTable);
inline constexpr int kTermCount = kLayout.count;
static_assert(kTermCount == 16);

struct Term {
    double ratio;    // the float ratio, widened
    double derived;  // the root or the angle that follows from it
};

using Terms = std::array<Term, kTermCount>;

// Raises CalcError where the formulas raise it, though not necessarily at the same one.
inline Term termOf(Use use, float p, float q) {
    Term term{.ratio = ratio(p, q), .derived = 0};
    if (use == Use::Root) {
        term.derived = squareRoot(1 + squared(term.ratio));
    } else if (use == Use::InverseAngle) {
        if (term.ratio == 0.0) throw CalcError(kDivisionByZero);
        term.derived = std::atan(1 / term.ratio);
    }
    return term;
}

inline Term termOf(int index, const std::array<float, kDistanceCount>& d) {
    const TermRecipe& recipe = kLayout.terms[static_cast<size_t>(index)];
    return termOf(recipe.use, d[static_cast<size_t>(recipe.p)], d[static_cast<size_t>(recipe.q)]);
}

// The formulas in stages, each stage over all twelve rows before the next, so the calls of one
// stage do not wait on the divisions that finish another row: the operations of
// parallelFactor and perpendicularFactor on each row, in their order.
inline PartialFactors partialsOf(const Terms& terms) {
    const auto first = [&terms](size_t i) -> const Term& { return terms[static_cast<size_t>(kLayout.rows[i].first)]; };
    const auto second = [&terms](size_t i) -> const Term& {
        return terms[static_cast<size_t>(kLayout.rows[i].second)];
    };
    const auto parallel = [](size_t i) { return kPartialFactorTable[i].formula == Formula::Parallel; };
    // parallel: the angles atan(x / root y) and atan(y / root x); perpendicular: the root s and
    // the angle atan(1 / s)
    std::array<double, kPartialFactorCount> angle{}, other{};
    for (size_t i = 0; i < kPartialFactorCount; ++i) {
        other[i] = parallel(i) ? std::atan(second(i).ratio / first(i).derived)
                               : squareRoot(squared(first(i).ratio) + squared(second(i).ratio));
    }
    for (size_t i = 0; i < kPartialFactorCount; ++i) {
        angle[i] = parallel(i) ? std::atan(first(i).ratio / second(i).derived) : std::atan(1 / other[i]);
    }
    PartialFactors partials;
    for (size_t i = 0; i < kPartialFactorCount; ++i) {
        const Term& x = first(i);
        const Term& y = second(i);
        partials[i] =
            parallel(i)
                ? toSingle((other[i] * x.ratio / x.derived + angle[i] * y.ratio / y.derived) * inverseFullTurn())
                : toSingle((y.derived - angle[i] * y.ratio / other[i]) * inverseFullTurn());
    }
    return partials;
}

// The five distances, d1..d5, as an array indexed by Distance.
inline std::array<float, kDistanceCount> distancesOf(const WallGeometry& g) { return {g.d1, g.d2, g.d3, g.d4, g.d5}; }

// Raises CalcError, though not necessarily the one the rows one by one raise first.
inline PartialFactors partialsOf(const std::array<float, kDistanceCount>& d) {
    Terms terms;
    for (int i = 0; i < kTermCount; ++i) terms[static_cast<size_t>(i)] = termOf(i, d);
    return partialsOf(terms);
}

}  // namespace core::face_terms
