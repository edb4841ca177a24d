// The frame of a shape: where its inside and outside outlines lie for windows and doors, which of them is exact,
// their caches and trims, and the cut, frame, stop and leaf bodies built from them.
#include "KalProfilePictures.h"

#include "KalOpeningShapes/KalOpenShapes.h"

#include "Moldex/Body.h"
#include "ZyGeCircArc2d.h"

#include <cmath>
#include <numbers>

namespace {

using KalShapeTest::expectBox;
using KalShapeTest::positions;

// Tolerance for lengths, areas and volumes that can be worked exactly. Solids with arcs are built
// from facets and are compared to within a hundredth instead.
constexpr double kTight = 1e-6;

// Each test makes its own shapes, because a shape keeps the first outline it builds and a shared
// one would carry an outline from one test into the next.
class KalOpenShapeFrame : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the classes are registered by the time any
    // shape is made.
    static void SetUpTestSuite() { KalShapeTest::registerClasses(); }

    // The sizes go to the factory in its own order: width, height, rise, frame width, frame depth,
    // door flag, trim. The door flag becomes 1 or 0, and a trim of 0 leaves the frame whole.
    static std::unique_ptr<KalOpenShape> make(KalOpenShape::ShapeType type, double width, double height, double rise,
                                              double frameWidth, double frameDepth, bool door, double trim = 0.0)
    {
        return KalOpenShape::createShapeObject(type, width, height, rise, frameWidth, frameDepth, door ? 1 : 0, trim);
    }
};

void expectBodyBox(const Moldex::Body& body, const Moldex::Point3d& lower, const Moldex::Point3d& upper)
{
    // The box shows where a body lies and which way it was extruded, which its volume alone cannot
    // show.
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower.x, lower.x, kTight);
    EXPECT_NEAR(box.lower.y, lower.y, kTight);
    EXPECT_NEAR(box.lower.z, lower.z, kTight);
    EXPECT_NEAR(box.upper.x, upper.x, kTight);
    EXPECT_NEAR(box.upper.y, upper.y, kTight);
    EXPECT_NEAR(box.upper.z, upper.z, kTight);
}

} // namespace

// Measured to the clear opening, the inside keeps the given 30 x 40 and the frame is added around
// it. A window's inside starts at (2, 2), above a bottom member; a door's starts at (2, 0), as it
// has none, and its frame is 2 lower in all.
TEST_F(KalOpenShapeFrame, AWindowsFrameGoesAllRoundAndADoorsStandsOnTheFloor)
{
    for (const auto type : {KalOpenShape::kRect, KalOpenShape::kTrapezoid}) {
        SCOPED_TRACE(type);
        const auto window = make(type, 30, 40, 5, 2, 4, false);
        KalGeProfile inside;
        KalGeProfile outside;
        ASSERT_TRUE(window->getFrameInsideProfile(inside, false));
        ASSERT_TRUE(window->getFrameOutsideProfile(outside, false));
        expectBox(inside, {2, 2, 32, 42}, kTight);

        const auto door = make(type, 30, 40, 5, 2, 4, true);
        KalGeProfile doorInside;
        KalGeProfile doorOutside;
        ASSERT_TRUE(door->getFrameInsideProfile(doorInside, false));
        ASSERT_TRUE(door->getFrameOutsideProfile(doorOutside, false));
        expectBox(doorInside, {2, 0, 32, 40}, kTight);
        // The trapezoid's sloped head, offset square to itself, meets the left jamb a little higher.
        const double headRise =
            type == KalOpenShape::kRect ? 0.0 : 2.0 * (std::hypot(30.0, 5.0) / 30.0 - 1.0) + 2.0 * 5.0 / 30.0;
        // For the trapezoid the rise of 5 over 30 makes headRise 2 x 0.01379 + 0.33333 = 0.3609,
        // so the window's frame reaches 44.3609. The first term is the square offset measured
        // upright, the second the slope carried on over the 2 of the left jamb.
        expectBox(outside, {0, 0, 34, 44 + headRise}, kTight);
        expectBox(doorOutside, {0, 0, 34, 42 + headRise}, kTight);
    }
}

