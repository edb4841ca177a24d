// Where a component override's outline lies on its wall: placing a drawn polyline, putting it back on the wall,
// and following the wall when it is mirrored or reversed.
//
// C is the wall's centre curve in the wall's coordinates, E its unbounded extension (the whole line, or the
// whole circle of an arc), L the length of C. The stored polyline starts at C's start point; the x anchor says
// how far along C it goes, the y anchor how far to the left of the component's face, and the angle how its
// chord (first to last point) turns from C's tangent.
#include "KalWallStyles/KalWallCompOverride.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeInterval.h"
#include "ZyGeLine2d.h"
#include "ZyGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Walls whose implementation is not an arc fail the cast and count as not reversed, so callers can
// pass any wall.
bool isReversedArc(const KalDbWall& wall)
{
    const KalImpWallArc* arc = KalImpWallArc::cast(wall.wallImp());
    return arc != nullptr && arc->isReversed();
}

// The result has unit length so that offsets can be multiplied straight onto its perpendicular. A
// curve that returns no derivative yields the X axis instead of an index past the end of an empty
// array.
ZyGeVector2d unitTangent(const ZyGeCurve2d& curve, double param)
{
    ZyGeVector2dArray derivatives;
    curve.evalPoint(param, 1, derivatives);
    return derivatives.length() > 0 ? derivatives[0].normal() : ZyGeVector2d::kXAxis;
}

// Counterclockwise is positive and the result lies between -pi and pi. Neither vector needs unit
// length, because the cross and dot products scale alike: from (1, 0) to (0, 5) gives atan2(5, 0)
// = pi/2. A zero vector gives 0, so an outline that ends where it starts gets the angle 0.
double signedAngle(const ZyGeVector2d& from, const ZyGeVector2d& to)
{
    return std::atan2(from.crossProduct(to), from.dotProduct(to));
}

// The origin stands in for an empty polyline, so the translations below can be computed without a
// check of their own.
ZyGePoint2d firstPoint(const KalGePolyline2d& polyline)
{
    return polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.startPoint();
}

ZyGePoint2d lastPoint(const KalGePolyline2d& polyline)
{
    return polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.endPoint();
}

// The parameter on E of the point nearest the given one, with E's unit tangent and left normal there.
struct PlaceOnExtension {
    double param;
    ZyGePoint2d point;
    ZyGeVector2d tangent;
    ZyGeVector2d leftNormal;
};

// The tangent is taken at the nearest point on the curve, not at the given point. Because the
// curve is E and not C, a point before the start or past the end of the wall still gets a
// perpendicular foot.
PlaceOnExtension placeOn(const ZyGeCurve2d& extended, const ZyGePoint2d& point)
{
    const ZyGePoint2d nearest = extended.closestPointTo(point);
    const double param = extended.paramOf(nearest);
    const ZyGeVector2d tangent = unitTangent(extended, param);
    return {param, nearest, tangent, tangent.perpVector()};
}

// What the geometry of one override on one wall needs, gathered once so that every step sees the same curves;
// invalid without the wall's style, its centre curve or the override's component.
class WallFrame {
public:
    // Any early return leaves m_center null, which is what makes isValid() false. The accessors
    // dereference the curves and the style unchecked, so isValid() must be asked first.
    WallFrame(const KalDbWall* wall, std::uint16_t componentId)
    {
        if (wall == nullptr) {
            return;
        }
        m_style.open(wall->wallImp()->styleId(), ZyDb::kForRead);
        if (m_style.openStatus() != Hosk::eOk || !m_style->findComponent(componentId, m_componentIndex)) {
            m_componentIndex = -1;
            return;
        }
        // The flag must be known before the centre curve is extended, because the extension
        // depends on the arc's direction.
        m_reversedArc = isReversedArc(*wall);
        m_center = wall->ecsCenterCurve(*m_style.object());
        if (m_center != nullptr) {
            m_extended = KalWallModifierUtils::getExtendCenterCurve(m_center.get(), m_reversedArc);
            m_length = m_center->length();
        }
    }

