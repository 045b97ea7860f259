// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/comfort_analysis.h"

#include <cmath>
#include <utility>

#include "core/internal/calc_error.h"
#include "core/internal/comfort_analysis.h"
#include "core/internal/numeric.h"

namespace core {
namespace {

// Turns the plane radiant temperatures of a room's six directions into a posture-weighted mean
// radiant temperature and, for each of three axes, a radiant asymmetry with its verdicts.
// analyseComfort drives the work: it asks for the six directions first, stops if that fails, and
// derives the rest from one array indexed by Direction. The axis helpers fix which direction of a
// pair counts as first, and the warmer side that asymmetryOf reports is read by that same order.
float at(const std::array<float, kDirectionCount>& planeRadiant, Direction direction) {
    return planeRadiant[static_cast<size_t>(direction)];
}

}  // namespace

ProjectedAreaFactors projectedAreaFactors(Posture posture) {
    return posture == Posture::Seated ? ProjectedAreaFactors{.upDown = 0.18, .leftRight = 0.22, .frontBack = 0.30}
                                      : ProjectedAreaFactors{.upDown = 0.08, .leftRight = 0.23, .frontBack = 0.35};
}

float meanRadiantTemperature(const std::array<float, kDirectionCount>& planeRadiant, Posture posture) {
    const ProjectedAreaFactors f = projectedAreaFactors(posture);
    const auto pair = [&planeRadiant](Direction direction) {
        return static_cast<double>(at(planeRadiant, direction)) + at(planeRadiant, opposite(direction));
    };
    // Both faces of a pair share one factor, so dividing by twice the factor sum makes the weights
    // add up to 1. Seated, with 30 from above and 20 from elsewhere: (0.18 * 50 + 0.22 * 40 + 0.30
    // * 40) / 1.4, about 21.3.
    const double weighted =
        f.upDown * pair(Direction::Up) + f.leftRight * pair(Direction::Left) + f.frontBack * pair(Direction::Front);
    return toSingle(weighted / (2 * (f.upDown + f.leftRight + f.frontBack)));
}

// The order matters: limitingKind takes WarmerSide::First on the vertical axis to mean a warm
// ceiling, so Up must stay ahead of Down.
std::pair<Direction, Direction> directionsOf(AsymmetryAxis axis) {
    switch (axis) {
        case AsymmetryAxis::FrontBack: return {Direction::Front, Direction::Back};
        case AsymmetryAxis::LeftRight: return {Direction::Left, Direction::Right};
        case AsymmetryAxis::Vertical: return {Direction::Up, Direction::Down};
    }
    return {Direction::Front, Direction::Back};
}

Asymmetry asymmetryOf(AsymmetryAxis axis, const std::array<float, kDirectionCount>& planeRadiant) {
    const auto [first, second] = directionsOf(axis);
    return asymmetryOf(at(planeRadiant, first), at(planeRadiant, second));
}

std::vector<AsymmetryKind> verdictKinds(AsymmetryAxis axis, WarmerSide warmer) {
    if (axis != AsymmetryAxis::Vertical) return {AsymmetryKind::WarmWall, AsymmetryKind::CoolWall};
    return {limitingKind(axis, warmer)};
}

AsymmetryKind limitingKind(AsymmetryAxis axis, WarmerSide warmer) {
    if (axis != AsymmetryAxis::Vertical) return AsymmetryKind::CoolWall;
    // Neither side being warmer also lands on the cool ceiling.
    return warmer == WarmerSide::First ? AsymmetryKind::WarmCeiling : AsymmetryKind::CoolCeiling;
}

ComfortAnalysis analyseComfort(const Room& room, const SurfaceKelvins& kelvins, UnitSystem units) {
    ComfortAnalysis result;
    result.directions = computeSixDirections(room, kelvins);
    if (result.directions.errorCode) {
        result.errorCode = result.directions.errorCode;
        return result;
    }
    std::array<float, kDirectionCount> planeRadiant{};
    for (Direction direction : kDirections) {
        // The dereference relies on every direction holding a value once no error was reported.
        planeRadiant[static_cast<size_t>(direction)] = *result.directions.planeRadiant[static_cast<size_t>(direction)];
    }
    // A CalcError ends the block midway, so errorCode must be checked before the later fields are
    // read.
    result.errorCode = trapCalcError([&] {
        result.meanRadiantSeated = meanRadiantTemperature(planeRadiant, Posture::Seated);
        result.meanRadiantStanding = meanRadiantTemperature(planeRadiant, Posture::Standing);
        for (AsymmetryAxis axis : {AsymmetryAxis::FrontBack, AsymmetryAxis::LeftRight, AsymmetryAxis::Vertical}) {
            AxisAsymmetry entry{.asymmetry = asymmetryOf(axis, planeRadiant), .verdicts = {}};
            for (AsymmetryKind kind : verdictKinds(axis, entry.asymmetry.warmer)) {
                entry.verdicts.push_back(judgeAsymmetry(kind, entry.asymmetry.value, units));
            }
            result.asymmetries[static_cast<size_t>(axis)] = std::move(entry);
        }
    });
    return result;
}

}  // namespace core