// The arch of rise 12 over 36 has the radius (18^2 + 12^2) / 24 = 19.5, so its centre lies at 48 -
// 19.5 = 28.5 above the floor and at x = 2 + 18 = 20. The clear area is 36 x 36 below the
// springing plus a segment of 312.176.
TEST_F(KalOpenShapeFrame, AnArchedDoorsFrameIsOffsetAlongJambsAndArchOnly)
{
    const auto door = make(KalOpenShape::kArched, 36, 48, 12, 2, 5, true);
    KalGeProfile clear;
    ASSERT_TRUE(door->getFrameInsideProfile(clear, false));
    EXPECT_NEAR(clear.area(), 1608.176, 1e-3);
    // The cast is unchecked and relies on the order of the ring: sill, end jamb, head, start jamb.
    // Index 2 is therefore the arch.
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*clear.ringAt(0)->segmentAt(2)->curvePtr());
    EXPECT_NEAR(arc.radius(), 19.5, kTight);
    EXPECT_TRUE(arc.center().isEqualTo({20.0, 28.5}));

    KalGeProfile outside;
    ASSERT_TRUE(door->getFrameOutsideProfile(outside, false));
    // The offset arch keeps its centre and grows by the frame width to 21.5, so the top is 28.5 +
    // 21.5 = 50 while the sill stays at 0.
    expectBox(outside, {0, 0, 40, 50}, kTight);
    EXPECT_EQ(positions(outside), (std::vector<std::int32_t>{7, 5, 6, 4}));
    const auto& outerArc = static_cast<const ZyGeCircArc2d&>(*outside.ringAt(0)->segmentAt(2)->curvePtr());
    EXPECT_NEAR(outerArc.radius(), 21.5, kTight);
    EXPECT_TRUE(outerArc.center().isEqualTo({20.0, 28.5}));
}

TEST_F(KalOpenShapeFrame, MeasuredToTheOutsideAComplexShapeIsExactOutsideAndOffsetInside)
{
    // Outside 40 x 52 exactly; the inside is that outline offset inwards by 2 all round, a window's frame.
    const auto window = make(KalOpenShape::kTrapezoid, 36, 48, 12, 2, 5, false);
    KalGeProfile inside;
    ASSERT_TRUE(window->getFrameInsideProfile(inside, true));
    KalGeProfile outside;
    ASSERT_TRUE(window->getFrameOutsideProfile(outside, true));
    expectBox(outside, {0, 0, 40, 52}, kTight);
    // The sloped head falls from 52 to 40 across the outside width, so the rise of 12 is kept and
    // the area is 40 x 46 = 1840.
    EXPECT_NEAR(outside.area(), 40.0 * (52.0 + 40.0) / 2.0, kTight);
    EXPECT_NEAR(inside.left(), 2.0, kTight);
    EXPECT_NEAR(inside.bottom(), 2.0, kTight);
    EXPECT_NEAR(inside.right(), 38.0, kTight);
    EXPECT_LT(inside.area(), 36.0 * 48.0);

    // The first outline that is built stays, whatever is asked next.
    KalGeProfile again;
    // Asking with the other way of measuring does not rebuild the outline: the flag counts only
    // when nothing has been built yet.
    ASSERT_TRUE(window->getFrameInsideProfile(again, false));
    EXPECT_TRUE(again.isEqualTo(inside));
    // New sizes do not clear the built outlines either. Whoever needs an outline of other sizes
    // has to start from a fresh shape.
    window->setShapeParams(10, 10, 1, 1, 1, 0, 0);
    KalGeProfile stale;
    ASSERT_TRUE(window->getFrameOutsideProfile(stale, false));
    EXPECT_TRUE(stale.isEqualTo(outside));
}

// A positive trim keeps that much of the frame from its left edge; a negative one drops that much
// and keeps the rest. With the frame 30 + 2 x 2 = 34 wide, 10 leaves 0 to 10 and -10 leaves 10 to
// 34. The height is untouched, and 0 means no trim.
TEST_F(KalOpenShapeFrame, ATrimKeepsOneSideOfTheFrame)
{
    struct Case {
        double trim;
        double left;
        double right;
    };
    for (const Case& c : {Case{10.0, 0.0, 10.0}, Case{-10.0, 10.0, 34.0}, Case{0.0, 0.0, 34.0}}) {
        SCOPED_TRACE(c.trim);
        const auto window = make(KalOpenShape::kRect, 30, 40, 0, 2, 4, false, c.trim);
        KalGeProfile outside;
        ASSERT_TRUE(window->getFrameOutsideProfile(outside, false));
        expectBox(outside, {c.left, 0, c.right, 44}, kTight);
    }
}

