/*
 * Finds where two pieces meet by solving for their carriers, the unbounded line or full circle
 * that each piece lies on. A frame is chosen from the pieces; if both lie in its plane, the
 * problem is solved in two dimensions and carried back, otherwise a line is tested for piercing
 * the plane of an arc. The candidates are then cut down to the extent of each piece that is not
 * extended, and appended to the caller's list. Nothing is kept between calls, and distances are
 * judged by the global point tolerance as it stands at that moment.
 */
#include "ZyDbCurvePiece.h"

#include "ZyDbCarrierIntersect.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// An orthonormal frame of a plane, to carry plane problems into two dimensions and back.
struct Frame {
    ZyGePoint3d origin;
    ZyGeVector3d u;
    ZyGeVector3d v;
    ZyGeVector3d normal;

    ZyGePoint2d toPlane(const ZyGePoint3d& point) const
    {
        const ZyGeVector3d offset = point - origin;
        return {offset.dotProduct(u), offset.dotProduct(v)};
    }
    // The height above the plane is not carried back: a piece that lay slightly off the plane,
    // within tolerance, yields points exactly in it.
    ZyGePoint3d toWorld(const ZyGePoint2d& point) const { return origin + u * point.x + v * point.y; }
    double heightOf(const ZyGePoint3d& point) const { return (point - origin).dotProduct(normal); }
    bool holds(const ZyDbCurvePiece& piece) const
    {
        if (!piece.isArc)
            return std::abs(heightOf(piece.start)) <= pointTolerance() &&
                   std::abs(heightOf(piece.end)) <= pointTolerance();
        return piece.normal.isParallelTo(normal) && std::abs(heightOf(piece.center)) <= pointTolerance();
    }
};

Frame frameOfArc(const ZyDbCurvePiece& arc)
{
    // Both axes are normalized again because the fields of a piece are public; an axis of another
    // length would scale the plane coordinates and heights.
    const ZyGeVector3d normal = arc.normal.normal();
    const ZyGeVector3d u = arc.xAxis.normal();
    return {arc.center, u, normal.crossProduct(u), normal};
}

// The plane of two lines that cross or touch; none for parallel or skew lines.
std::optional<Frame> frameOfLines(const ZyDbCurvePiece& first, const ZyDbCurvePiece& second)
{
    const ZyGeVector3d firstDir = first.end - first.start;
    const ZyGeVector3d secondDir = second.end - second.start;
    const ZyGeVector3d normal = firstDir.crossProduct(secondDir);
    // Collinear lines stop here too, so two lines that overlap produce no points. A line of zero
    // length gives a zero cross product and ends the same way.
    if (normal.isZeroLength() || firstDir.isParallelTo(secondDir))
        return std::nullopt;
    const ZyGeVector3d unitNormal = normal.normal();
    const ZyGeVector3d u = firstDir.normal();
    Frame frame{first.start, u, unitNormal.crossProduct(u), unitNormal};
    // The first line lies in the plane by construction. Skew lines show up here, as an end of the
    // second one is then off the plane.
    if (!frame.holds(second))
        return std::nullopt;
    return frame;
}

std::vector<ZyGePoint2d> carrierPoints(const Frame& frame, const ZyDbCurvePiece& first, const ZyDbCurvePiece& second)
{
    const auto lineOf = [&frame](const ZyDbCurvePiece& piece) {
        const ZyGePoint2d start = frame.toPlane(piece.start);
        return ZyDbCarrier::Line{start, frame.toPlane(piece.end) - start};
    };
    const auto circleOf = [&frame](const ZyDbCurvePiece& piece) {
        return ZyDbCarrier::Circle{frame.toPlane(piece.center), piece.radius};
    };
    if (!first.isArc && !second.isArc)
        return ZyDbCarrier::intersect(lineOf(first), lineOf(second));
    if (!first.isArc)
        return ZyDbCarrier::intersect(lineOf(first), circleOf(second));
    // The carrier overload takes the line first, so the pieces are swapped; the set of points is
    // the same either way.
    if (!second.isArc)
        return ZyDbCarrier::intersect(lineOf(second), circleOf(first));
    return ZyDbCarrier::intersect(circleOf(first), circleOf(second));
}

// A line that crosses the plane of an arc meets the arc's circle at most where it pierces the plane.
std::optional<ZyGePoint3d> piercingPoint(const ZyDbCurvePiece& line, const ZyDbCurvePiece& arc)
{
    const Frame frame = frameOfArc(arc);
    const ZyGeVector3d direction = line.end - line.start;
    // The rate is the height gained from the line's start to its end. Comparing it with the
    // tolerance times the length makes the test one of angle, and also turns away a line of zero
    // length before the division below.
    const double rate = direction.dotProduct(frame.normal);
    if (std::abs(rate) <= ZyGeContext::gTol.equalVector() * direction.length())
        return std::nullopt;
    // With the start at height 3 and the end at -1 the rate is -4 and the factor 0.75, which lands
    // at height 0. A factor outside 0 to 1 is kept, since the line may be extended.
    const ZyGePoint3d pierce = line.start + direction * (-frame.heightOf(line.start) / rate);
    if (std::abs(pierce.distanceTo(arc.center) - arc.radius) > pointTolerance())
        return std::nullopt;
    return pierce;
}

