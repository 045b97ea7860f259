// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/radiant_temperature.h"
#include "core/room.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;

namespace {

// Checks how the stored front and back computations are joined into one room. Each case fills a
// store through the same calls the calculation uses, factors before temperatures, then asks which
// parts are missing, which back distances disagree with the front, and whether the study is ready.
// A room exists only when both faces are present and agree.
struct StudyCase {
    const char* name;
    std::optional<WallGeometry> front;  // computed through the view-factor path when present
    std::optional<WallGeometry> back;
    bool temperatures;
    // Ceiling first, then the two sides, floor last. The distances to the facing walls have no
    // flag, as each face supplies only its own.
    std::array<bool, 4> backDiffers;
    std::optional<Room> room;

    friend void PrintTo(const StudyCase& c, std::ostream* out) { *out << c.name; }
};

class StudyRooms : public testing::TestWithParam<StudyCase> {};

TEST_P(StudyRooms, SaysWhatIsMissingAndWhichBackDistanceDisagrees) {
    const StudyCase& c = GetParam();
    FactorStore store;
    if (c.front) computeWallFactors(geometrySource(*c.front), Face::Front, store);
    if (c.back) computeWallFactors(geometrySource(*c.back), Face::Back, store);
    if (c.temperatures) {
        // Cases with temperatures need both faces: missing factors give no error code, so this
        // assertion would not stop them.
        ASSERT_FALSE(
            computePlaneRadiantTemperatures({"20", "30", "21", "19", "18", "24"}, store, testing_locales::kComma)
                .errorCode);
    }

    const StudyRoom study = studyRoomOf(store);
    EXPECT_EQ(study.frontMissing, !c.front);
    EXPECT_EQ(study.backMissing, !c.back);
    EXPECT_EQ(study.temperaturesMissing, !c.temperatures);
    EXPECT_EQ(study.backDiffers, c.backDiffers);
    EXPECT_EQ(study.mismatched(), c.backDiffers != (std::array<bool, 4>{}));
    EXPECT_EQ(study.room, c.room);
    // Agreement alone is not enough: same_room yields a room but is not ready until the
    // temperatures are filed.
    EXPECT_EQ(study.ready(), c.room.has_value() && c.temperatures);
    if (c.temperatures) {
        EXPECT_EQ(study.temperatures, store.temperatures);
    }
}

constexpr WallGeometry kFront{1.6f, 1, 3, 1.1f, 2};
constexpr Room kTypical{.ceiling = 1.6f, .left = 1, .right = 3, .floor = 1.1f, .front = 2, .back = 2.5f};

// The back sides 3 and 1 turn into left 1 and right 3 in the room, matching the front. Typed
// unmirrored as 1 and 3 they become left 3 and right 1, so both side flags are raised and no room
// results.
INSTANTIATE_TEST_SUITE_P(
    Stores, StudyRooms,
    testing::Values(
        StudyCase{"nothing_computed", {}, {}, false, {}, {}}, StudyCase{"front_only", kFront, {}, false, {}, {}},
        StudyCase{"back_only", {}, WallGeometry{1.6f, 3, 1, 1.1f, 2.5f}, false, {}, {}},
        StudyCase{"same_room", kFront, WallGeometry{1.6f, 3, 1, 1.1f, 2.5f}, false, {}, kTypical},
        StudyCase{"same_room_and_surfaces", kFront, WallGeometry{1.6f, 3, 1, 1.1f, 2.5f}, true, {}, kTypical},
        // the back window typed as if it faced the front wall
        StudyCase{
            "sides_not_mirrored", kFront, WallGeometry{1.6f, 1, 3, 1.1f, 2.5f}, true, {false, true, true, false}, {}},
        StudyCase{"other_height", kFront, WallGeometry{1.5f, 3, 1, 1.1f, 2.5f}, true, {true, false, false, false}, {}},
        StudyCase{"other_floor", kFront, WallGeometry{1.6f, 3, 1, 1, 2.5f}, false, {false, false, false, true}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
