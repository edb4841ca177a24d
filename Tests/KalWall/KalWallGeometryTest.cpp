// The shape of straight and curved walls: their coordinate systems and curves, mirroring, the elevations of
// roof and floor lines along them, their cut profiles, and the edits that set, bend, reverse, extend, split
// and offset them.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalWallCutLine.h"

#include "Profiles/KalGeHostCurves.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbExtents.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Anchor = KalWallCutLineAnchor;

constexpr double kPi = std::numbers::pi;

// The angles 0 to pi/2 are counted from the reference direction, so the start is the centre plus
// the radius along that direction: (0, radius) less radius in y, or (radius, 0) less radius in x,
// both the origin. The two arcs share their ends and the length radius * pi/2 but bulge to
// opposite sides of the chord, so the side of an offset tells them apart where the ends cannot.
ZyGeCircArc3d quarterArc(double radius, bool clockwise)
{
    // From (0, 0) to (radius, radius): counter-clockwise about +Z around (0, radius), or the same points
    // clockwise about +Z around (radius, 0).
    if (!clockwise) {
        return ZyGeCircArc3d(ZyGePoint3d(0.0, radius, 0.0), ZyGeVector3d::kZAxis, -ZyGeVector3d::kYAxis, radius, 0.0,
                             kPi / 2.0);
    }
    return ZyGeCircArc3d(ZyGePoint3d(radius, 0.0, 0.0), -ZyGeVector3d::kZAxis, -ZyGeVector3d::kXAxis, radius, 0.0,
                         kPi / 2.0);
}

// A roof line from the height at the wall's start straight to the height at its end.
std::unique_ptr<KalWallCutLine> slopingRoof(double atStart, double atEnd)
{
    // A new line already has an anchor at its start, index 0, and one at its end, index 1, so they
    // are set here rather than inserted. Both heights count from the bottom, which keeps them
    // independent of the wall's own height.
    auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    // The ASSERT macros return without a value and cannot stand in a function that returns one, so
    // a failure here is recorded and the test goes on.
    EXPECT_EQ(roof->getAnchorAt(0)->set(0.0, Anchor::kFromStart, atStart, Anchor::kFromBottom), Hosk::eOk);
    EXPECT_EQ(roof->getAnchorAt(1)->set(0.0, Anchor::kFromEnd, atEnd, Anchor::kFromBottom), Hosk::eOk);
    return roof;
}

// Adds the areas one by one, so overlapping profiles would count twice. The gable's two rectangles
// lie apart, which makes the sum the area really cut.
double profilesArea(const std::vector<std::unique_ptr<KalGeProfile>>& profiles)
{
    double area = 0.0;
    for (const auto& profile : profiles) {
        area += profile->area();
    }
    return area;
}

} // namespace

TEST(KalWallGeometry, AStraightWallRunsAlongItsOwnXAxis)
{
    // The wall runs along world +Y at z = 3, so that its own axes differ from the world's and a
    // mix-up of the two systems shows.
    KalImpWallLinear wall(ZyGePoint3d(10.0, 10.0, 3.0), ZyGePoint3d(10.0, 50.0, 3.0), ZyGeVector3d::kZAxis);
    EXPECT_DOUBLE_EQ(wall.length(), 40.0);
    EXPECT_TRUE(wall.xDir().isEqualTo(ZyGeVector3d::kYAxis));
    // The y axis is the normal crossed with the x axis: Z x Y = -X, the left side of a wall seen
    // from above.
    EXPECT_TRUE(wall.yDir().isEqualTo(-ZyGeVector3d::kXAxis));
    EXPECT_TRUE(wall.midPoint().isEqualTo(ZyGePoint3d(10.0, 30.0, 3.0)));
    // The parameter is a fraction of the length here: 0.25 * 40 = 10.
    EXPECT_DOUBLE_EQ(wall.distToStartPointAtParam(0.25), 10.0);
    const auto offset = wall.getOffsetBaseCurve(2.0);
    // The offset curve is in the wall's own coordinates, where the base line runs from (0, 0) to
    // (40, 0). Moved by +2 it ends at (40, 2), whatever the wall's place in the world. The cast is
    // unchecked and relies on a straight wall giving a line segment.
    EXPECT_TRUE(static_cast<const ZyGeLineSeg2d&>(*offset).endPoint().isEqualTo(ZyGePoint2d(40.0, 2.0)));

    // Equal ends give a wall of one unit along +X.
    ASSERT_EQ(wall.set(ZyGePoint3d(5.0, 5.0, 0.0), ZyGePoint3d(5.0, 5.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    EXPECT_DOUBLE_EQ(wall.length(), 1.0);
    EXPECT_TRUE(wall.endPoint().isEqualTo(ZyGePoint3d(6.0, 5.0, 0.0)));

    // A normal of zero length or along the wall leaves it as it was.
    EXPECT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(9.0, 0.0, 0.0), ZyGeVector3d::kIdentity * 0.0),
              Hosk::eInvalidInput);
    EXPECT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(9.0, 0.0, 0.0), ZyGeVector3d::kXAxis), Hosk::eInvalidInput);
    // Had the points been stored before the normal was checked, the length would now be 9 instead
    // of 1.
    EXPECT_DOUBLE_EQ(wall.length(), 1.0);
    EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d(5.0, 5.0, 0.0)));
}

