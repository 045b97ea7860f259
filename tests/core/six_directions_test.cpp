// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/internal/calc_error.h"
#include "core/internal/six_directions.h"
#include "core/radiant_temperature.h"
#include "core/room.h"
#include "core/six_directions.h"
#include "core/wall_factors.h"
#include "test_locales.h"

using namespace core;
using testing_locales::kComma;

namespace {

// Checks the view factors and plane radiant temperatures of the six faces of a small element in a
// room. directionFactors gives the shares of one face by room surface, and computeSixDirections
// joins them with the surface temperatures for all faces in turn. The front and back results are
// held to the older path, in which studyOf files the factors of both faces in a FactorStore and
// only then computes temperatures from texts. The other faces are tied to these by Mirror, which
// reflects rooms, temperatures and directions alike. The at overloads turn the enums into array
// indices.
size_t at(Direction direction) { return static_cast<size_t>(direction); }
// Tables by surface and tables by direction both have six entries, so an index taken from the
// wrong enum would compile and stay in bounds.
size_t at(RoomSurface surface) { return static_cast<size_t>(surface); }

// The loops unpack this by position as [name, room], so the order of the two members matters.
struct NamedRoom {
    const char* name;
    Room room;
};

// clang-format off
const NamedRoom kRooms[] = {
    {"cube",        {.ceiling = 1,    .left = 1,    .right = 1,  .floor = 1,    .front = 1,    .back = 1}},
    {"typical",     {.ceiling = 1.6f, .left = 1,    .right = 3,  .floor = 1.1f, .front = 2,    .back = 2.5f}},
    {"near_wall",   {.ceiling = 2.5f, .left = 0.1f, .right = 4,  .floor = 0.5f, .front = 0.3f, .back = 6}},
    {"near_floor",  {.ceiling = 2.9f, .left = 2,    .right = 2,  .floor = 0.1f, .front = 3,    .back = 3}},
    {"long_hall",   {.ceiling = 1.5f, .left = 0.8f, .right = 1.2f, .floor = 1.5f, .front = 30, .back = 0.7f}},
    {"large_units", {.ceiling = 150,  .left = 300,  .right = 700, .floor = 110, .front = 250,  .back = 900}},
};
// clang-format on

TEST(SixDirections, EachFaceSeesFiveSurfacesWhoseFactorsSumToOne) {
    // A face looks into a half space closed by the room, so its shares must add up to 1. The
    // stored total and a fresh sum over bySurface are both checked, which would reveal a share
    // filed under the wrong surface twice or not at all.
    for (const auto& [name, room] : kRooms) {
        for (Direction direction : kDirections) {
            SCOPED_TRACE(testing::Message() << name << ", direction " << at(direction));
            const DirectionFactors f = directionFactors(room, direction);
            EXPECT_NEAR(f.total, 1.0, 2e-6);
            double sum = 0;
            for (float factor : f.bySurface) sum += factor;
            EXPECT_NEAR(sum, 1.0, 2e-6);
            // nothing of the surface behind, something of every other one
            const RoomSurface behind = frameOf(opposite(direction)).facing;
            // Compared exactly, because the surface behind the face is out of its sight and must
            // receive nothing, not merely a small share.
            EXPECT_EQ(f.bySurface[at(behind)], 0.0f);
            for (int s = 0; s < kRoomSurfaceCount; ++s) {
                if (s != static_cast<int>(behind)) {
                    EXPECT_GT(f.bySurface[static_cast<size_t>(s)], 0.0f) << s;
                }
            }
        }
    }
}

// In a cube the element is equally far from each surface, so the six faces must agree and only the
// role of a surface counts: facing, behind or beside.
TEST(SixDirections, ACubeGivesEveryFaceTheSameShares) {
    const Room cube{1, 1, 1, 1, 1, 1};
    for (Direction direction : kDirections) {
        const DirectionFactors f = directionFactors(cube, direction);
        const RoomSurface facing = frameOf(direction).facing;
        const RoomSurface behind = frameOf(opposite(direction)).facing;
        for (int s = 0; s < kRoomSurfaceCount; ++s) {
            const auto surface = static_cast<RoomSurface>(s);
            // One facing share and four side shares make 0.5541 + 4 x 0.1115 = 1.0001, which is 1
            // within the rounding of the printed figures. The tolerance of 5e-5 is half a unit of
            // their fourth decimal.
            const double expected = surface == facing ? 0.5541 : surface == behind ? 0 : 0.1115;
            EXPECT_NEAR(f.bySurface[at(surface)], expected, 5e-5) << at(direction) << " to " << s;
        }
    }
}

// The store after a whole study of the room: both faces from the windows' distances, then the
// plane radiant temperatures from the texts.
struct Study {
    // Shared by the three computations of studyOf: the two faces put their factors here, and the
    // temperature step reads them and leaves the surface temperatures in kelvins.
    FactorStore store;
    WallFactors front, back;
    PlaneRadiantTemperatures temperatures;
};

// Takes distances from the room but temperatures as typed texts, read with a decimal comma, so
// "18,5" is 18.5. Errors are not checked here: callers look at the three errorCode members before
// they use the values.
Study studyOf(const Room& room, const SurfaceTemperatureTexts& texts) {
    Study study;
    // Both faces must be filed before the temperatures are computed, since that step weighs the
    // surfaces by the factors it finds in the store.
    study.front = computeWallFactors(geometrySource(localGeometry(room, Direction::Front)), Face::Front, study.store);
    study.back = computeWallFactors(geometrySource(localGeometry(room, Direction::Back)), Face::Back, study.store);
    study.temperatures = computePlaneRadiantTemperatures(texts, study.store, kComma);
    return study;
}

// Six rooms with three sets of temperatures give 18 studies. The comparisons are exact, so the
// six-direction path has to perform the same arithmetic as the windows, down to the rounding.
TEST(SixDirections, FrontAndBackAreBitForBitTheViewFactorWindowsAndTheMainWindow) {
    // The texts stand in the order back, front, right, left, floor, ceiling, so the first row has
    // a back wall of 20 and a front wall of 30.
    const SurfaceTemperatureTexts temperatures[] = {
        {"20", "30", "21", "19", "18", "24"},
        {"18,5", "26.3", "17.1", "22.9", "15.25", "31.7"},
        {"-5", "40", "0", "12", "35", "-10"},
    };
    for (const auto& [name, room] : kRooms) {
        for (const SurfaceTemperatureTexts& texts : temperatures) {
            SCOPED_TRACE(testing::Message() << name << ", front wall " << texts.front);
            const Study study = studyOf(room, texts);
            // Stops here on any failure, because store.temperatures is dereferenced just below.
            ASSERT_FALSE(study.front.errorCode || study.back.errorCode || study.temperatures.errorCode);
            // The distances filed by the two faces are enough to rebuild the room exactly.
            EXPECT_EQ(studyRoomOf(study.store).room, room);

            // Uses the kelvins the study itself stored, so a difference in the results cannot come
            // from reading the texts.
            const SixDirections six = computeSixDirections(room, *study.store.temperatures);
            ASSERT_FALSE(six.errorCode);
            const std::pair<Face, Direction> faces[] = {{Face::Front, Direction::Front}, {Face::Back, Direction::Back}};
            for (const auto& [face, direction] : faces) {
                const WallFactors& window = face == Face::Front ? study.front : study.back;
                // The filed set names walls by their side of the room, while viewerLeft and
                // viewerRight follow the person looking. Facing back, the viewer's left is the
                // right wall of the room.
                const FactorSet& filed = factorsOf(study.store, face);
                const DirectionFactors& f = *six.factors[at(direction)];
                EXPECT_EQ(f.local.wall, window.wall);
                EXPECT_EQ(f.local.ceiling, window.ceiling);
                EXPECT_EQ(f.local.floor, window.floor);
                EXPECT_EQ(f.local.viewerLeft, window.viewerLeft);
                EXPECT_EQ(f.local.viewerRight, window.viewerRight);
                EXPECT_EQ(f.total, window.total);
                EXPECT_EQ(f.bySurface[at(RoomSurface::Ceiling)], filed.ceiling);
                EXPECT_EQ(f.bySurface[at(RoomSurface::Floor)], filed.floor);
                EXPECT_EQ(f.bySurface[at(RoomSurface::LeftWall)], filed.left);
                EXPECT_EQ(f.bySurface[at(RoomSurface::RightWall)], filed.right);
                // wall in the filed set is the wall the face looks at, so it is the front wall for
                // one face and the back wall for the other.
                EXPECT_EQ(f.bySurface[at(frameOf(direction).facing)], filed.wall);
            }
            EXPECT_EQ(six.planeRadiant[at(Direction::Front)], study.temperatures.front);
            EXPECT_EQ(six.planeRadiant[at(Direction::Back)], study.temperatures.back);
            // The shorter function returns plain numbers without an error code and has to agree
            // with the full computation.
            EXPECT_EQ(planeRadiantTemperatures(room, *study.store.temperatures)[at(Direction::Back)],
                      *study.temperatures.back);
        }
    }
}

// A reflection of the room in its middle plane across one axis.
struct Mirror {
    const char* name;
    // The two surfaces that change places. facingA must be the direction that looks at a, and
    // facingB the one that looks at b, or rooms and faces would be reflected differently.
    RoomSurface a, b;
    Direction facingA, facingB;

