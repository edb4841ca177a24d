// The round shapes: round-ended (or circular), oval and circle.
#include "KalOpeningShapes/KalOpenShapes.h"

#include "KalOpeningShapes/KalShapeOutline.h"

#include "Objects/KalRegistration.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeNestedGridSegment.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace {

constexpr std::int32_t kSill = KalGeSegment2d::kPositionBottom;
constexpr std::int32_t kStartJamb = KalGeSegment2d::kPositionMinusX;
constexpr std::int32_t kEndJamb = KalGeSegment2d::kPositionPlusX;
constexpr std::int32_t kHead = KalGeSegment2d::kPositionTop;

// The chords of the ellipse about the centre over the angles, within the working drawing's facet deviation.
ZyGePoint2dArray ellipseSamples(const ZyGePoint2d& center, double xRadius, double yRadius, double fromAngle,
                                double toAngle)
{
    // The axes are fixed to X and Y, so angle 0 is the rightmost point and the samples run
    // counterclockwise for rising angles.
    const ZyGeEllipArc2d ellipse(center, ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis, xRadius, yRadius, fromAngle,
                                 toAngle);
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    // The deviation is read from the working database at the time of the call, so the same shape
    // can get a different number of chords in another drawing. The parameters are filled in by the
    // call but not needed here.
    ellipse.getSamplePoints(fromAngle, toAngle, Kal::facetDeviation(zydbHostApplicationServices()->workingDatabase()),
                            points, params);
    return points;
}

void addChords(KalShapeOutline::RingBuilder& ring, const ZyGePoint2dArray& points, std::int32_t position)
{
    // Joins neighbours only: n points give n - 1 chords, and none or a single point gives nothing.
    // The ring closes only if the caller's point lists meet end to end.
    for (int index = 0; index + 1 < points.length(); ++index) {
        ring.line(points[index], points[index + 1], position);
    }
}

// A full circle as two halves, the upper one the head.
void addCircle(KalGeProfile& profile, const ZyGePoint2d& center, double radius)
{
    // Two arcs rather than one, because a segment carries a single position. The first ends at the
    // leftmost point, where the second starts, and the second returns to angle 0.
    KalShapeOutline::RingBuilder ring;
    ring.arc(center, radius, 0.0, KalAngle::kPi, kHead);
    ring.arc(center, radius, KalAngle::kPi, KalAngle::kTwoPi, kSill);
    ring.finish(profile);
}

} // namespace

ZYRX_DEFINE_MEMBERS(KalOpenRound, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenOval, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenCircle, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

void KalOpenRound::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                         KalGeProfile& profile) const
{
    // Within the point tolerance the straight parts between the semicircles would have next to no
    // length, so the shape becomes a circle sized by the width.
    if (!(std::fabs(width - height) > ZyGeContext::gTol.equalPoint())) {
        addCircle(profile, ZyGePoint2d(xOffset + width / 2.0, yOffset + width / 2.0), width / 2.0);
        return;
    }
    KalShapeOutline::RingBuilder ring;
    if (height > width) {
        // Semicircles at bottom and top, straight jambs between them.
        const double radius = width / 2.0;
        // The straight jambs run between the arc ends: width 40 and height 100 give radius 20 and
        // jambs from y = 20 to y = 80.
        const ZyGePoint2d bottomLeft(xOffset, yOffset + radius);
        const ZyGePoint2d bottomRight(xOffset + width, yOffset + radius);
        const ZyGePoint2d topRight(xOffset + width, yOffset + height - radius);
        const ZyGePoint2d topLeft(xOffset, yOffset + height - radius);
        // The segments go counterclockwise and each starts where the last one ended. The two ends
        // span a full diameter, so the middle point on the box's edge is what makes the arc bulge
        // outwards rather than into the opening.
        ring.arcThrough(bottomLeft, ZyGePoint2d(xOffset + radius, yOffset), bottomRight, kSill);
        ring.line(bottomRight, topRight, kEndJamb);
        ring.arcThrough(topRight, ZyGePoint2d(xOffset + radius, yOffset + height), topLeft, kHead);
        ring.line(topLeft, bottomLeft, kStartJamb);
    } else {
        // Semicircles at left and right, straight sill and head between them.
        const double radius = height / 2.0;
        // The same with the sides exchanged: width 100 and height 40 give radius 20, with sill and
        // head from x = 20 to x = 80.
        const ZyGePoint2d topLeft(xOffset + radius, yOffset + height);
        const ZyGePoint2d bottomLeft(xOffset + radius, yOffset);
        const ZyGePoint2d bottomRight(xOffset + width - radius, yOffset);
        const ZyGePoint2d topRight(xOffset + width - radius, yOffset + height);
        // The semicircles are the jambs here, whereas in the tall form they are sill and head. The
        // ring starts at the upper left and still runs counterclockwise.
        ring.arcThrough(topLeft, ZyGePoint2d(xOffset, yOffset + radius), bottomLeft, kStartJamb);
        ring.line(bottomLeft, bottomRight, kSill);
        ring.arcThrough(bottomRight, ZyGePoint2d(xOffset + width, yOffset + radius), topRight, kEndJamb);
        ring.line(topRight, topLeft, kHead);
    }
    ring.finish(profile);
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenRound);