    bool isValid() const { return m_center != nullptr && m_extended != nullptr && m_componentIndex >= 0; }
    const KalDbWallStyle& style() const { return *m_style.object(); }
    int componentIndex() const { return m_componentIndex; }
    const ZyGeCurve2d& center() const { return *m_center; }
    const ZyGeCurve2d& extended() const { return *m_extended; }
    bool reversedArc() const { return m_reversedArc; }
    double length() const { return m_length; }
    double lowerBound() const { return m_center->interval().lowerBound(); }
    ZyGePoint2d startPoint() const { return m_center->evalPoint(lowerBound()); }
    // The parameter on C of the point of E nearest the given one.
    double paramOnCenter(const ZyGePoint2d& point) const
    {
        return KalWallModifierUtils::parameterOnCenterCurve(m_center.get(), m_reversedArc, point);
    }

private:
    // Held as a member so that the style stays open for read as long as the frame lives; style()
    // hands out a reference into it.
    ZyDbObjectPointer<KalDbWallStyle> m_style;
    std::unique_ptr<ZyGeCurve2d> m_center;
    std::unique_ptr<ZyGeCurve2d> m_extended;
    bool m_reversedArc = false;
    int m_componentIndex = -1;
    double m_length = 0.0;
};

} // namespace

bool KalWallCompOverride::existsAtElevation(const KalDbWall* wall, double z) const
{
    return wall != nullptr && existsAtElevation(wall->wallImp()->heights(), z);
}

