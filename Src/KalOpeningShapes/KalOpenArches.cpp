// The arched shapes: the segmental arch, the pointed (gothic) arch, the half-round and the quarter-round.
#include "KalOpeningShapes/KalOpenShapes.h"

#include "KalOpeningShapes/KalShapeOutline.h"

#include "Objects/KalRegistration.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGeVector2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Each edge of an outline carries the side it lies on. The outlines below run counterclockwise
// from the lower left corner: sill, end jamb at the larger x, head, start jamb back down.
constexpr std::int32_t kSill = KalGeSegment2d::kPositionBottom;
constexpr std::int32_t kStartJamb = KalGeSegment2d::kPositionMinusX;
constexpr std::int32_t kEndJamb = KalGeSegment2d::kPositionPlusX;
constexpr std::int32_t kHead = KalGeSegment2d::kPositionTop;

// The share of the height that a repair gives a segmental arch without rise.
constexpr double kRepairedArchRiseShare = 0.125;

// Read from the global tolerance at each call, so a change to that tolerance takes effect at once.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

bool samePoint(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    return first.isEqualTo(second, ZyGeContext::gTol);
}

} // namespace

ZYRX_DEFINE_MEMBERS(KalOpenArched, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenGothic, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenHalfRound, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenQuarterRound, KalOpenShape,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

// A rise of half the width makes a half circle, and a higher one would bulge out past the jambs.
// As the rise must be above zero, its two upper limits also rule out a negative width or height. A
// rise equal to the height is allowed and leaves no jambs.
bool KalOpenArched::shapeIsValid() const
{
    return width() != 0.0 && height() != 0.0 && rise() > 0.0 && rise() <= height() && rise() <= width() / 2.0;
}

// The base repairs come first, because the rise is fitted to the width and height they leave. The
// limits follow the default, so they bind it too: width 10 and height 8 without rise give 1, but
// width 1.5 gives 0.75.
void KalOpenArched::getValidShapeParams(double& width, double& height, double& rise) const
{
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (rise <= 0.0) {
        rise = height * kRepairedArchRiseShare;
    }
    if (rise > width / 2.0) {
        rise = width / 2.0;
    }
    if (rise > height) {
        rise = height;
    }
}

// Width and height are arguments, but the rise is the shape's own. For width 10, height 8 and rise
// 2 the jambs end at 6, and the head runs from (10, 6) through (5, 8) to (0, 6).
void KalOpenArched::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                          KalGeProfile& profile) const
{
    // When the rise reaches the height the arch springs from the bottom corners.
    const double springing = std::max(height - rise(), 0.0);
    const ZyGePoint2d lowerLeft(xOffset, yOffset);
    const ZyGePoint2d lowerRight(xOffset + width, yOffset);
    const ZyGePoint2d upperRight(xOffset + width, yOffset + springing);
    const ZyGePoint2d upperLeft(xOffset, yOffset + springing);
    const ZyGePoint2d apex(xOffset + width / 2.0, yOffset + height);
    // Jambs shorter than the point tolerance are left out, as they would be edges without length.
    // The arc then meets the sill directly.
    const bool hasJambs = std::fabs(springing) > pointTolerance();
    KalShapeOutline::RingBuilder ring;
    ring.line(lowerLeft, lowerRight, kSill);
    if (hasJambs) {
        ring.line(lowerRight, upperRight, kEndJamb);
    }
    ring.arcThrough(upperRight, apex, upperLeft, kHead);
    if (hasJambs) {
        ring.line(upperLeft, lowerLeft, kStartJamb);
    }
    ring.finish(profile);
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenArched);

// At a rise of half the width both arcs would share one centre and form a plain half circle, so a
// pointed arch needs more. The rise must also stay below the height by more than the tolerance,
// because this outline always draws both jambs.
bool KalOpenGothic::shapeIsValid() const
{
    return width() != 0.0 && height() != 0.0 && rise() > width() / 2.0 && rise() < height() - pointTolerance();
}

void KalOpenGothic::getValidShapeParams(double& width, double& height, double& rise) const
{
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (rise <= width / 2.0 + KalTol::sLoose) {
        rise = kRepairedRiseFactor * width;
    }
    if (height < rise) {
        rise = height;
    }
}

// The radius follows from the springing point and the apex lying equally far from a centre on the
// springing line. Width 4 and rise 3 give 1 + 9 / 4 = 3.25: the right arc's centre is 3.25 left of
// the right springing point, and the apex, 1.25 across and 3 up from it, is also 3.25 away.
void KalOpenGothic::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                          KalGeProfile& profile) const
{
    const ZyGePoint2d lowerLeft(xOffset, yOffset);
    const ZyGePoint2d lowerRight(xOffset + width, yOffset);
    const ZyGePoint2d rightSpringing(xOffset + width, yOffset + height - rise());
    const ZyGePoint2d leftSpringing(xOffset, yOffset + height - rise());
    const ZyGePoint2d apex(xOffset + width / 2.0, yOffset + height);
    // Each half is an arc centred on the springing line where the chord's perpendicular bisector meets it.
    const double radius = width / 4.0 + rise() * rise() / width;
    const ZyGeVector2d rightChord = apex - rightSpringing;
    const double halfChord = rightChord.length() / 2.0;
    // How far the arc stands out from the middle of its chord. In the same example half the chord
    // is about 1.803, and the sagitta is 3.25 - 2.704, or about 0.546. The max keeps rounding from
    // putting a negative number under the root.
    const double sagitta = radius - std::sqrt(std::max(radius * radius - halfChord * halfChord, 0.0));
    // The chords' unit normals pointing away from their centres.
    const ZyGeVector2d rightNormal = ZyGeVector2d(rightChord.y, -rightChord.x).normal();
    const ZyGeVector2d leftChord = apex - leftSpringing;
    const ZyGeVector2d leftNormal = ZyGeVector2d(-leftChord.y, leftChord.x).normal();
    // arcThrough needs a third point on each arc, so the middle of the chord is pushed outwards by
    // the sagitta.
    const ZyGePoint2d rightMiddle = rightSpringing + rightChord / 2.0 + rightNormal * sagitta;
    const ZyGePoint2d leftMiddle = leftSpringing + leftChord / 2.0 + leftNormal * sagitta;
    KalShapeOutline::RingBuilder ring;
    ring.line(lowerLeft, lowerRight, kSill);
    ring.line(lowerRight, rightSpringing, kEndJamb);
    // Both arcs count as head, so the head of this shape is two edges that meet at the apex.
    ring.arcThrough(rightSpringing, rightMiddle, apex, kHead);
    ring.arcThrough(apex, leftMiddle, leftSpringing, kHead);
    ring.line(leftSpringing, lowerLeft, kStartJamb);
    ring.finish(profile);
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenGothic);