    // Swaps the pair and leaves the four other surfaces alone: for left_right, LeftWall becomes
    // RightWall and Ceiling stays. Applied twice it gives back the start.
    RoomSurface of(RoomSurface s) const { return s == a ? b : s == b ? a : s; }
    Direction of(Direction d) const { return d == facingA ? facingB : d == facingB ? facingA : d; }
    // Works on a copy and exchanges the two distances on the mirrored axis. For left_right, a room
    // with 1 to the left and 3 to the right gets 3 and 1.
    Room of(const Room& room) const {
        Room mirrored = room;
        // Returns a reference to the member, so that std::swap changes the copied room itself and
        // not two temporary numbers.
        const auto field = [](Room& r, RoomSurface s) -> float& {
            switch (s) {
                case RoomSurface::FrontWall: return r.front;
                case RoomSurface::BackWall: return r.back;
                case RoomSurface::LeftWall: return r.left;
                case RoomSurface::RightWall: return r.right;
                case RoomSurface::Ceiling: return r.ceiling;
                case RoomSurface::Floor: return r.floor;
            }
            return r.ceiling;
        };
        std::swap(field(mirrored, a), field(mirrored, b));
        return mirrored;
    }
    // Each surface takes the temperature of its mirror image. Under front_back, kUneven gets a
    // front of 291 and a back of 305, and the rest is unchanged.
    SurfaceKelvins of(const SurfaceKelvins& t) const {
        SurfaceKelvins mirrored;
        mirrored.front = kelvinOf(t, of(RoomSurface::FrontWall));
        mirrored.back = kelvinOf(t, of(RoomSurface::BackWall));
        mirrored.left = kelvinOf(t, of(RoomSurface::LeftWall));
        mirrored.right = kelvinOf(t, of(RoomSurface::RightWall));
        mirrored.ceiling = kelvinOf(t, of(RoomSurface::Ceiling));
        mirrored.floor = kelvinOf(t, of(RoomSurface::Floor));
        return mirrored;
    }
};

const Mirror kMirrors[] = {
    {"front_back", RoomSurface::FrontWall, RoomSurface::BackWall, Direction::Front, Direction::Back},
    {"left_right", RoomSurface::LeftWall, RoomSurface::RightWall, Direction::Left, Direction::Right},
    {"up_down", RoomSurface::Ceiling, RoomSurface::Floor, Direction::Up, Direction::Down},
};

// Opposite surfaces differ in each of the three pairs, so a reflection that forgot the
// temperatures would be noticed.
const SurfaceKelvins kUneven{.back = 291, .front = 305, .right = 296, .left = 289, .floor = 299, .ceiling = 309};

// Reflecting the room, the temperatures and the viewing direction together must change nothing.
// This ties faces that no window computes, such as left and right or up and down, to each other
// for rooms that are not symmetric themselves.
TEST(SixDirections, AMirroredRoomGivesTheMirroredFaces) {
    for (const auto& [name, room] : kRooms) {
        for (const Mirror& mirror : kMirrors) {
            const auto here = planeRadiantTemperatures(room, kUneven);
            const auto there = planeRadiantTemperatures(mirror.of(room), mirror.of(kUneven));
            for (Direction d : kDirections) {
                SCOPED_TRACE(testing::Message() << name << " in " << mirror.name << ", direction " << at(d));
                const DirectionFactors f = directionFactors(room, d);
                const DirectionFactors g = directionFactors(mirror.of(room), mirror.of(d));
                for (int s = 0; s < kRoomSurfaceCount; ++s) {
                    const auto surface = static_cast<RoomSurface>(s);
                    // What direction d sees of a surface must equal what the mirrored direction
                    // sees of the mirrored surface in the mirrored room. Both sides need the
                    // reflection, or the shares of different surfaces would be compared.
                    EXPECT_NEAR(f.bySurface[at(surface)], g.bySurface[at(mirror.of(surface))], 1e-6) << s;
                }
                EXPECT_NEAR(here[at(d)], there[at(mirror.of(d))], 1e-4);
            }
        }
    }
}

// Here each distance equals the opposite one, so reflecting the room leaves it as it is and
// mirroring the temperatures alone is enough.
TEST(SixDirections, OppositeFacesOfACentredElementAgreeWhenTheSurfacesAreMirrored) {
    const Room centred{.ceiling = 1.4f, .left = 2.2f, .right = 2.2f, .floor = 1.4f, .front = 3.1f, .back = 3.1f};
    for (const Mirror& mirror : kMirrors) {
        SCOPED_TRACE(mirror.name);
        const auto one = planeRadiantTemperatures(centred, kUneven);
        const auto other = planeRadiantTemperatures(centred, mirror.of(kUneven));
        EXPECT_NEAR(one[at(mirror.facingA)], other[at(mirror.facingB)], 1e-4);
        EXPECT_NE(one[at(mirror.facingA)], one[at(mirror.facingB)]);  // the surfaces do differ

        // Gives the back 305, the right 289 and the floor 309. Then both faces of each pair look
        // at the same surroundings and must agree without any mirroring.
        SurfaceKelvins symmetric = kUneven;  // the surface behind each face as warm as the one it faces
        symmetric.back = symmetric.front;
        symmetric.right = symmetric.left;
        symmetric.floor = symmetric.ceiling;
        const auto even = planeRadiantTemperatures(centred, symmetric);
        EXPECT_NEAR(even[at(mirror.facingA)], even[at(mirror.facingB)], 1e-4);
    }
}

// Faces are computed in the order of kDirections, and the first failure ends the work with its
// code. Faces finished before it keep their results, and later ones stay empty.
TEST(SixDirections, FailsWithTheViewFactorWindowsCodeAndKeepsTheFacesBeforeIt) {
    // facesComputed is the number of leading faces that succeed. With the element on the back wall
    // the front face still works and the back face fails, which gives 1. A zero front distance
    // alone is a division by zero, but together with a zero left distance it is reported as an
    // overflow. In beyond_single the ratio of 3e38 to 1e-38 is about 3e76, far past the float
    // range.
    const struct {
        const char* name;
        Room room;
        int code;
        int facesComputed;
    } cases[] = {
        {"no_height_above",
         {.ceiling = 0, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 1},
         kDivisionByZero,
         0},
        {"on_the_front_wall",
         {.ceiling = 1, .left = 1, .right = 1, .floor = 1, .front = 0, .back = 1},
         kDivisionByZero,
         0},
        {"in_a_corner", {.ceiling = 1, .left = 0, .right = 1, .floor = 1, .front = 0, .back = 1}, kOverflow, 0},
        {"on_the_back_wall",
         {.ceiling = 1, .left = 1, .right = 1, .floor = 1, .front = 1, .back = 0},
         kDivisionByZero,
         1},
        {"beyond_single",
         {.ceiling = 1, .left = 1, .right = 3e38f, .floor = 1, .front = 1e-38f, .back = 1},
         kOverflow,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SixDirections six = computeSixDirections(c.room, kUneven);
        EXPECT_EQ(six.errorCode, c.code);
        for (int i = 0; i < kDirectionCount; ++i) {
            EXPECT_EQ(six.factors[static_cast<size_t>(i)].has_value(), i < c.facesComputed) << i;
            EXPECT_EQ(six.planeRadiant[static_cast<size_t>(i)].has_value(), i < c.facesComputed) << i;
        }
        // Only when the front face itself fails can the front window show the same code. Where one
        // face was computed, the front succeeded and there is nothing to compare.
        if (c.facesComputed == 0) {
            FactorStore store;
            EXPECT_EQ(computeWallFactors(geometrySource(localGeometry(c.room, Direction::Front)), Face::Front, store)
                          .errorCode,
                      c.code);
        }
    }
}

// In the first case the front face sees 0.5541 of a wall at 30 and the rest at 20. Averaging
// fourth powers of the kelvins gives about 25.66, where a plain mean would give 25.54. The back
// face sees nothing of the warm wall and stays at 20.
TEST(SixDirections, WorkedValuesOfACube) {
    const Room cube{1, 1, 1, 1, 1, 1};
    const struct {
        const char* name;
        SurfaceTemperatureTexts texts;                   // back, front, right, left, floor, ceiling
        std::array<const char*, kDirectionCount> shown;  // front, back, left, right, up, down
    } cases[] = {
        {"warm_front_wall", {"20", "30", "20", "20", "20", "20"}, {"25,66", "20", "21,17", "21,17", "21,17", "21,17"}},
        {"warm_ceiling", {"20", "20", "20", "20", "20", "35"}, {"21,79", "21,79", "21,79", "21,79", "28,59", "20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Study study = studyOf(cube, c.texts);
        const SixDirections six = computeSixDirections(cube, *study.store.temperatures);
        for (Direction d : kDirections) {
            ASSERT_TRUE(six.planeRadiant[at(d)]);
            // Rounded to two decimals before formatting, and the format adds no zeros, so the
            // table has "20" and not "20,00".
            EXPECT_EQ(formatNumber(roundHalfEven(*six.planeRadiant[at(d)], 2), kComma), c.shown[at(d)]) << at(d);
        }
    }
}

}  // namespace