// The style is opened on each call, and findComponent runs only if that succeeded. The result goes
// stale when the style's components are reordered, whereas m_componentId is what the override
// keeps.
int KalWallCompOverride::componentIndex(const KalDbWall* wall) const
{
    if (wall == nullptr) {
        return -1;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    int index = -1;
    return style.openStatus() == Hosk::eOk && style->findComponent(m_componentId, index) ? index : -1;
}

// The order matters: the direction is settled first, because the anchors and the angle are all
// measured from whichever point is then the first. A null polyline removes the outline but leaves
// the anchors and the angle at their last values.
void KalWallCompOverride::setPline(const KalDbWall* wall, std::unique_ptr<KalGePolyline2d> polyline)
{
    assertParentWriteEnabled();
    m_pline = std::move(polyline);
    if (m_pline == nullptr) {
        return;
    }
    m_pline->setParent(this);
    adjustWallCompOverridePlineDirection(wall);
    calculateLocationParameters(wall);
}

// Compares where the two ends project onto the component's face. With the first point at parameter
// 8 and the last at 3 the outline runs against the face and is reversed, subject to the exception
// below. Equal parameters, as for an outline standing straight across the wall, keep the drawn
// direction.
void KalWallCompOverride::adjustWallCompOverridePlineDirection(const KalDbWall* wall)
{
    if (wall == nullptr || m_pline == nullptr || m_pline->isEmpty()) {
        return;
    }
    const std::unique_ptr<ZyGeCurve2d> face = wall->getWallCompCurveInECS(m_componentId, m_faces == kLeftFace);
    if (face == nullptr) {
        return;
    }
    const bool reversedArc = isReversedArc(*wall);
    const ZyGePoint2d first = firstPoint(*m_pline);
    const ZyGePoint2d last = lastPoint(*m_pline);
    const double firstParam = KalWallModifierUtils::parameterOnCenterCurve(face.get(), reversedArc, first);
    const double lastParam = KalWallModifierUtils::parameterOnCenterCurve(face.get(), reversedArc, last);
    if (!(lastParam < firstParam)) {
        return;
    }
    // An outline that leaves the face at one of its ends runs the way it was drawn.
    const ZyGeInterval interval = face->interval();
    const ZyGePoint2d faceStart = face->evalPoint(interval.lowerBound());
    const ZyGePoint2d faceEnd = face->evalPoint(interval.upperBound());
    // Covers an outline whose last point sits on the start of the face while its first point is
    // away from the face; the line below is the same case at the face's other end. Projected
    // parameters alone would turn such an outline round.
    const bool lastAtStartFirstOff = last.isEqualTo(faceStart) && !face->isOn(first);
    const bool firstAtEndLastOff = first.isEqualTo(faceEnd) && !face->isOn(last);
    if (!lastAtStartFirstOff && !firstAtEndLastOff) {
        m_pline->reverse(false);
    }
}

// The inverse of getPlineAnchoredTo: it reads x, y and angle off an outline lying in the wall's
// coordinates, then moves the outline to its stored place. It must therefore run on the outline as
// placed, since running it on the already moved one would measure x from the wall's start.
void KalWallCompOverride::calculateLocationParameters(const KalDbWall* wall)
{
    const WallFrame frame(wall, m_componentId);
    if (!frame.isValid() || m_pline == nullptr) {
        return;
    }
    const ZyGePoint2d first = firstPoint(*m_pline);
    const double param = frame.paramOnCenter(first);
    const double lower = frame.lowerBound();

    // The length is taken as a magnitude and the sign added afterwards. With a lower bound of 0
    // and a parameter equal to length, a point 2 before the start has parameter -2, gives
    // length(0, 2) = 2 and ends as -2.
    double along = frame.center().length(lower, std::fabs(param));
    if (param < lower) {
        along = -along;
    }
    m_xPosition->setDistance(along);

    const ZyGePoint2d onCenter = frame.center().evalPoint(param);
    const ZyGeVector2d tangent = unitTangent(frame.center(), param);
    const ZyGeVector2d toOutline = first - onCenter;
    // Exactly across keeps the sign: only a point behind the left normal lies to the right.
    double across = toOutline.length();
    if (tangent.perpVector().dotProduct(toOutline) < 0.0) {
        across = -across;
    }
    // Only the distance from the component's face is kept, so the outline follows when the
    // component shifts within the style. An outline 7 to the left of C on a face 5 to the left
    // stores 2; on a face at -5, an outline at -3 also stores 2.
    m_yPosition->setDistance(
        across - wall->getCompOffsetDistToCenterCurve(frame.style(), frame.componentIndex(), m_faces == kLeftFace));

    assertParentWriteEnabled();
    // Must precede the move on the next line, because first was read from the outline before it
    // was moved.
    m_angle = signedAngle(tangent, lastPoint(*m_pline) - first);
    moveWCOPlineToStartPointOfWallCenterCurve(*m_pline, wall);
}

// Only translates, so the shape and the chord's direction stay as they were. Repeating it on an
// outline already in its stored place moves it by zero. It opens the style itself because it needs
// the centre curve but no component.
void KalWallCompOverride::moveWCOPlineToStartPointOfWallCenterCurve(KalGePolyline2d& polyline,
                                                                    const KalDbWall* wall) const
{
    if (wall == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    const std::unique_ptr<ZyGeCurve2d> center = wall->ecsCenterCurve(*style.object());
    if (center != nullptr) {
        polyline.translateBy(center->evalPoint(center->interval().lowerBound()) - firstPoint(polyline));
    }
}

// Rebuilds the placed outline from a copy, leaving m_pline untouched: first to C's start, then
// along C, then across it, then turned, and last out to the component's face. The outline moves as
// a rigid shape; on a curved wall only its first point and its chord follow the curve.
std::unique_ptr<KalGePolyline2d> KalWallCompOverride::getPlineAnchoredTo(const KalDbWall* wall,
                                                                         bool toCenterCurve) const
{
    const WallFrame frame(wall, m_componentId);
    if (!frame.isValid() || m_pline == nullptr) {
        return nullptr;
    }
    auto placed = std::make_unique<KalGePolyline2d>(*m_pline);
    placed->translateBy(frame.startPoint() - firstPoint(*placed));

    const double distance = m_xPosition->distance();
    // A distance from the end is converted to one from the start: with L = 10 and a distance of 3
    // the outline starts 7 along C.
    const double along = m_xPosition->offsetType() == KalCurveAnchor::kXFromEnd ? frame.length() - distance : distance;
    const ZyGePoint2d onCenter = frame.center().evalPoint(frame.center().paramAtLength(frame.lowerBound(), along));
    placed->translateBy(onCenter - frame.startPoint());

    // The tangent and normal are taken while the first point still lies on the centre curve, and
    // the same normal serves both offsets below. Together they undo the subtraction in
    // calculateLocationParameters: a stored 2 and a face at 5 put the first point 7 to the left.
    const PlaceOnExtension place = placeOn(frame.extended(), firstPoint(*placed));
    placed->translateBy(place.leftNormal * m_yPosition->distance());

    // Turned about its first point so that its chord runs at the stored angle to the tangent.
    const ZyGePoint2d pivot = firstPoint(*placed);
    const ZyGeVector2d chord = lastPoint(*placed) - pivot;
    // An outline whose ends coincide has no chord direction to turn, so it keeps the orientation
    // it is stored with.
    if (!chord.isZeroLength()) {
        const double wanted = place.tangent.angle() + m_angle;
        // Rotates by the difference between the wanted and the present direction. With the tangent
        // at 90 degrees, a stored angle of 0 and a chord at 30 degrees, the turn is 60 degrees.
        // The pivot is the first point, so the anchored position is not disturbed.
        placed->transformBy(ZyGeMatrix2d::rotation(wanted - chord.angle(), pivot));
    }
    if (!toCenterCurve) {
        placed->translateBy(place.leftNormal * wall->getCompOffsetDistToCenterCurve(
                                                   frame.style(), frame.componentIndex(), m_faces == kLeftFace));
    }
    return placed;
}

namespace {

// A new polyline of the placed one's segments, each carrying the marker and the position of override segments.
std::unique_ptr<KalGePolyline2d> markedCopy(std::unique_ptr<KalGePolyline2d> placed, std::int32_t marker)
{
    if (placed == nullptr) {
        return nullptr;
    }
    auto marked = std::make_unique<KalGePolyline2d>();
    for (int index = 0; index < placed->count(); ++index) {
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeCompSegment>();
        static_cast<void>(segment->copyFrom(placed->segmentAt(index)));
        // The cast holds because the segment was created as a KalGeCompSegment two statements
        // earlier.
        static_cast<KalGeCompSegment*>(segment.get())->setGsMarker(marker);
        KalWallModifierUtils::setSegPositionForWCOSegment(segment.get());
        static_cast<void>(marked->addSegment(segment, true));
    }
    return marked;
}

} // namespace

std::unique_ptr<KalGePolyline2d> KalWallCompOverride::getPline(const KalDbWall* wall, std::int32_t marker) const
{
    return markedCopy(getPlineAnchoredTo(wall, false), marker);
}

std::unique_ptr<KalGePolyline2d> KalWallCompOverride::getPlineAnchoredToCenterCurve(const KalDbWall* wall,
                                                                                    std::int32_t marker) const
{
    return markedCopy(getPlineAnchoredTo(wall, true), marker);
}

// The outputs are set before anything can fail, so a caller always reads defined values. They are
// not sorted: the start value may be the greater one, and isInWallSection orders them itself.
void KalWallCompOverride::getOverrideParamsInCenterCurve(const KalDbWall* wall, double& startParam,
                                                         double& endParam) const
{
    startParam = 0.0;
    endParam = 0.0;
    const std::unique_ptr<KalGePolyline2d> placed = getPlineAnchoredTo(wall, true);
    if (placed == nullptr || placed->isEmpty()) {
        return;
    }
    // Needs no validity check: the placed polyline exists only if a frame built from the same wall
    // and component was valid.
    const WallFrame frame(wall, m_componentId);
    startParam = frame.paramOnCenter(placed->startPoint());
    endParam = frame.paramOnCenter(placed->endPoint());
}

void KalWallCompOverride::getOverrideParamsInWall(const KalDbWall* wall, double& startParam, double& endParam) const
{
    getOverrideParamsInCenterCurve(wall, startParam, endParam);
}

// Everything is reduced to intervals of centre curve parameters. The sections of the graph are
// tried in order and the first that claims the override settles the answer, so at most one section
// is chosen this way even if several would qualify.
bool KalWallCompOverride::isInWallSection(const KalDbWall* wall, const KalWallSection* section) const
{
    if (wall == nullptr || section == nullptr || section->graph() == nullptr) {
        return false;
    }
    const WallFrame frame(wall, m_componentId);
    if (!frame.isValid()) {
        return false;
    }
    // Stretches along the centre curve; a section's ends are taken there from the graph's plane.
    constexpr double kStretchTolerance = 1e-12;
    double start = 0.0;
    double end = 0.0;
    getOverrideParamsInCenterCurve(wall, start, end);
    const ZyGeInterval own(std::min(start, end), std::max(start, end), kStretchTolerance);
    // Carries a section's ends from the graph's plane into the wall's coordinates before
    // projecting them on C. The minimum and maximum are needed because a section may run against
    // the wall.
    const auto stretchOf = [&](const KalWallSection& candidate) {
        const auto paramAt = [&](const ZyGePoint2d& point) {
            ZyGePoint3d placed(point.x, point.y, 0.0);
            placed.transformBy(candidate.graphToWallMatrix(wall->wallImp()->getEcsInverse()));
            return frame.paramOnCenter(ZyGePoint2d(placed.x, placed.y));
        };
        const double first = paramAt(candidate.startPoint());
        const double second = paramAt(candidate.endPoint());
        return ZyGeInterval(std::min(first, second), std::max(first, second), kStretchTolerance);
    };
    // Returns -1 for stretches that do not meet, to tell them from stretches that merely touch and
    // share a length of 0.
    const auto shared = [&](const ZyGeInterval& stretch) {
        ZyGeInterval common(kStretchTolerance);
        return own.intersectWith(stretch, common) ? common.length() : -1.0;
    };
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::vector<KalWallSection*> sections;
    wall->wallImp()->getWallSectionsFromWsm(*section->graph(), sections);
    for (const KalWallSection* candidate : sections) {
        const ZyGeInterval stretch = stretchOf(*candidate);
        const double common = shared(stretch);
        if (common < 0.0) {
            continue;
        }
        // Equal lengths mean containment. An override over 2 to 5 and a section over 0 to 6 share
        // 3, the override's whole length; a section over 3 to 4 shares 1, its own whole length.
        // Both claim the override.
        if (std::fabs(common - own.length()) <= tolerance || std::fabs(common - stretch.length()) <= tolerance) {
            return candidate == section;
        }
    }
    const ZyGeInterval stretch = stretchOf(*section);
    const double common = shared(stretch);
    // Reached only when no section claimed the override. For an override over 4 to 8 and a section
    // over 0 to 6.5 the shared 2.5 exceeds half of 4, so the answer is true. Exactly half is not
    // enough, and the -1 of separate stretches fails both comparisons.
    return common > own.length() / 2.0 || common > stretch.length() / 2.0;
}

// Cheap field comparisons come first, the placed outlines last. The override id, the no-cleanup
// flags, the stored points and the profiles do not take part, so overrides that differ only in
// those are equal. The anchors and the angle count only through the outline they produce.
bool KalWallCompOverride::isEqualToWco(const KalWallCompOverride* other, const KalDbWall* wall) const
{
    if (other == nullptr || wall == nullptr) {
        return false;
    }
    if (m_componentId != other->m_componentId || m_editedAtStart != other->m_editedAtStart ||
        m_editedAtEnd != other->m_editedAtEnd || m_faces != other->m_faces ||
        m_startPriority != other->m_startPriority || m_endPriority != other->m_endPriority ||
        m_hasStartPriority != other->m_hasStartPriority || m_hasEndPriority != other->m_hasEndPriority ||
        m_extraValue != other->m_extraValue) {
        return false;
    }
    const KalWallHeights heights = wall->wallImp()->heights();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // Compares the heights the elevations resolve to on this wall, so limits that are defined
    // differently but reach the same height are equal.
    if (std::fabs(m_startElevation->actualHeight(heights) - other->m_startElevation->actualHeight(heights)) >
            tolerance ||
        std::fabs(m_endElevation->actualHeight(heights) - other->m_endElevation->actualHeight(heights)) > tolerance) {
        return false;
    }
    const std::unique_ptr<KalGePolyline2d> mine = getPline(wall, 0);
    const std::unique_ptr<KalGePolyline2d> theirs = other->getPline(wall, 0);
    if (mine == nullptr || theirs == nullptr) {
        // At least one side is null here, so this is true only when neither override has an
        // outline on the wall.
        return mine == theirs;
    }
    return KalWallModifierUtils::isTwoKalGeCompCurve2dEqual(mine.get(), theirs.get());
}

namespace {

// Where the reversed placed outline's ends lie on E: their offsets along E's left normal, the direction of its
// chord from E's tangent at the first, and the length along E that it spans.
struct EndsOnExtension {
    double firstOffset;
    double lastOffset;
    double chordAngle;
    double span;
    ZyGePoint2d middle;
    ZyGeVector2d middleNormal;
};

// Expects an outline that has already been reversed, so its first point is the one that becomes
// the new anchor and its last point is the old anchor.
EndsOnExtension endsOn(const ZyGeCurve2d& extended, double centerLength, const KalGePolyline2d& placed)
{
    const ZyGePoint2d first = firstPoint(placed);
    const ZyGePoint2d last = lastPoint(placed);
    const PlaceOnExtension atFirst = placeOn(extended, first);
    const PlaceOnExtension atLast = placeOn(extended, last);
    EndsOnExtension ends{};
    ends.firstOffset = (first - atFirst.point).dotProduct(atFirst.leftNormal);
    ends.lastOffset = (last - atLast.point).dotProduct(atLast.leftNormal);
    ends.chordAngle = signedAngle(atFirst.tangent, last - first);
    ends.span = extended.length(atFirst.param, atLast.param);
    // On a full circle the length between two parameters can be measured the long way round. A
    // result longer than C is taken as that case and measured again with the parameters swapped.
    if (ends.span > centerLength) {
        ends.span = extended.length(atLast.param, atFirst.param);
    }
    const double middleParam = 0.5 * (atFirst.param + atLast.param);
    ends.middle = extended.evalPoint(middleParam);
    ends.middleNormal = unitTangent(extended, middleParam).perpVector();
    return ends;
}

} // namespace

// All checks come before the first change, so an override that cannot be placed is left as it was.
// The new values are derived from the outline as placed with the old anchors, after which the
// final setPline settles them.
void KalWallCompOverride::mirrorParams()
{
    const KalDbWall* wall = KalDbWall::cast(dbParent());
    if (wall == nullptr || m_pline == nullptr) {
        return;
    }
    const WallFrame frame(wall, m_componentId);
    if (!frame.isValid()) {
        return;
    }
    assertParentWriteEnabled();
    exchangeEnds();
    std::unique_ptr<KalGePolyline2d> placed = getPlineAnchoredTo(wall, false);
    if (placed == nullptr) {
        return;
    }
    // The working copy and the stored outline are reversed together: the first is measured for the
    // new anchors, the second is what gets placed with them.
    placed->reverse(false);
    m_pline->reverse(false);
    const EndsOnExtension ends = endsOn(frame.extended(), frame.length(), *placed);
    // The last offset less the old y is the offset of the component's face, so this is the new
    // first point's distance from that face. With the face at 5, y = 2 and the two offsets 9 and
    // 7, the new y is 9 + 2 - 7 = 4.
    m_yPosition->setDistance(ends.firstOffset + m_yPosition->distance() - ends.lastOffset);
    // An outline at 0.3 on a straight wall has the reversed chord at 0.3 - pi, which gives 2 pi -
    // 0.3, the same direction as -0.3. The setPline below brings the stored value back between -pi
    // and pi.
    m_angle = kPi - ends.chordAngle;
    // Mirroring changes the handedness of the shape, which no rotation could do. Where the result
    // lies does not matter, because getPlineAnchoredTo first moves it to C's start.
    m_pline->transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(ends.middle, ends.middleNormal)));
    // The old far end becomes the new start: with L = 10, x = 2 and a span of 3 the outline ended
    // at 5, which is 5 from the other end.
    m_xPosition->setDistance(frame.length() - m_xPosition->distance() - ends.span);
    // The argument is built from the current outline and anchors before setPline replaces them.
    // The round trip then checks the direction and recomputes x, y and the angle from the placed
    // result.
    setPline(wall, getPlineAnchoredTo(wall, false));
}