TEST(KalWallGeometry, MirroringReversesTheWallAndKeepsItsNormal)
{
    KalImpWallLinear straight(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    // The plane passes through the origin with its normal along X, so the mirror turns x into -x
    // and leaves y and z alone.
    const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis));
    ASSERT_EQ(straight.transformBy(mirror), Hosk::eOk);
    // The images of the ends are swapped: the old end (100, 0) becomes the start (-100, 0). With
    // the normal still +Z, running from the origin to -100 would put the wall's left side at -y,
    // while the mirror leaves it at +y. The swap keeps it there.
    EXPECT_TRUE(straight.startPoint().isEqualTo(ZyGePoint3d(-100.0, 0.0, 0.0)));
    EXPECT_TRUE(straight.endPoint().isEqualTo(ZyGePoint3d::kOrigin));
    EXPECT_TRUE(straight.normal().isEqualTo(ZyGeVector3d::kZAxis));

    KalImpWallArc curved(quarterArc(100.0, false), ZyGeVector3d::kZAxis);
    ASSERT_EQ(curved.transformBy(mirror), Hosk::eOk);
    // The same swap on an arc: the old end (100, 100) goes to (-100, 100) and becomes the start,
    // and the length stays 100 * pi/2.
    EXPECT_TRUE(curved.startPoint().isEqualTo(ZyGePoint3d(-100.0, 100.0, 0.0)));
    EXPECT_TRUE(curved.endPoint().isEqualTo(ZyGePoint3d::kOrigin));
    EXPECT_NEAR(curved.length(), 50.0 * kPi, 1e-9);
}

TEST(KalWallGeometry, ACurvedWallStartsAtTheArcsStartWhicheverWayItTurns)
{
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        KalImpWallArc wall(quarterArc(100.0, clockwise), ZyGeVector3d::kZAxis);
        // The wall's normal is +Z in both passes, while the clockwise arc turns about -Z. The wall
        // records the difference as a reversal instead of taking over the arc's normal.
        EXPECT_EQ(wall.isReversed(), clockwise);
        EXPECT_NEAR(wall.length(), 157.0796, 1e-4);
        EXPECT_NEAR(wall.radius(), 100.0, 1e-9);
        EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d::kOrigin));
        EXPECT_TRUE(wall.endPoint().isEqualTo(ZyGePoint3d(100.0, 100.0, 0.0)));
        EXPECT_TRUE(wall.normal().isEqualTo(ZyGeVector3d::kZAxis));
        // A positive offset lies on the wall's left: towards the centre unless the wall runs against its arc.
        const auto offset = wall.getOffsetBaseCurve(2.0);
        EXPECT_NEAR(static_cast<const ZyGeCircArc2d&>(*offset).radius(), clockwise ? 102.0 : 98.0, 1e-9);
        ZyDbExtents extents;
        // The box is that of the full circle, although the wall is a quarter of it. In local
        // coordinates the circle touches the x axis at the origin and has its centre at (0, 100),
        // which gives x from -100 to 100 and y from 0 to 200 for either direction. The top, 120,
        // is the height of a wall on which none was set.
        ASSERT_EQ(wall.getLocalExtents(extents), Hosk::eOk);
        EXPECT_TRUE(extents.minPoint().isEqualTo(ZyGePoint3d(-100.0, 0.0, 0.0)));
        EXPECT_TRUE(extents.maxPoint().isEqualTo(ZyGePoint3d(100.0, 200.0, 120.0)));
    }
}

