/*
 * Checks how a profile segment owns, edits, splits, files and copies its curve, and how a scoped
 * override changes the global tolerance. A segment takes its curve by unique pointer and lends the
 * same object out through curvePtr, so the tests compare raw addresses to tell an edit in place
 * from a replacement. Filing goes through roundTrip, which writes an object to a filer and reads a
 * new one back. The tolerance test works on ZyGeContext::gTol, which is global, so it has to end
 * with the value it began with.
 */
#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeTol.h"
#include "Profiles/KalTol.h"

#include "Objects/KalObjectFiling.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// For results a few roundings away from the expected number. Where a circle is worked out again
// from its bulge, the tests allow 1e-9 instead.
constexpr double kExact = 1e-12;

// The checks in here do not stop the test, so a failed read may return null. Callers cast the
// result and check it before they use it.
std::unique_ptr<KalImpObj> roundTrip(const KalImpObj& object)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    EXPECT_EQ(Kal::writeObject(&filer, &object), Hosk::eOk);
    // The same filer is written and then read, so it has to go back to its start in between.
    filer.rewind();
    std::unique_ptr<KalImpObj> read;
    EXPECT_EQ(Kal::readObject(&filer, read, KalOwner()), Hosk::eOk);
    // Data left over would mean that the reader takes fewer fields than the writer wrote.
    EXPECT_TRUE(filer.atEnd());
    return read;
}

} // namespace

TEST(KalGeTolOverride, NestsAndRestoresOnEveryWayOut)
{
    // A copy, not a reference: gTol itself changes below.
    const ZyGeTol initial = ZyGeContext::gTol;
    {
        const KalGeTolOverride outer(1e-5);
        EXPECT_EQ(ZyGeContext::gTol.equalPoint(), 1e-5);
        // An override given only a point tolerance leaves the vector tolerance at its default.
        EXPECT_EQ(ZyGeContext::gTol.equalVector(), ZyGeTol::kDefaultEqualVector);
        {
            const KalGeTolOverride inner(nullptr, KalTol::sLoose, KalTol::sLooseUnitValue);
            EXPECT_EQ(ZyGeContext::gTol, ZyGeTol(1e-4, 1e-6));
        }
        // The end of the inner scope brings back the value of the outer override, not the initial
        // one, so overrides must end in the reverse order of their making.
        EXPECT_EQ(ZyGeContext::gTol.equalPoint(), 1e-5);
        // Made from a drawing alone it is the initial tolerance, whatever is in force.
        EXPECT_EQ(KalGeTol(static_cast<const ZyDbDatabase*>(nullptr)), ZyGeTol(1e-8, 1e-8));
    }
    EXPECT_EQ(ZyGeContext::gTol, initial);
}

TEST(KalGeSegment2d, DefaultIsTheUnitLineAndAdoptedLinesRunZeroToOne)
{
    const KalGeSegment2d defaultSegment;
    ASSERT_TRUE(defaultSegment.isLine());
    EXPECT_TRUE(defaultSegment.endPoint().isEqualTo(ZyGePoint2d(1.0, 0.0)));
    EXPECT_EQ(KalGeCompSegment().gsMarker(), -1);

    auto line = std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(10.0, 0.0));
    line->setInterval(ZyGeInterval(-0.5, 1.5));
    // Taken before the move, which leaves line null. It shows that the segment adopts this very
    // object and not a clone.
    ZyGeCurve2d* adopted = line.get();
    KalGeSegment2d segment(std::move(line));
    EXPECT_EQ(segment.curvePtr(), adopted);
    EXPECT_EQ(segment.curvePtr()->interval().lowerBound(), 0.0);
    EXPECT_EQ(segment.curvePtr()->interval().upperBound(), 1.0);
    EXPECT_NEAR(segment.length(), 20.0, kExact);
    // Lengthening through the curve shows at once: nothing is cached.
    segment.curvePtr()->setInterval(ZyGeInterval(0.0, 2.0));
    // One unit of parameter is now 20 long, so 0 to 2 gives 40.
    EXPECT_NEAR(segment.length(), 40.0, kExact);
}

