// SPDX-License-Identifier: GPL-3.0-or-later
// The six faces and what the comfort window shows of them, against a model that shares nothing
// with the closed forms: the contour integral of a plane element's view of a polygon (exact for
// any polygon), each room surface cut to the half-space in front of the face, in room coordinates
// rather than the face's own frame, and the temperatures worked from it in doubles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/comfort_analysis.h"
#include "core/internal/six_directions.h"
#include "core/room.h"
#include "core/six_directions.h"

using namespace core;

namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(Vec a) { return std::sqrt(dot(a, a)); }

using Polygon = std::vector<Vec>;  // vertices relative to the element

// The part of the polygon where normal · v >= 0.
Polygon clipToFront(const Polygon& polygon, Vec normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double da = dot(normal, a), db = dot(normal, b);
        if (da >= 0) kept.push_back(a);
        if ((da < 0) != (db < 0)) kept.push_back(a + (da / (da - db)) * (b - a));
    }
    return kept;
}

// F = |Σ γ_i n·(v_i × v_i+1)/|v_i × v_i+1|| / 2π, γ_i the angle the edge subtends at the element.
double viewFactor(const Polygon& polygon, Vec normal) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vec c = cross(a, b);
        const double length = norm(c);
        if (length == 0) continue;  // an edge through the element's plane point adds nothing
        sum += std::atan2(length, dot(a, b)) * dot(normal, c) / length;
    }
    return std::abs(sum) / (2 * std::numbers::pi);
}

// Room coordinates: x from the left wall to the right, y from the back wall to the front, z from
// the floor up; the element at the origin.
std::array<Polygon, kRoomSurfaceCount> surfaces(const Room& r) {
    const double x0 = -r.left, x1 = r.right, y0 = -r.back, y1 = r.front, z0 = -r.floor, z1 = r.ceiling;
    std::array<Polygon, kRoomSurfaceCount> s;
    s[static_cast<size_t>(RoomSurface::FrontWall)] = {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
    s[static_cast<size_t>(RoomSurface::BackWall)] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}};
    s[static_cast<size_t>(RoomSurface::LeftWall)] = {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}};
    s[static_cast<size_t>(RoomSurface::RightWall)] = {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}};
    s[static_cast<size_t>(RoomSurface::Ceiling)] = {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    s[static_cast<size_t>(RoomSurface::Floor)] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}};
    return s;
}

Vec normalOf(Direction direction) {
    switch (direction) {
        case Direction::Front: return {0, 1, 0};
        case Direction::Back: return {0, -1, 0};
        case Direction::Left: return {-1, 0, 0};
        case Direction::Right: return {1, 0, 0};
        case Direction::Up: return {0, 0, 1};
        case Direction::Down: return {0, 0, -1};
    }
    return {};
}

using Factors = std::array<std::array<double, kRoomSurfaceCount>, kDirectionCount>;  // [direction][surface]

Factors polygonFactors(const Room& room) {
    const auto polygons = surfaces(room);
    Factors factors{};
    for (Direction direction : kDirections) {
        const Vec normal = normalOf(direction);
        for (int s = 0; s < kRoomSurfaceCount; ++s) {
            factors[static_cast<size_t>(direction)][static_cast<size_t>(s)] =
                viewFactor(clipToFront(polygons[static_cast<size_t>(s)], normal), normal);
        }
    }
    return factors;
}

void expectAgreesWithPolygons(const Room& room) {
    const Factors expected = polygonFactors(room);
    for (Direction direction : kDirections) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(direction));
        const DirectionFactors computed = directionFactors(room, direction);
        for (int s = 0; s < kRoomSurfaceCount; ++s) {
            const double factor = expected[static_cast<size_t>(direction)][static_cast<size_t>(s)];
            EXPECT_NEAR(computed.bySurface[static_cast<size_t>(s)], factor, 2e-6 + 2e-6 * factor) << "surface " << s;
        }
    }
}

constexpr double kZeroCelsius = 273.15;

