// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/local_discomfort.h"
#include "core/seat_assessment.h"

using namespace core;

namespace {

// Checks the assessment of a seat from the single local discomfort formulas up to the combined
// result. The first tests pin the percentage curves, the category tables, the cause of an
// asymmetry and the ASHRAE 55 limits, largely at values on either side of a bound. The seat tests
// then pass an occupant, a room and its surface temperatures to assessSeat and read back the whole
// body result, the local items and the item that decides the category. An item whose input is
// missing stays empty, and the overall category needs the whole body. In this cube the seat is at
// the centre, so differences between directions come from the temperatures alone.
const Room kCube{1, 1, 1, 1, 1, 1};

// back, front, right, left, floor, ceiling in °C
SurfaceKelvins kelvinsOf(float back, float front, float right, float left, float floor, float ceiling) {
    const auto k = [](float c) { return c + 273.15f; };
    return {.back = k(back),
            .front = k(front),
            .right = k(right),
            .left = k(left),
            .floor = k(floor),
            .ceiling = k(ceiling)};
}

// Only the air temperature is set; the other inputs keep Occupant's defaults, and the expected
// categories of the seat tests depend on those. Changing a default can therefore change which item
// decides.
Occupant occupantAt(double ta) {
    Occupant o;
    o.airTemperature = ta;
    return o;
}

}  // namespace

TEST(LocalDiscomfort, CurvesOfIso7730) {
    // Draught: v below 0,05 m/s counts as 0,05 (no draught), air above 34 °C none, at most 100 %.
    EXPECT_NEAR(draughtRate(22, 0.1, 40), 12 * std::pow(0.05, 0.62) * (0.37 * 0.1 * 40 + 3.14), 1e-12);
    // Below 0.05 m/s the speed is raised to 0.05, so the factor v - 0.05 is zero and so is the
    // rate.
    EXPECT_EQ(draughtRate(22, 0.02, 40), 0);
    EXPECT_EQ(draughtRate(36, 0.3, 40), 0);
    // Uncapped, the formula gives (34 - 10) * 2.95^0.62 * (0.37 * 3 * 60 + 3.14), more than 3000,
    // so this case shows the cap at 100 %.
    EXPECT_EQ(draughtRate(10, 3, 60), 100);
    EXPECT_NEAR(verticalDifferenceDissatisfied(3), 100 / (1 + std::exp(5.76 - 0.856 * 3)), 1e-12);
    EXPECT_NEAR(verticalDifferenceDissatisfied(3), 3.95, 0.01);
    // The expected values for the floor are rounded to two decimals, hence the wide tolerance of
    // 0.01 beside the 1e-12 used where the formula itself is written out.
    EXPECT_NEAR(floorDissatisfied(24), 5.53, 0.01);
    EXPECT_NEAR(floorDissatisfied(20), 8.50, 0.01);
}

