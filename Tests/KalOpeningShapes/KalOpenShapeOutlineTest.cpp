// The outlines of the 15 shapes: their areas and boxes worked by hand, the members their segments stand for,
// their assembly outlines, and the rules by which they accept and repair a width, height and rise.
#include "KalProfilePictures.h"
#include "KalScene.h"

#include "KalOpeningShapes/KalOpenShapes.h"

#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeNestedGridSegment.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "KalRmCString.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCircArc2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using KalShapeTest::expectBox;
using KalShapeTest::positions;

constexpr double kPi = std::numbers::pi;
// Width and height differ so that a shape mixing them up gives another area or box. With the rise
// of 12 the arch gets the plain radius 19.5 and jambs of 36.
constexpr double kWidth = 36.0;
constexpr double kHeight = 48.0;
constexpr double kRise = 12.0;
// Every outline is built with its box's lower-left corner here, away from the origin.
constexpr double kX0 = 2.0;
// Differs from kX0 so that exchanged offsets show in the box.
constexpr double kY0 = 3.0;

// The shapes have no frame and no trim, so the tests see the bare outline. Most go through
// outline(), which computes it directly and so bypasses the frame outlines that a shape keeps once
// built.
class KalOpenShapeOutline : public testing::Test {
protected:
    static void SetUpTestSuite() { KalShapeTest::registerClasses(); }

    static std::unique_ptr<KalOpenShape> shape(KalOpenShape::ShapeType type, double width = kWidth,
                                               double height = kHeight, double rise = kRise)
    {
        return KalOpenShape::createShapeObject(type, width, height, rise, 0.0, 0.0, 0, 0.0);
    }
    // Width and height are handed to the calculation and need not be those the shape was made
    // with, so one shape can be drawn in several proportions. The rise is not handed over and
    // stays the shape's own.
    static KalGeProfile outline(const KalOpenShape& shape, double width = kWidth, double height = kHeight)
    {
        KalGeProfile profile;
        shape.calculateShapeProfile(width, height, kX0, kY0, profile);
        return profile;
    }
};

// The area of a circular segment of the radius cut off by a chord at the sagitta.
double segmentArea(double radius, double sagitta)
{
    // The sector of the arc less the triangle between chord and centre. For radius 19.5 and
    // sagitta 12 the apothem is 7.5 and half the chord 18, so the area is 447.176 - 135 = 312.176.
    // Beyond a half circle the apothem turns negative and the triangle is added, as it should be.
    const double apothem = radius - sagitta;
    return radius * radius * std::acos(apothem / radius) - apothem * std::sqrt(radius * radius - apothem * apothem);
}

} // namespace