TEST(KalGeSegment2d, SettingAnArcEndKeepsTheCircleOnItAndTheBulgeOffIt)
{
    // A quarter of the circle of radius 2 about the origin, from (2, 0) to (0, 2).
    KalGeSegment2d segment(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0.0, 0.0), 2.0, 0.0, std::numbers::pi / 2));
    // (-2, 0) is 2 away from the centre and so on the circle: only the end angle moves, from a
    // quarter turn to a half.
    ASSERT_EQ(segment.setEndPoint(ZyGePoint2d(-2.0, 0.0)), Hosk::eOk);
    // Used again after the second change of end, so setEndPoint must edit the arc in place even
    // when the circle changes.
    const auto* arc = static_cast<const ZyGeCircArc2d*>(segment.curvePtr());
    EXPECT_NEAR(arc->radius(), 2.0, kExact);
    EXPECT_NEAR(arc->endAng() - arc->startAng(), std::numbers::pi, kExact);

    // Off the circle: the half circle's bulge 1 is kept between the new ends.
    ASSERT_EQ(segment.setEndPoint(ZyGePoint2d(-4.0, 0.0)), Hosk::eOk);
    // Bulge 1 is a half circle, so the chord is its diameter: from (2, 0) to (-4, 0) is 6, which
    // gives radius 3 about the midpoint (-1, 0).
    EXPECT_NEAR(segment.bulge(), 1.0, 1e-9);
    EXPECT_NEAR(arc->radius(), 3.0, 1e-9);
    EXPECT_TRUE(arc->center().isEqualTo(ZyGePoint2d(-1.0, 0.0)));
}

TEST(KalGeSegment2d, SplitKeepsTheFirstPartAndClonesTheRest)
{
    KalGeCompSegment segment(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(10.0, 0.0));
    segment.setGsMarker(100);
    segment.setPosition(KalGeSegment2d::kPositionPlusY);
    segment.setAttribute(std::make_unique<KalAttributeUInt32>(7));

    // Null means nothing was split: first at the start point, where one part would have no length,
    // then at a point one unit off the line.
    EXPECT_EQ(segment.split(ZyGePoint2d(0.0, 0.0), KalTol::sTight), nullptr);
    EXPECT_EQ(segment.split(ZyGePoint2d(4.0, 1.0), KalTol::sTight), nullptr);
    std::unique_ptr<KalGeSegment2d> rest = segment.split(ZyGePoint2d(4.0, 0.0), KalTol::sTight);
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(segment.endPoint().isEqualTo(ZyGePoint2d(4.0, 0.0)));
    EXPECT_TRUE(rest->startPoint().isEqualTo(ZyGePoint2d(4.0, 0.0)));
    // The remainder has a parameter range of its own from 0 to 1, not the tail of the original
    // range.
    EXPECT_EQ(rest->curvePtr()->interval().upperBound(), 1.0);
    const auto* restComp = KalGeCompSegment::cast(rest.get());
    ASSERT_NE(restComp, nullptr);
    EXPECT_EQ(restComp->gsMarker(), 100);
    EXPECT_EQ(rest->position(), KalGeSegment2d::kPositionPlusY);
    EXPECT_TRUE(rest->hasSameAttributeAs(segment));
    // Equal in value but separate objects: each segment owns its attribute, so a shared one would
    // be deleted twice.
    EXPECT_NE(rest->attribute(), segment.attribute());
}

TEST(KalGeSegment2d, FilingKeepsCurveParametersAndPersistentAttributesOnly)
{
    // A negative start angle, a reference vector that is not of unit length and a clockwise sense:
    // values that would change if filing rebuilt the arc from its end points.
    auto arc = std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(1.0, 2.0), 3.0, -0.25, 1.0, ZyGeVector2d(0.0, 5.0), true);
    KalGeCompSegment segment(std::move(arc), KalGeSegment2d::kPositionBottom);
    segment.setVisible(false);
    segment.setGsMarker(42);
    KalAttributeObjectPath path;
    path.objectId = ZyDbObjectId::makeStandIn(9);
    segment.setAttribute(std::make_unique<KalAttributeKalObjectId>(path));

    std::unique_ptr<KalImpObj> read = roundTrip(segment);
    const auto* copy = KalGeCompSegment::cast(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->curvePtr()->isEqualTo(*segment.curvePtr()));
    EXPECT_EQ(copy->curvePtr()->interval().lowerBound(), -0.25);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->gsMarker(), 42);
    EXPECT_EQ(copy->position(), KalGeSegment2d::kPositionBottom);
    // The transient identifier never reaches the filer.
    EXPECT_EQ(copy->attribute(), nullptr);

    // A plain number in the same place does survive, so the null above comes from the kind of
    // attribute and not from filing attributes at all.
    segment.setAttribute(std::make_unique<KalAttributeUInt32>(31));
    read = roundTrip(segment);
    ASSERT_NE(KalGeSegment2d::cast(read.get()), nullptr);
    EXPECT_TRUE(KalGeSegment2d::cast(read.get())->hasSameAttributeAs(segment));
}