// ISO 7730:2005 Annex A's limits in each item's own unit, just inside, on and just outside each
// bound, as shown.
TEST(LocalDiscomfort, CategoriesFromTheTablesOfLimitsAsShown) {
    // Each value is rounded as shown before it is classed: draught to one decimal, so 9.96 becomes
    // 10.0 and falls to B, the vertical difference to two, so 3.996 becomes 4.00 and falls out of
    // C. Upper bounds are excluded for these two but included for the floor, where 19, 29 and 31
    // still belong to the better category. The floor passes straight from A to C because A and B
    // share one range.
    const struct {
        LocalItem item;
        double value;
        ComfortCategory category;
    } cases[] = {
        {LocalItem::Draught, 9.94, ComfortCategory::A},
        {LocalItem::Draught, 9.96, ComfortCategory::B},
        {LocalItem::Draught, 10, ComfortCategory::B},
        {LocalItem::Draught, 19.9, ComfortCategory::B},
        {LocalItem::Draught, 20, ComfortCategory::C},
        {LocalItem::Draught, 29.9, ComfortCategory::C},
        {LocalItem::Draught, 30, ComfortCategory::None},
        {LocalItem::VerticalAir, 1.99, ComfortCategory::A},
        {LocalItem::VerticalAir, 2, ComfortCategory::B},
        {LocalItem::VerticalAir, 2.99, ComfortCategory::B},
        {LocalItem::VerticalAir, 3, ComfortCategory::C},
        {LocalItem::VerticalAir, 3.994, ComfortCategory::C},
        {LocalItem::VerticalAir, 3.996, ComfortCategory::None},
        {LocalItem::VerticalAir, 4, ComfortCategory::None},
        {LocalItem::Floor, 18.99, ComfortCategory::C},
        {LocalItem::Floor, 19, ComfortCategory::A},
        {LocalItem::Floor, 29, ComfortCategory::A},
        {LocalItem::Floor, 29.004, ComfortCategory::A},
        {LocalItem::Floor, 29.01, ComfortCategory::C},
        {LocalItem::Floor, 31, ComfortCategory::C},
        {LocalItem::Floor, 31.01, ComfortCategory::None},
        {LocalItem::Floor, 17, ComfortCategory::C},
        {LocalItem::Floor, 16.99, ComfortCategory::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.item) << " at " << c.value);
        EXPECT_EQ(localCategory(c.item, c.value), c.category);
    }
    // Radiant asymmetries have no B of their own either: a warm ceiling goes from A at 4.99 K to C
    // at 5 K and to None at 7 K.
    const struct {
        AsymmetryKind kind;
        double dt;
        ComfortCategory category;
    } asymmetries[] = {
        {AsymmetryKind::WarmCeiling, 4.99, ComfortCategory::A},
        {AsymmetryKind::WarmCeiling, 5, ComfortCategory::C},
        {AsymmetryKind::WarmCeiling, 6.99, ComfortCategory::C},
        {AsymmetryKind::WarmCeiling, 7, ComfortCategory::None},
        {AsymmetryKind::CoolWall, 9.99, ComfortCategory::A},
        {AsymmetryKind::CoolWall, 10, ComfortCategory::C},
        {AsymmetryKind::CoolWall, 12.99, ComfortCategory::C},
        {AsymmetryKind::CoolWall, 13, ComfortCategory::None},
        {AsymmetryKind::CoolCeiling, 13.99, ComfortCategory::A},
        {AsymmetryKind::CoolCeiling, 14, ComfortCategory::C},
        // beyond the cool ceiling's curve (15 K) the table still classes it
        {AsymmetryKind::CoolCeiling, 16.1, ComfortCategory::C},
        {AsymmetryKind::CoolCeiling, 18, ComfortCategory::None},
        {AsymmetryKind::WarmWall, 22.99, ComfortCategory::A},
        {AsymmetryKind::WarmWall, 23, ComfortCategory::C},
        {AsymmetryKind::WarmWall, 24.98, ComfortCategory::C},
        {AsymmetryKind::WarmWall, 34.99, ComfortCategory::C},
        {AsymmetryKind::WarmWall, 35, ComfortCategory::None},
    };
    for (const auto& c : asymmetries) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.dt);
        EXPECT_EQ(asymmetryCategory(c.kind, c.dt), c.category);
        // never a category its limit contradicts: A and B exactly below the limit
        EXPECT_EQ(c.category <= ComfortCategory::B, meetsAsymmetryLimit(c.kind, c.dt));
    }
}