// Covers 13 of the 15 types. The oval is left to a test of its own because its facets depend on
// the working drawing, and the custom shape because it needs a definition.
TEST_F(KalOpenShapeOutline, EveryShapeHasOneCounterClockwiseRingOfItsAreaWithinItsBox)
{
    // The leg of the triangle cut from each corner. A regular octagon 36 wide has the side 36 / (1
    // + sqrt 2) = 14.912, and the leg is that over sqrt 2, 10.544. Four triangles of half the leg
    // squared come to twice the leg squared. The extra height goes into the jambs.
    const double octagonCorner = kWidth / 2.414213562373 * 0.7071067811865;
    const double hexagonHalf = kWidth / 2.0;
    // The point at top and bottom is 18 / sqrt 3 = 10.392 high, the rise of a 30-degree slope over
    // half the width. Four corner triangles of 18 x 10.392 / 2 are missing from the box.
    const double hexagonLeg = 0.5773502691896 * hexagonHalf;
    // The arch of rise 12 on a span of 36 has the radius (18^2 + 12^2) / 24 = 19.5.
    const double archArea = kWidth * (kHeight - kRise) + segmentArea(19.5, kRise);
    // A pointed arch of rise 18 sqrt 3 over a span of 36 has two arcs of radius 36 centred on the springing
    // points: two 60-degree sectors less the equilateral triangle between them.
    const double gothicRise = 18.0 * std::sqrt(3.0);
    // Each 60-degree sector is a sixth of a circle of radius 36, so the two make up pi / 3 of the
    // width squared, and the triangle counted twice is taken off once. With jambs of 16.823 the
    // area is 605.63 + 795.98 = 1401.61.
    const double gothicArea = kWidth * (kHeight - gothicRise) + kWidth * kWidth * (kPi / 3.0 - std::sqrt(3.0) / 4.0);
    // The top is measured from the bottom of the box, and the positions follow the ring from its
    // first segment: 7 is the sill, 5 the end jamb, 6 the head and 4 the start jamb.
    struct Case {
        KalOpenShape::ShapeType type;
        double rise;
        double area;
        double top;
        std::vector<std::int32_t> positions;
    };
    // Shapes without a rise are given one too and must ignore it. The half-round has jambs of 48 -
    // 18 = 30. The quarter-round with radius 36 and the round with radius 18 reach the same 432 +
    // 1017.88 by different sums. The circle takes its diameter from the width, so its top is 36,
    // not 48.
    const Case cases[] = {
        {KalOpenShape::kRect, kRise, kWidth * kHeight, kHeight, {7, 5, 6, 4}},
        {KalOpenShape::kTrapezoid, kRise, kWidth * (kHeight + kHeight - kRise) / 2.0, kHeight, {7, 5, 6, 4}},
        {KalOpenShape::kPeakPentagon,
         kRise,
         kWidth * (kHeight - kRise) + kWidth * kRise / 2.0,
         kHeight,
         {7, 5, 6, 6, 4}},
        {KalOpenShape::kIsocTriangle, kRise, kWidth * kHeight / 2.0, kHeight, {7, 5, 4}},
        {KalOpenShape::kRightTriangle, kRise, kWidth * kHeight / 2.0, kHeight, {7, 5, 4}},
        {KalOpenShape::kOctagon,
         kRise,
         kWidth * kHeight - 2.0 * octagonCorner * octagonCorner,
         kHeight,
         {7, 7, 5, 6, 6, 6, 4, 7}},
        {KalOpenShape::kHexagon, kRise, kWidth * kHeight - 2.0 * hexagonHalf * hexagonLeg, kHeight, {7, 5, 6, 6, 4, 7}},
        {KalOpenShape::kArched, kRise, archArea, kHeight, {7, 5, 6, 4}},
        {KalOpenShape::kGothic, gothicRise, gothicArea, kHeight, {7, 5, 6, 6, 4}},
        {KalOpenShape::kHalfRound,
         kRise,
         kWidth * (kHeight - kWidth / 2.0) + kPi * 18.0 * 18.0 / 2.0,
         kHeight,
         {7, 5, 6, 4}},
        {KalOpenShape::kQuarterRound,
         kRise,
         kWidth * (kHeight - kWidth) + kPi * kWidth * kWidth / 4.0,
         kHeight,
         {7, 5, 6, 4}},
        {KalOpenShape::kRound, kRise, kWidth * (kHeight - kWidth) + kPi * 18.0 * 18.0, kHeight, {7, 5, 6, 4}},
        {KalOpenShape::kCircle, kRise, kPi * 18.0 * 18.0, kWidth, {6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::unique_ptr<KalOpenShape> opening = shape(c.type, kWidth, kHeight, c.rise);
        const KalGeProfile profile = outline(*opening);
        ASSERT_EQ(profile.count(), 1);
        EXPECT_TRUE(profile.ringAt(0)->isValidRing());
        EXPECT_NEAR(profile.area(), c.area, 1e-6);
        expectBox(profile, {kX0, kY0, kX0 + kWidth, kY0 + c.top}, 1e-6);
        EXPECT_EQ(positions(profile), c.positions);
    }
}

TEST_F(KalOpenShapeOutline, AnArchWithoutJambsSpringsFromTheBottomCorners)
{
    // A rise equal to the height leaves jambs of no length, which are dropped instead of being
    // added as empty segments. The radius is (18^2 + 48^2) / 96 = 27.375, less than the rise, so
    // the arc swings out beyond the width; the ends and the top are what can be told from the
    // sizes.
    const KalGeProfile profile = outline(*shape(KalOpenShape::kArched, kWidth, kHeight, kHeight));
    ASSERT_EQ(profile.count(), 1);
    EXPECT_EQ(positions(profile), (std::vector<std::int32_t>{7, 6}));
    const KalGeSegment2d* arc = profile.ringAt(0)->segmentAt(1);
    // The ring runs counter-clockwise, so the arch goes from the right corner back to the left
    // one.
    EXPECT_TRUE(arc->startPoint().isEqualTo({kX0 + kWidth, kY0}));
    EXPECT_TRUE(arc->endPoint().isEqualTo({kX0, kY0}));
    EXPECT_NEAR(profile.top(), kY0 + kHeight, 1e-9);
}

TEST_F(KalOpenShapeOutline, APointedArchOfRiseEighteenRootThreeIsCentredOnTheOppositeSpringingPoints)
{
    const KalGeProfile profile = outline(*shape(KalOpenShape::kGothic, kWidth, kHeight, 18.0 * std::sqrt(3.0)));
    // The height at which the arcs leave the jambs: 3 + 48 - 31.177 = 19.823.
    const double springing = kY0 + kHeight - 18.0 * std::sqrt(3.0);
    // The casts are unchecked and rest on the ring order 7, 5, 6, 6, 4: index 2 is the right half
    // of the head, index 3 the left half. Each is struck from the far side, which makes the radius
    // equal to the full span.
    const auto& right = static_cast<const ZyGeCircArc2d&>(*profile.ringAt(0)->segmentAt(2)->curvePtr());
    const auto& left = static_cast<const ZyGeCircArc2d&>(*profile.ringAt(0)->segmentAt(3)->curvePtr());
    EXPECT_NEAR(right.radius(), 36.0, 1e-9);
    EXPECT_TRUE(right.center().isEqualTo({kX0, springing}));
    EXPECT_TRUE(left.center().isEqualTo({kX0 + kWidth, springing}));
}

// All the outlines here come from shapes made 36 x 48; the proportions come from the sizes passed
// to outline(). The shorter side sets the radius, and what is left of the longer side becomes
// straight segments.
TEST_F(KalOpenShapeOutline, QuarterRoundsAndRoundsFollowTheRatioOfWidthToHeight)
{
    // Square: the head arc alone. Wider than high: the arc is the end jamb and a flat head 12 long is left of it.
    const KalGeProfile square = outline(*shape(KalOpenShape::kQuarterRound), 36.0, 36.0);
    // With no height left over there is no end jamb, so the arc runs from the sill straight to the
    // start jamb.
    EXPECT_EQ(positions(square), (std::vector<std::int32_t>{7, 6, 4}));
    EXPECT_NEAR(square.area(), kPi * 36.0 * 36.0 / 4.0, 1e-6);
    const KalGeProfile wide = outline(*shape(KalOpenShape::kQuarterRound), 48.0, 36.0);
    EXPECT_EQ(positions(wide), (std::vector<std::int32_t>{7, 5, 6, 4}));
    EXPECT_NEAR(wide.ringAt(0)->segmentAt(2)->length(), 12.0, 1e-9);
    // The radius is the height, 36, and the remaining 48 - 36 = 12 of the width is a rectangle of
    // full height.
    EXPECT_NEAR(wide.area(), 12.0 * 36.0 + kPi * 36.0 * 36.0 / 4.0, 1e-6);

    const KalGeProfile circle = outline(*shape(KalOpenShape::kRound), 36.0, 36.0);
    // A full circle is split into an upper half, the head, and a lower half, the sill.
    EXPECT_EQ(positions(circle), (std::vector<std::int32_t>{6, 7}));
    const KalGeProfile tall = outline(*shape(KalOpenShape::kRound), 36.0, 48.0);
    // Segment 1 is the straight end jamb between the two half circles, 48 - 36 long.
    EXPECT_NEAR(tall.ringAt(0)->segmentAt(1)->length(), 12.0, 1e-9);
    const KalGeProfile flat = outline(*shape(KalOpenShape::kRound), 48.0, 36.0);
    // Lying flat, the half circles are the jambs and the straight pieces the sill and head, and
    // the ring starts with the start jamb on the left.
    EXPECT_EQ(positions(flat), (std::vector<std::int32_t>{4, 7, 5, 6}));
    EXPECT_NEAR(flat.area(), 12.0 * 36.0 + kPi * 18.0 * 18.0, 1e-6);
    expectBox(flat, {kX0, kY0, kX0 + 48.0, kY0 + 36.0});
}

TEST_F(KalOpenShapeOutline, HexagonsPointAcrossTheLongerSide)
{
    const KalGeProfile wide = outline(*shape(KalOpenShape::kHexagon), 48.0, 36.0);
    // Two segments meet at the point on either side, so both jamb positions occur twice; in the
    // upright form of the table it is the sill and the head that do.
    EXPECT_EQ(positions(wide), (std::vector<std::int32_t>{7, 5, 5, 6, 4, 4}));
    // Flat top and bottom, a point at mid-height on the right.
    EXPECT_TRUE(wide.ringAt(0)->segmentAt(2)->startPoint().isEqualTo({kX0 + 48.0, kY0 + 18.0}));
    const KalGeProfile square = outline(*shape(KalOpenShape::kHexagon), 36.0, 36.0);
    // Equal sides count as upright: the ring starts at a point in the middle of the bottom.
    EXPECT_TRUE(square.ringAt(0)->segmentAt(0)->startPoint().isEqualTo({kX0 + 18.0, kY0}));
}

TEST_F(KalOpenShapeOutline, AnOvalFollowsTheFacetDeviationOfTheWorkingDrawing)
{
    ZyDbDatabase database;
    // The working database is global to the process, so the former one is kept and put back before
    // the local database goes out of scope.
    ZyDbDatabase* previous = zydbHostApplicationServices()->workingDatabase();
    zydbHostApplicationServices()->setWorkingDatabase(&database);
    const std::unique_ptr<KalOpenShape> oval = shape(KalOpenShape::kOval);
    // The setup is opened for write and has to be closed again before the outline reads the
    // deviation. A failed ASSERT leaves only this lambda, not the test.
    const auto setDeviation = [&database](double deviation) {
        KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(&database, ZyDb::kForWrite);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->setFacetDeviation(deviation), Hosk::eOk);
        EXPECT_EQ(setup->close(), Hosk::eOk);
    };
    setDeviation(0.5);
    const KalGeProfile coarse = outline(*oval);
    // The same oval is drawn again with no change to itself: the deviation is looked up when the
    // outline is calculated, not when the shape is made.
    setDeviation(0.01);
    const KalGeProfile fine = outline(*oval);
    zydbHostApplicationServices()->setWorkingDatabase(previous);

    EXPECT_GT(fine.ringAt(0)->count(), coarse.ringAt(0)->count());
    // Chords lie inside the ellipse, closer the finer they are.
    const double ellipse = kPi * 18.0 * 24.0;
    EXPECT_LT(coarse.area(), ellipse);
    EXPECT_GT(fine.area(), coarse.area());
    // The ellipse with half axes 18 and 24 has the area 1357.17; the finer chords may miss at most
    // 2 of it.
    EXPECT_NEAR(fine.area(), ellipse, 2.0);
    const std::vector<std::int32_t> finePositions = positions(fine);
    // Like the circle, the oval starts with its upper half, all head, and ends with the lower half
    // as the sill.
    EXPECT_EQ(finePositions.front(), 6);
    EXPECT_EQ(finePositions.back(), 7);
    // The box can only be this exact if the facets have corners at the four ends of the axes.
    expectBox(fine, {kX0, kY0, kX0 + kWidth, kY0 + kHeight}, 1e-6);
}

// A width of zero or less gives no radius to draw with. The profile is left as it was, here empty,
// so a caller has to check for a ring before using ringAt(0).
TEST_F(KalOpenShapeOutline, ADegenerateHalfRoundAddsNoRing)
{
    const std::unique_ptr<KalOpenShape> halfRound = shape(KalOpenShape::kHalfRound);
    for (const double width : {0.0, -10.0}) {
        KalGeProfile profile;
        halfRound->calculateShapeProfile(width, kHeight, 0.0, 0.0, profile);
        EXPECT_TRUE(profile.isEmpty()) << width;
    }
    // As high as half its width, the half-round has no jambs.
    EXPECT_EQ(positions(outline(*halfRound, kWidth, kWidth / 2.0)), (std::vector<std::int32_t>{7, 6}));
}

// An unknown type still yields a usable shape, and the sizes, the door flag and the trim are
// carried over to it unchanged.
TEST_F(KalOpenShapeOutline, TheFactoryMakesARectangleOfAnUnknownTypeAndNamesTheTypes)
{
    const auto unknown = static_cast<KalOpenShape::ShapeType>(99);
    const std::unique_ptr<KalOpenShape> made = KalOpenShape::createShapeObject(unknown, 30, 40, 5, 2, 4, 1, 7);
    EXPECT_EQ(made->isA(), KalOpenRect::desc());
    EXPECT_EQ(made->width(), 30.0);
    EXPECT_EQ(made->frameDepth(), 4.0);
    EXPECT_EQ(made->isDoor(), 1);
    EXPECT_EQ(made->trimWidth(), 7.0);
    EXPECT_FALSE(KalOpenShape::shapeHasRise(unknown));
    for (const auto type :
         {KalOpenShape::kArched, KalOpenShape::kTrapezoid, KalOpenShape::kGothic, KalOpenShape::kPeakPentagon}) {
        EXPECT_TRUE(KalOpenShape::shapeHasRise(type)) << type;
    }
    // The rise of a half-round follows from its width, so it is not a size of its own.
    EXPECT_FALSE(KalOpenShape::shapeHasRise(KalOpenShape::kHalfRound));

    KalRmCString name(L"unchanged");
    // An unknown type leaves the caller's string alone, so the string should hold something
    // sensible beforehand.
    EXPECT_EQ(KalOpenShape::shapeToStr(unknown, name), L"unchanged");
    KalRmCString first;
    KalRmCString second;
    KalOpenShape::shapeToStr(KalOpenShape::kGothic, first);
    KalOpenShape::shapeToStr(KalOpenShape::kCircle, second);
    EXPECT_EQ(first, L"Gothic");
    EXPECT_FALSE(first == second);
}

TEST_F(KalOpenShapeOutline, ShapesAcceptAndRepairTheirSizes)
{
    // The flag is the answer for the sizes the shape was made with; the repaired sizes are what
    // getValidShapeParams makes of the same three numbers.
    struct Case {
        KalOpenShape::ShapeType type;
        double width;
        double height;
        double rise;
        bool valid;
        double repairedWidth;
        double repairedHeight;
        double repairedRise;
    };
    // Width or height of zero or less becomes 36. An arch's rise is held to half its width, so 20
    // becomes 18, and a half-round of 36 needs a height of at least 18. Being valid does not mean
    // being left alone: the quarter-round 36 x 10 is accepted, yet its height is raised to 36, and
    // the custom shape 0 x 0 becomes 36 x 36.
    const Case cases[] = {
        {KalOpenShape::kRect, 0.0, -1.0, 5.0, false, 36.0, 36.0, 5.0},
        {KalOpenShape::kArched, 36.0, 48.0, 0.0, false, 36.0, 48.0, 6.0},
        {KalOpenShape::kArched, 36.0, 48.0, 20.0, false, 36.0, 48.0, 18.0},
        {KalOpenShape::kArched, 36.0, 48.0, 12.0, true, 36.0, 48.0, 12.0},
        {KalOpenShape::kTrapezoid, 36.0, 40.0, 40.0, false, 36.0, 40.0, 32.0},
        {KalOpenShape::kTrapezoid, 36.0, 40.0, 0.0, false, 36.0, 40.0, 10.0},
        {KalOpenShape::kPeakPentagon, 36.0, 40.0, 40.0, false, 36.0, 40.0, 40.0},
        {KalOpenShape::kGothic, 36.0, 48.0, 10.0, false, 36.0, 48.0, 40.5},
        {KalOpenShape::kGothic, 36.0, 36.0, 0.0, false, 36.0, 36.0, 36.0},
        {KalOpenShape::kGothic, 36.0, 48.0, 30.0, true, 36.0, 48.0, 30.0},
        {KalOpenShape::kHalfRound, 36.0, 10.0, 0.0, false, 36.0, 18.0, 0.0},
        {KalOpenShape::kQuarterRound, 36.0, 10.0, 0.0, true, 36.0, 36.0, 0.0},
        {KalOpenShape::kCustom, 0.0, 0.0, 0.0, true, 36.0, 36.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.width << " x " << c.height << " rise " << c.rise);
        const std::unique_ptr<KalOpenShape> opening = shape(c.type, c.width, c.height, c.rise);
        EXPECT_EQ(opening->shapeIsValid(), c.valid);
        // The repair works in place on the numbers passed in, so each case is copied first.
        double width = c.width;
        double height = c.height;
        double rise = c.rise;
        opening->getValidShapeParams(width, height, rise);
        EXPECT_DOUBLE_EQ(width, c.repairedWidth);
        EXPECT_DOUBLE_EQ(height, c.repairedHeight);
        EXPECT_DOUBLE_EQ(rise, c.repairedRise);
    }
}

// An edge location is 0 for the top, 1 for the bottom, 2 for the left and 3 for the right. The
// assembly follows the clear opening, which for a window with a frame of 2 starts at (2, 2).
TEST_F(KalOpenShapeOutline, AssemblyOutlinesTellTheirEdgesApart)
{
    const std::unique_ptr<KalOpenShape> rect =
        KalOpenShape::createShapeObject(KalOpenShape::kRect, 30, 40, 0, 2, 0, 0, 0);
    KalGeProfile assembly;
    rect->getAssemblyProfile(assembly);
    ASSERT_EQ(assembly.count(), 1);
    std::vector<int> locations;
    for (int index = 0; index < assembly.ringAt(0)->count(); ++index) {
        // The cast gives null for a segment of another class, so it also proves that the assembly
        // is made of nested grid segments.
        const auto* segment = KalGeNestedGridSegment::cast(assembly.ringAt(0)->segmentAt(index));
        ASSERT_NE(segment, nullptr);
        locations.push_back(segment->edgeLocation());
    }
    // Sill, end jamb, head and start jamb: bottom, right, top and left.
    EXPECT_EQ(locations, (std::vector<int>{1, 3, 0, 2}));
    expectBox(assembly, {2.0, 2.0, 32.0, 42.0});

    // A custom outline keeps its own size; its edges are told by the diagonals of its box.
    KalGeProfile definition;
    definition.createRectangle(10.0, 4.0, 0.0, ZyGePoint2d(5.0, 2.0));
    KalOpenCustom custom(definition);
    KalGeProfile customAssembly;
    custom.getAssemblyProfile(customAssembly);
    expectBox(customAssembly, {0.0, 0.0, 10.0, 4.0});
    // Edges are identified by their middle points, so the check does not depend on where the ring
    // starts.
    std::vector<std::pair<ZyGePoint2d, int>> byMiddle;
    for (int index = 0; index < customAssembly.ringAt(0)->count(); ++index) {
        const auto* segment = KalGeNestedGridSegment::cast(customAssembly.ringAt(0)->segmentAt(index));
        ASSERT_NE(segment, nullptr);
        byMiddle.emplace_back(segment->midPoint(), segment->edgeLocation());
    }
    for (const auto& [middle, location] : byMiddle) {
        // The middles of the 10 x 4 box are (5, 4), (5, 0), (0, 2) and (10, 2), giving 0, 1, 2 and
        // 3 in that order. The margins of 0.1 only absorb rounding.
        const int expected = middle.y > 3.9 ? 0 : middle.y < 0.1 ? 1 : middle.x < 0.1 ? 2 : 3;
        EXPECT_EQ(location, expected) << middle.x << ", " << middle.y;
    }

    const std::unique_ptr<KalOpenShape> circle =
        KalOpenShape::createShapeObject(KalOpenShape::kCircle, 30, 40, 0, 2, 0, 1, 0);
    KalGeProfile circleAssembly;
    circle->getAssemblyProfile(circleAssembly);
    // The assembly keeps the circle as one closed segment, while its shape outline has two halves.
    // The diameter is the width of 30, and the height of 40 plays no part.
    ASSERT_EQ(circleAssembly.ringAt(0)->count(), 1);
    // A door's assembly sits on y = 0.
    expectBox(circleAssembly, {2.0, 0.0, 32.0, 30.0});
}

TEST_F(KalOpenShapeOutline, ACustomShapeScalesItsDefinitionIntoTheBox)
{
    KalGeProfile definition;
    definition.createRectangle(10.0, 4.0, 0.0, ZyGePoint2d(5.0, 2.0));
    definition.createCircle(1.0, ZyGePoint2d(5.0, 2.0), true);
    KalOpenCustom custom(definition);
    EXPECT_TRUE(custom.shapeIsValid());
    // 10 x 4 becomes 20 x 8, a factor of 2 both ways, so the round hole stays round and its radius
    // goes from 1 to 2.
    const KalGeProfile profile = outline(custom, 20.0, 8.0);
    ASSERT_EQ(profile.count(), 2);
    expectBox(profile, {kX0, kY0, kX0 + 20.0, kY0 + 8.0});
    // The hole grows with the outline: scaled by 2 in each direction.
    EXPECT_NEAR(profile.area(), 160.0 - 4.0 * kPi, 1e-6);
}

// Besides drawing, this asks every type for both frame outlines in each way of measuring, and
// requires the outside to be a valid profile.
TEST_F(KalOpenShapeOutline, APictureOfEveryShape)
{
    // A row of windows measured to the clear opening, one measured to the outside of the frame, and doors.
    struct Row {
        signed char isDoor;
        bool measureToOutsideFrame;
    };
    std::vector<KalGeProfile> outlines;
    double y = 0.0;
    for (const Row& row : {Row{0, false}, Row{0, true}, Row{1, false}}) {
        double x = 0.0;
        for (int type = KalOpenShape::kRect; type <= KalOpenShape::kLastShapeType; ++type) {
            const auto shapeType = static_cast<KalOpenShape::ShapeType>(type);
            // The pointed arch needs a steeper rise than the 12 that suits the others at this
            // width.
            const double rise = shapeType == KalOpenShape::kGothic ? 30.0 : kRise;
            std::unique_ptr<KalOpenShape> opening =
                KalOpenShape::createShapeObject(shapeType, kWidth, kHeight, rise, 3.0, 4.0, row.isDoor, 0.0);
            if (shapeType == KalOpenShape::kCustom) {
                KalGeProfile definition;
                definition.createRectangle(10.0, 10.0);
                definition.createCircle(3.0, ZyGePoint2d::kOrigin, true);
                static_cast<KalOpenCustom&>(*opening).setProfile(definition, KalGeProfileEnum::kExtrudeY);
            }
            KalGeProfile inside;
            KalGeProfile outside;
            EXPECT_TRUE(opening->getFrameInsideProfile(inside, row.measureToOutsideFrame)) << type;
            EXPECT_TRUE(opening->getFrameOutsideProfile(outside, row.measureToOutsideFrame)) << type;
            EXPECT_TRUE(outside.isValidProfile()) << type;
            // Both outlines move by the same amount, so the frame between them keeps its width.
            inside.translateBy(ZyGeVector2d(x, y));
            outside.translateBy(ZyGeVector2d(x, y));
            outlines.push_back(std::move(inside));
            outlines.push_back(std::move(outside));
            // The steps of 50 across and 70 down exceed the largest frame, 36 + 6 = 42 wide and 48
            // + 6 = 54 high, so neighbours do not touch.
            x += 50.0;
        }
        y -= 70.0;
    }
    // Pointers are taken only once the list is complete, since a growing vector moves its elements
    // and would leave earlier pointers dangling.
    std::vector<const KalGeProfile*> pointers;
    for (const KalGeProfile& profile : outlines) {
        pointers.push_back(&profile);
    }
    KalShapeTest::writePicture("shapes", pointers);
}

TEST_F(KalOpenShapeOutline, ACustomShapeTakesItsOutlineFromAProfileDefinition)
{
    KalScene scene;
    KalGeProfile definitionOutline;
    definitionOutline.createRectangle(10.0, 5.0, 0.0, ZyGePoint2d(5.0, 2.5));
    // Positions given for an extrusion along X: its top stays the top, its left side becomes the start jamb.
    definitionOutline.ringAt(0)->calculateSegmentPositions(KalGeProfileEnum::kExtrudeX);
    // The definition is filled in while it is being added; the shape later finds it through the id
    // alone.
    const ZyDbObjectId definitionId = scene.addWith<KalDbProfileDef>([&](KalDbProfileDef& definition) {
        definition.setProfile(definitionOutline);
        EXPECT_EQ(definition.setExtrusionDirection(KalGeProfileEnum::kExtrudeX), Hosk::eOk);
    });
    std::unique_ptr<KalOpenShape> shape = KalOpenShape::createShapeObject(KalOpenShape::kCustom, 20, 10, 0, 0, 0, 0, 0);
    auto& custom = static_cast<KalOpenCustom&>(*shape);
    custom.setFromId(definitionId);
    const KalGeProfile profile = outline(custom, 20.0, 10.0);
    expectBox(profile, {kX0, kY0, kX0 + 20.0, kY0 + 10.0});
    // Sorted because turning the positions from an extrusion along X to one along Y may leave the
    // ring starting at any side. What counts is that each of the four positions occurs once.
    std::vector<std::int32_t> found = positions(profile);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::int32_t>{4, 5, 6, 7}));

    // A definition that does not open is reported, and the shape is left with a new definition's outline.
    std::wstring printed;
    // The sink writes into a local string by reference, so the former sink has to be back in place
    // before the string goes away.
    const ZyDbPrintSink::Sink previous =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel, const std::wstring& text) { printed += text; });
    custom.setFromId(ZyDbObjectId::kNull);
    ZyDbPrintSink::replace(previous);
    EXPECT_NE(printed.find(L"KalDbProfileDef"), std::wstring::npos);
    // The earlier outline does not survive a failed lookup: the shape is left empty, not with its
    // last good definition.
    EXPECT_TRUE(custom.definitionOutline().isEmpty());
}
