// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floors the core is measured against: its closed forms as written, in double, roots as powers
// of 0.5, nothing checked, nothing shared between formulas, every call inlined. No program can do
// the formulas' work for less without changing the operations.

#include <array>
#include <cmath>

namespace floors {

inline constexpr double kInverseFullTurn = 0.15915494309189535;  // 1 / (2 pi)

// Rectangle a x b parallel to the element at distance c.
[[gnu::always_inline]] inline double parallel(double a, double b, double c) {
    const double x = a / c, y = b / c;
    const double rootX = std::pow(1 + x * x, 0.5), rootY = std::pow(1 + y * y, 0.5);
    return kInverseFullTurn * (x / rootX * std::atan(y / rootX) + y / rootY * std::atan(x / rootY));
}

// Rectangle perpendicular to the element, extent a along its normal, b along it, at distance c.
[[gnu::always_inline]] inline double perpendicular(double a, double b, double c) {
    const double x = a / b, y = c / b;
    const double s = std::pow(x * x + y * y, 0.5);
    return kInverseFullTurn * (std::atan(1 / y) - y / s * std::atan(1 / s));
}

using Distances = std::array<double, 5>;  // d1 up, d2 viewer's left, d3 viewer's right, d4 down, d5 facing
using Partials = std::array<double, 12>;

// One face's twelve partial factors: the facing wall's four quadrants, then ceiling, floor and the
// two side walls, two pieces each.
[[gnu::always_inline]] inline Partials face(const Distances& d) {
    const double up = d[0], left = d[1], right = d[2], down = d[3], facing = d[4];
    return {parallel(left, up, facing),        parallel(right, up, facing),        parallel(left, down, facing),
            parallel(right, down, facing),     perpendicular(facing, left, up),    perpendicular(facing, right, up),
            perpendicular(facing, left, down), perpendicular(facing, right, down), perpendicular(facing, up, left),
            perpendicular(facing, down, left), perpendicular(facing, up, right),   perpendicular(facing, down, right)};
}

}  // namespace floors