TEST_F(KalOpenShapeFrame, TheBodiesOfARectangularDoorAndWindow)
{
    // Door 36 x 84, frame 2 wide and 5 deep: (40 x 86 - 36 x 84) x 5 with no bottom member.
    const auto door = make(KalOpenShape::kRect, 36, 84, 0, 2, 5, true);
    Moldex::Body frame;
    door->getBodyFrame(frame, false);
    // (3440 - 3024) x 5 = 2080. The frame is extruded from y = 0 towards +Y, the opposite way to
    // the cut.
    EXPECT_NEAR(frame.volume(), 2080.0, kTight);
    expectBodyBox(frame, {0, 0, 0}, {40, 5, 86});
    // Stop 0.5 wide and 1.5 deep: (36 x 84 - 35 x 83.5) x 1.5, none along the sill.
    Moldex::Body stop;
    door->getBodyStop(stop, 0.5, 1.5, false);
    // (3024 - 2922.5) x 1.5 = 152.25. The stop lies within the clear opening, so its box starts at
    // x = 2, not at the frame's outer edge.
    EXPECT_NEAR(stop.volume(), 152.25, kTight);
    expectBodyBox(stop, {2, 0, 0}, {38, 1.5, 84});
    // The cut takes the outside of the frame and reaches 6 towards -Y.
    Moldex::Body cut;
    door->getBodyCut(cut, 6.0, false);
    EXPECT_NEAR(cut.volume(), 40.0 * 86.0 * 6.0, kTight);
    expectBodyBox(cut, {0, -6, 0}, {40, 0, 86});
    EXPECT_TRUE(cut.isValid(-1));

    const auto window = make(KalOpenShape::kRect, 36, 48, 0, 2, 5, false);
    Moldex::Body windowFrame;
    window->getBodyFrame(windowFrame, false);
    // A window has a bottom member as well: (40 x 52 - 36 x 48) x 5 = 352 x 5.
    EXPECT_NEAR(windowFrame.volume(), 1760.0, kTight);

    // No frame depth, no frame.
    const auto flat = make(KalOpenShape::kRect, 36, 48, 0, 2, 0, false);
    Moldex::Body none;
    flat->getBodyFrame(none, false);
    // The stop here has a depth but no width, which yields nothing as well, so one body can serve
    // for both calls and must still be empty at the end.
    flat->getBodyStop(none, 0.0, 1.0, false);
    EXPECT_TRUE(none.isEmpty());
}

// The two fractions run across the clear width, which lies between x = 2 and x = 38: a fraction f
// falls at 2 + 36 f, so 0.25 to 0.75 gives 11 to 29. The slice has the full height, and its
// thickness goes towards -Y from y = 0.
TEST_F(KalOpenShapeFrame, ALeafSliceCoversItsShareOfTheClearWidth)
{
    const auto door = make(KalOpenShape::kRect, 36, 80, 0, 2, 5, true);
    struct Case {
        double from;
        double to;
        double left;
        double right;
    };
    for (const Case& c : {Case{0.0, 0.5, 2.0, 20.0}, Case{0.5, 1.0, 20.0, 38.0}, Case{0.25, 0.75, 11.0, 29.0}}) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        Moldex::Body leaf;
        KalGeProfile sliceOutline;
        door->getBodyObjectSection(leaf, 1.75, 0.25, c.from, c.to, &sliceOutline, nullptr);
        expectBox(sliceOutline, {c.left, 0, c.right, 80}, kTight);
        expectBodyBox(leaf, {c.left, -1.75, 0}, {c.right, 0, 80});
    }
}

TEST_F(KalOpenShapeFrame, ALeafWithHolesGetsACentredLitePerHole)
{
    KalGeProfile panel;
    panel.createRectangle(30.0, 60.0, 0.0, ZyGePoint2d(15.0, 30.0));
    panel.createRectangle(10.0, 10.0, 0.0, ZyGePoint2d(15.0, 15.0));
    panel.createRectangle(10.0, 10.0, 0.0, ZyGePoint2d(15.0, 45.0));
    // The holes have to run against the outer ring to be subtracted from it; the volume of 1600 x
    // 2 below depends on that.
    panel.ringAt(1)->reverse();
    panel.ringAt(2)->reverse();
    const auto door = make(KalOpenShape::kRect, 30, 60, 0, 0, 0, true);

    for (const double glass : {0.5, 3.0}) {
        SCOPED_TRACE(glass);
        // A fresh copy for each glass thickness, because the call writes segment positions into
        // the outline it is given and the marks of the first pass would show up in the second.
        KalGeProfile leafOutline = panel;
        Moldex::Body leaf;
        KalOpenShape::GlassBodies lites;
        door->getBodyObject(leafOutline, leaf, 2.0, glass, nullptr, &lites);
        EXPECT_NEAR(leaf.volume(), (1800.0 - 200.0) * 2.0, kTight);
        ASSERT_EQ(lites.size(), 2u);
        for (const auto& lite : lites) {
            EXPECT_NEAR(lite->volume(), 100.0 * glass, kTight);
            // Centred in the leaf's depth from 0 to -2.
            const Moldex::Interval3d box = lite->interval();
            // Glass of 0.5 lies from -0.75 to -1.25. Glass of 3 is thicker than the leaf and
            // stands out by 0.5 on both faces, from 0.5 to -2.5, yet has the same middle.
            EXPECT_NEAR((box.lower.y + box.upper.y) / 2.0, -1.0, kTight);
        }
        // A lite thinner than the leaf marks its edges as glass edges.
        const std::int32_t expected = glass <= 2.0 ? KalGeSegment2d::kPositionInner : KalGeSegment2d::kPositionNone;
        EXPECT_EQ(leafOutline.ringAt(1)->segmentAt(0)->position(), expected);
    }
}