TEST(KalGeSegment2d, CopyFromWorksBetweenThePlainAndTheCompositeSegment)
{
    KalGeCompSegment target;
    target.setGsMarker(5);
    KalGeSegment2d plain(ZyGePoint2d(1.0, 1.0), ZyGePoint2d(2.0, 3.0));
    ASSERT_EQ(target.copyFrom(&plain), Hosk::eOk);
    EXPECT_TRUE(target.endPoint().isEqualTo(ZyGePoint2d(2.0, 3.0)));
    // A plain segment has no marker to give, so the target keeps its own.
    EXPECT_EQ(target.gsMarker(), 5);
    KalGeSegment2d back;
    ASSERT_EQ(back.copyFrom(&target), Hosk::eOk);
    EXPECT_TRUE(back.startPoint().isEqualTo(ZyGePoint2d(1.0, 1.0)));
}

TEST(KalGeSegment2d, CurvesKeepTheirAddressesThroughChainTransformsAndCopies)
{
    // A half disc of radius 5: the diameter from (-5, 0) to (5, 0), then the arc back over the top.
    KalGeRing ring;
    ring.insertSegmentAt(0, std::make_unique<KalGeSegment2d>(ZyGePoint2d(-5.0, 0.0), ZyGePoint2d(5.0, 0.0)));
    ring.insertSegmentAt(1, std::make_unique<KalGeSegment2d>(
                                std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0.0, 0.0), 5.0, 0.0, std::numbers::pi)));
    // Taken before the transform, to show that the curves are moved in place and pointers held by
    // callers stay good.
    const ZyGeCurve2d* line = ring.segmentAt(0)->curvePtr();
    const ZyGeCurve2d* arc = ring.segmentAt(1)->curvePtr();
    ring.transformBy(ZyGeMatrix2d::translation(ZyGeVector2d(1.0, 2.0)));
    EXPECT_EQ(ring.segmentAt(0)->curvePtr(), line);
    EXPECT_EQ(ring.segmentAt(1)->curvePtr(), arc);
    EXPECT_TRUE(ring.segmentAt(0)->startPoint().isEqualTo(ZyGePoint2d(-4.0, 2.0)));
    EXPECT_TRUE(static_cast<const ZyGeCircArc2d*>(arc)->center().isEqualTo(ZyGePoint2d(1.0, 2.0)));

    // Copying between segments of one kind of curve assigns in place; another kind replaces the curve.
    KalGeSegment2d copy(*ring.segmentAt(0));
    const ZyGeCurve2d* copiedLine = copy.curvePtr();
    EXPECT_NE(copiedLine, line);
    // Line onto line: the values are assigned into the existing curve, so its address stays.
    copy = KalGeSegment2d(ZyGePoint2d(0.0, 0.0), ZyGePoint2d(0.0, 3.0));
    EXPECT_EQ(copy.curvePtr(), copiedLine);
    EXPECT_NEAR(copy.length(), 3.0, kExact);
    // Arc onto line: the curve object is replaced, and copiedLine must not be used from here on.
    copy = *ring.segmentAt(1);
    ASSERT_TRUE(copy.isArc());
    EXPECT_NEAR(copy.length(), 5.0 * std::numbers::pi, 1e-9);

    // A released curve is the caller's, whole, and leaves the segment without one.
    std::unique_ptr<ZyGeCurve2d> released = copy.releaseCurve();
    EXPECT_EQ(copy.curvePtr(), nullptr);
    ASSERT_NE(released, nullptr);
    EXPECT_NEAR(released->length(), 5.0 * std::numbers::pi, 1e-9);
}
