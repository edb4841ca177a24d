#include "KalWallCleanup/KalWallSectionComp.h"

#include "KalUtilities/KalOutermostScope.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace {

// Parameters closer than this are one position on a segment.
constexpr double kSameParameter = 1e-8;

ZyGeInterval segmentInterval(const KalGePolyline2d& polyline, int index)
{
    const KalGeSegment2d* segment = polyline.segmentAt(index);
    return segment != nullptr && segment->curvePtr() != nullptr ? segment->curvePtr()->interval() : ZyGeInterval();
}

// The body of a face: from the start of segment 1 to the end of segment count - 2.
KalGeCompCurve2d::Position bodyEnd(const KalGePolyline2d& polyline, bool atStart)
{
    KalGeCompCurve2d::Position position;
    if (polyline.count() <= 1) {
        return position;
    }
    position.index = atStart ? 1 : polyline.count() - 2;
    const ZyGeInterval interval = segmentInterval(polyline, position.index);
    position.param = atStart ? interval.lowerBound() : interval.upperBound();
    return position;
}

// How near a point along a straight segment must come to the segment's end to be that end: the point tolerance, or,
// on a long segment, the length the parameter tells apart there, since a cut any nearer the end leaves the face less
// than a position of length and its plan drops it.
double endReach(const KalGePolyline2d& polyline, int index, double length)
{
    const ZyGeInterval interval = segmentInterval(polyline, index);
    const double span = interval.upperBound() - interval.lowerBound();
    const double parameterReach = span > 0.0 ? kSameParameter * length / span : 0.0;
    return std::max(ZyGeContext::gTol.equalPoint(), parameterReach);
}

bool isBefore(const KalGeCompCurve2d::Position& first, const KalGeCompCurve2d::Position& second)
{
    return first.index < second.index || (first.index == second.index && first.param < second.param - kSameParameter);
}

bool samePosition(const KalGeCompCurve2d::Position& first, const KalGeCompCurve2d::Position& second)
{
    return first.index == second.index && std::fabs(first.param - second.param) <= kSameParameter;
}

// A clone of the segment cut to the span between two parameters of its curve; null when nothing is left.
std::unique_ptr<KalGeSegment2d> segmentPiece(const KalGeSegment2d& segment, double from, double to)
{
    std::unique_ptr<ZyGeCurve2d> curve = Kal::getCurveBetweenParams(*segment.curvePtr(), from, to);
    if (curve == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalGeSegment2d> piece = segment.cloneSegment();
    piece->setCurve(std::move(curve));
    return piece;
}

// Whether a cut position for the end of a face lies on the extension past the face's other end. Such a cut
// would give the whole face away to the partner, however long the face is: two walls whose layers lie on
// opposite sides of an obtuse corner have mitres far behind the corner, beyond the shorter wall's far end.
bool liesBeyondFarEnd(const KalGePolyline2d& polyline, bool atStart, const KalGeCompCurve2d::Position& position)
{
    constexpr int kBodyAndExtensions = 3;
    if (polyline.count() < kBodyAndExtensions) {
        return false;
    }
    return atStart ? position.index >= polyline.count() - 1 : position.index <= 0;
}

// Drops the crossings that lie beyond the far end of either face; true when every crossing did.
bool dropCutsBeyondFarEnds(const KalGePolyline2d& mine, bool atStart, const KalGePolyline2d& theirs, bool otherIsStart,
                           ZyGePoint2dArray& points, std::vector<KalGeCompCurve2d::Position>& myPositions,
                           std::vector<KalGeCompCurve2d::Position>& theirPositions)
{
    if (points.isEmpty()) {
        return false;
    }
    ZyGePoint2dArray kept;
    std::vector<KalGeCompCurve2d::Position> myKept;
    std::vector<KalGeCompCurve2d::Position> theirKept;
    for (int index = 0; index < points.length(); ++index) {
        const auto position = static_cast<std::size_t>(index);
        if (position < myPositions.size() && position < theirPositions.size() &&
            (liesBeyondFarEnd(mine, atStart, myPositions[position]) ||
             liesBeyondFarEnd(theirs, otherIsStart, theirPositions[position]))) {
            continue;
        }
        kept.append(points[index]);
        if (position < myPositions.size()) {
            myKept.push_back(myPositions[position]);
        }
        if (position < theirPositions.size()) {
            theirKept.push_back(theirPositions[position]);
        }
    }
    points = kept;
    myPositions = std::move(myKept);
    theirPositions = std::move(theirKept);
    return points.isEmpty();
}

// Keeps the crossings, each with its positions on the two faces, that `dropped` does not refuse by index; true
// when none is left. Both lists of positions hold one entry per crossing.
template <typename Dropped>
bool keepCutsUnless(ZyGePoint2dArray& points, std::vector<KalGeCompCurve2d::Position>& firstPositions,
                    std::vector<KalGeCompCurve2d::Position>& secondPositions, const Dropped& dropped)
{
    ZyGePoint2dArray kept;
    std::vector<KalGeCompCurve2d::Position> firstKept;
    std::vector<KalGeCompCurve2d::Position> secondKept;
    for (int index = 0; index < points.length(); ++index) {
        const auto position = static_cast<std::size_t>(index);
        if (dropped(index, position)) {
            continue;
        }
        kept.append(points[index]);
        firstKept.push_back(firstPositions[position]);
        secondKept.push_back(secondPositions[position]);
    }
    points = kept;
    firstPositions = std::move(firstKept);
    secondPositions = std::move(secondKept);
    return points.isEmpty();
}

bool onExtension(const KalGePolyline2d& polyline, bool atStart, const KalGeCompCurve2d::Position& position)
{
    return position.index == (atStart ? 0 : polyline.count() - 1);
}

// How far behind the walls' inner corner two faces may be mitred, where they meet past the ends of both: as far
// as their extensions reach when the search for a cut has lengthened them the most, five times as they are
// built, fifteen times the width of their walls. Two walls that meet at a very acute angle with their layers on
// the outer sides would otherwise be mitred where a face's extension turned across its own layer met the other
// wall, or not at all; beyond this reach the faces end square at the joint, as where they cannot meet at all,
// and those ends are drawn. The inner corner is where the walls' innermost faces meet: on the joint where those
// faces lie on the baselines, behind it where the walls stand off their baselines, whose mitres are as long
// as the walls' own corner makes them and no spike.
struct MitreReach {
    ZyGePoint2d corner;
    double reach = 0.0;

    bool tooFar(const ZyGePoint2d& point) const
    {
        return point.distanceTo(corner) > reach + ZyGeContext::gTol.equalPoint();
    }
};

// Drops the crossings past both faces' ends at the joint that lie beyond the reach; true when every crossing did.
bool dropCutsBeyondReach(const MitreReach& limit, const KalGePolyline2d& mine, bool atStart,
                         const KalGePolyline2d& theirs, bool otherIsStart, ZyGePoint2dArray& points,
                         std::vector<KalGeCompCurve2d::Position>& myPositions,
                         std::vector<KalGeCompCurve2d::Position>& theirPositions)
{
    if (points.isEmpty() || myPositions.size() != static_cast<std::size_t>(points.length()) ||
        theirPositions.size() != myPositions.size()) {
        return false;
    }
    return keepCutsUnless(points, myPositions, theirPositions, [&](int index, std::size_t position) {
        return onExtension(mine, atStart, myPositions[position]) &&
               onExtension(theirs, otherIsStart, theirPositions[position]) && limit.tooFar(points[index]);
    });
}

// Where the two straight extensions, drawn on without end from the faces' ends at the joint, meet past both ends;
// none when they do not, or are parallel.
std::optional<ZyGePoint2d> extensionsMeetBehind(const KalGePolyline2d& mine, bool atStart,
                                                const KalGePolyline2d& theirs, bool otherIsStart)
{
    const KalGeSegment2d* myExtension = atStart ? mine.firstSegment() : mine.lastSegment();
    const KalGeSegment2d* theirExtension = otherIsStart ? theirs.firstSegment() : theirs.lastSegment();
    if (myExtension == nullptr || theirExtension == nullptr || !myExtension->isLine() || !theirExtension->isLine()) {
        return std::nullopt;
    }
    // From the end attached to the body outwards.
    const ZyGePoint2d myBase = atStart ? myExtension->endPoint() : myExtension->startPoint();
    const ZyGePoint2d theirBase = otherIsStart ? theirExtension->endPoint() : theirExtension->startPoint();
    const ZyGeVector2d myWay = (atStart ? myExtension->startPoint() : myExtension->endPoint()) - myBase;
    const ZyGeVector2d theirWay =
        (otherIsStart ? theirExtension->startPoint() : theirExtension->endPoint()) - theirBase;
    const double denominator = myWay.x * theirWay.y - myWay.y * theirWay.x;
    if (std::fabs(denominator) <= ZyGeContext::gTol.equalVector() * myWay.length() * theirWay.length()) {
        return std::nullopt;
    }
    const ZyGeVector2d offset = theirBase - myBase;
    const double along = (offset.x * theirWay.y - offset.y * theirWay.x) / denominator;
    const double theirsAlong = (offset.x * myWay.y - offset.y * myWay.x) / denominator;
    // Where the faces end on one point, they meet there.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (along * myWay.length() < -tolerance || theirsAlong * theirWay.length() < -tolerance) {
        return std::nullopt;
    }
    return myBase + myWay * along;
}

// Whether the lines through the two straight extensions cross somewhere: faces that no search could cut then
// meet only beyond the far end of one of them, or too far behind the joint; parallel faces never meet.
bool extensionLinesCross(const KalGePolyline2d& mine, bool atStart, const KalGePolyline2d& theirs, bool otherIsStart)
{
    const KalGeSegment2d* myExtension = atStart ? mine.firstSegment() : mine.lastSegment();
    const KalGeSegment2d* theirExtension = otherIsStart ? theirs.firstSegment() : theirs.lastSegment();
    if (myExtension == nullptr || theirExtension == nullptr || !myExtension->isLine() || !theirExtension->isLine()) {
        return false;
    }
    const ZyGeVector2d myWay = myExtension->endPoint() - myExtension->startPoint();
    const ZyGeVector2d theirWay = theirExtension->endPoint() - theirExtension->startPoint();
    return std::fabs(myWay.x * theirWay.y - myWay.y * theirWay.x) >
           ZyGeContext::gTol.equalVector() * myWay.length() * theirWay.length();
}

// The lengths along two straight bodies, from their ends at the joint, to where their lines cross, as fractions
// of each body's length; none where a body is not one straight segment or the lines are parallel.
std::optional<std::pair<double, double>> bodyLinesCrossAt(const KalGePolyline2d& mine, bool atStart,
                                                          const KalGePolyline2d& theirs, bool otherIsStart)
{
    constexpr int kBodyAndExtensions = 3;
    if (mine.count() != kBodyAndExtensions || theirs.count() != kBodyAndExtensions) {
        return std::nullopt;
    }
    const KalGeSegment2d* myBody = mine.segmentAt(1);
    const KalGeSegment2d* theirBody = theirs.segmentAt(1);
    if (myBody == nullptr || theirBody == nullptr || !myBody->isLine() || !theirBody->isLine()) {
        return std::nullopt;
    }
    const ZyGePoint2d myBase = atStart ? myBody->startPoint() : myBody->endPoint();
    const ZyGePoint2d theirBase = otherIsStart ? theirBody->startPoint() : theirBody->endPoint();
    const ZyGeVector2d myWay = (atStart ? myBody->endPoint() : myBody->startPoint()) - myBase;
    const ZyGeVector2d theirWay = (otherIsStart ? theirBody->endPoint() : theirBody->startPoint()) - theirBase;
    const double denominator = myWay.x * theirWay.y - myWay.y * theirWay.x;
    if (std::fabs(denominator) <= ZyGeContext::gTol.equalVector() * myWay.length() * theirWay.length()) {
        return std::nullopt;
    }
    const ZyGeVector2d offset = theirBase - myBase;
    return std::pair{(offset.x * theirWay.y - offset.y * theirWay.x) / denominator,
                     (offset.x * myWay.y - offset.y * myWay.x) / denominator};
}

// Whether the lines through two straight faces cross ahead of both their ends at the joint, but beyond the far
// end of one of them. No cut there can be kept, as for a crossing found on an extension past a far end; and the
// two walls then run on side by side far beyond the joint, so a cut found by lengthening or turning an extension
// would leave both walls whole where they lie on one another.
bool bodyLinesMeetBeyondFarEnd(const KalGePolyline2d& mine, bool atStart, const KalGePolyline2d& theirs,
                               bool otherIsStart)
{
    const auto along = bodyLinesCrossAt(mine, atStart, theirs, otherIsStart);
    return along && along->first > 0.0 && along->second > 0.0 && (along->first > 1.0 || along->second > 1.0);
}