TEST_F(KalOpenShapeFrame, ACutOutlineLeavesOutTheHolesOfACustomShape)
{
    KalGeProfile definition;
    definition.createRectangle(10.0, 10.0, 0.0, ZyGePoint2d(5.0, 5.0));
    definition.createCircle(2.0, ZyGePoint2d(5.0, 5.0), true);
    std::unique_ptr<KalOpenShape> shape = KalOpenShape::createShapeObject(KalOpenShape::kCustom, 20, 20, 0, 1, 1, 0, 0);
    // The factory returns the base type, and the cast holds because kCustom was asked for. The 10
    // x 10 definition is stretched to the shape's 20 x 20, and the frame of 1 makes the outside 22
    // x 22.
    static_cast<KalOpenCustom&>(*shape).setProfile(definition, KalGeProfileEnum::kExtrudeY);
    KalGeProfile outside;
    ASSERT_TRUE(shape->getFrameOutsideProfile(outside, false));
    EXPECT_EQ(outside.count(), 2);
    KalGeProfile cut;
    ASSERT_TRUE(shape->getBodyCutProfile(cut, false));
    // Only the outer ring is cut, so the opening takes the whole 484 even where the shape has
    // material or a hole inside.
    ASSERT_EQ(cut.count(), 1);
    EXPECT_NEAR(cut.area(), 22.0 * 22.0, kTight);
}

TEST_F(KalOpenShapeFrame, EveryShapeCutsAndFramesAValidSolidOfItsOutlinesArea)
{
    constexpr double kDepth = 6.0;
    constexpr double kFrameDepth = 4.0;
    for (int type = KalOpenShape::kRect; type <= KalOpenShape::kLastShapeType; ++type) {
        // A custom shape takes its outline from a definition, which these sizes alone do not
        // supply.
        if (type == KalOpenShape::kCustom) {
            continue;
        }
        SCOPED_TRACE(type);
        const auto shapeType = static_cast<KalOpenShape::ShapeType>(type);
        // No single rise suits both kinds of arch at this width: a round arch is held to half the
        // width, 18, while a pointed one has to be steeper.
        const double rise = shapeType == KalOpenShape::kGothic ? 30.0 : 12.0;
        for (const bool door : {false, true}) {
            const auto shape = make(shapeType, 36, 48, rise, 2, kFrameDepth, door);
            KalGeProfile cutOutline;
            ASSERT_TRUE(shape->getBodyCutProfile(cutOutline, false));
            Moldex::Body cut;
            shape->getBodyCut(cut, kDepth, false);
            EXPECT_TRUE(cut.isValid(-1));
            // Arcs become facets in the solid, which lie inside them: at most a hundredth of the area is lost.
            EXPECT_NEAR(cut.volume(), cutOutline.area() * kDepth, cutOutline.area() * kDepth * 1e-2);
            EXPECT_NEAR(cut.interval().lower.y, -kDepth, kTight);

            KalGeProfile inside;
            ASSERT_TRUE(shape->getFrameInsideProfile(inside, false));
            Moldex::Body frame;
            shape->getBodyFrame(frame, false);
            EXPECT_TRUE(frame.isValid(-1));
            const double frameVolume = (cutOutline.area() - inside.area()) * kFrameDepth;
            // The tolerance is a hundredth of the whole cut, not of the frame, since the facets of
            // both outlines add their errors to a small difference. For the rectangular window it
            // is 83.2 on a volume of 1408.
            EXPECT_NEAR(frame.volume(), frameVolume, cutOutline.area() * kFrameDepth * 1e-2);
            EXPECT_NEAR(frame.interval().upper.y, kFrameDepth, kTight);
        }
    }
}