// The side departing more from t_r causes the asymmetry; warm if it is the warmer side.
TEST(LocalDiscomfort, TheRoomDecidesWhetherAnAsymmetryIsWarmOrCool) {
    // First and second are front and back, left and right, or up and down. With 25.66 and 20
    // around a t_r of 21.88 the departures are 3.78 and 1.88, so the first side causes it, and
    // being the warmer one it is a warm wall. With 21 and 15 around 20.5 they are 0.5 and 5.5, so
    // the cooler second side makes it a cool wall. On the vertical axis the kind follows the
    // ceiling alone, whichever side is the cause: a floor at 29 under 21 is a cool ceiling. Equal
    // sides give Neither twice, with the cool wall as kind.
    const struct {
        const char* name;
        AsymmetryAxis axis;
        double first, second, meanRadiant;
        WarmerSide warmer, causing;
        AsymmetryKind kind;
    } cases[] = {
        {"warm front wall", AsymmetryAxis::FrontBack, 25.66, 20, 21.88, WarmerSide::First, WarmerSide::First,
         AsymmetryKind::WarmWall},
        {"cool back wall", AsymmetryAxis::FrontBack, 21, 15, 20.5, WarmerSide::First, WarmerSide::Second,
         AsymmetryKind::CoolWall},
        {"cool left wall", AsymmetryAxis::LeftRight, 14, 20, 19, WarmerSide::Second, WarmerSide::First,
         AsymmetryKind::CoolWall},
        {"warm right wall", AsymmetryAxis::LeftRight, 20, 30, 22, WarmerSide::Second, WarmerSide::Second,
         AsymmetryKind::WarmWall},
        {"even departures: the warm side", AsymmetryAxis::FrontBack, 24, 20, 22, WarmerSide::First, WarmerSide::First,
         AsymmetryKind::WarmWall},
        {"no asymmetry", AsymmetryAxis::FrontBack, 20, 20, 20, WarmerSide::Neither, WarmerSide::Neither,
         AsymmetryKind::CoolWall},
        {"warm ceiling", AsymmetryAxis::Vertical, 28.59, 20, 21.79, WarmerSide::First, WarmerSide::First,
         AsymmetryKind::WarmCeiling},
        {"cool ceiling", AsymmetryAxis::Vertical, 15, 21, 20.5, WarmerSide::Second, WarmerSide::First,
         AsymmetryKind::CoolCeiling},
        {"warm floor: judged as a cool ceiling", AsymmetryAxis::Vertical, 21, 29, 22, WarmerSide::Second,
         WarmerSide::Second, AsymmetryKind::CoolCeiling},
        {"cold floor: the ceiling is the warm side", AsymmetryAxis::Vertical, 21, 14, 20.5, WarmerSide::First,
         WarmerSide::Second, AsymmetryKind::WarmCeiling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AsymmetryCause cause = causeOf(c.axis, c.first, c.second, c.meanRadiant);
        EXPECT_EQ(cause.warmer, c.warmer);
        EXPECT_EQ(cause.causing, c.causing);
        EXPECT_EQ(cause.kind, c.kind);
    }
}

TEST(SeatAssessment, TheWorstItemDecidesTheSeat) {
    // Builds an occupant at the given air temperature and changes one further input, so that each
    // case differs from the defaults only where its name says.
    const auto with = [](double ta, auto change) {
        Occupant o = occupantAt(ta);
        change(o);
        return o;
    };
    // Each case makes one item worse than the others. The warm ceiling, 40 °C over 22 °C in the
    // cube, gives about 10.4 K, past the 7 K where C ends; the vertical difference of 3.5 K lies
    // in C, between 3 and 4. In the last case the items are equally good, and the tie goes to the
    // whole body.
    const struct {
        const char* name;
        Occupant occupant;
        SurfaceKelvins kelvins;
        ComfortCategory category;
        DecidingItem decidedBy;
    } cases[] = {
        {"cool whole body", occupantAt(22), kelvinsOf(20, 30, 20, 20, 20, 20), ComfortCategory::None,
         DecidingItem::WholeBody},
        {"neutral, draughty", with(26, [](Occupant& o) { o.airSpeed = 0.3; }), kelvinsOf(26, 26, 26, 26, 26, 26),
         ComfortCategory::C, DecidingItem::Draught},
        {"neutral, warm head", with(24.5, [](Occupant& o) { o.verticalDifference = 3.5; }),
         kelvinsOf(24.5, 24.5, 24.5, 24.5, 24.5, 24.5), ComfortCategory::C, DecidingItem::VerticalAir},
        {"warm floor", occupantAt(24), kelvinsOf(23, 23, 23, 23, 35, 23), ComfortCategory::None, DecidingItem::Floor},
        {"warm ceiling", occupantAt(23), kelvinsOf(22, 22, 22, 22, 22, 40), ComfortCategory::None,
         DecidingItem::Vertical},
        {"all A", occupantAt(24.5), kelvinsOf(24.5, 24.5, 24.5, 24.5, 24.5, 24.5), ComfortCategory::A,
         DecidingItem::WholeBody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SeatAssessmentResult result = assessSeat(c.occupant, kCube, c.kelvins);
        ASSERT_TRUE(result.value);
        EXPECT_EQ(result.value->category, c.category);
        EXPECT_EQ(result.value->decidedBy, c.decidedBy);
    }
}

TEST(SeatAssessment, ItemsAreAssessedAsFarAsTheInputsGo) {
    Occupant o;  // no air temperature, no vertical difference
    // Surface temperatures and distances are enough for the radiant items and the floor. The
    // draught also needs the air temperature and the vertical item the measured difference, so
    // both stay empty; without a whole body result there is no overall category, rather than one
    // drawn from the local items only.
    const SeatAssessmentResult partial = assessSeat(o, kCube, kelvinsOf(20, 30, 20, 20, 20, 20));
    ASSERT_TRUE(partial.value);
    EXPECT_FALSE(partial.value->wholeBody);
    EXPECT_FALSE(partial.value->category);
    EXPECT_FALSE(partial.value->local[static_cast<int>(LocalItem::Draught)]);
    EXPECT_FALSE(partial.value->local[static_cast<int>(LocalItem::VerticalAir)]);
    // The value is the asymmetry as shown, already rounded to 0.01 K, which is why it can be held
    // to 5.66 within 1e-9 below.
    const LocalResult& frontBack = *partial.value->local[static_cast<int>(LocalItem::FrontBack)];
    // The README's cube: front 25,66 °C, back 20 °C, t_r 21,88 °C seated; the warm front wall causes it.
    EXPECT_NEAR(frontBack.value, 5.66, 1e-9);
    EXPECT_EQ(frontBack.cause.kind, AsymmetryKind::WarmWall);
    EXPECT_NEAR(partial.value->meanRadiant, 21.88, 0.005);
    // The surface temperatures pass through floats in kelvins, whose steps near 293 are about
    // 3e-5, so 20 °C is compared with a tolerance and not exactly.
    EXPECT_NEAR(partial.value->local[static_cast<int>(LocalItem::Floor)]->value, 20, 1e-5);

    // The same occupant now gets the inputs that were missing, so the items that were empty above
    // must appear. The posture changes as well, to show that it reaches t_r.
    o.airTemperature = 22;
    o.verticalDifference = 2;
    o.posture = Posture::Standing;
    const SeatAssessmentResult whole = assessSeat(o, kCube, kelvinsOf(20, 30, 20, 20, 20, 20));
    ASSERT_TRUE(whole.value);
    // Standing gives the front and back directions more weight than sitting does, so the same 30
    // °C front wall lifts t_r from 21.88 to 22.05.
    EXPECT_NEAR(whole.value->meanRadiant, 22.05, 0.005);
    // Compared exactly: the whole body and the seat must use one and the same t_r, not two
    // computations of it.
    EXPECT_EQ(whole.value->wholeBody->meanRadiant, whole.value->meanRadiant);
    EXPECT_TRUE(whole.value->local[static_cast<int>(LocalItem::Draught)]);
    EXPECT_TRUE(whole.value->local[static_cast<int>(LocalItem::VerticalAir)]);

    // An input out of range fails the whole assessment with an error code, unlike a missing one,
    // which only leaves its items empty.
    o.relativeHumidity = 120;
    EXPECT_EQ(assessSeat(o, kCube, kelvinsOf(20, 30, 20, 20, 20, 20)).errorCode, kInvalidArgument);
    // The first distance is the one to the ceiling; a distance of zero is refused as well.
    EXPECT_TRUE(assessSeat(occupantAt(22), Room{0, 1, 1, 1, 1, 1}, kelvinsOf(20, 20, 20, 20, 20, 20)).errorCode);
}

// A seat 5 cm from a 45 °C front wall, the rest at 20 °C and the air at 22 °C: t_r is pulled
// toward the wall, so the back wall departs more from t_r, but the front departs more from the
// air, and the wall is a warm wall.
TEST(SeatAssessment, AHotWallCloseByIsAWarmWall) {
    const Room nearFront{.ceiling = 1.6f, .left = 2, .right = 2, .floor = 1.1f, .front = 0.05f, .back = 4};
    const SeatAssessmentResult seat = assessSeat(occupantAt(22), nearFront, kelvinsOf(20, 45, 20, 20, 20, 20));
    ASSERT_TRUE(seat.value);
    const LocalResult& frontBack = *seat.value->local[static_cast<int>(LocalItem::FrontBack)];
    // Measured from the air at 22 °C, the front side departs by about 23 K and the back by 2 K, so
    // the front is both the warmer and the causing side.
    EXPECT_EQ(frontBack.cause.warmer, WarmerSide::First);
    EXPECT_EQ(frontBack.cause.causing, WarmerSide::First);
    EXPECT_EQ(frontBack.cause.kind, AsymmetryKind::WarmWall);
    // The category has to follow from the kind chosen with the air's help. Judged as a cool wall
    // the same asymmetry would meet a stricter limit, 10 K instead of 23 K.
    EXPECT_EQ(frontBack.category, asymmetryCategory(AsymmetryKind::WarmWall, frontBack.value));
    // without the air, from t_r as before: the far wall departs more
    Occupant noAir = occupantAt(22);
    // An empty air temperature makes t_r the reference, so the same room and surfaces can give
    // another cause.
    noAir.airTemperature.reset();
    const SeatAssessmentResult dark = assessSeat(noAir, nearFront, kelvinsOf(20, 45, 20, 20, 20, 20));
    ASSERT_TRUE(dark.value);
    // The back side faces only 20 °C surfaces. Once t_r is higher than midway between the two
    // sides, the back departs more from it, and as the cooler side it makes the asymmetry a cool
    // wall.
    EXPECT_GT(dark.value->meanRadiant, 22);
    EXPECT_EQ(dark.value->local[static_cast<int>(LocalItem::FrontBack)]->cause.kind, AsymmetryKind::CoolWall);
}

TEST(SeatAssessment, BeyondARadiantCurveThereIsNoPercentageAndNoCategory) {
    // A 40 °C ceiling over 20 °C: about 14 K of warm ceiling asymmetry, in its curve (below 23 K)
    // but far beyond its 5 K limit; a 90 °C one leaves the curve.
    const SeatAssessmentResult inCurve = assessSeat(occupantAt(22), kCube, kelvinsOf(20, 20, 20, 20, 20, 40));
    const LocalResult& vertical = *inCurve.value->local[static_cast<int>(LocalItem::Vertical)];
    // Having a percentage and meeting the limit are separate matters: the warm ceiling's curve
    // runs on to 23 K while its limit is 5 K.
    EXPECT_TRUE(vertical.percentDissatisfied);
    EXPECT_FALSE(vertical.meetsLimit);
    const SeatAssessmentResult beyond = assessSeat(occupantAt(22), kCube, kelvinsOf(20, 20, 20, 20, 20, 90));
    const LocalResult& far = *beyond.value->local[static_cast<int>(LocalItem::Vertical)];
    // At 90 °C the asymmetry is about 44 K. The flag tells a percentage left out because the curve
    // has ended from one that is merely absent, and the category is then None, the worst, instead
    // of being empty.
    EXPECT_FALSE(far.percentDissatisfied);
    EXPECT_TRUE(far.outsideCurve);
    EXPECT_EQ(far.category, ComfortCategory::None);
}

// Where the cooling effect has no root, the whole body says why and keeps what comes before the
// PMV; every local item stays, and no category is made up without the PMV.
TEST(SeatAssessment, AFailingCoolingEffectIsTheWholeBodysAlone) {
    Occupant o = occupantAt(0);
    o.method = ComfortMethod::Ashrae55;
    o.airSpeed = 5;
    o.metabolicRate = 3;
    o.clothing = 1;
    // These two inputs are there for the local items: without them the vertical difference and the
    // ankle draft would be empty for lack of data, and the loop below could not show that they
    // outlive the failure.
    o.verticalDifference = 2;
    o.ankleAirSpeed = 0.1;
    std::array<float, kDirectionCount> planes{};
    // With six equal planes t_r is 80 °C and the asymmetries are zero. This form of assessSeat
    // takes the plane radiant temperatures directly, with the floor temperature as its last
    // argument.
    planes.fill(80.0f);
    // Confirms the premise first: for this occupant coolingEffect itself finds no value, using the
    // air speed and clothing adjusted for the activity of 3 met. If it ever found one, the checks
    // below would be testing something else.
    ASSERT_FALSE(coolingEffect(0, 80, relativeAirSpeed(5, 3), 50, 3, dynamicClothing(1, 3), Posture::Seated));
    const SeatAssessmentResult seat = assessSeat(o, planes, 80);
    ASSERT_TRUE(seat.value);
    EXPECT_FALSE(seat.errorCode);
    // The whole body result is present although the PMV is not. Its gap names the reason, so a
    // reader of the result must look at it before using the PMV.
    ASSERT_TRUE(seat.value->wholeBody);
    EXPECT_EQ(seat.value->wholeBody->gap, WholeBodyGap::NoCoolingEffect);
    EXPECT_NEAR(seat.value->wholeBody->operative, 0.7 * 0 + 0.3 * 80, 1e-3);  // A = 0,7 above 0,6 m/s
    EXPECT_TRUE(std::isfinite(seat.value->wholeBody->standardEffective));
    // Being outside the range of application is recorded beside the numbers and does not stop them
    // from being computed.
    EXPECT_TRUE(seat.value->wholeBody->outside(RangeItem::AirTemperature));
    for (LocalItem item : {LocalItem::FrontBack, LocalItem::LeftRight, LocalItem::Vertical, LocalItem::Floor,
                           LocalItem::VerticalAir, LocalItem::Draught, LocalItem::AnkleDraft}) {
        SCOPED_TRACE(static_cast<int>(item));
        EXPECT_TRUE(seat.value->local[static_cast<std::size_t>(item)]);
    }
    // The local items alone would allow a worst category, but without the PMV it could look better
    // than the seat is, so it stays empty.
    EXPECT_FALSE(seat.value->category);
    EXPECT_FALSE(seat.value->ashraeCompliant);
    // an 80 °C floor fails ASHRAE 55's 19-29 °C whatever the PMV
    EXPECT_FALSE(seat.value->local[static_cast<std::size_t>(LocalItem::Floor)]->meetsLimit);
}

// ASHRAE 55-2020 5.3.4's limits on the value as shown: just inside, on, just outside.
TEST(LocalDiscomfort, Ashrae55LimitsAsShown) {
    // The kind matters only to the radiant items and the posture to the vertical difference, whose
    // limit is 3 K seated and 4 K standing; elsewhere they are fillers. The ankle draft is judged
    // to one decimal, so 19.96 becomes 20.0 and fails. The floor's bounds are included, while the
    // other limits must be undercut.
    const struct {
        LocalItem item;
        double value;
        AsymmetryKind kind;
        Posture posture;
        bool meets;
    } cases[] = {
        {LocalItem::FrontBack, 22.99, AsymmetryKind::WarmWall, Posture::Seated, true},
        {LocalItem::FrontBack, 23, AsymmetryKind::WarmWall, Posture::Seated, false},
        {LocalItem::LeftRight, 9.994, AsymmetryKind::CoolWall, Posture::Seated, true},
        {LocalItem::LeftRight, 9.996, AsymmetryKind::CoolWall, Posture::Seated, false},
        {LocalItem::Vertical, 4.99, AsymmetryKind::WarmCeiling, Posture::Seated, true},
        {LocalItem::Vertical, 14, AsymmetryKind::CoolCeiling, Posture::Seated, false},
        {LocalItem::VerticalAir, 2.99, AsymmetryKind::CoolWall, Posture::Seated, true},
        {LocalItem::VerticalAir, 3, AsymmetryKind::CoolWall, Posture::Seated, false},
        {LocalItem::VerticalAir, 3.99, AsymmetryKind::CoolWall, Posture::Standing, true},
        {LocalItem::VerticalAir, 4, AsymmetryKind::CoolWall, Posture::Standing, false},
        {LocalItem::Floor, 18.99, AsymmetryKind::CoolWall, Posture::Seated, false},
        {LocalItem::Floor, 19, AsymmetryKind::CoolWall, Posture::Seated, true},
        {LocalItem::Floor, 29, AsymmetryKind::CoolWall, Posture::Seated, true},
        {LocalItem::Floor, 29.01, AsymmetryKind::CoolWall, Posture::Seated, false},
        {LocalItem::AnkleDraft, 19.94, AsymmetryKind::CoolWall, Posture::Seated, true},
        {LocalItem::AnkleDraft, 19.96, AsymmetryKind::CoolWall, Posture::Seated, false},
        {LocalItem::AnkleDraft, 20, AsymmetryKind::CoolWall, Posture::Seated, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.item) << " at " << c.value);
        EXPECT_EQ(meetsAshraeLimit(c.item, c.value, c.kind, c.posture), c.meets);
    }
    // Both arguments must lie below their bounds, 0.7 and 1.3. The two refusals each put one
    // argument exactly on its bound and keep the other below, so neither check can stand in for
    // the other.
    EXPECT_TRUE(ashraeLocalApplies(0.69, 1.29));
    EXPECT_FALSE(ashraeLocalApplies(0.7, 1.2));
    EXPECT_FALSE(ashraeLocalApplies(0.5, 1.3));
}