// The half circle takes up half the width in height, so a lower shape has no room for it.
bool KalOpenHalfRound::shapeIsValid() const
{
    return width() != 0.0 && height() != 0.0 && height() >= width() / 2.0;
}

// Raises the height and keeps the width: 6 wide and 2 high becomes 6 by 3, a half circle without
// jambs.
void KalOpenHalfRound::getValidShapeParams(double& width, double& height, double& rise) const
{
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (height < width / 2.0) {
        height = width / 2.0;
    }
}

void KalOpenHalfRound::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                             KalGeProfile& profile) const
{
    // Written as a negated comparison so that a NaN width is turned away as well. The profile is
    // then left as it came in.
    if (!(std::fabs(width) > pointTolerance()) || width < 0.0) {
        return;
    }
    // What remains below the half circle: 2 for a shape 6 wide and 5 high. At exactly half the
    // width it is 0, the upper corners fall on the lower ones, and both jambs are dropped below.
    const double springing = std::max(height - width / 2.0, 0.0);
    const ZyGePoint2d lowerLeft(xOffset, yOffset);
    const ZyGePoint2d lowerRight(xOffset + width, yOffset);
    const ZyGePoint2d upperRight(xOffset + width, yOffset + springing);
    const ZyGePoint2d upperLeft(xOffset, yOffset + springing);
    const ZyGePoint2d apex(xOffset + width / 2.0, yOffset + height);
    KalShapeOutline::RingBuilder ring;
    ring.line(lowerLeft, lowerRight, kSill);
    if (!samePoint(upperRight, lowerRight)) {
        ring.line(lowerRight, upperRight, kEndJamb);
    }
    ring.arcThrough(upperRight, apex, upperLeft, kHead);
    if (!samePoint(upperLeft, lowerLeft)) {
        ring.line(upperLeft, lowerLeft, kStartJamb);
    }
    ring.finish(profile);
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenHalfRound);

// A repaired shape is at least as high as it is wide, so it takes the square or the higher form of
// the outline.
void KalOpenQuarterRound::getValidShapeParams(double& width, double& height, double& rise) const
{
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (height < width) {
        height = width;
    }
}

void KalOpenQuarterRound::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                                KalGeProfile& profile) const
{
    // Higher than wide: the quarter circle of the width over a right jamb; wider than high: the quarter circle
    // of the height at the right, with a flat head to its left.
    const double excess = height - width;
    // Width 3 and height 5 give the centre (0, 2), radius 3 and an arc from (3, 2) to (0, 5).
    // Width 5 and height 3 give the centre (2, 0), radius 3 and an arc from (5, 0) to (2, 3), with
    // the flat head on to (0, 3).
    const bool higherThanWide = excess > 0.0;
    const ZyGePoint2d center =
        higherThanWide ? ZyGePoint2d(xOffset, yOffset + excess) : ZyGePoint2d(xOffset + width - height, yOffset);
    const double radius = higherThanWide ? width : height;
    const ZyGePoint2d arcEnd = higherThanWide ? ZyGePoint2d(xOffset + width, yOffset + excess)
                                              : ZyGePoint2d(xOffset + width - height, yOffset + height);
    const ZyGePoint2d lowerLeft(xOffset, yOffset);
    const ZyGePoint2d lowerRight(xOffset + width, yOffset);
    const ZyGePoint2d upperLeft(xOffset, yOffset + height);
    // Within the tolerance the arc alone joins the lower right corner to the upper left one. A
    // right jamb or flat head would have next to no length and is left out.
    const bool square = !(std::fabs(excess) > pointTolerance());
    KalShapeOutline::RingBuilder ring;
    ring.line(lowerLeft, lowerRight, kSill);
    if (square) {
        ring.arc(center, radius, 0.0, KalAngle::kHalfPi, kHead);
    } else if (higherThanWide) {
        ring.line(lowerRight, arcEnd, kEndJamb);
        ring.arc(center, radius, 0.0, KalAngle::kHalfPi, kHead);
    } else {
        // Here the arc starts at the sill and takes the place of the right jamb, so it is tagged
        // as end jamb and the flat piece as head.
        ring.arc(center, radius, 0.0, KalAngle::kHalfPi, kEndJamb);
        ring.line(arcEnd, upperLeft, kHead);
    }
    ring.line(upperLeft, lowerLeft, kStartJamb);
    ring.finish(profile);
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenQuarterRound);
