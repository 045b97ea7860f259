// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/internal/calc_error.h"
#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;
using testing_locales::kComma;

namespace {

// Checks the plane radiant temperatures of the front and back faces, and the asymmetry between
// them, from the typed texts to what is shown. View factors are computed into a store first,
// because without them the calculation only reports that they are missing. Each call then reads
// six texts, the back wall strictly and the other five leniently, computes the front face before
// the back, and writes the surface temperatures into the same store if both faces succeed. The
// tests therefore work on copies of the shared stores.
std::string shown(std::optional<float> value) { return value ? formatNumber(roundHalfEven(*value, 2), kComma) : "-"; }

FactorStore storeFor(const WallGeometry& front, const WallGeometry& back) {
    FactorStore store;
    computeWallFactors(geometrySource(front), Face::Front, store);
    computeWallFactors(geometrySource(back), Face::Back, store);
    return store;
}

// Shared by the cases through pointers and const, so a test that needs a writable store takes a
// copy.
const FactorStore kCubeRoom = storeFor({1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
// One room seen from both sides: turning round swaps left and right, so the sides read 1 and 3 for
// the front but 3 and 1 for the back.
const FactorStore kTypicalRoom = storeFor({1.6f, 1, 3, 1.1f, 2}, {1.6f, 3, 1, 1.1f, 2.5f});

struct TemperatureCase {
    const char* name;
    const FactorStore* store;
    SurfaceTemperatureTexts texts;  // back, front, right, left, floor, ceiling
    // Expected texts after rounding to two decimals; "-" stands for a value that was not computed.
    const char* front;
    const char* back;
    const char* asymmetry;
    std::optional<int> code;

    // Found by GoogleTest through argument lookup, so a failure prints the case name instead of
    // the object's bytes.
    friend void PrintTo(const TemperatureCase& c, std::ostream* out) { *out << c.name; }
};

class PlaneRadiantTemperatureCases : public testing::TestWithParam<TemperatureCase> {};

TEST_P(PlaneRadiantTemperatureCases, ShowsWhatWasComputedBeforeAnyFailure) {
    const TemperatureCase& c = GetParam();
    FactorStore store = *c.store;
    const PlaneRadiantTemperatures result = computePlaneRadiantTemperatures(c.texts, store, kComma);
    EXPECT_FALSE(result.viewFactorsMissing);
    EXPECT_EQ(shown(result.front), c.front);
    EXPECT_EQ(shown(result.back), c.back);
    EXPECT_EQ(shown(result.asymmetry), c.asymmetry);
    EXPECT_EQ(result.errorCode, c.code);
}

// In the cube the facing wall has factor 0,5541 and the other four share the rest. With a 30 °C
// front wall the front face gets (0,5541·303,15⁴ + 0,4459·293,15⁴)^¼, about 298,81 K or 25,66 °C,
// while the back face does not see that wall and stays at 20. For the same reason 1E+30 on the
// back wall leaves the front result standing: the number fits a float, its fourth power does not.
INSTANTIATE_TEST_SUITE_P(
    Rooms, PlaneRadiantTemperatureCases,
    testing::Values(
        TemperatureCase{"cube_warm_front", &kCubeRoom, {"20", "30", "20", "20", "20", "20"}, "25,66", "20", "5,66", {}},
        TemperatureCase{"uniform", &kTypicalRoom, {"20", "20", "20", "20", "20", "20"}, "20", "20", "0", {}},
        // strict t_pos honours the comma; the lenient front wall stops at it
        TemperatureCase{
            "comma_strict_vs_lenient", &kCubeRoom, {"22,5", "22,5", "22", "22", "22", "22"}, "22", "22,28", "0,28", {}},
        TemperatureCase{
            "point_in_lenient_box", &kCubeRoom, {"22,5", "22.5", "22", "22", "22", "22"}, "22,28", "22,28", "0", {}},
        TemperatureCase{"empty_lenient_is_zero", &kCubeRoom, {"0", "", "", "", "", ""}, "0", "0", "0", {}},
        TemperatureCase{
            "empty_back_wall", &kCubeRoom, {"", "20", "20", "20", "20", "20"}, "-", "-", "-", kTypeMismatch},
        TemperatureCase{
            "back_wall_beyond_single", &kCubeRoom, {"1E+39", "20", "20", "20", "20", "20"}, "-", "-", "-", kOverflow},
        TemperatureCase{
            "kelvin_beyond_single", &kCubeRoom, {"20", "1e39", "20", "20", "20", "20"}, "-", "-", "-", kOverflow},
        TemperatureCase{
            "front_sum_overflows", &kCubeRoom, {"20", "1E+30", "20", "20", "20", "20"}, "-", "-", "-", kOverflow},
        TemperatureCase{
            "only_back_fails", &kCubeRoom, {"1E+30", "20", "20", "20", "20", "20"}, "20", "-", "-", kOverflow},
        TemperatureCase{"huge_negative_front",
                        &kCubeRoom,
                        {"20", "-1e20", "20", "20", "20", "20"},
                        "-",
                        "-",
                        "-",
                        kInvalidArgument}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PlaneRadiantTemperature, NegativeFactorsGiveAnInvalidArgument) {
    FactorStore store = kCubeRoom;
    // Not zero, so the factors do not count as missing; the weighted sum is about 0,446 − 1 =
    // −0,554 times T⁴, which has no real fourth root.
    store.factorsFront.wall = -1;
    const auto result = computePlaneRadiantTemperatures({"20", "20", "20", "20", "20", "20"}, store, kComma);
    EXPECT_EQ(result.errorCode, kInvalidArgument);
    EXPECT_FALSE(result.front);
}

TEST(PlaneRadiantTemperature, NoSurfaceIsColderThanAbsoluteZero) {
    for (int box = 0; box < 6; ++box) {
        SCOPED_TRACE(box);
        // Only box 0, the back wall, takes the comma. A lenient box would stop at it and read
        // "-273,16" as -273, which is above absolute zero.
        const auto withBox = [box](const char* strict, const char* lenient) {
            SurfaceTemperatureTexts texts{"20", "20", "20", "20", "20", "20"};
            std::string* const boxes[] = {&texts.back, &texts.front, &texts.right,
                                          &texts.left, &texts.floor, &texts.ceiling};
            *boxes[box] = box == 0 ? strict : lenient;
            return texts;
        };
        FactorStore store = kCubeRoom;
        const auto colder = computePlaneRadiantTemperatures(withBox("-273,16", "-273.16"), store, kComma);
        EXPECT_EQ(colder.errorCode, kInvalidArgument);
        // Neither face survives, even when the cold surface is one that face cannot see, unlike an
        // overflow on the back wall, which spares the front.
        EXPECT_FALSE(colder.front || colder.back);
        // Exactly 0 K is accepted: that surface adds nothing and the other five keep both sums
        // positive.
        const auto zero = computePlaneRadiantTemperatures(withBox("-273,15", "-273.15"), store, kComma);
        EXPECT_FALSE(zero.errorCode);
        EXPECT_TRUE(zero.front && zero.back);
    }
}

TEST(PlaneRadiantTemperature, AsksForTheViewFactorsWhileAFacingWallFactorIsZero) {
    FactorStore frontOnly;
    computeWallFactors(geometrySource({1, 1, 1, 1, 1}), Face::Front, frontOnly);
    FactorStore sidesOnly = kCubeRoom;
    // The back face keeps its side factors here, so the facing wall's zero alone must mark the
    // factors as missing.
    sidesOnly.factorsBack.wall = 0;
    FactorStore fresh;
    for (FactorStore* store : std::initializer_list<FactorStore*>{&frontOnly, &sidesOnly, &fresh}) {
        // An empty back wall would be a type mismatch, yet no error code is expected: missing
        // factors are reported ahead of unreadable texts.
        const auto result = computePlaneRadiantTemperatures({"", "x", "", "", "", ""}, *store, kComma);
        EXPECT_TRUE(result.viewFactorsMissing);
        EXPECT_FALSE(result.front || result.back || result.asymmetry || result.errorCode);
    }
}

}  // namespace

namespace {

TEST(PlaneRadiantTemperature, FilesTheTemperaturesOnlyWhenBothFacesAreComputed) {
    FactorStore store = kCubeRoom;
    computePlaneRadiantTemperatures({"20", "30", "21", "19", "18", "24"}, store, kComma);
    ASSERT_TRUE(store.temperatures);
    EXPECT_FLOAT_EQ(store.temperatures->front, 303.15f);
    EXPECT_FLOAT_EQ(store.temperatures->ceiling, 297.15f);

    const SurfaceKelvins before = *store.temperatures;
    // Here the front face succeeds and only the back overflows; the temperatures filed by the
    // earlier call must stay untouched.
    computePlaneRadiantTemperatures({"1E+30", "20", "20", "20", "20", "20"}, store, kComma);
    EXPECT_EQ(store.temperatures, before);
}

}  // namespace