TEST(KalWallGeometry, ElevationsAlongTheWallFollowItsLines)
{
    KalImpWallLinear straight(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    std::unique_ptr<KalWallCutLine> roof = slopingRoof(120.0, 60.0);
    ASSERT_EQ(straight.setRoofLine(roof), Hosk::eOk);
    const ZyGeLineSeg2d baseline(ZyGePoint2d::kOrigin, ZyGePoint2d(100.0, 0.0));
    // Both results start at a value that no expected elevation has, so a call that left one
    // unwritten would show.
    double bottom = -1.0;
    double top = -1.0;
    // On a segment the parameter is the fraction of its length: 120 + 0.25 * (60 - 120) = 105.
    // Without a floor line the bottom stays at 0.
    straight.getElevationsAtParam(baseline, 0.25, bottom, top, false, false);
    EXPECT_DOUBLE_EQ(bottom, 0.0);
    EXPECT_DOUBLE_EQ(top, 105.0);

    KalImpWallArc curved(quarterArc(100.0, false), ZyGeVector3d::kZAxis);
    std::unique_ptr<KalWallCutLine> arcRoof = slopingRoof(120.0, 60.0);
    ASSERT_EQ(curved.setRoofLine(arcRoof), Hosk::eOk);
    // The base curve in the wall's own coordinates, with its angles counted from -Y so that angle
    // 0 is the wall's start at the origin.
    const ZyGeCircArc2d center(ZyGePoint2d(0.0, 100.0), 100.0, 0.0, kPi / 2.0, -ZyGeVector2d::kYAxis);
    // On an arc the parameter is the angle in radians, not a fraction. Halfway through the sweep
    // of pi/2 the roof is halfway down from 120 to 60, at 90.
    curved.getElevationsAtParam(center, kPi / 4.0, bottom, top, false, false);
    EXPECT_NEAR(top, 90.0, 1e-9);
}

TEST(KalWallGeometry, RoofLinesCutThePlanWhereTheyPassBelowTheCut)
{
    // A gable over a wall 200 long: at 125 only the middle 100 of the wall stands.
    KalImpWallLinear straight(ZyGePoint3d::kOrigin, ZyGePoint3d(200.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    auto gable = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    auto ridge = std::make_unique<Anchor>(0.0, Anchor::kFromMidpoint, 150.0, Anchor::kFromBottom);
    // Inserting at 1 puts the ridge between the two anchors of the new line and pushes the end
    // anchor from index 1 to 2, which is why the eaves are set at 0 and 2 below.
    ASSERT_EQ(gable->insertAnchorAt(1, ridge), Hosk::eOk);
    ASSERT_EQ(gable->getAnchorAt(0)->set(0.0, Anchor::kFromStart, 100.0, Anchor::kFromBottom), Hosk::eOk);
    ASSERT_EQ(gable->getAnchorAt(2)->set(0.0, Anchor::kFromEnd, 100.0, Anchor::kFromBottom), Hosk::eOk);
    ASSERT_EQ(straight.setRoofLine(gable), Hosk::eOk);
    std::vector<std::unique_ptr<KalGeProfile>> cuts;
    // The roof climbs from 100 to 150 over the first 100 units, so it passes 125 at x = 50 and
    // falls through it again at x = 150. The cuts are the two stretches outside these points.
    straight.getRoofFloorLineCutProfiles(125.0, cuts);
    ASSERT_EQ(cuts.size(), 2u);
    // Each rectangle reaches one wall length beyond its end of the wall and 100 widths to either side.
    const double reach = 6.0 * 100.0 * 2.0;
    // Each rectangle is 50 + 200 = 250 long and 2 * 100 * 6 = 1200 across, so the two together
    // cover 600000.
    EXPECT_NEAR(profilesArea(cuts), 2.0 * (50.0 + 200.0) * reach, 1e-6);
    // The profiles come in order along the wall, the one at its start first. The inner edges lie
    // exactly where the roof passes the cut height.
    EXPECT_DOUBLE_EQ(cuts[0]->right(), 50.0);
    EXPECT_DOUBLE_EQ(cuts[1]->left(), 150.0);

    // Below the eaves nothing is cut.
    std::vector<std::unique_ptr<KalGeProfile>> none;
    // The lowest points of the roof are the eaves at 100, so a cut at 90 meets it nowhere and the
    // list stays empty.
    straight.getRoofFloorLineCutProfiles(90.0, none);
    EXPECT_TRUE(none.empty());
}

TEST(KalWallGeometry, ACurvedWallsCutIsTheTrueSectorEvenOverHalfATurn)
{
    // A half circle of radius 100 whose roof falls from 120 to 60: at 90 the second half is cut away.
    const ZyGeCircArc3d half(ZyGePoint3d(0.0, 100.0, 0.0), ZyGeVector3d::kZAxis, -ZyGeVector3d::kYAxis, 100.0, 0.0,
                             kPi);
    KalImpWallArc wall(half, ZyGeVector3d::kZAxis);
    std::unique_ptr<KalWallCutLine> roof = slopingRoof(120.0, 60.0);
    ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    std::vector<std::unique_ptr<KalGeProfile>> cuts;
    // The roof reaches 90 halfway along the arc, at an angle of pi/2, so the profile has to cover
    // the angles from pi/2 to pi.
    wall.getRoofFloorLineCutProfiles(90.0, cuts);
    ASSERT_EQ(cuts.size(), 1u);
    // The quarter at the wall's start is outside the cut, the quarter at its end inside.
    const ZyGePoint2d nearStart(100.0 * std::sin(kPi / 8.0), 100.0 - 100.0 * std::cos(kPi / 8.0));
    const ZyGePoint2d nearEnd(100.0 * std::sin(7.0 * kPi / 8.0), 100.0 - 100.0 * std::cos(7.0 * kPi / 8.0));
    EXPECT_EQ(cuts[0]->pointInProfile(nearStart), KalGeProfile::kOutside);
    EXPECT_EQ(cuts[0]->pointInProfile(nearEnd), KalGeProfile::kInside);
    // Nor does the cut reach round behind the centre to the wall's start.
    EXPECT_EQ(cuts[0]->pointInProfile(ZyGePoint2d(-1.0, 1.0)), KalGeProfile::kOutside);
}

TEST(KalWallGeometryEdits, SettingExchangesTheImplementationAndKeepsTheData)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWall>([](KalDbWall& wall) {
        // The height is set before the arc, while the wall still has its first implementation, so
        // the 90 read later proves that the exchange carries the data over.
        ASSERT_EQ(wall.setBaseHeight(90.0), Hosk::eOk);
        ASSERT_EQ(wall.set(quarterArc(100.0, false), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    {
        // The inner block ends this read before the drawing is saved and reopened.
        const auto wall = scene.read<KalDbWall>(id);
        EXPECT_TRUE(wall->isArcWall());
        EXPECT_DOUBLE_EQ(wall->baseHeight(), 90.0);
    }
    scene.saveAndReopen();
    // The opposite exchange, from arc to straight, is made on a wall that has been through the
    // file, so the height has to survive the save as well as both exchanges.
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        EXPECT_TRUE(wall.isArcWall());
        ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(0.0, 50.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_EQ(wall->wallType(), KalImpWall::kStraightWall);
    EXPECT_DOUBLE_EQ(wall->length(), 50.0);
    EXPECT_DOUBLE_EQ(wall->baseHeight(), 90.0);
}

TEST(KalWallGeometryEdits, ARadiusThatKeepsTheEndsBendsTheArc)
{
    KalDbWall wall;
    ASSERT_EQ(wall.set(quarterArc(100.0, false), ZyGeVector3d::kZAxis), Hosk::eOk);
    // The ends are 100 * sqrt(2) = 141.42 apart, and a circle through both needs a radius of at
    // least half of that, 70.71. A radius of 70 is therefore refused, and the arc stays as it was.
    EXPECT_EQ(wall.setRadius(70.0, true), Hosk::eOutOfRange);
    EXPECT_NEAR(wall.length(), 157.0796, 1e-4);
    ASSERT_EQ(wall.setRadius(200.0, true), Hosk::eOk);
    // The sweep follows from the chord: 2 * asin(70.71 / 200) = 0.7227, times 200 gives 144.547.
    // The flatter arc is shorter but still longer than the chord of 141.42.
    EXPECT_NEAR(wall.length(), 144.547, 1e-3);
    EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d::kOrigin));
    EXPECT_TRUE(wall.endPoint().isEqualTo(ZyGePoint3d(100.0, 100.0, 0.0)));
    EXPECT_EQ(wall.setRadius(0.0, true), Hosk::eInvalidInput);

    KalDbWall straight;
    // A new wall is straight and has no radius to set, so even a valid value is refused.
    EXPECT_EQ(straight.setRadius(50.0, false), Hosk::eNotApplicable);
}

TEST(KalWallGeometryEdits, ReversingTurnsTheWallAndItsRoofLine)
{
    KalDbWall wall;
    ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    std::unique_ptr<KalWallCutLine> roof = slopingRoof(120.0, 60.0);
    ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    // The roof line has to turn with the ends. Otherwise the height of 120 would jump from the
    // point (0, 0, 0) to (100, 0, 0).
    wall.reverseParams();
    EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d(100.0, 0.0, 0.0)));
    // The base line is in the wall's own coordinates, where 0 is the wall's start whichever end
    // that is in the world. The same segment therefore serves before and after a reversal.
    const ZyGeLineSeg2d baseline(ZyGePoint2d::kOrigin, ZyGePoint2d(100.0, 0.0));
    double bottom = 0.0;
    double top = 0.0;
    wall.getElevationsAtParam(baseline, 0.0, bottom, top, false, false);
    EXPECT_DOUBLE_EQ(top, 60.0);
    wall.reverseParams();
    EXPECT_TRUE(wall.startPoint().isEqualTo(ZyGePoint3d::kOrigin));
    wall.getElevationsAtParam(baseline, 0.0, bottom, top, false, false);
    EXPECT_DOUBLE_EQ(top, 120.0);
}

TEST(KalWallGeometryEdits, ExtendingMovesOneEndAlongTheCurve)
{
    KalDbWall straight;
    ASSERT_EQ(straight.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    // The first argument chooses the end to move, false for the wall's end and true for its start.
    // This point lies one unit off the wall's line, and the next one lies on the line but behind
    // the start, so neither can become the new end.
    EXPECT_EQ(straight.extend(false, ZyGePoint3d(150.0, 1.0, 0.0)), Hosk::eInvalidInput);
    EXPECT_EQ(straight.extend(false, ZyGePoint3d(-10.0, 0.0, 0.0)), Hosk::eInvalidInput);
    ASSERT_EQ(straight.extend(false, ZyGePoint3d(150.0, 0.0, 0.0)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(straight.length(), 150.0);
    // The start moves back to -50 while the end keeps its place at 150, which gives 200.
    ASSERT_EQ(straight.extend(true, ZyGePoint3d(-50.0, 0.0, 0.0)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(straight.length(), 200.0);

    // A curved wall extended to a parameter keeps its arc.
    KalDbWall curved;
    ASSERT_EQ(curved.set(quarterArc(100.0, false), ZyGeVector3d::kZAxis), Hosk::eOk);
    // Parameters are those of the wall's host curve.
    const std::unique_ptr<ZyDbCurve> host = Kal::geCurveToDbCurve(*curved.baseCurve());
    double start = 0.0;
    double end = 0.0;
    ASSERT_EQ(host->getStartParam(start), Hosk::eOk);
    ASSERT_EQ(host->getEndParam(end), Hosk::eOk);
    // Going one whole parameter range beyond the end doubles the sweep from a quarter to a half
    // circle, so the length becomes 100 * pi. Reading the range from the host curve avoids
    // assuming where its parameters begin.
    ASSERT_EQ(curved.extend(end + (end - start)), Hosk::eOk);
    EXPECT_TRUE(curved.isArcWall());
    EXPECT_NEAR(curved.length(), 100.0 * kPi, 1e-6);
}

TEST(KalWallGeometryEdits, PiecesAndOffsetsAreNewWalls)
{
    KalDbWall wall;
    ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    auto gable = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    // The third anchor, 20 above the top at the middle, is what makes this roof line shaped. The
    // floor line below keeps the anchors it was made with.
    auto ridge = std::make_unique<Anchor>(0.0, Anchor::kFromMidpoint, 20.0, Anchor::kFromTop);
    ASSERT_EQ(gable->insertAnchorAt(1, ridge), Hosk::eOk);
    ASSERT_EQ(wall.setRoofLine(gable), Hosk::eOk);
    std::unique_ptr<KalWallCutLine> floor = std::make_unique<KalWallCutLine>(KalWallCutLine::kFloorLine);
    ASSERT_EQ(wall.setFloorLine(floor), Hosk::eOk);

    ZyDbEntity::EntityList pieces;
    // One point inside the wall gives two pieces, in order from the start: 0 to 40 and 40 to 100.
    ASSERT_EQ(wall.getSplitCurves(std::vector<ZyGePoint3d>{ZyGePoint3d(40.0, 0.0, 0.0)}, pieces), Hosk::eOk);
    ASSERT_EQ(pieces.size(), 2u);
    const auto* first = KalDbWall::cast(pieces[0].get());
    const auto* second = KalDbWall::cast(pieces[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(first->length(), 40.0);
    EXPECT_DOUBLE_EQ(second->length(), 60.0);
    // The shaped roof line cannot follow a piece; the plain floor line can.
    EXPECT_EQ(first->roofLine(), nullptr);
    EXPECT_NE(first->floorLine(), nullptr);

    ZyDbEntity::EntityList offsets;
    ASSERT_EQ(wall.getOffsetCurves(10.0, offsets), Hosk::eOk);
    ASSERT_EQ(offsets.size(), 1u);
    const auto* moved = KalDbWall::cast(offsets[0].get());
    // A positive offset goes to the wall's left, +y for a wall along +x.
    EXPECT_TRUE(moved->startPoint().isEqualTo(ZyGePoint3d(0.0, 10.0, 0.0)));

    // A curved wall offset by the same distance moves to the same side, whichever way its arc is stored.
    for (const bool clockwise : {false, true}) {
        KalDbWall curved;
        ASSERT_EQ(curved.set(quarterArc(100.0, clockwise), ZyGeVector3d::kZAxis), Hosk::eOk);
        ZyDbEntity::EntityList curves;
        ASSERT_EQ(curved.getOffsetCurves(10.0, curves), Hosk::eOk);
        ASSERT_EQ(curves.size(), 1u);
        const auto* offset = KalDbWall::cast(curves[0].get());
        // The centre is on the left of the counter-clockwise wall, so its radius shrinks to 90,
        // and on the right of the clockwise one, whose radius grows to 110. The sweep stays pi/2
        // in both.
        EXPECT_NEAR(offset->length(), (clockwise ? 110.0 : 90.0) * kPi / 2.0, 1e-6) << clockwise;
    }
}

TEST(KalWallGeometryEdits, ABoxResizesTheWallExceptWhereItIsIgnored)
{
    KalDbWall straight;
    ASSERT_EQ(straight.set(ZyGePoint3d(5.0, 0.0, 0.0), ZyGePoint3d(105.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    const ZyDbExtents box(ZyGePoint3d::kOrigin, ZyGePoint3d(40.0, 9.0, 80.0));
    // The box's x size becomes the length and its z size the height. Its position is not carried
    // over: the box begins at the origin, yet the wall keeps its start at x = 5.
    ASSERT_EQ(straight.setLocalExtents(box, KalExtentsOptions::sNone), Hosk::eOk);
    EXPECT_DOUBLE_EQ(straight.length(), 40.0);
    EXPECT_DOUBLE_EQ(straight.baseHeight(), 80.0);
    EXPECT_TRUE(straight.startPoint().isEqualTo(ZyGePoint3d(5.0, 0.0, 0.0)));
    ASSERT_EQ(straight.setLocalExtents(ZyDbExtents(ZyGePoint3d::kOrigin, ZyGePoint3d(70.0, 1.0, 60.0)),
                                       KalExtentsOptions::sIgnoreX),
              Hosk::eOk);
    EXPECT_DOUBLE_EQ(straight.length(), 40.0);
    EXPECT_DOUBLE_EQ(straight.baseHeight(), 60.0);
    // A box without any x size would leave a wall of no length, so it is refused when x counts.
    EXPECT_EQ(straight.setLocalExtents(ZyDbExtents(ZyGePoint3d::kOrigin, ZyGePoint3d(0.0, 1.0, 60.0)),
                                       KalExtentsOptions::sNone),
              Hosk::eInvalidInput);

    // A curved wall keeps the start of its stored arc (the wall's end when it runs against it), the tangent there
    // and the sweep: radius 10 from the smaller of 30 and 20.
    for (const bool clockwise : {false, true}) {
        KalDbWall curved;
        ASSERT_EQ(curved.set(quarterArc(100.0, clockwise), ZyGeVector3d::kZAxis), Hosk::eOk);
        ASSERT_EQ(curved.setLocalExtents(ZyDbExtents(ZyGePoint3d::kOrigin, ZyGePoint3d(30.0, 20.0, 100.0)),
                                         KalExtentsOptions::sNone),
                  Hosk::eOk);
        // The box is that of the full circle, so its smaller side, 20, is the diameter. A quarter
        // of a circle of radius 10 is 5 * pi long.
        EXPECT_NEAR(curved.length(), 5.0 * kPi, 1e-9) << clockwise;
        EXPECT_DOUBLE_EQ(curved.baseHeight(), 100.0);
        const ZyGePoint3d kept = clockwise ? curved.endPoint() : curved.startPoint();
        EXPECT_TRUE(kept.isEqualTo(clockwise ? ZyGePoint3d(100.0, 100.0, 0.0) : ZyGePoint3d::kOrigin)) << clockwise;
    }
}

TEST(KalWallGeometry, CurveHelpersExtendAndCarryCurves)
{
    const ZyGeLineSeg2d segment(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(10.0, 0.0));
    const ZyGeLineSeg2d crossing(ZyGePoint2d(-20.0, -5.0), ZyGePoint2d(-20.0, 5.0));
    ZyGePoint2d first;
    ZyGePoint2d second;
    // Only the extension beyond the start reaches a curve that lies before it.
    EXPECT_TRUE(KalImpWall::extendedIntersect(segment, true, crossing, first, second));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(-20.0, 0.0)));
    EXPECT_FALSE(KalImpWall::extendedIntersect(segment, false, crossing, first, second));
    // An arc is extended to its full circle.
    const ZyGeCircArc2d arc(ZyGePoint2d::kOrigin, 10.0, 0.0, kPi / 4.0);
    const ZyGeLineSeg2d below(ZyGePoint2d(-20.0, -10.0), ZyGePoint2d(20.0, -10.0));
    // The arc covers 0 to 45 degrees and stays above y = 0, so it does not meet the line itself.
    // The full circle touches y = -10 at the single point (0, -10).
    EXPECT_TRUE(KalImpWall::extendedIntersect(arc, true, below, first, second));
    EXPECT_TRUE(first.isEqualTo(ZyGePoint2d(0.0, -10.0)));

    const ZyGeMatrix3d shift = ZyGeMatrix3d::translation(ZyGeVector3d(1.0, 2.0, 3.0));
    const std::unique_ptr<ZyGeCurve2d> moved = KalImpWall::transformCurve(&segment, shift);
    ASSERT_NE(moved, nullptr);
    // The curve is flat, so the shift by 3 in z has no effect: (10, 0) moves by (1, 2) to (11, 2).
    EXPECT_TRUE(static_cast<const ZyGeLineSeg2d&>(*moved).endPoint().isEqualTo(ZyGePoint2d(11.0, 2.0)));
    EXPECT_EQ(KalImpWall::transformCurve(nullptr, shift), nullptr);

    KalGeCompSegment overridden(ZyGePoint2d::kOrigin, ZyGePoint2d(1.0, 0.0));
    // The same segment is an override with one marker and none with the other, so the marker
    // decides and not the segment's type alone. A segment of the plain class and a null pointer
    // both answer false.
    overridden.setGsMarker(1000 + 601);
    EXPECT_TRUE(KalImpWall::isOverrideSegment(&overridden));
    overridden.setGsMarker(1000 + 200);
    EXPECT_FALSE(KalImpWall::isOverrideSegment(&overridden));
    const KalGeSegment2d plain(ZyGePoint2d::kOrigin, ZyGePoint2d(1.0, 0.0));
    EXPECT_FALSE(KalImpWall::isOverrideSegment(&plain));
    EXPECT_FALSE(KalImpWall::isOverrideSegment(nullptr));
}