void KalOpenOval::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                        KalGeProfile& profile) const
{
    const ZyGePoint2d center(xOffset + width / 2.0, yOffset + height / 2.0);
    KalShapeOutline::RingBuilder ring;
    // The halves are sampled separately so that a chord ends at the leftmost point. Sampled in one
    // go, a chord could cross from head to sill, and it can hold only one position.
    addChords(ring, ellipseSamples(center, width / 2.0, height / 2.0, 0.0, KalAngle::kPi), kHead);
    addChords(ring, ellipseSamples(center, width / 2.0, height / 2.0, KalAngle::kPi, KalAngle::kTwoPi), kSill);
    ring.finish(profile);
}

void KalOpenOval::getAssemblyProfile(KalGeProfile& profile) const
{
    // The whole ellipse sampled at once; every chord counts as bottom.
    const ZyGePoint2d center(clearXOffset() + width() / 2.0, clearYOffset() + height() / 2.0);
    // Sampling over the full turn brings the last point back to the first, so the chords close the
    // ring without an extra one.
    const ZyGePoint2dArray points = ellipseSamples(center, width() / 2.0, height() / 2.0, 0.0, KalAngle::kTwoPi);
    auto ring = std::make_unique<KalGeRing>();
    for (int index = 0; index + 1 < points.length(); ++index) {
        // Inserting at the current count appends, which keeps the chords in sample order; the ring
        // takes over each segment, and the segment its line.
        ring->insertSegmentAt(ring->count(), std::make_unique<KalGeNestedGridSegment>(
                                                 std::make_unique<ZyGeLineSeg2d>(points[index], points[index + 1]),
                                                 KalGeNestedGridSegment::kBottom));
    }
    static_cast<void>(profile.addRing(std::move(ring)));
}

void KalOpenCircle::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                          KalGeProfile& profile) const
{
    // The width alone sets the diameter. Asked for 40 by 50, the circle has radius 20 and its
    // centre 20 right of and 20 above the offsets.
    static_cast<void>(height);
    addCircle(profile, ZyGePoint2d(xOffset + width / 2.0, yOffset + width / 2.0), width / 2.0);
}

void KalOpenCircle::getAssemblyProfile(KalGeProfile& profile) const
{
    // One full circle as a single segment.
    const double radius = width() / 2.0;
    // The centre is measured from the clear opening's corner: with width 40 and frame width 2 it
    // is (22, 22) for a window and (22, 20) for a door, whose clear opening starts at y = 0.
    const ZyGePoint2d center(clearXOffset() + radius, clearYOffset() + radius);
    auto ring = std::make_unique<KalGeRing>();
    // An arc built from centre and radius alone is the full circle, so this one segment closes the
    // ring by itself and no chords are needed.
    ring->insertSegmentAt(0, std::make_unique<KalGeNestedGridSegment>(std::make_unique<ZyGeCircArc2d>(center, radius),
                                                                      KalGeNestedGridSegment::kBottom));
    static_cast<void>(profile.addRing(std::move(ring)));
}