// Whether the wall ending at the joint leaves the section's wall there on the side of its baseline away from all the
// section's layers, as a stem ends on the plain face of a wall drawn along that face.
bool endsOnPlainSide(const KalWallSectionComp& face, bool atStart, const KalWallSection& ending)
{
    const KalWallSection* section = face.section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalWallConnection* own = section != nullptr ? section->connection(atStart) : nullptr;
    const KalWallConnection* other = ending.connection(ending.joint(true) == joint);
    if (own == nullptr || other == nullptr || face.componentSet == nullptr) {
        return false;
    }
    double low = 0.0;
    double high = 0.0;
    for (int index = 0; index < face.componentSet->componentCount(); ++index) {
        low = std::min(low, face.componentSet->component(index)->crossOffset);
        high = std::max(high, face.componentSet->component(index)->crossOffset);
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeVector2d drawn = atStart ? own->direction : -own->direction;
    return drawn.crossProduct(other->direction) > 0.0 ? high <= tolerance && low < -tolerance
                                                      : low >= -tolerance && high > tolerance;
}

// The longest chord of a face's circle of the radius given whose bow is no deeper than the face's wall is wide. A face
// carried farther round its circle and cut there closes its layer back to the joint across the circle, outside the
// wall. No limit for a wall without width.
double chordWithinWall(const KalWallSectionComp& face, double radius)
{
    double low = 0.0;
    double high = 0.0;
    for (int index = 0; face.componentSet != nullptr && index < face.componentSet->componentCount(); ++index) {
        low = std::min(low, face.componentSet->component(index)->crossOffset);
        high = std::max(high, face.componentSet->component(index)->crossOffset);
    }
    const double width = std::min(high - low, radius);
    if (width <= ZyGeContext::gTol.equalPoint()) {
        return std::numeric_limits<double>::max();
    }
    return 2.0 * std::sqrt(2.0 * radius * width - width * width);
}

// How far a face's extension at its end at the joint may reach where its wall runs on through the joint: the
// extension lies along the wall's next piece. A cut beyond that piece's far end lies past the wall, or past
// the next joint along it, where the piece ends and the wall's piece beyond is cleaned up with the walls there;
// a face lying across that piece is cut by it as one among close crossings, not here. None where the wall ends
// at the joint.
// Along a curve the extension follows the face's own circle. Against a wall ending at the joint it reaches no farther
// than a chord of that circle whose bow stays within the wall's width: past that, a face mitred with a stem's face
// on the stem's far side draws its layer as a lens across the curve. Where the next piece ends free, or where the stem
// stands on the curved wall's plain side, the reach ends, too, at the chord of the circle over that piece: a cut
// carried round past a free end lies beyond the curved wall's own end, where nothing of it is drawn; run on round the
// circle past a plain side, the stem's layers are mitred with the curved wall's faces beyond the corner and leave a
// hole under them. Where both walls run on through, the cuts round the circle stand: their faces meet round it past
// a short next piece.
std::optional<double> continuationLength(const KalWallSectionComp& face, bool atStart, const KalWallSectionComp& other)
{
    const KalWallSection* section = face.section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalWallSection* next = section != nullptr ? section->continuationAt(joint) : nullptr;
    const ZyGeCurve2d* curve = next != nullptr ? next->baseCurve() : nullptr;
    if (curve == nullptr) {
        return std::nullopt;
    }
    if (curve->type() == ZyGe::kLineSeg2d) {
        return next->startPoint().distanceTo(next->endPoint());
    }
    const KalGePolyline2d* polyline = face.polyline();
    const KalGeSegment2d* body = polyline != nullptr && polyline->count() >= 3 ? polyline->segmentAt(1) : nullptr;
    const KalWallSection* ending = other.section();
    if (curve->type() != ZyGe::kCircArc2d || body == nullptr || !body->isArc() || ending == nullptr ||
        ending->continuationAt(joint) != nullptr) {
        return std::nullopt;
    }
    const double radius = static_cast<const ZyGeCircArc2d&>(*body->curvePtr()).radius();
    const double withinWall = chordWithinWall(face, radius);
    const KalWallJoint* farJoint = next->joint(next->joint(true) != joint);
    const bool endsFree = farJoint == nullptr || farJoint->connectionCount() <= 1;
    if (!endsFree && !endsOnPlainSide(face, atStart, *ending)) {
        return withinWall;
    }
    const auto& piece = static_cast<const ZyGeCircArc2d&>(*curve);
    const double sweep = std::fabs(piece.endAng() - piece.startAng());
    const double overPiece = sweep >= std::numbers::pi ? 2.0 * radius : 2.0 * radius * std::sin(sweep / 2.0);
    return std::min(overPiece, withinWall);
}

// Drops the crossings on either face's extension at the joint that lie farther from its body's end than the
// wall's next piece through the joint is long; true when every crossing did.
bool dropCutsPastContinuation(const KalWallSectionComp& mine, bool atStart, const KalWallSectionComp& theirs,
                              bool otherIsStart, ZyGePoint2dArray& points,
                              std::vector<KalGeCompCurve2d::Position>& myPositions,
                              std::vector<KalGeCompCurve2d::Position>& theirPositions)
{
    const std::optional<double> myReach = continuationLength(mine, atStart, theirs);
    const std::optional<double> theirReach = continuationLength(theirs, otherIsStart, mine);
    if (points.isEmpty() || (!myReach && !theirReach) || mine.polyline() == nullptr || theirs.polyline() == nullptr ||
        myPositions.size() != static_cast<std::size_t>(points.length()) ||
        theirPositions.size() != myPositions.size()) {
        return false;
    }
    const auto pastEnd = [](const KalGePolyline2d& polyline, bool start, const KalGeCompCurve2d::Position& position,
                            const ZyGePoint2d& point, const std::optional<double>& reach) {
        if (!reach || !onExtension(polyline, start, position) || polyline.count() < 3) {
            return false;
        }
        const ZyGePoint2d bodyEnd =
            start ? polyline.segmentAt(1)->startPoint() : polyline.segmentAt(polyline.count() - 2)->endPoint();
        return point.distanceTo(bodyEnd) > *reach + ZyGeContext::gTol.equalPoint();
    };
    return keepCutsUnless(points, myPositions, theirPositions, [&](int index, std::size_t position) {
        return pastEnd(*mine.polyline(), atStart, myPositions[position], points[index], myReach) ||
               pastEnd(*theirs.polyline(), otherIsStart, theirPositions[position], points[index], theirReach);
    });
}

// Whether the faces' extensions meet beyond the reach. Such faces are not mitred: lengthening the extensions
// would only find that spike, and turning one would run the face across its own component's other face.
bool extensionsMeetBeyondReach(const MitreReach& limit, const KalGePolyline2d& mine, bool atStart,
                               const KalGePolyline2d& theirs, bool otherIsStart)
{
    const std::optional<ZyGePoint2d> met = extensionsMeetBehind(mine, atStart, theirs, otherIsStart);
    return met.has_value() && limit.tooFar(*met);
}

// Whether the last search for a cut bends the extensions that follow their faces' circles on round them: only
// where one of the two walls ends at the joint. Where both run on through it, faces bent on round a circle
// there meet along both walls' next pieces far behind the joint, as a spike.
bool bendsArcExtendors(const KalWallSection* mine, bool atStart, const KalWallSection* theirs)
{
    const KalWallJoint* joint = mine != nullptr ? mine->joint(atStart) : nullptr;
    return joint != nullptr && theirs != nullptr &&
           (mine->continuationAt(joint) == nullptr || theirs->continuationAt(joint) == nullptr);
}

// Drops the crossings on a face's turned extension that lie past its twin's end: the turned extension runs
// across the component's end, and beyond the twin it would take the face across the twin, so that the
// component's outline crosses itself.
void dropCutsPastTwin(const KalGePolyline2d& turned, bool atStart, const KalGePolyline2d* twin,
                      ZyGePoint2dArray& points, std::vector<KalGeCompCurve2d::Position>& turnedPositions,
                      std::vector<KalGeCompCurve2d::Position>& otherPositions)
{
    if (twin == nullptr || twin->isEmpty() || turned.count() < 2 ||
        turnedPositions.size() != static_cast<std::size_t>(points.length()) ||
        otherPositions.size() != turnedPositions.size()) {
        return;
    }
    const ZyGePoint2d base = atStart ? turned.firstSegment()->endPoint() : turned.lastSegment()->startPoint();
    const ZyGePoint2d twinBase = atStart ? twin->firstSegment()->endPoint() : twin->lastSegment()->startPoint();
    const ZyGeVector2d across = twinBase - base;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (across.length() <= tolerance) {
        return;
    }
    keepCutsUnless(points, turnedPositions, otherPositions, [&](int index, std::size_t position) {
        const ZyGeVector2d out = points[index] - base;
        return onExtension(turned, atStart, turnedPositions[position]) && out.dotProduct(across) > 0.0 &&
               out.length() > across.length() + tolerance;
    });
}

// Whether a crossing of a face's straight extension at the joint with a curved face's body is one that only the
// bend of that body makes. The tangent at the body's end at the joint, the straight wall the curved one would
// be, meets the extension's line nowhere ahead of that end, or only beyond the body's far end: the arc first
// runs away from the line, or along it, and comes back to it only once it has turned past the line's
// direction, so that the lengthened straight extension reaches round the joint and along the curved wall.
bool crossesWhereArcBendsBack(const KalGePolyline2d& curved, bool curvedAtStart,
                              const KalGeCompCurve2d::Position& onCurved, const KalGePolyline2d& straight,
                              bool straightAtStart, const KalGeCompCurve2d::Position& onStraight,
                              const ZyGePoint2d& point)
{
    constexpr int kBodyAndExtensions = 3;
    if (curved.count() < kBodyAndExtensions || !onExtension(straight, straightAtStart, onStraight) ||
        onExtension(curved, curvedAtStart, onCurved) || liesBeyondFarEnd(curved, curvedAtStart, onCurved)) {
        return false;
    }
    const KalGeSegment2d* extension = straightAtStart ? straight.firstSegment() : straight.lastSegment();
    const KalGeSegment2d* crossed = curved.segmentAt(onCurved.index);
    const KalGeSegment2d* endSegment = curved.segmentAt(curvedAtStart ? 1 : curved.count() - 2);
    const KalGeSegment2d* farSegment = curved.segmentAt(curvedAtStart ? curved.count() - 2 : 1);
    if (extension == nullptr || !extension->isLine() || crossed == nullptr || !crossed->isArc() ||
        endSegment == nullptr || farSegment == nullptr || endSegment->curvePtr() == nullptr ||
        endSegment->curvePtr()->type() != ZyGe::kCircArc2d) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d bodyEnd = curvedAtStart ? endSegment->startPoint() : endSegment->endPoint();
    const ZyGePoint2d bodyFarEnd = curvedAtStart ? farSegment->endPoint() : farSegment->startPoint();
    if (point.distanceTo(bodyEnd) <= tolerance) {
        return false;
    }
    // The arc's direction at its end, into the body: square to the radius, the way round that leads to the
    // segment's middle, which lies ahead of the end however far the arc sweeps (its other end lies behind once
    // the arc sweeps more than half a turn).
    const ZyGePoint2d centre = static_cast<const ZyGeCircArc2d&>(*endSegment->curvePtr()).center();
    const ZyGeVector2d radial = bodyEnd - centre;
    ZyGeVector2d tangent(-radial.y, radial.x);
    const ZyGePoint2d base = straightAtStart ? extension->endPoint() : extension->startPoint();
    const ZyGeVector2d way = (straightAtStart ? extension->startPoint() : extension->endPoint()) - base;
    if (way.length() <= tolerance || tangent.length() <= tolerance) {
        return false;
    }
    if (tangent.dotProduct(endSegment->midPoint() - bodyEnd) < 0.0) {
        tangent = -tangent;
    }
    // Signed distances: of the body's end from the line, and of the tangent's turn off the line's direction.
    const ZyGeVector2d along = way / way.length();
    const double side = along.crossProduct(bodyEnd - base);
    const double heading = along.crossProduct(tangent / tangent.length());
    if (std::fabs(side) <= tolerance || std::fabs(heading) <= ZyGeContext::gTol.equalVector()) {
        return true;
    }
    // How far along the tangent from the body's end it meets the line.
    const double reach = -side / heading;
    return reach <= 0.0 || reach > bodyEnd.distanceTo(bodyFarEnd) + tolerance;
}

// Drops, where a crossing is one that only a curved face's bend makes, that crossing and every crossing no
// nearer to this face's end at the joint: the faces meet first where the curved one has bent back, and any
// crossing beyond lies farther round still. A face of a wall that runs on through the joint, such as a curved
// bar, is not judged so: where the bar comes back across the other face's line, the two close there as at a
// corner of two walls. True when one did; `none` says whether any crossing is left.
bool dropCutsWhereArcBendsBack(const KalGePolyline2d& mine, bool atStart, bool mineRunsThrough,
                               const KalGePolyline2d& theirs, bool otherIsStart, bool theirsRunThrough,
                               ZyGePoint2dArray& points, std::vector<KalGeCompCurve2d::Position>& myPositions,
                               std::vector<KalGeCompCurve2d::Position>& theirPositions, bool& none)
{
    none = points.isEmpty();
    if (points.isEmpty() || mine.count() < 2 || myPositions.size() != static_cast<std::size_t>(points.length()) ||
        theirPositions.size() != myPositions.size()) {
        return false;
    }
    const ZyGePoint2d reference = atStart ? mine.firstSegment()->endPoint() : mine.lastSegment()->startPoint();
    std::optional<double> nearest;
    for (int index = 0; index < points.length(); ++index) {
        const auto position = static_cast<std::size_t>(index);
        if ((!theirsRunThrough && crossesWhereArcBendsBack(theirs, otherIsStart, theirPositions[position], mine,
                                                           atStart, myPositions[position], points[index])) ||
            (!mineRunsThrough && crossesWhereArcBendsBack(mine, atStart, myPositions[position], theirs, otherIsStart,
                                                          theirPositions[position], points[index]))) {
            const double distance = points[index].distanceTo(reference);
            nearest = nearest.has_value() ? std::min(*nearest, distance) : distance;
        }
    }
    if (!nearest.has_value()) {
        return false;
    }
    none = keepCutsUnless(points, myPositions, theirPositions, [&](int index, std::size_t) {
        return points[index].distanceTo(reference) >= *nearest - ZyGeContext::gTol.equalPoint();
    });
    return true;
}

// The walls' inner corner at the joint where the face ends, and the farther that either face's extension there
// reaches once lengthened the most.
MitreReach mitreReachOf(const KalWallSectionComp& mine, bool atStart, const KalWallSectionComp& theirs,
                        bool otherIsStart)
{
    MitreReach limit;
    const KalWallSection* section = mine.section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    if (joint == nullptr || mine.polyline() == nullptr || theirs.polyline() == nullptr) {
        // Nowhere to measure from: no cut is refused.
        limit.reach = std::numeric_limits<double>::max();
        return limit;
    }
    // Where either wall runs on through the joint, its face's extension lies along its own next piece, and a
    // cut there is no spike.
    const KalWallSection* theirSection = theirs.section();
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallSection* other = joint->wallConnection(index)->section;
        if (other != nullptr && other != section && other != theirSection &&
            (other->isSameWallAs(*section) || (theirSection != nullptr && other->isSameWallAs(*theirSection)))) {
            limit.reach = std::numeric_limits<double>::max();
            return limit;
        }
    }
    // Only walls that lie wholly on the outer sides of the corner make a spike: where some of their faces meet
    // ahead of the joint, inside the walls, the mitre runs through the corner and stays, so that no layer ends
    // square while another runs on past it. Faces meet behind the joint, or on it, for every pair of offsets
    // once they do for the outermost faces of both walls; the nearest of those crossings to the joint is where
    // the innermost faces meet.
    const KalSectionCompSet* mySet = mine.componentSet;
    const KalSectionCompSet* theirSet = theirs.componentSet;
    if (mySet == nullptr || theirSet == nullptr || mySet->componentCount() == 0 || theirSet->componentCount() == 0) {
        limit.reach = std::numeric_limits<double>::max();
        return limit;
    }
    std::optional<ZyGePoint2d> innerCorner;
    for (const int myIndex : {0, mySet->componentCount() - 1}) {
        for (const int theirIndex : {0, theirSet->componentCount() - 1}) {
            const KalGePolyline2d* myFace = mySet->component(myIndex)->polyline();
            const KalGePolyline2d* theirFace = theirSet->component(theirIndex)->polyline();
            const std::optional<ZyGePoint2d> met =
                myFace != nullptr && theirFace != nullptr
                    ? extensionsMeetBehind(*myFace, atStart, *theirFace, otherIsStart)
                    : std::nullopt;
            if (!met.has_value()) {
                limit.reach = std::numeric_limits<double>::max();
                return limit;
            }
            if (!innerCorner.has_value() ||
                met->distanceTo(joint->location()) < innerCorner->distanceTo(joint->location())) {
                innerCorner = met;
            }
        }
    }
    limit.corner = *innerCorner;
    for (const auto& [polyline, start] :
         {std::pair{mine.polyline(), atStart}, std::pair{theirs.polyline(), otherIsStart}}) {
        const KalGeSegment2d* extension = start ? polyline->firstSegment() : polyline->lastSegment();
        if (extension != nullptr) {
            limit.reach = std::max(limit.reach, KalWallSectionComp::m_dSecondLengthenFactor * extension->length());
        }
    }
    return limit;
}

