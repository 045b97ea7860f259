// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wall_factors.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "core/internal/calc_error.h"
#include "core/internal/numeric.h"
#include "core/internal/view_factors.h"
#include "core/internal/wall_factors.h"
#include "face_terms.h"

namespace core {

namespace {
// Indexed by Distance, so the fields must stand in that enum's order: up, viewer's left, viewer's
// right, down, facing wall.
constexpr float WallGeometry::*kDistanceFields[] = {&WallGeometry::d1, &WallGeometry::d2, &WallGeometry::d3,
                                                    &WallGeometry::d4, &WallGeometry::d5};
}  // namespace

float distanceOf(const WallGeometry& geometry, Distance d) { return geometry.*kDistanceFields[static_cast<size_t>(d)]; }

float& distanceOf(WallGeometry& geometry, Distance d) { return geometry.*kDistanceFields[static_cast<size_t>(d)]; }

// The geometry is captured by copy, so the source may outlive the argument. Its readings never
// carry an error.
DistanceSource geometrySource(const WallGeometry& geometry) {
    return [geometry](Distance d) { return Result<float>{.value = distanceOf(geometry, d), .errorCode = {}}; };
}

// Nothing is parsed here: each call fetches the text and reads it then. The storage behind the
// views must last as long as the source is used.
DistanceSource textSource(std::function<std::string_view(Distance)> textOf, NumberLocale locale) {
    return
        [textOf = std::move(textOf), locale = std::move(locale)](Distance d) { return parseStrict(textOf(d), locale); };
}

FactorSet& factorsOf(FactorStore& store, Face face) {
    return face == Face::Front ? store.factorsFront : store.factorsBack;
}

const FactorSet& factorsOf(const FactorStore& store, Face face) {
    return face == Face::Front ? store.factorsFront : store.factorsBack;
}

float partialFactor(const PartialFactorRow& row, float a, float b, float c) {
    return row.formula == Formula::Parallel ? parallelFactor(a, b, c) : perpendicularFactor(a, b, c);
}

// Works in table order, so with several bad distances the exception is the one from the earliest
// failing row.
PartialFactors partialFactorsByRow(const WallGeometry& local) {
    const auto distance = [&local](Distance d) { return distanceOf(local, d); };
    PartialFactors partials;
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        partials[static_cast<size_t>(i)] = partialFactor(row, distance(row.a), distance(row.b), distance(row.c));
    }
    return partials;
}

PartialFactors partialFactors(const WallGeometry& local) {
    // The shared terms can meet a failure in another order than the table does. A failure
    // therefore leads to a second pass by rows, which settles which error the caller sees.
    try {
        return face_terms::partialsOf(face_terms::distancesOf(local));
    } catch (const CalcError&) {
        return partialFactorsByRow(local);  // raises what the rows one by one raise first
    }
}

FaceSums faceFactors(const WallGeometry& local) { return faceSums(partialFactors(local)); }

namespace {

using Swap = std::array<Distance, kDistanceCount>;  // the distance each one becomes
// Read by position: the entry at ViewerLeft is ViewerRight and the reverse, while the other
// distances map to themselves.
constexpr Swap kSidesSwapped{Distance::Up, Distance::ViewerRight, Distance::ViewerLeft, Distance::Down,
                             Distance::FacingWall};
constexpr Swap kEndsSwapped{Distance::Down, Distance::ViewerLeft, Distance::ViewerRight, Distance::Up,
                            Distance::FacingWall};

// For each row, the row that reads the same distances once they are swapped.
constexpr std::array<size_t, kPartialFactorCount> rowsAfter(const Swap& swap) {
    const auto swapped = [&swap](Distance d) { return swap[static_cast<size_t>(d)]; };
    std::array<size_t, kPartialFactorCount> rows{};
    for (size_t i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[i];
        for (size_t j = 0; j < kPartialFactorCount; ++j) {
            const PartialFactorRow& other = kPartialFactorTable[j];
            // Formula and all three distances must agree in position. A row reading ViewerLeft
            // thus pairs with the row of the same formula reading ViewerRight there, and a row
            // untouched by the swap pairs with itself.
            if (other.formula == row.formula && other.a == swapped(row.a) && other.b == swapped(row.b) &&
                other.c == swapped(row.c)) {
                rows[i] = j;
            }
        }
    }
    return rows;
}

PartialFactors reordered(const PartialFactors& partials, const std::array<size_t, kPartialFactorCount>& rows) {
    PartialFactors result;
    for (size_t i = 0; i < kPartialFactorCount; ++i) result[i] = partials[rows[i]];
    return result;
}

}  // namespace

// Gives the partials of the geometry with left and right exchanged, without evaluating a formula.
// The row map is built at compile time.
PartialFactors mirroredPartials(const PartialFactors& partials) {
    static constexpr auto kRows = rowsAfter(kSidesSwapped);
    return reordered(partials, kRows);
}