void KalWallCompOverride::reverseParams()
{
    const KalDbWall* wall = KalDbWall::cast(dbParent());
    if (wall == nullptr || m_pline == nullptr) {
        return;
    }
    const WallFrame frame(wall, m_componentId);
    if (!frame.isValid()) {
        return;
    }
    // The component at the mirrored place across the reversed wall.
    const int count = frame.style().numComponents();
    // Reversing the wall swaps its sides, so the component order counts from the other end: of 4
    // components, index 0 becomes 3. The frame still carries the old component index, but from
    // here on only its curves and length are used.
    const KalWallStyleComp* mirrored = frame.style().getComponentAt(count - 1 - frame.componentIndex());
    if (mirrored == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    exchangeEnds();
    // What was the left face is the right one when looking the other way along the wall. The face
    // and the component must both change before the outline is placed, because its offset depends
    // on them.
    m_faces = m_faces == kLeftFace ? kRightFace : kLeftFace;
    m_componentId = mirrored->id();
    const bool arcWall = wall->isArcWall();
    // The tangent now points the opposite way, so the same chord is half a turn further from it.
    m_angle -= kPi;
    if (arcWall) {
        m_yPosition->setDistance(-m_yPosition->distance());
    }
    std::unique_ptr<KalGePolyline2d> placed = getPlineAnchoredTo(wall, false);
    if (placed == nullptr) {
        return;
    }
    placed->reverse(false);
    m_pline->reverse(false);
    // A half turn keeps the handedness, unlike the mirroring in mirrorParams. For an outline with
    // a chord getPlineAnchoredTo sets the direction anyway; one whose ends coincide is not turned
    // there and takes its orientation from this step.
    m_pline->transformBy(ZyGeMatrix2d::rotation(kPi, firstPoint(*m_pline)));
    const EndsOnExtension ends = endsOn(frame.extended(), frame.length(), *placed);
    m_angle = ends.chordAngle;
    const double across = m_yPosition->distance();
    // Both forms include the change of sign of y that comes with the swapped sides; an arc wall
    // had it before placing, a straight one gets it here. With y = 2, a face at 5 and the new
    // first point 1 further left, the straight wall gives 8 - 2 - 7 = -1 and the arc wall 4 - 2 -
    // 3 = -1.
    m_yPosition->setDistance(arcWall ? ends.firstOffset + across - ends.lastOffset
                                     : ends.firstOffset - across - ends.lastOffset);
    m_xPosition->setDistance(frame.length() - m_xPosition->distance() - ends.span);
    setPline(wall, getPlineAnchoredTo(wall, false));
}