// A face whose component closes along the far face of its partner's layer (below), where the bar ends short of the
// face's far end, keeps, from the point of the far face's line at the bar's end, the line across the bar there down to
// where it meets the face, and the face from there to its far end, so that the component closes along the far face's
// line from its twin's cut to the bar's end and keeps what lies past it whole. Null where the closing at the far end
// does not cross the line past the bar's end, so that only the corner of the face's far end lies past it, or where the
// face does not cross the line across the bar between its ends: the component then closes along the line to the
// closing, as on a longer bar.
std::unique_ptr<KalGePolyline2d> pieceStoppingAtBarEnd(const KalGeSegment2d& body, bool jointAtStart,
                                                       const ZyGePoint2d& stop, const ZyGeVector2d& along,
                                                       const std::optional<ZyGeVector2d>& across,
                                                       const ZyGePoint2d& crossing, const ZyGePoint2d& ownEnd)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double length = along.length();
    const ZyGeVector2d outwards = (ownEnd - stop).dotProduct(along) >= 0.0 ? along : -along;
    if ((crossing - stop).dotProduct(outwards) <= tolerance * length) {
        return nullptr;
    }
    const ZyGePoint2d atJoint = jointAtStart ? body.startPoint() : body.endPoint();
    const ZyGeVector2d run = ownEnd - atJoint;
    // The share of the run at the line from the stop, along the way given or square to the line.
    const ZyGeVector2d square = across.value_or(ZyGeVector2d(-along.y, along.x));
    const double reach = run.crossProduct(square);
    if (std::fabs(reach) <= tolerance * square.length()) {
        return nullptr;
    }
    const double share = (stop - atJoint).crossProduct(square) / reach;
    const double margin = tolerance / run.length();
    if (share <= margin || share >= 1.0 - margin) {
        return nullptr;
    }
    const ZyGePoint2d meets = atJoint + run * share;
    if (meets.distanceTo(stop) <= KalTol::sLoose) {
        return nullptr;
    }
    auto shrunk = std::make_unique<KalGePolyline2d>();
    const auto add = [&](const ZyGePoint2d& from, const ZyGePoint2d& to) {
        std::unique_ptr<KalGeSegment2d> piece = body.cloneSegment();
        piece->setCurve(std::make_unique<ZyGeLineSeg2d>(from, to));
        static_cast<void>(shrunk->addSegment(piece));
    };
    if (jointAtStart) {
        add(stop, meets);
        add(meets, ownEnd);
    } else {
        add(ownEnd, meets);
        add(meets, stop);
    }
    return shrunk;
}

// Whether a face's far end, the end of a segment of its polyline, lies on the line where its component closes along
// the far face of its partner's layer: within the tolerance of it, or short of it, on the side of the twin's far end,
// by less along the segment than a cut may lie from the segment's end, so that the face came out through the line
// with no cut there.
bool endsOnLine(const KalGePolyline2d& polyline, int index, const ZyGePoint2d& ownEnd, const ZyGePoint2d& twinEnd,
                const KalCompSolution::Line& line)
{
    const double side = (ownEnd - line.point).crossProduct(line.direction);
    if (std::fabs(side) <= ZyGeContext::gTol.equalPoint() * line.direction.length()) {
        return true;
    }
    const KalGeSegment2d* segment = polyline.segmentAt(index);
    if (segment == nullptr || side * (twinEnd - line.point).crossProduct(line.direction) <= 0.0) {
        return false;
    }
    const ZyGeVector2d along = segment->endPoint() - segment->startPoint();
    const double length = along.length();
    // The distance from the end back along the segment to the line, times the segment's turn from the line.
    return std::fabs(side) * length <=
           endReach(polyline, index, length) * std::fabs(along.crossProduct(line.direction));
}

// Where a face and its twin are cut at the given end, at a joint of their own: the two cut points, the face's first.
// None where neither is cut there.
std::optional<std::pair<ZyGePoint2d, ZyGePoint2d>> cutFarEnds(const KalWallSectionComp& face, bool atStart,
                                                              double elevation)
{
    const KalWallSectionComp* twin = face.twin;
    if (face.polyline() == nullptr || face.polyline()->count() <= 1 || twin == nullptr || twin->polyline() == nullptr ||
        twin->polyline()->count() <= 1) {
        return std::nullopt;
    }
    const KalCompSolution* own = face.getCompSolutionAt(atStart, elevation);
    const KalCompSolution* twins = twin->getCompSolutionAt(atStart, elevation);
    if (own == nullptr && twins == nullptr) {
        return std::nullopt;
    }
    const auto endOf = [&](const KalWallSectionComp& one, const KalCompSolution* solution) {
        if (solution != nullptr) {
            return one.getPointAtSolution(*solution, atStart);
        }
        const KalGeCompCurve2d::Position end = bodyEnd(*one.polyline(), atStart);
        return one.polyline()->pointAtParam(end.index, end.param);
    };
    return std::pair{endOf(face, own), endOf(*twin, twins)};
}

// A face lying beyond the far face of its partner's layer from the joint to its far end, or ending on it, its twin
// coming out through that far face, keeps only a piece sLoose long of that face's line, ending where the component's
// closing at the far end, straight from the twin's far end to the face's own, crosses the line (at the face's own end
// where it ends on the line), and running back along it towards the twin's cut. The component then closes along the
// line from the twin's cut and, at its far end, from the twin's end to that crossing: it keeps only what lies short of
// the line. Null where the face is not one such, or where that closing does not cross the line between the two ends.
std::unique_ptr<KalGePolyline2d> pieceShortOfFarFace(const KalWallSectionComp& face, const KalGePolyline2d& working,
                                                     const KalGeCompCurve2d::Position& from,
                                                     const KalGeCompCurve2d::Position& to,
                                                     const KalCompSolution* startSolution,
                                                     const KalCompSolution* endSolution, double elevation)
{
    const bool jointAtStart = startSolution != nullptr && startSolution->beyondFarFace.has_value();
    const KalCompSolution* atJoint = jointAtStart ? startSolution : endSolution;
    const KalWallSectionComp* twin = face.twin;
    if (atJoint == nullptr || !atJoint->beyondFarFace.has_value() || twin == nullptr || twin->polyline() == nullptr ||
        twin->polyline()->count() <= 1) {
        return nullptr;
    }
    const KalCompSolution* twinAtJoint = twin->getCompSolutionAt(jointAtStart, elevation);
    if (twinAtJoint == nullptr) {
        return nullptr;
    }
    const ZyGePoint2d twinCut = twin->getPointAtSolution(*twinAtJoint, jointAtStart);
    const KalCompSolution* twinAtFarEnd = twin->getCompSolutionAt(!jointAtStart, elevation);
    const KalGeCompCurve2d::Position twinFar = bodyEnd(*twin->polyline(), !jointAtStart);
    const ZyGePoint2d twinEnd = twinAtFarEnd != nullptr ? twin->getPointAtSolution(*twinAtFarEnd, !jointAtStart)
                                                        : twin->polyline()->pointAtParam(twinFar.index, twinFar.param);
    const KalGeCompCurve2d::Position& far = jointAtStart ? to : from;
    const ZyGePoint2d ownEnd = working.pointAtParam(far.index, far.param);

    const KalCompSolution::Line& line = *atJoint->beyondFarFace;
    const ZyGeVector2d closing = ownEnd - twinEnd;
    const double closingLength = closing.length();
    const double turn = closing.crossProduct(line.direction);
    if (closingLength <= ZyGeContext::gTol.equalPoint() ||
        std::fabs(turn) <= ZyGeContext::gTol.equalVector() * closingLength * line.direction.length()) {
        return nullptr;
    }
    // A face ending on the line keeps its own end.
    ZyGePoint2d crossing = ownEnd;
    if (!endsOnLine(working, far.index, ownEnd, twinEnd, line)) {
        const double share = (line.point - twinEnd).crossProduct(line.direction) / turn;
        const double margin = ZyGeContext::gTol.equalPoint() / closingLength;
        if (share > margin && share < 1.0 - margin) {
            crossing = twinEnd + closing * share;
        } else if (line.stopAcross.has_value() && line.stop.has_value()) {
            // A mitre line that the face meets on its own body, short of its far end: the layer is cut there as in
            // any mitre, and past the stop it keeps what the face bounds.
            crossing = line.point + line.direction;
        } else {
            return nullptr;
        }
    }
    const KalGeSegment2d* body = working.segmentAt(far.index);
    if (body == nullptr) {
        return nullptr;
    }
    std::optional<ZyGePoint2d> stop = line.stop;
    std::optional<ZyGeVector2d> stopAcross = line.stopAcross;
    if (stop.has_value() && line.stopFace != nullptr) {
        // The other layer's far end as cut: at another joint it closes where that joint cuts it, not square across
        // its end, and the mitre line stops where that closing crosses it.
        if (const std::optional<std::pair<ZyGePoint2d, ZyGePoint2d>> closed =
                cutFarEnds(*line.stopFace, line.stopFaceFarAtStart, elevation)) {
            const ZyGeVector2d across = closed->second - closed->first;
            const double crossTurn = line.direction.crossProduct(across);
            if (std::fabs(crossTurn) > ZyGeContext::gTol.equalVector() * line.direction.length() * across.length()) {
                // Where that layer's face is cut at its far end on this face, the closing starts at the line's end:
                // a crossing there within the point tolerance is that end, however rounding falls.
                const double along = (closed->first - line.point).crossProduct(across) / crossTurn;
                const double endReach = ZyGeContext::gTol.equalPoint() / line.direction.length();
                if (along > 0.0 && along < 1.0 + endReach) {
                    stop = line.point + line.direction * std::min(along, 1.0);
                    stopAcross = across;
                }
            }
        }
    }
    if (stop.has_value()) {
        if (std::unique_ptr<KalGePolyline2d> stopped =
                pieceStoppingAtBarEnd(*body, jointAtStart, *stop, line.direction, stopAcross, crossing, ownEnd)) {
            return stopped;
        }
    }
    const ZyGeVector2d back = twinCut - crossing;
    if (back.length() <= KalTol::sLoose) {
        return nullptr;
    }
    const ZyGePoint2d inner = crossing + back.normal() * KalTol::sLoose;
    std::unique_ptr<KalGeSegment2d> piece = body->cloneSegment();
    piece->setCurve(jointAtStart ? std::make_unique<ZyGeLineSeg2d>(inner, crossing)
                                 : std::make_unique<ZyGeLineSeg2d>(crossing, inner));
    auto shrunk = std::make_unique<KalGePolyline2d>();
    static_cast<void>(shrunk->addSegment(piece));
    return shrunk;
}

} // namespace