// t_pr = (Σ F·T⁴)^¼, t_r and the asymmetries from it, all from the polygon factors.
void expectTemperaturesAgree(const Room& room, const std::array<double, kRoomSurfaceCount>& celsius) {
    const Factors factors = polygonFactors(room);
    const SurfaceKelvins kelvins{.back = static_cast<float>(celsius[1] + kZeroCelsius),
                                 .front = static_cast<float>(celsius[0] + kZeroCelsius),
                                 .right = static_cast<float>(celsius[3] + kZeroCelsius),
                                 .left = static_cast<float>(celsius[2] + kZeroCelsius),
                                 .floor = static_cast<float>(celsius[5] + kZeroCelsius),
                                 .ceiling = static_cast<float>(celsius[4] + kZeroCelsius)};
    std::array<double, kDirectionCount> planeRadiant{};
    for (Direction direction : kDirections) {
        double sum = 0;
        for (int s = 0; s < kRoomSurfaceCount; ++s) {
            sum += factors[static_cast<size_t>(direction)][static_cast<size_t>(s)] *
                   std::pow(celsius[static_cast<size_t>(s)] + kZeroCelsius, 4);
        }
        planeRadiant[static_cast<size_t>(direction)] = std::pow(sum, 0.25) - kZeroCelsius;
    }
    const auto at = [&](Direction d) { return planeRadiant[static_cast<size_t>(d)]; };

    const ComfortAnalysis shown = analyseComfort(room, kelvins);
    ASSERT_FALSE(shown.errorCode);
    constexpr double kTolerance = 2e-3;  // K: a float's resolution near 300 K, a few times over
    for (Direction direction : kDirections) {
        EXPECT_NEAR(*shown.directions.planeRadiant[static_cast<size_t>(direction)], at(direction), kTolerance)
            << "direction " << static_cast<int>(direction);
    }
    const auto meanRadiant = [&](double upDown, double leftRight, double frontBack) {
        return (upDown * (at(Direction::Up) + at(Direction::Down)) +
                leftRight * (at(Direction::Left) + at(Direction::Right)) +
                frontBack * (at(Direction::Front) + at(Direction::Back))) /
               (2 * (upDown + leftRight + frontBack));
    };
    EXPECT_NEAR(*shown.meanRadiantSeated, meanRadiant(0.18, 0.22, 0.30), kTolerance);
    EXPECT_NEAR(*shown.meanRadiantStanding, meanRadiant(0.08, 0.23, 0.35), kTolerance);
    const double asymmetries[] = {std::abs(at(Direction::Front) - at(Direction::Back)),
                                  std::abs(at(Direction::Left) - at(Direction::Right)),
                                  std::abs(at(Direction::Up) - at(Direction::Down))};
    for (int axis = 0; axis < kAsymmetryAxisCount; ++axis) {
        EXPECT_NEAR(shown.asymmetries[static_cast<size_t>(axis)]->asymmetry.value, asymmetries[axis], kTolerance)
            << "axis " << axis;
    }
}

}  // namespace

TEST(PolygonViewFactors, AgreeWithEveryFaceOfHandPickedRooms) {
    // clang-format off
    const Room rooms[] = {
        {.ceiling = 1,    .left = 1,    .right = 1,    .floor = 1,    .front = 1,   .back = 1},
        {.ceiling = 1.6f, .left = 1,    .right = 3,    .floor = 1.1f, .front = 2,   .back = 2.5f},
        {.ceiling = 2.5f, .left = 0.1f, .right = 4,    .floor = 0.5f, .front = 0.3f, .back = 6},
        {.ceiling = 0.05f, .left = 20,  .right = 0.2f, .floor = 3,    .front = 40,  .back = 0.01f},
    };
    // clang-format on
    for (const Room& room : rooms) {
        SCOPED_TRACE(testing::Message() << room.ceiling << ' ' << room.left << ' ' << room.right << ' ' << room.floor
                                        << ' ' << room.front << ' ' << room.back);
        expectAgreesWithPolygons(room);
    }
}

TEST(PolygonViewFactors, AgreeWithEveryFaceAndItsTemperaturesInManyRooms) {
    std::mt19937 random(20261222);
    // distances from a few centimetres to tens of metres, spread evenly in their logarithm
    std::uniform_real_distribution<double> exponent(std::log(0.05), std::log(50.0));
    const auto distance = [&] { return static_cast<float>(std::exp(exponent(random))); };
    std::uniform_real_distribution<double> temperature(-10.0, 60.0);
    for (int i = 0; i < 300; ++i) {
        const Room room{.ceiling = distance(),
                        .left = distance(),
                        .right = distance(),
                        .floor = distance(),
                        .front = distance(),
                        .back = distance()};
        SCOPED_TRACE(testing::Message() << "room " << i << ": " << room.ceiling << ' ' << room.left << ' ' << room.right
                                        << ' ' << room.floor << ' ' << room.front << ' ' << room.back);
        expectAgreesWithPolygons(room);
        std::array<double, kRoomSurfaceCount> celsius{};
        for (double& t : celsius) t = temperature(random);
        expectTemperaturesAgree(room, celsius);
    }
}