// Does the same for up and down exchanged.
PartialFactors flippedPartials(const PartialFactors& partials) {
    static constexpr auto kRows = rowsAfter(kEndsSwapped);
    return reordered(partials, kRows);
}

// Adds in double and rounds once at the end. Callers pass the sides in the room's order, so the
// same wall gives the same total by either route.
float totalOf(float ceiling, float wall, float floor, float firstSide, float secondSide) {
    double sum = 0;
    for (float part : {ceiling, wall, floor, firstSide, secondSide}) sum += part;
    return toSingle(sum);
}

namespace {

// Each distance read once, when a row first needs it, and kept with its failure if it has one.
class Readings {
public:
    explicit Readings(const DistanceSource& source) : source_(source) {}
    float at(Distance d) {
        std::optional<Result<float>>& reading = readings_[static_cast<size_t>(d)];
        // A failed reading is kept as well, so asking again raises the same error without calling
        // the source twice.
        if (!reading) reading = source_(d);
        if (reading->errorCode) throw CalcError(*reading->errorCode);
        return reading->value;
    }

private:
    // Held by reference, so the source has to outlive this object.
    const DistanceSource& source_;
    std::array<std::optional<Result<float>>, kDistanceCount> readings_;
};

// The rows one by one, each reading a, b, c in that order: where a failure comes, and with which
// partials handed over before it.
void evaluateByRow(Readings& readings, const PartialCallback& onPartial, WallFactors& result) {
    for (int i = 0; i < kPartialFactorCount; ++i) {
        const PartialFactorRow& row = kPartialFactorTable[static_cast<size_t>(i)];
        const float a = readings.at(row.a);
        const float b = readings.at(row.b);
        const float c = readings.at(row.c);
        const float value = partialFactor(row, a, b, c);
        result.partials[static_cast<size_t>(i)] = value;
        // Handed over at once, before the next row is tried, so a later failure does not take back
        // what the listener already has.
        if (onPartial) onPartial(i, value);
    }
}

// The shared terms when every distance reads and no formula fails, which the rows one by one give
// bit for bit; otherwise the rows one by one, so the failure comes where it comes there.
void evaluatePartials(Readings& readings, const PartialCallback& onPartial, WallFactors& result) {
    std::array<float, kDistanceCount> d{};
    try {
        // The reading order matters to a source that can observe its calls. Whatever is read here
        // is reused by the row pass if something fails.
        for (Distance distance : face_terms::kFirstNeeded) d[static_cast<size_t>(distance)] = readings.at(distance);
        result.partials = face_terms::partialsOf(d);
    } catch (const CalcError&) {
        result.partials = {};  // the rows not reached stay 0
        evaluateByRow(readings, onPartial, result);
        return;
    }
    // The callback runs only after all partials exist, but in the same table order as the row
    // pass, so a listener sees one sequence either way.
    if (!onPartial) return;
    for (int i = 0; i < kPartialFactorCount; ++i) onPartial(i, result.partials[static_cast<size_t>(i)]);
}

void evaluate(const DistanceSource& source, Face face, FactorStore& store, const PartialCallback& onPartial,
              WallFactors& result) {
    Readings readings(source);
    evaluatePartials(readings, onPartial, result);
    WallGeometry read;
    // Goes through the cache, so distances already used are not read again.
    for (Distance d : kDistances) distanceOf(read, d) = readings.at(d);

    const FaceSums sums = faceSums(result.partials);

    // Facing the back wall, the viewer's left is the room's right.
    const bool mirrored = face == Face::Back;
    // Files the sides by room, while the result below keeps them by viewer. For the back face,
    // filed.left takes the viewer's right.
    const FactorSet filed{.wall = sums.wall,
                          .ceiling = sums.ceiling,
                          .floor = sums.floor,
                          .left = mirrored ? sums.viewerRight : sums.viewerLeft,
                          .right = mirrored ? sums.viewerLeft : sums.viewerRight};
    const float total = totalOf(filed.ceiling, filed.wall, filed.floor, filed.left, filed.right);

    result.wall = sums.wall;
    result.ceiling = sums.ceiling;
    result.floor = sums.floor;
    result.viewerLeft = sums.viewerLeft;
    result.viewerRight = sums.viewerRight;
    result.filed = filed;
    result.total = total;
    // The store is written only after each step that can fail, so a failed calculation leaves the
    // earlier factors and geometry of that face in place.
    factorsOf(store, face) = filed;
    (face == Face::Front ? store.geometryFront : store.geometryBack) = read;
    store.backComputedLast = face == Face::Back;
}

}  // namespace

// On failure the result carries the error code and the partials reached so far. The sums and total
// are not filled in.
WallFactors computeWallFactors(const DistanceSource& source, Face face, FactorStore& store,
                               const PartialCallback& onPartial) {
    WallFactors result;
    result.errorCode = trapCalcError([&] { evaluate(source, face, store, onPartial, result); });
    return result;
}

}  // namespace core