bool onPiece(const ZyDbCurvePiece& piece, bool extended, const ZyGePoint3d& point)
{
    return extended || piece.containsCarrierPoint(point);
}

void appendOnce(const ZyGePoint3d& point, std::vector<ZyGePoint3d>& points)
{
    // Points already in the list from earlier calls count as well, so a corner shared by two
    // neighbouring pieces is reported once.
    for (const ZyGePoint3d& existing : points) {
        if (existing.distanceTo(point) <= pointTolerance())
            return;
    }
    points.push_back(point);
}

} // namespace

ZyDbCurvePiece ZyDbCurvePiece::line(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    ZyDbCurvePiece piece;
    piece.start = start;
    piece.end = end;
    return piece;
}

ZyDbCurvePiece ZyDbCurvePiece::arc(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& xAxis,
                                   double radius, double startAngle, double endAngle)
{
    ZyDbCurvePiece piece;
    piece.isArc = true;
    piece.center = center;
    piece.normal = normal.normal();
    piece.xAxis = xAxis.normal();
    piece.radius = radius;
    piece.startAngle = startAngle;
    piece.endAngle = endAngle;
    // The ends come last, as pointAtAngle reads the centre, axes and radius set above.
    piece.start = piece.pointAtAngle(startAngle);
    piece.end = piece.pointAtAngle(endAngle);
    return piece;
}

ZyGePoint3d ZyDbCurvePiece::pointAtAngle(double angle) const
{
    const ZyGeVector3d yAxis = normal.crossProduct(xAxis);
    return center + (xAxis * std::cos(angle) + yAxis * std::sin(angle)) * radius;
}

bool ZyDbCurvePiece::containsCarrierPoint(const ZyGePoint3d& point) const
{
    // The ends are tested first because the tolerance applies only there; the fraction and angle
    // tests below are exact.
    if (point.distanceTo(start) <= pointTolerance() || point.distanceTo(end) <= pointTolerance())
        return true;
    if (!isArc) {
        const ZyGeVector3d along = end - start;
        const double squared = along.lengthSqrd();
        if (squared == 0.0)
            return false;
        const double fraction = (point - start).dotProduct(along) / squared;
        return fraction >= 0.0 && fraction <= 1.0;
    }
    if (endAngle - startAngle >= kTwoPi)
        return true;
    const ZyGeVector3d yAxis = normal.crossProduct(xAxis);
    const ZyGeVector3d offset = point - center;
    double angle = std::atan2(offset.dotProduct(yAxis), offset.dotProduct(xAxis));
    // Brings the angle into the turn that begins at startAngle. In degrees, for an arc from 350 to
    // 370 and a point at 5: 5 - 350 = -345, plus 360 is 15, so the angle becomes 365 and is
    // inside. The inner fmod can be negative, hence the added turn.
    angle = startAngle + std::fmod(std::fmod(angle - startAngle, kTwoPi) + kTwoPi, kTwoPi);
    return angle <= endAngle;
}

void ZyDbCurvePiece::intersect(const ZyDbCurvePiece& first, bool extendFirst, const ZyDbCurvePiece& second,
                               bool extendSecond, std::vector<ZyGePoint3d>& points)
{
    std::optional<Frame> frame;
    if (first.isArc)
        frame = frameOfArc(first);
    else if (second.isArc)
        frame = frameOfArc(second);
    else
        frame = frameOfLines(first, second);

    std::vector<ZyGePoint3d> candidates;
    if (frame && frame->holds(first) && frame->holds(second)) {
        for (const ZyGePoint2d& point : carrierPoints(*frame, first, second))
            candidates.push_back(frame->toWorld(point));
    } else if (first.isArc != second.isArc) {
        // Exactly one of the two is an arc here, so testing the first settles both roles.
        const ZyDbCurvePiece& line = first.isArc ? second : first;
        const ZyDbCurvePiece& arc = first.isArc ? first : second;
        if (const std::optional<ZyGePoint3d> pierce = piercingPoint(line, arc))
            candidates.push_back(*pierce);
    }
    for (const ZyGePoint3d& candidate : candidates) {
        if (onPiece(first, extendFirst, candidate) && onPiece(second, extendSecond, candidate))
            appendOnce(candidate, points);
    }
}