KalWallSectionComp::Position KalWallSectionComp::locateOnPolyline(const KalGePolyline2d& polyline,
                                                                  const ZyGePoint2d& point)
{
    Position position;
    if (!polyline.getParamAtPoint(point, position.index, position.param)) {
        polyline.getClosestParamTo(point, position.index, position.param);
    }
    return position;
}

KalWallSectionComp::Position KalWallSectionComp::locateOnPolyline(const KalGePolyline2d& polyline,
                                                                  const ZyGePoint2d& point, bool atStart)
{
    Position position = locateOnPolyline(polyline, point);
    const ZyGeInterval interval = segmentInterval(polyline, position.index);
    if (atStart && position.index + 1 < polyline.count() &&
        std::fabs(position.param - interval.upperBound()) <= kSameParameter) {
        ++position.index;
        position.param = segmentInterval(polyline, position.index).lowerBound();
    } else if (!atStart && position.index > 0 && std::fabs(position.param - interval.lowerBound()) <= kSameParameter) {
        --position.index;
        position.param = segmentInterval(polyline, position.index).upperBound();
    }
    return position;
}

KalWallSectionComp::KalWallSectionComp() = default;

KalWallSectionComp::~KalWallSectionComp()
{
    deleteSolutions(m_start, nullptr);
    deleteSolutions(m_end, nullptr);
    // The faces that still name this one without being named back drop those solutions, which would
    // otherwise point at nothing.
    while (!m_referrers.empty()) {
        KalWallSectionComp* referrer = m_referrers.back();
        referrer->removeReferencesTo(this, nullptr);
        std::erase(m_referrers, referrer);
    }
}

void KalWallSectionComp::copyFrom(const KalWallSectionComp* other)
{
    if (other == nullptr) {
        return;
    }
    styleComponentIndex = other->styleComponentIndex;
    styleComponentId = other->styleComponentId;
    m_flags = other->m_flags;
    startPriority = other->startPriority;
    endPriority = other->endPriority;
    crossOffset = other->crossOffset;
    componentSet = other->componentSet;
    twin = other->twin;
    m_polyline = other->m_polyline != nullptr ? std::make_unique<KalGePolyline2d>(*other->m_polyline) : nullptr;
    m_polylineHasOverrideEdge = other->m_polylineHasOverrideEdge;
    m_originCompCurve = other->getOriginCompCurve();
    deleteSolutions(m_start, nullptr);
    deleteSolutions(m_end, nullptr);
    m_overrides.clear();
    m_keptClips.clear();
}

void KalWallSectionComp::setPolyline(std::unique_ptr<KalGePolyline2d> polyline)
{
    m_polyline = std::move(polyline);
    m_polylineHasOverrideEdge = KalWallModifierUtils::isCompCurveHasWcoSegment(m_polyline.get());
    m_keptClips.clear();
}

void KalWallSectionComp::setOriginCompCurve(std::unique_ptr<ZyGeCurve2d> curve)
{
    m_originCompCurve = std::move(curve);
}

std::unique_ptr<ZyGeCurve2d> KalWallSectionComp::getOriginCompCurve() const
{
    return m_originCompCurve != nullptr ? m_originCompCurve->copyCurve() : nullptr;
}

KalWallSection* KalWallSectionComp::section() const
{
    return componentSet != nullptr ? componentSet->section : nullptr;
}

KalCompSolution* KalWallSectionComp::getCompSolutionAt(bool atStart, double elevation) const
{
    for (const auto& solution : solutions(atStart)) {
        if (solution->existsAt(elevation)) {
            return solution.get();
        }
    }
    return nullptr;
}

KalCompSolution* KalWallSectionComp::getCompSolution(bool atStart, int index) const
{
    const auto& list = solutions(atStart);
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

KalCompSolution* KalWallSectionComp::getCompSolutionAbove(bool atStart, double elevation) const
{
    const auto& list = solutions(atStart);
    if (list.empty()) {
        return nullptr;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    KalCompSolution* below = nullptr;
    for (const auto& solution : list) {
        if (std::fabs(solution->bottom - elevation) <= tolerance) {
            return solution.get();
        }
        if (solution->bottom < elevation) {
            below = solution.get();
        }
    }
    return below != nullptr ? below : list.front().get();
}

int KalWallSectionComp::solutionCount(bool atStart) const
{
    return static_cast<int>(solutions(atStart).size());
}

namespace {

// A face's solutions are part of its graph: what was worked out from them no longer holds.
void noteGraphChange(const KalWallSectionComp& face)
{
    if (const KalWallSection* section = face.section(); section != nullptr && section->graph() != nullptr) {
        section->graph()->noteChange();
    }
}

} // namespace

void KalWallSectionComp::appendCompSolution(bool atStart, std::unique_ptr<KalCompSolution> solution)
{
    noteGraphChange(*this);
    if (solution->partner != nullptr && solution->partner != this) {
        solution->partner->m_referrers.push_back(this);
    }
    solutions(atStart).push_back(std::move(solution));
}

void KalWallSectionComp::setCompSolutionPartner(bool atStart, double bottom, KalWallSectionComp* partner)
{
    KalCompSolution* solution = getCompSolutionAt(atStart, bottom);
    if (solution == nullptr || solution->partner == partner) {
        return;
    }
    noteGraphChange(*this);
    if (solution->partner != nullptr && solution->partner != this) {
        solution->partner->forgetReferrer(this);
    }
    solution->partner = partner;
    if (partner != nullptr && partner != this) {
        partner->m_referrers.push_back(this);
    }
}

void KalWallSectionComp::removeSolutions(bool atStart, const KalWallJoint* joint)
{
    noteGraphChange(*this);
    // A partner that runs along this face between the same two joints names it at both of its ends; only what
    // it made here goes, or the cut at the other joint, which is not cleaned now, would be lost with it.
    deleteSolutions(solutions(atStart), joint);
}

std::vector<std::unique_ptr<KalCompSolution>> KalWallSectionComp::takeSolutions(bool atStart)
{
    noteGraphChange(*this);
    std::vector<std::unique_ptr<KalCompSolution>> taken = std::move(solutions(atStart));
    solutions(atStart).clear();
    for (const auto& solution : taken) {
        if (solution->partner != nullptr && solution->partner != this) {
            solution->partner->forgetReferrer(this);
        }
    }
    return taken;
}

void KalWallSectionComp::deleteSolutions(std::vector<std::unique_ptr<KalCompSolution>>& list, const KalWallJoint* joint)
{
    // The list is taken first: a partner dropping its references never reaches back into it.
    std::vector<std::unique_ptr<KalCompSolution>> taken = std::move(list);
    list.clear();
    for (const auto& solution : taken) {
        if (solution->partner != nullptr && solution->partner != this) {
            solution->partner->forgetReferrer(this);
            solution->partner->removeReferencesTo(this, joint);
        }
    }
}

void KalWallSectionComp::forgetReferrer(const KalWallSectionComp* face)
{
    const auto found = std::find(m_referrers.begin(), m_referrers.end(), face);
    if (found != m_referrers.end()) {
        m_referrers.erase(found);
    }
}

void KalWallSectionComp::removeReferencesTo(KalWallSectionComp* face, const KalWallJoint* joint)
{
    const auto drop = [this, face](std::vector<std::unique_ptr<KalCompSolution>>& list) {
        const auto named = [face](const auto& solution) { return solution->partner == face; };
        if (face != nullptr && face != this) {
            for (long count = std::count_if(list.begin(), list.end(), named); count > 0; --count) {
                face->forgetReferrer(this);
            }
        }
        list.erase(std::remove_if(list.begin(), list.end(), named), list.end());
    };
    if (joint == nullptr) {
        drop(m_start);
        drop(m_end);
        return;
    }
    const KalWallSection* own = section();
    drop(own != nullptr && own->startJoint() == joint ? m_start : m_end);
}

bool KalWallSectionComp::isCleanupToSelf(bool atStart, double elevation) const
{
    const KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    return solution != nullptr && solution->partner == nullptr;
}

bool KalWallSectionComp::isEndcapUsed(bool atStart, double elevation) const
{
    const KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    return solution != nullptr && solution->endcapRequired() && solution->partner == nullptr;
}

void KalWallSectionComp::lengthenExtendor(KalGePolyline2d& polyline, bool atStart, bool undo, double factor)
{
    KalGeSegment2d* extendor = atStart ? polyline.firstSegment() : polyline.lastSegment();
    if (extendor == nullptr || !extendor->isLine()) {
        return;
    }
    const double scale = undo ? 1.0 / factor : factor;
    if (atStart) {
        const ZyGePoint2d fixed = extendor->endPoint();
        static_cast<void>(extendor->setStartPoint(fixed + (extendor->startPoint() - fixed) * scale));
    } else {
        const ZyGePoint2d fixed = extendor->startPoint();
        static_cast<void>(extendor->setEndPoint(fixed + (extendor->endPoint() - fixed) * scale));
    }
}

void KalWallSectionComp::lengthenArcExtendor(KalGePolyline2d& polyline, bool atStart, double factor)
{
    KalGeSegment2d* extendor = atStart ? polyline.firstSegment() : polyline.lastSegment();
    if (extendor == nullptr || !extendor->isArc() || extendor->curvePtr() == nullptr ||
        extendor->curvePtr()->type() != ZyGe::kCircArc2d) {
        return;
    }
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*extendor->curvePtr());
    const double radius = arc.radius();
    if (radius <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    // The extendor runs from its free end to the body at the start, from the body to its free end at the end.
    const ZyGePoint2d centre = arc.center();
    const ZyGePoint2d attached = atStart ? extendor->endPoint() : extendor->startPoint();
    const ZyGePoint2d free = atStart ? extendor->startPoint() : extendor->endPoint();
    const double from = std::atan2(attached.y - centre.y, attached.x - centre.x);
    double sweep = std::atan2(free.y - centre.y, free.x - centre.x) - from;
    if (sweep > std::numbers::pi) {
        sweep -= 2.0 * std::numbers::pi;
    } else if (sweep <= -std::numbers::pi) {
        sweep += 2.0 * std::numbers::pi;
    }
    constexpr double kLargestSweep = std::numbers::pi / 2.0;
    const double lengthened = std::copysign(std::min(std::fabs(sweep) * factor, kLargestSweep), sweep);
    if (std::fabs(lengthened) <= std::fabs(sweep)) {
        return;
    }
    const auto onCircle = [&](double angle) {
        return centre + ZyGeVector2d(std::cos(angle), std::sin(angle)) * radius;
    };
    const ZyGePoint2d middle = onCircle(from + lengthened / 2.0);
    const ZyGePoint2d farther = onCircle(from + lengthened);
    extendor->setCurve(atStart ? std::make_unique<ZyGeCircArc2d>(farther, middle, attached)
                               : std::make_unique<ZyGeCircArc2d>(attached, middle, farther));
}

void KalWallSectionComp::rotateExtendor(KalGePolyline2d& polyline, bool atStart, bool undo, bool rightPart)
{
    KalGeSegment2d* extendor = atStart ? polyline.firstSegment() : polyline.lastSegment();
    if (extendor == nullptr || !extendor->isLine()) {
        return;
    }
    constexpr double kQuarterTurn = std::numbers::pi / 2.0;
    double angle = (atStart == rightPart) ? -kQuarterTurn : kQuarterTurn;
    if (undo) {
        angle = -angle;
    }
    if (atStart) {
        const ZyGePoint2d fixed = extendor->endPoint();
        ZyGeVector2d arm = extendor->startPoint() - fixed;
        arm.rotateBy(angle);
        static_cast<void>(extendor->setStartPoint(fixed + arm));
    } else {
        const ZyGePoint2d fixed = extendor->startPoint();
        ZyGeVector2d arm = extendor->endPoint() - fixed;
        arm.rotateBy(angle);
        static_cast<void>(extendor->setEndPoint(fixed + arm));
    }
}

bool KalWallSectionComp::getPolylineClipParams(const KalGePolyline2d& polyline, bool atStart,
                                               const ZyGePoint2dArray& points, const std::vector<Position>& positions,
                                               int& index, double& parameter)
{
    index = -1;
    parameter = atStart ? std::numeric_limits<double>::max() : 0.0;
    if (polyline.count() == 0) {
        return false;
    }
    const ZyGePoint2d reference = atStart ? polyline.firstSegment()->endPoint() : polyline.lastSegment()->startPoint();
    bool found = false;
    double best = 0.0;
    for (int point = 0; point < points.length(); ++point) {
        Position position = positions[static_cast<std::size_t>(point)];
        const ZyGeInterval interval = segmentInterval(polyline, position.index);
        if (atStart && std::fabs(position.param - interval.upperBound()) <= kSameParameter) {
            if (position.index + 1 >= polyline.count()) {
                continue;
            }
            ++position.index;
            position.param = segmentInterval(polyline, position.index).lowerBound();
        } else if (!atStart && std::fabs(position.param - interval.lowerBound()) <= kSameParameter) {
            if (position.index == 0) {
                continue;
            }
            --position.index;
            position.param = segmentInterval(polyline, position.index).upperBound();
        }
        const double distance = points[point].distanceTo(reference);
        bool better = !found || distance < best - KalTol::sMedium;
        if (!better && std::fabs(distance - best) <= KalTol::sMedium) {
            better = atStart ? position.index > index : position.index < index;
        }
        if (better) {
            found = true;
            best = distance;
            index = position.index;
            parameter = position.param;
        }
    }
    return found;
}

bool KalWallSectionComp::setCleanupSolution(KalWallSectionComp& other, bool atStart, bool otherIsStart,
                                            const ZyGePoint2dArray& points, const std::vector<Position>& myPositions,
                                            const std::vector<Position>& theirPositions, double bottom, double top,
                                            ZyGePoint2d& point, bool first, bool second, bool rotatedMine,
                                            bool rotatedTheirs)
{
    ZyGePoint2dArray kept = points;
    std::vector<Position> myKept = myPositions;
    std::vector<Position> theirKept = theirPositions;
    keepIntersectPointsForModifierAndOverrides(other, atStart, otherIsStart, *m_polyline, *other.m_polyline, kept,
                                               myKept, theirKept);
    int index = -1;
    double parameter = 0.0;
    if (!getPolylineClipParams(*m_polyline, atStart, kept, myKept, index, parameter)) {
        return false;
    }
    auto mine = std::make_unique<KalCompSolution>();
    mine->bottom = bottom;
    mine->height = top - bottom;
    mine->segmentIndex = index;
    mine->parameter = parameter;
    mine->partner = &other;
    mine->setRotatedExtendor(rotatedMine);
    mine->setFirstLengthenedExtendor(first);
    mine->setLengthenedExtendor(second);
    point = index < m_polyline->count() ? m_polyline->pointAtParam(index, parameter) : ZyGePoint2d::kOrigin;
    appendCompSolution(atStart, std::move(mine));
    if (other.getCompSolutionAt(otherIsStart, bottom) != nullptr) {
        return true;
    }
    const Position theirs = locateOnPolyline(*other.m_polyline, point, otherIsStart);
    auto solution = std::make_unique<KalCompSolution>();
    solution->bottom = bottom;
    solution->height = top - bottom;
    solution->segmentIndex = theirs.index;
    solution->parameter = theirs.param;
    solution->partner = this;
    solution->setRotatedExtendor(rotatedTheirs);
    solution->setFirstLengthenedExtendor(first);
    solution->setLengthenedExtendor(second);
    other.appendCompSolution(otherIsStart, std::move(solution));
    return true;
}

bool KalWallSectionComp::cleanUpTo(KalWallSectionComp& other, bool atStart, bool otherIsStart, double bottom,
                                   double top, ZyGePoint2d& point, bool* beyondReach, bool* beyondEnds,
                                   bool* pastNextPiece)
{
    if (pastNextPiece != nullptr) {
        *pastNextPiece = false;
    }
    bool metPastNextPiece = false;
    if (beyondReach != nullptr) {
        *beyondReach = false;
    }
    if (beyondEnds != nullptr) {
        *beyondEnds = false;
    }
    if (m_polyline == nullptr || other.m_polyline == nullptr) {
        return false;
    }
    KalGePolyline2d& mine = *m_polyline;
    KalGePolyline2d& theirs = *other.m_polyline;
    // Faces that meet only beyond the far end of one of them, or only past both their ends beyond the reach of
    // a mitre, cannot be mitred: turning or lengthening their extensions would only find a cut that makes no
    // sense, so the search stops there.
    bool metBeyondFarEnd = false;
    bool metBeyondReach = false;
    const MitreReach limit = mitreReachOf(*this, atStart, other, otherIsStart);
    // Where three or more walls meet, the lengthened search takes no crossing that only a curved face's bend
    // makes: the straight face would run round the joint, past the walls beside it, and along the curved wall.
    // Two walls alone may close their corner there, where the curved wall comes back across the other's line.
    constexpr int kThreeWalls = 3;
    const KalWallJoint* ownJoint = section() != nullptr ? section()->joint(atStart) : nullptr;
    const bool amongThreeOrMore = ownJoint != nullptr && ownJoint->connectionCount() >= kThreeWalls;
    const auto runsThrough = [&](const KalWallSectionComp& face) {
        return face.section() != nullptr && face.section()->continuationAt(ownJoint) != nullptr;
    };
    bool metWhereArcBendsBack = false;
    // Whether the extendors that follow their faces' circles are bent on round them for the attempt.
    bool myArcBent = false;
    bool theirArcBent = false;
    const auto attempt = [&](bool useModifierRules, bool first, bool second, bool rotatedMine, bool rotatedTheirs) {
        ZyGePoint2dArray points;
        std::vector<Position> myPositions;
        std::vector<Position> theirPositions;
        const bool met = useModifierRules ? compPlinesIntersect(other, atStart, otherIsStart, mine, theirs, points,
                                                                myPositions, theirPositions)
                                          : mine.intersectWith(theirs, points, &myPositions, &theirPositions);
        if (met && dropCutsBeyondFarEnds(mine, atStart, theirs, otherIsStart, points, myPositions, theirPositions)) {
            metBeyondFarEnd = true;
            return false;
        }
        if (met &&
            dropCutsBeyondReach(limit, mine, atStart, theirs, otherIsStart, points, myPositions, theirPositions)) {
            metBeyondFarEnd = true;
            metBeyondReach = true;
            return false;
        }
        if (met && dropCutsPastContinuation(*this, atStart, other, otherIsStart, points, myPositions, theirPositions)) {
            metBeyondFarEnd = true;
            metPastNextPiece = true;
            return false;
        }
        if (bool none = false;
            met && second && amongThreeOrMore &&
            dropCutsWhereArcBendsBack(mine, atStart, runsThrough(*this), theirs, otherIsStart, runsThrough(other),
                                      points, myPositions, theirPositions, none)) {
            metWhereArcBendsBack = true;
            if (none) {
                return false;
            }
        }
        if (met && rotatedMine) {
            dropCutsPastTwin(mine, atStart, twin != nullptr ? twin->polyline() : nullptr, points, myPositions,
                             theirPositions);
        } else if (met && rotatedTheirs) {
            dropCutsPastTwin(theirs, otherIsStart, other.twin != nullptr ? other.twin->polyline() : nullptr, points,
                             theirPositions, myPositions);
        }
        if (!met || points.isEmpty()) {
            return false;
        }
        const bool theirsNew = theirArcBent && other.getCompSolutionAt(otherIsStart, bottom) == nullptr;
        if (!setCleanupSolution(other, atStart, otherIsStart, points, myPositions, theirPositions, bottom, top, point,
                                first, second, rotatedMine, rotatedTheirs)) {
            return false;
        }
        if (KalCompSolution* mySolution = myArcBent ? getCompSolutionAt(atStart, bottom) : nullptr) {
            mySolution->setBentArcExtendor(true);
        }
        if (KalCompSolution* theirSolution = theirsNew ? other.getCompSolutionAt(otherIsStart, bottom) : nullptr) {
            theirSolution->setBentArcExtendor(true);
        }
        return true;
    };
    if (attempt(true, false, false, false, false)) {
        return true;
    }
    if (!metBeyondFarEnd && extensionsMeetBeyondReach(limit, mine, atStart, theirs, otherIsStart)) {
        metBeyondFarEnd = true;
        metBeyondReach = true;
    }
    if (!metBeyondFarEnd && bodyLinesMeetBeyondFarEnd(mine, atStart, theirs, otherIsStart)) {
        metBeyondFarEnd = true;
    }
    // Where the search gives up, the caller learns whether the faces met only too far behind the joint.
    const auto givenUp = [&]() {
        if (beyondReach != nullptr) {
            *beyondReach = metBeyondReach;
        }
        if (beyondEnds != nullptr) {
            *beyondEnds = metBeyondFarEnd || extensionLinesCross(mine, atStart, theirs, otherIsStart);
        }
        if (pastNextPiece != nullptr) {
            *pastNextPiece = metPastNextPiece;
        }
        return false;
    };
    if (metBeyondFarEnd) {
        return givenUp();
    }
    const auto lengthenBoth = [&](bool undo, double factor) {
        lengthenExtendor(mine, atStart, undo, factor);
        lengthenExtendor(theirs, otherIsStart, undo, factor);
    };
    const KalGeSegment2d* myBody = mine.segmentAt(1);
    const KalGeSegment2d* theirBody = theirs.segmentAt(1);
    if ((myBody == nullptr || !myBody->isArc()) && (theirBody == nullptr || !theirBody->isArc())) {
        lengthenBoth(false, m_dFirstLengthenFactor);
        const bool made = attempt(false, true, false, false, false);
        lengthenBoth(true, m_dFirstLengthenFactor);
        if (made) {
            return true;
        }
        if (metBeyondFarEnd) {
            return givenUp();
        }
    }
    // The rotations: first of the face on the wall with the smaller id, then of the other. Two placements of one
    // reference wall are two walls, the earlier placement's first.
    const KalWallSection* mySection = section();
    const KalWallSection* theirSection = other.section();
    const bool mineFirst = mySection == nullptr || theirSection == nullptr ||
                           mySection->wallId < theirSection->wallId ||
                           (mySection->wallId == theirSection->wallId && mySection->isEarlierWallThan(*theirSection));
    const auto rotations = [&](bool second) {
        for (const bool rotateMine : {mineFirst, !mineFirst}) {
            KalGePolyline2d& turned = rotateMine ? mine : theirs;
            const bool turnedAtStart = rotateMine ? atStart : otherIsStart;
            const bool rightPart = rotateMine ? isRightPart() : other.isRightPart();
            rotateExtendor(turned, turnedAtStart, false, rightPart);
            const bool made = attempt(false, false, second, rotateMine, !rotateMine);
            rotateExtendor(turned, turnedAtStart, true, rightPart);
            if (made || metBeyondFarEnd) {
                return made;
            }
        }
        return false;
    };
    if (rotations(false)) {
        return true;
    }
    if (metBeyondFarEnd) {
        return givenUp();
    }
    // A face that follows its circle past its end may meet the other farther round than its extension reaches,
    // as where a wall leaves a wide curved wall a few degrees off its tangent: the last search bends such an
    // extension on round the circle as far as a straight one is lengthened.
    // Bent extendors are put back as they were, not bent back.
    const bool bendArcs = bendsArcExtendors(mySection, atStart, theirSection);
    const auto arcExtendor = [&](const KalGePolyline2d& polyline, bool start) {
        const KalGeSegment2d* extendor = start ? polyline.firstSegment() : polyline.lastSegment();
        return bendArcs && extendor != nullptr && extendor->isArc() ? extendor->cloneSegment() : nullptr;
    };
    const std::unique_ptr<KalGeSegment2d> myArc = arcExtendor(mine, atStart);
    const std::unique_ptr<KalGeSegment2d> theirArc = arcExtendor(theirs, otherIsStart);
    const auto restoreArc = [](KalGePolyline2d& polyline, bool start, const std::unique_ptr<KalGeSegment2d>& saved) {
        KalGeSegment2d* extendor = start ? polyline.firstSegment() : polyline.lastSegment();
        if (saved != nullptr && extendor != nullptr && saved->curvePtr() != nullptr) {
            extendor->setCurve(
                std::unique_ptr<ZyGeCurve2d>(static_cast<ZyGeCurve2d*>(saved->curvePtr()->copy().release())));
        }
    };
    lengthenBoth(false, m_dSecondLengthenFactor);
    if (myArc != nullptr) {
        lengthenArcExtendor(mine, atStart, m_dSecondLengthenFactor);
        myArcBent = true;
    }
    if (theirArc != nullptr) {
        lengthenArcExtendor(theirs, otherIsStart, m_dSecondLengthenFactor);
        theirArcBent = true;
    }
    // Faces that met where a curved one bends back are not turned to meet farther round.
    const bool made =
        attempt(false, false, true, false, false) || (!metBeyondFarEnd && !metWhereArcBendsBack && rotations(true));
    restoreArc(mine, atStart, myArc);
    restoreArc(theirs, otherIsStart, theirArc);
    lengthenBoth(true, m_dSecondLengthenFactor);
    return made || givenUp();
}

void KalWallSectionComp::cleanUpToSelf(bool atStart, double bottom, double top, bool endcap,
                                       KalWallSectionComp* partner, ZyGePoint2d& point)
{
    auto solution = std::make_unique<KalCompSolution>();
    solution->bottom = bottom;
    solution->height = top - bottom;
    solution->partner = partner;
    solution->setEndcapRequired(endcap);
    if (m_polyline != nullptr && m_polyline->count() > 1) {
        const Position end = bodyEnd(*m_polyline, atStart);
        solution->segmentIndex = end.index;
        solution->parameter = end.param;
    }
    point = m_polyline != nullptr && !m_polyline->isEmpty()
                ? m_polyline->pointAtParam(solution->segmentIndex, solution->parameter)
                : ZyGePoint2d::kOrigin;
    appendCompSolution(atStart, std::move(solution));
}

namespace {

// The face of the other set that matches the face in an L of two walls whose layers lie alike, tried in turn:
// - the face as far off the baseline of the layer spanning the same band across it, wherever that layer stands in
//   its style's list;
// - the face as far off the baseline on its other side, of the layer spanning the band mirrored about it: a style
//   of the face's layers mirrored, its wall drawn the other way, lies as the face's wall does;
// - the same component's face as far off the baseline.
const KalWallSectionComp* likeIn(const KalSectionCompSet& set, const KalWallSectionComp& face)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const auto sameBand = [&](const KalWallSectionComp& like, double side) {
        return like.twin != nullptr && face.twin != nullptr &&
               std::fabs(like.crossOffset - side * face.crossOffset) <= tolerance &&
               std::fabs(like.twin->crossOffset - side * face.twin->crossOffset) <= tolerance;
    };
    for (const double side : {1.0, -1.0}) {
        for (int index = 0; index < set.componentCount(); ++index) {
            if (sameBand(*set.component(index), side)) {
                return set.component(index);
            }
        }
    }
    for (int index = 0; index < set.componentCount(); ++index) {
        const KalWallSectionComp* like = set.component(index);
        if (like->styleComponentIndex == face.styleComponentIndex &&
            std::fabs(like->crossOffset - face.crossOffset) <= tolerance) {
            return like;
        }
    }
    return nullptr;
}

// Where the face's line meets its like's in the other set, as fractions of the two bodies from the joint.
std::optional<std::pair<double, double>> crossingWithLike(const KalWallSectionComp& face, bool atStart,
                                                          const KalSectionCompSet& other, bool otherIsStart)
{
    const KalWallSectionComp* like = likeIn(other, face);
    if (like == nullptr || face.polyline() == nullptr || like->polyline() == nullptr) {
        return std::nullopt;
    }
    return bodyLinesCrossAt(*face.polyline(), atStart, *like->polyline(), otherIsStart);
}

// Ahead of the joint on both walls, or on it, and short of both far ends.
bool shortOfBothFarEnds(const std::pair<double, double>& along, double behind)
{
    return along.first >= behind && along.second >= behind && along.first < 1.0 && along.second < 1.0;
}

// The point of a straight body at a fraction of its length from its end at the joint.
ZyGePoint2d pointAlongBody(const KalGePolyline2d& polyline, bool atStart, double fraction)
{
    const KalGeSegment2d* body = polyline.segmentAt(1);
    const ZyGePoint2d base = atStart ? body->startPoint() : body->endPoint();
    const ZyGePoint2d far = atStart ? body->endPoint() : body->startPoint();
    return base + (far - base) * fraction;
}

// Whether the mitre of two walls of one layout, their layers lying towards each other over one another, keeps a piece
// of every layer of both, and some layer whole: each face meets its like in the other wall short of both far ends, or
// beyond both while its twin meets its own like short of them, so that the layer keeps the tip beyond its mitre line,
// and both faces of some layer meet their likes short of the far ends. Where both faces of a layer met beyond, as
// where walls lie nearly along one another, the layer would be given away whole. A wall of one layer whose outer face
// meets beyond is no mitre: the two walls lie on one another and give way by the order they were made in.
bool everyLayerKeepsATip(const KalWallSectionComp& mine, bool atStart, const KalWallSectionComp& theirs,
                         bool otherIsStart)
{
    const KalSectionCompSet* own = mine.componentSet;
    const KalSectionCompSet* other = theirs.componentSet;
    if (own == nullptr || other == nullptr || own->componentCount() != other->componentCount() ||
        mine.polyline() == nullptr) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double behind = -tolerance / std::max(mine.polyline()->length(), tolerance);
    bool layerMitredWhole = false;
    for (int index = 0; index < own->componentCount(); ++index) {
        const KalWallSectionComp* face = own->component(index);
        const auto along = crossingWithLike(*face, atStart, *other, otherIsStart);
        const auto twinAlong =
            face->twin != nullptr ? crossingWithLike(*face->twin, atStart, *other, otherIsStart) : std::nullopt;
        if (!along) {
            return false;
        }
        const bool twinShort = twinAlong && shortOfBothFarEnds(*twinAlong, behind);
        if (shortOfBothFarEnds(*along, behind)) {
            layerMitredWhole = layerMitredWhole || twinShort;
        } else if (along->first < behind || along->second < behind || !twinShort) {
            return false;
        }
    }
    return layerMitredWhole;
}

// The mitre line of the face's layer where the face meets its like beyond both far ends: from where its twin meets
// its own like to where the face would. None where the layer keeps no such tip.
std::optional<KalCompSolution::Line> tipMitreLine(const KalWallSectionComp& face, bool atStart,
                                                  const KalSectionCompSet& other, bool otherIsStart)
{
    const auto along = crossingWithLike(face, atStart, other, otherIsStart);
    const auto twinAlong =
        face.twin != nullptr ? crossingWithLike(*face.twin, atStart, other, otherIsStart) : std::nullopt;
    if (!along || !twinAlong || along->first <= 0.0 || twinAlong->first >= 1.0) {
        return std::nullopt;
    }
    const ZyGePoint2d twinCut = pointAlongBody(*face.twin->polyline(), atStart, twinAlong->first);
    const ZyGePoint2d met = pointAlongBody(*face.polyline(), atStart, along->first);
    KalCompSolution::Line line{twinCut, met - twinCut, std::nullopt};
    // Where the other wall's layer ends across the mitre line, the line stops there: past the other wall's far end
    // nothing lies over this layer. The plan takes the stop only where this wall runs on past it.
    const KalWallSectionComp* like = likeIn(other, face);
    if (like->twin != nullptr && like->twin->polyline() != nullptr) {
        const ZyGePoint2d likeEnd = pointAlongBody(*like->polyline(), otherIsStart, 1.0);
        const ZyGeVector2d closing = pointAlongBody(*like->twin->polyline(), otherIsStart, 1.0) - likeEnd;
        const double turn = line.direction.crossProduct(closing);
        if (std::fabs(turn) > ZyGeContext::gTol.equalVector() * line.direction.length() * closing.length()) {
            const double share = (likeEnd - twinCut).crossProduct(closing) / turn;
            if (share > 0.0 && share < 1.0) {
                line.stop = twinCut + line.direction * share;
                line.stopAcross = closing;
                line.stopFace = like;
                line.stopFaceFarAtStart = !otherIsStart;
            }
        }
    }
    // A face meeting its like on its own body keeps its layer up to the mitre line only where the other wall ends
    // across that line: past the stop its layer is whole.
    if (along->first <= 1.0 && !line.stop.has_value()) {
        return std::nullopt;
    }
    return line;
}

} // namespace

bool KalWallSectionComp::cleanUpToFarEnds(KalWallSectionComp& other, bool atStart, bool otherIsStart, double bottom,
                                          double top, ZyGePoint2d& point, ZyGePoint2d& otherPoint)
{
    if (m_polyline == nullptr || other.m_polyline == nullptr || componentSet == nullptr ||
        other.componentSet == nullptr || getCompSolutionAt(atStart, bottom) != nullptr ||
        other.getCompSolutionAt(otherIsStart, bottom) != nullptr) {
        return false;
    }
    const auto along = bodyLinesCrossAt(*m_polyline, atStart, *other.m_polyline, otherIsStart);
    if (!along || along->first <= 0.0 || along->second <= 0.0 || (along->first <= 1.0 && along->second <= 1.0) ||
        !everyLayerKeepsATip(*this, atStart, other, otherIsStart)) {
        return false;
    }
    const std::optional<KalCompSolution::Line> myLine = tipMitreLine(*this, atStart, *other.componentSet, otherIsStart);
    const std::optional<KalCompSolution::Line> theirLine = tipMitreLine(other, otherIsStart, *componentSet, atStart);
    if (!myLine || !theirLine) {
        return false;
    }
    // Each face keeps its body whole; the plan takes of its layer only what lies beyond the mitre line, the face
    // shrinking to where the layer's far end crosses that line.
    const auto cut = [&](KalWallSectionComp& face, bool start, KalWallSectionComp& partner,
                         const KalCompSolution::Line& line, ZyGePoint2d& at) {
        face.cleanUpToSelf(start, bottom, top, false, &partner, at);
        face.getCompSolutionAt(start, bottom)->beyondFarFace = line;
    };
    cut(*this, atStart, other, *myLine, point);
    cut(other, otherIsStart, *this, *theirLine, otherPoint);
    return true;
}

bool KalWallSectionComp::mitreGivesLayerAway(const KalSectionCompSet& own, bool atStart, const KalSectionCompSet& other,
                                             bool otherIsStart)
{
    if (own.componentCount() != other.componentCount()) {
        return false;
    }
    bool givenAway = false;
    bool mitredWhole = false;
    for (int index = 0; index < own.componentCount(); ++index) {
        const KalWallSectionComp* face = own.component(index);
        if (face->twin == nullptr || face->polyline() == nullptr) {
            continue;
        }
        const auto along = crossingWithLike(*face, atStart, other, otherIsStart);
        const auto twinAlong = crossingWithLike(*face->twin, atStart, other, otherIsStart);
        if (!along || !twinAlong) {
            continue;
        }
        const double tolerance = ZyGeContext::gTol.equalPoint();
        const double behind = -tolerance / std::max(face->polyline()->length(), tolerance);
        const auto beyondAFarEnd = [&](const std::pair<double, double>& at) {
            return at.first > behind && at.second > behind && (at.first > 1.0 || at.second > 1.0);
        };
        givenAway = givenAway || (beyondAFarEnd(*along) && beyondAFarEnd(*twinAlong));
        mitredWhole = mitredWhole || (shortOfBothFarEnds(*along, behind) && shortOfBothFarEnds(*twinAlong, behind));
    }
    return givenAway && mitredWhole;
}

void KalWallSectionComp::applyExtendorChanges(KalGePolyline2d& polyline, const KalCompSolution* solution, bool atStart,
                                              bool undo) const
{
    if (solution == nullptr) {
        return;
    }
    // Undone in the reverse order of their making.
    if (!undo) {
        if (solution->firstLengthenedExtendor()) {
            lengthenExtendor(polyline, atStart, false, m_dFirstLengthenFactor);
        }
        if (solution->lengthenedExtendor()) {
            lengthenExtendor(polyline, atStart, false, m_dSecondLengthenFactor);
        }
        if (solution->bentArcExtendor()) {
            lengthenArcExtendor(polyline, atStart, m_dSecondLengthenFactor);
        }
        if (solution->rotatedExtendor()) {
            rotateExtendor(polyline, atStart, false, isRightPart());
        }
        return;
    }
    // A bent extendor is not bent back: it is undone by putting back the extendor as it was.
    if (solution->rotatedExtendor()) {
        rotateExtendor(polyline, atStart, true, isRightPart());
    }
    if (solution->lengthenedExtendor()) {
        lengthenExtendor(polyline, atStart, true, m_dSecondLengthenFactor);
    }
    if (solution->firstLengthenedExtendor()) {
        lengthenExtendor(polyline, atStart, true, m_dFirstLengthenFactor);
    }
}

ZyGePoint2d KalWallSectionComp::getPointAtSolution(const KalCompSolution& solution, bool atStart) const
{
    if (m_polyline == nullptr || solution.segmentIndex < 0 || solution.segmentIndex >= m_polyline->count()) {
        return ZyGePoint2d::kOrigin;
    }
    // The extendor changes move only the extension at that end: a point elsewhere, or one without changes, is
    // read from the polyline as it is.
    const int extension = atStart ? 0 : m_polyline->count() - 1;
    const bool changed =
        solution.firstLengthenedExtendor() || solution.lengthenedExtendor() || solution.rotatedExtendor();
    if (!changed || solution.segmentIndex != extension) {
        return m_polyline->pointAtParam(solution.segmentIndex, solution.parameter);
    }
    KalGePolyline2d working(*m_polyline);
    applyExtendorChanges(working, &solution, atStart, false);
    return working.pointAtParam(solution.segmentIndex, solution.parameter);
}

KalCompSolution* KalWallSectionComp::solutionOnExtension(bool atStart, double elevation,
                                                         std::unique_ptr<KalGePolyline2d>& working)
{
    KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    constexpr int kWithExtensions = 3;
    if (solution == nullptr || m_polyline == nullptr || m_polyline->count() < kWithExtensions ||
        solution->segmentIndex != (atStart ? 0 : m_polyline->count() - 1)) {
        return nullptr;
    }
    working = std::make_unique<KalGePolyline2d>(*m_polyline);
    applyExtendorChanges(*working, solution, atStart, false);
    return solution;
}

bool KalWallSectionComp::cutBackToLine(bool atStart, double elevation, const ZyGePoint2d& origin,
                                       const ZyGeVector2d& direction, ZyGePoint2d& point)
{
    std::unique_ptr<KalGePolyline2d> working;
    KalCompSolution* solution = solutionOnExtension(atStart, elevation, working);
    const KalGeSegment2d* segment = solution != nullptr ? working->segmentAt(solution->segmentIndex) : nullptr;
    if (segment == nullptr || segment->isArc()) {
        return false;
    }
    const ZyGePoint2d from = segment->startPoint();
    const ZyGeVector2d along = segment->endPoint() - from;
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const double turn = cross(along, direction);
    if (std::fabs(turn) > ZyGeContext::gTol.equalVector() * along.length() * direction.length()) {
        // Between the cut and the body's end: at the start the extension runs towards the body. A crossing
        // within the tolerance of the body's end is that end, so that a line through it, as a far face through
        // the start of a wall leaving it square, cuts the face on its body however rounding falls.
        const double crossing = cross(origin - from, direction) / turn;
        const double shortOfEnd = (atStart ? 1.0 - crossing : crossing) * along.length();
        const bool between = shortOfEnd > ZyGeContext::gTol.equalPoint() &&
                             (atStart ? crossing >= solution->parameter : crossing <= solution->parameter);
        if (between) {
            solution->parameter = crossing;
            point = from + along * crossing;
            return true;
        }
    }
    const Position end = bodyEnd(*m_polyline, atStart);
    solution->segmentIndex = end.index;
    solution->parameter = end.param;
    point = m_polyline->pointAtParam(end.index, end.param);
    return true;
}

bool KalWallSectionComp::cutOnBodyToLine(bool atStart, double elevation, const ZyGePoint2d& origin,
                                         const ZyGeVector2d& direction, ZyGePoint2d& point)
{
    return cutOnBodyAt(atStart, elevation, origin, direction, true, point);
}

bool KalWallSectionComp::crossingOnBody(bool atStart, double elevation, const ZyGePoint2d& origin,
                                        const ZyGeVector2d& direction, ZyGePoint2d& point) const
{
    int index = 0;
    double parameter = 0.0;
    return bodyCrossing(atStart, elevation, origin, direction, false, index, parameter, point);
}

bool KalWallSectionComp::cutOnBodyAtLine(bool atStart, double elevation, const ZyGePoint2d& origin,
                                         const ZyGeVector2d& direction, ZyGePoint2d& point)
{
    return cutOnBodyAt(atStart, elevation, origin, direction, false, point);
}

bool KalWallSectionComp::cutOnBodyAt(bool atStart, double elevation, const ZyGePoint2d& origin,
                                     const ZyGeVector2d& direction, bool onlyInwards, ZyGePoint2d& point)
{
    int index = 0;
    double parameter = 0.0;
    if (!bodyCrossing(atStart, elevation, origin, direction, onlyInwards, index, parameter, point)) {
        return false;
    }
    KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    solution->segmentIndex = index;
    solution->parameter = parameter;
    return true;
}

bool KalWallSectionComp::bodyCrossing(bool atStart, double elevation, const ZyGePoint2d& origin,
                                      const ZyGeVector2d& direction, bool onlyInwards, int& index, double& parameter,
                                      ZyGePoint2d& point) const
{
    const KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    constexpr int kWithExtensions = 3;
    if (solution == nullptr || m_polyline == nullptr || m_polyline->count() < kWithExtensions) {
        return false;
    }
    const Position end = bodyEnd(*m_polyline, atStart);
    const KalGeSegment2d* segment = m_polyline->segmentAt(end.index);
    if (segment == nullptr || segment->isArc() || segment->curvePtr() == nullptr ||
        (solution->segmentIndex != end.index && solution->segmentIndex != (atStart ? 0 : m_polyline->count() - 1))) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d from = segment->startPoint();
    const ZyGeVector2d along = segment->endPoint() - from;
    const double length = along.length();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const double turn = cross(along, direction);
    if (length <= tolerance || std::fabs(turn) <= ZyGeContext::gTol.equalVector() * length * direction.length()) {
        return false;
    }
    // The crossing as a share of the segment from its start, and the cut's distance from the body's end inwards.
    double share = cross(origin - from, direction) / turn;
    const ZyGeVector2d inwards = (atStart ? along : -along) / length;
    const ZyGePoint2d bodyEndPoint = atStart ? from : segment->endPoint();
    const double cutIn = (getPointAtSolution(*solution, atStart) - bodyEndPoint).dotProduct(inwards);
    double crossingIn = (atStart ? share : 1.0 - share) * length;
    if (crossingIn >= length - endReach(*m_polyline, end.index, length) ||
        (onlyInwards && crossingIn <= cutIn + tolerance)) {
        return false;
    }
    // Of any crossing on the body, one within the tolerance of the body's end is that end. A line at a flat angle to
    // the segment crosses it where the rounding of either's place across the other moves the crossing along them by
    // that over the sine of the angle: so far behind the end, the crossing is still that end.
    const double sine = std::fabs(turn) / (length * direction.length());
    if (!onlyInwards && crossingIn < -tolerance / sine) {
        return extensionCrossing(*solution, atStart, origin, direction, index, parameter, point);
    }
    if (!onlyInwards && crossingIn < 0.0) {
        crossingIn = 0.0;
        share = atStart ? 0.0 : 1.0;
    }
    const ZyGeInterval interval = segmentInterval(*m_polyline, end.index);
    parameter = interval.lowerBound() + share * (interval.upperBound() - interval.lowerBound());
    const ZyGePoint2d crossing = from + along * share;
    if (m_polyline->pointAtParam(end.index, parameter).distanceTo(crossing) > tolerance) {
        return false;
    }
    index = end.index;
    point = crossing;
    return true;
}

bool KalWallSectionComp::extensionCrossing(const KalCompSolution& solution, bool atStart, const ZyGePoint2d& origin,
                                           const ZyGeVector2d& direction, int& index, double& parameter,
                                           ZyGePoint2d& point) const
{
    // Only an extension straight on along the body's first segment: as it lies or lengthened, which keeps it on
    // that line, and read as the solution's changes make it, so that the cut found stands where they put it.
    if (solution.rotatedExtendor() || solution.bentArcExtendor()) {
        return false;
    }
    KalGePolyline2d working(*m_polyline);
    applyExtendorChanges(working, &solution, atStart, false);
    const int extension = atStart ? 0 : working.count() - 1;
    const KalGeSegment2d* segment = working.segmentAt(extension);
    const KalGeSegment2d* body = working.segmentAt(bodyEnd(working, atStart).index);
    if (segment == nullptr || body == nullptr || segment->isArc() || segment->curvePtr() == nullptr) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d from = segment->startPoint();
    const ZyGeVector2d along = segment->endPoint() - from;
    const double length = along.length();
    const ZyGeVector2d bodyAlong = body->endPoint() - body->startPoint();
    const auto cross = [](const ZyGeVector2d& u, const ZyGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    const double turn = cross(along, direction);
    if (length <= tolerance || bodyAlong.length() <= tolerance ||
        std::fabs(cross(along, bodyAlong)) > ZyGeContext::gTol.equalVector() * length * bodyAlong.length() ||
        along.dotProduct(bodyAlong) <= 0.0 ||
        std::fabs(turn) <= ZyGeContext::gTol.equalVector() * length * direction.length()) {
        return false;
    }
    // At the start the extension runs towards the body: the crossing lies within it, short of its far end.
    const double share = cross(origin - from, direction) / turn;
    const double outOfBody = (atStart ? 1.0 - share : share) * length;
    if (outOfBody <= 0.0 || outOfBody >= length - tolerance) {
        return false;
    }
    const ZyGeInterval interval = segmentInterval(working, extension);
    parameter = interval.lowerBound() + share * (interval.upperBound() - interval.lowerBound());
    const ZyGePoint2d crossing = from + along * share;
    if (working.pointAtParam(extension, parameter).distanceTo(crossing) > tolerance) {
        return false;
    }
    index = extension;
    point = crossing;
    return true;
}

bool KalWallSectionComp::isCutOnBody(bool atStart, double elevation) const
{
    const KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    constexpr int kWithExtensions = 3;
    return solution != nullptr && m_polyline != nullptr && m_polyline->count() >= kWithExtensions &&
           solution->segmentIndex == bodyEnd(*m_polyline, atStart).index;
}

bool KalWallSectionComp::isCutAtBodyEnd(bool atStart, double elevation) const
{
    if (!isCutOnBody(atStart, elevation)) {
        return false;
    }
    const KalCompSolution* solution = getCompSolutionAt(atStart, elevation);
    return solution->parameter == bodyEnd(*m_polyline, atStart).param;
}

void KalWallSectionComp::runOnToBodyEnd(bool atStart, double elevation)
{
    if (isCutOnBody(atStart, elevation)) {
        getCompSolutionAt(atStart, elevation)->parameter = bodyEnd(*m_polyline, atStart).param;
    }
}

bool KalWallSectionComp::cutBackToCrossingWith(const KalWallSectionComp& other, bool atStart, double elevation,
                                               ZyGePoint2d& point)
{
    const KalGePolyline2d* theirs = other.polyline();
    constexpr int kWithExtensions = 3;
    if (theirs == nullptr || theirs->count() < kWithExtensions) {
        return false;
    }
    // The positions on the extension as the solution made it.
    std::unique_ptr<KalGePolyline2d> working;
    KalCompSolution* solution = solutionOnExtension(atStart, elevation, working);
    const int extension = solution != nullptr ? solution->segmentIndex : 0;
    const KalGeSegment2d* way = solution != nullptr ? working->segmentAt(extension) : nullptr;
    if (way == nullptr || way->curvePtr() == nullptr) {
        return false;
    }
    KalGePolyline2d wayOnly;
    wayOnly.insertSegmentAt(0, way->cloneSegment());
    bool found = false;
    double best = 0.0;
    for (int index = 1; index + 1 < theirs->count(); ++index) {
        const KalGeSegment2d* body = theirs->segmentAt(index);
        if (body == nullptr || body->curvePtr() == nullptr) {
            continue;
        }
        KalGePolyline2d single;
        single.insertSegmentAt(0, body->cloneSegment());
        ZyGePoint2dArray points;
        std::vector<Position> mine;
        if (!wayOnly.intersectWith(single, points, &mine, nullptr)) {
            continue;
        }
        for (const Position& at : mine) {
            // Between the body's end and the cut: at the start the extension runs towards the body.
            const bool between = atStart ? at.param > solution->parameter && at.param < 1.0
                                         : at.param < solution->parameter && at.param > 0.0;
            const bool nearer = atStart ? at.param > best : at.param < best;
            if (between && (!found || nearer)) {
                best = at.param;
                found = true;
            }
        }
    }
    if (!found) {
        return false;
    }
    solution->parameter = best;
    point = working->pointAtParam(extension, best);
    return true;
}

void KalWallSectionComp::clipPositions(double elevation, Position& from, Position& to,
                                       const KalCompSolution*& startSolution, const KalCompSolution*& endSolution) const
{
    startSolution = getCompSolutionAt(true, elevation);
    endSolution = getCompSolutionAt(false, elevation);
    from = startSolution != nullptr ? Position{startSolution->segmentIndex, startSolution->parameter}
                                    : bodyEnd(*m_polyline, true);
    to = endSolution != nullptr ? Position{endSolution->segmentIndex, endSolution->parameter}
                                : bodyEnd(*m_polyline, false);
}

bool KalWallSectionComp::isCleanupResultInvalid(double elevation) const
{
    if (m_polyline == nullptr) {
        return true;
    }
    Position from;
    Position to;
    const KalCompSolution* startSolution = nullptr;
    const KalCompSolution* endSolution = nullptr;
    clipPositions(elevation, from, to, startSolution, endSolution);
    return from.index > to.index || (from.index == to.index && !(from.param < to.param - kSameParameter));
}

void KalWallSectionComp::reviseSolutionPoints(double elevation)
{
    KalCompSolution* start = getCompSolutionAt(true, elevation);
    KalCompSolution* end = getCompSolutionAt(false, elevation);
    if (start == nullptr || end == nullptr) {
        return;
    }
    const Position from{start->segmentIndex, start->parameter};
    const Position to{end->segmentIndex, end->parameter};
    if (isBefore(to, from)) {
        std::swap(start->segmentIndex, end->segmentIndex);
        std::swap(start->parameter, end->parameter);
    } else if (samePosition(from, to)) {
        end->parameter = start->parameter + KalTol::sLoose;
    }
}

namespace {

// What a clipped polyline depends on besides the cleanup graph, which stays as it is while a scope lives.
struct ClippedPolylineKey {
    const KalWallSectionComp* face;
    double elevation;
    double pointTolerance;
    double vectorTolerance;

    bool operator<(const ClippedPolylineKey& other) const
    {
        return std::tie(face, elevation, pointTolerance, vectorTolerance) <
               std::tie(other.face, other.elevation, other.pointTolerance, other.vectorTolerance);
    }
};

} // namespace

struct KalWallSectionComp::ClippedPolylineScope::Memo {
    // A null polyline is kept too: the face has none at that elevation.
    std::map<ClippedPolylineKey, std::unique_ptr<KalGePolyline2d>> polylines;
};

namespace {

// The memo of the outermost living scope; none outside every scope.
thread_local KalWallSectionComp::ClippedPolylineScope::Memo* activeClippedPolylines = nullptr;

} // namespace

KalWallSectionComp::ClippedPolylineScope::ClippedPolylineScope()
{
    openOutermostScope(m_memo, activeClippedPolylines);
}

KalWallSectionComp::ClippedPolylineScope::~ClippedPolylineScope()
{
    closeOutermostScope(m_memo, activeClippedPolylines);
}

const KalGePolyline2d* KalWallSectionComp::keptClippedPolyline(double elevation) const
{
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    const double vectorTolerance = ZyGeContext::gTol.equalVector();
    const KalWallSection* own = section();
    const KalWallSystemGraph* graph = own != nullptr ? own->graph() : nullptr;
    const KalCompSolution* start = getCompSolutionAt(true, elevation);
    const KalCompSolution* end = getCompSolutionAt(false, elevation);
    // A consumed face is placed by its partner's solution at the elevation, so it is kept by elevation below.
    const bool consumed = start != nullptr && end != nullptr && start->isRevised() && end->isRevised();
    if (graph != nullptr && !consumed) {
        const std::uint64_t changes = graph->changeCount();
        for (const KeptClip& kept : m_keptClips) {
            if (kept.start == start && kept.end == end && kept.pointTolerance == pointTolerance &&
                kept.vectorTolerance == vectorTolerance && kept.graphChanges == changes) {
                return kept.polyline.get();
            }
        }
        std::erase_if(m_keptClips, [&](const KeptClip& kept) { return kept.graphChanges != changes; });
        KeptClip& made = m_keptClips.emplace_back();
        made.start = start;
        made.end = end;
        made.pointTolerance = pointTolerance;
        made.vectorTolerance = vectorTolerance;
        made.graphChanges = changes;
        made.polyline = clipped(elevation, true, true);
        return made.polyline.get();
    }
    const ClippedPolylineKey key{this, elevation, pointTolerance, vectorTolerance};
    auto found = activeClippedPolylines->polylines.find(key);
    if (found == activeClippedPolylines->polylines.end()) {
        found = activeClippedPolylines->polylines.emplace(key, clipped(elevation, true, true)).first;
    }
    return found->second.get();
}

std::unique_ptr<KalGePolyline2d> KalWallSectionComp::clippedPolyline(double elevation) const
{
    if (activeClippedPolylines == nullptr) {
        return clipped(elevation, true, true);
    }
    const KalGePolyline2d* kept = keptClippedPolyline(elevation);
    return kept != nullptr ? std::make_unique<KalGePolyline2d>(*kept) : nullptr;
}

bool KalWallSectionComp::clippedPolylineHasCleanupOverrideEdge(double elevation) const
{
    // The clipped polyline is made of pieces of the face's own edges, each keeping its marker: a face without
    // an override edge has none to clip.
    if (!m_polylineHasOverrideEdge) {
        return false;
    }
    if (activeClippedPolylines == nullptr) {
        return KalWallModifierUtils::isCompCurveHasWcoSegment(clipped(elevation, true, true).get());
    }
    return KalWallModifierUtils::isCompCurveHasWcoSegment(keptClippedPolyline(elevation));
}

std::unique_ptr<KalGePolyline2d> KalWallSectionComp::clippedPolylineAt(bool atStart, double elevation) const
{
    return clipped(elevation, atStart, !atStart);
}

std::unique_ptr<KalGePolyline2d> KalWallSectionComp::clipped(double elevation, bool atStart, bool atEnd) const
{
    if (m_polyline == nullptr || m_polyline->isEmpty()) {
        return nullptr;
    }
    Position from;
    Position to;
    const KalCompSolution* startSolution = nullptr;
    const KalCompSolution* endSolution = nullptr;
    clipPositions(elevation, from, to, startSolution, endSolution);
    if (!atStart) {
        startSolution = nullptr;
        from = bodyEnd(*m_polyline, true);
    }
    if (!atEnd) {
        endSolution = nullptr;
        to = bodyEnd(*m_polyline, false);
    }
    const bool consumed =
        startSolution != nullptr && endSolution != nullptr && startSolution->isRevised() && endSolution->isRevised();
    const auto changesExtendor = [](const KalCompSolution* solution) {
        return solution != nullptr &&
               (solution->firstLengthenedExtendor() || solution->lengthenedExtendor() || solution->rotatedExtendor());
    };
    // Pieces are cut from the polyline as it is unless an extension must be changed first.
    std::optional<KalGePolyline2d> changed;
    if (consumed || changesExtendor(startSolution) || changesExtendor(endSolution)) {
        changed.emplace(*m_polyline);
        applyExtendorChanges(*changed, startSolution, true, false);
        applyExtendorChanges(*changed, endSolution, false, false);
    }
    const KalGePolyline2d& working = changed.has_value() ? *changed : *m_polyline;
    if (consumed) {
        const double half = working.length() / 2.0;
        if (!working.getParamAtLength(half, from.index, from.param) ||
            !working.getParamAtLength(half + KalTol::sLoose, to.index, to.param)) {
            return nullptr;
        }
    }
    if (isBefore(to, from) || samePosition(from, to)) {
        return nullptr;
    }
    if (atStart && atEnd && !consumed) {
        // A component yielding wholly to the wall it lies in at one end is drawn by neither face.
        const auto yields = [&](const KalCompSolution* solution, bool solutionAtStart) {
            const KalCompSolution* twins =
                twin != nullptr ? twin->getCompSolutionAt(solutionAtStart, elevation) : nullptr;
            return (solution != nullptr && solution->yieldsToPartnersWall) ||
                   (twins != nullptr && twins->yieldsToPartnersWall);
        };
        if (yields(startSolution, true) || yields(endSolution, false)) {
            return nullptr;
        }
        if (std::unique_ptr<KalGePolyline2d> shrunk =
                pieceShortOfFarFace(*this, working, from, to, startSolution, endSolution, elevation)) {
            return shrunk;
        }
    }
    auto piece = std::make_unique<KalGePolyline2d>();
    for (int index = from.index; index <= to.index; ++index) {
        const KalGeSegment2d* segment = working.segmentAt(index);
        if (segment == nullptr || segment->curvePtr() == nullptr) {
            return nullptr;
        }
        const ZyGeInterval interval = segment->curvePtr()->interval();
        const double lower = index == from.index ? from.param : interval.lowerBound();
        const double upper = index == to.index ? to.param : interval.upperBound();
        if (upper - lower <= kSameParameter) {
            continue;
        }
        std::unique_ptr<KalGeSegment2d> cut = segmentPiece(*segment, lower, upper);
        if (cut == nullptr) {
            return nullptr;
        }
        static_cast<void>(piece->addSegment(cut));
    }
    if (piece->isEmpty()) {
        return nullptr;
    }
    if (consumed) {
        revisePline(*piece, *startSolution, elevation);
    }
    return piece;
}

void KalWallSectionComp::revisePline(KalGePolyline2d& piece, const KalCompSolution& startSolution,
                                     double elevation) const
{
    const KalWallSectionComp* partner = startSolution.partner;
    if (partner == nullptr) {
        return;
    }
    const KalCompSolution* back = nullptr;
    bool backAtStart = false;
    if (const KalCompSolution* end = partner->getCompSolutionAt(false, elevation);
        end != nullptr && end->partner == this) {
        back = end;
    } else if (const KalCompSolution* start = partner->getCompSolutionAt(true, elevation);
               start != nullptr && start->partner == this) {
        back = start;
        backAtStart = true;
    }
    if (back == nullptr) {
        return;
    }
    const ZyGePoint2d target = partner->getPointAtSolution(*back, backAtStart);
    const double half = piece.length() / 2.0;
    int index = 0;
    double param = 0.0;
    if (!piece.getParamAtLength(half, index, param)) {
        return;
    }
    const ZyGePoint2d middle = piece.pointAtParam(index, param);
    if (!piece.getParamAtLength(half + KalTol::sLoose, index, param)) {
        param = 0.0;
    }
    const ZyGePoint2d next = piece.pointAtParam(index, param);
    const ZyGePoint2d anchor = middle + (middle - next) / 2.0;
    piece.translateBy(target - anchor);
    for (int segment = 0; segment < piece.count(); ++segment) {
        piece.segmentAt(segment)->setVisible(false);
    }
}

std::unique_ptr<KalGePolyline2d> KalWallSectionComp::polylineInWallEcs(const ZyGeMatrix3d& matrix) const
{
    if (m_polyline == nullptr) {
        return nullptr;
    }
    auto result = std::make_unique<KalGePolyline2d>(*m_polyline);
    result->transformBy((section() != nullptr ? section()->graphToWallMatrix(matrix) : matrix));
    return result;
}

std::unique_ptr<KalGePolyline2d> KalWallSectionComp::clippedPolylineInWallEcs(const ZyGeMatrix3d& matrix,
                                                                              double elevation) const
{
    std::unique_ptr<KalGePolyline2d> result = clippedPolyline(elevation);
    if (result != nullptr) {
        result->transformBy((section() != nullptr ? section()->graphToWallMatrix(matrix) : matrix));
    }
    return result;
}
