#include "KalGeCurveMath.h"

#include <algorithm>
#include <cmath>

namespace KalGeKernel {

namespace {

// A tangency whose foot lies beyond the end of a curve is taken at that end when the end lies within this
// many tolerances of the other curve.
constexpr double kTangentEndInTolerances = 2.0;

// 2⁻⁴⁸: the relative rounding that coordinates and radii may carry into a contact test.
constexpr double kRelativeRounding = 3.5527136788005009e-15;

double normalizedAngle(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0.0)
        angle += kTwoPi;
    if (angle >= kTwoPi)
        angle = 0.0;
    return angle;
}

double arcSense(const Curve& arc)
{
    return arc.sweep < 0.0 ? -1.0 : 1.0;
}

// Whether the direction of p lies on the arc, allowing an angular slack at both ends.
bool isWithinSweep(const Curve& arc, Vec2 p, double angularSlack)
{
    const double offset = arcOffsetOf(arc, p);
    return offset <= std::abs(arc.sweep) + angularSlack || offset >= kTwoPi - angularSlack;
}

bool isWithinLine(Vec2 from, Vec2 to, Vec2 p, double tolerance)
{
    const Vec2 along = to - from;
    const double length = norm(along);
    if (length == 0.0)
        return distance(from, p) <= tolerance;
    const double at = dot(p - from, along) / length;
    return at >= -tolerance && at <= length + tolerance;
}

// Whether p lies on the curve's stretch of its carrier, with the tolerance as slack at both ends.
bool isWithinCurve(const Curve& curve, Vec2 p, double tolerance)
{
    return curve.isArc() ? isWithinSweep(curve, p, tolerance / std::max(curve.radius, tolerance))
                         : isWithinLine(curve.start, curve.end, p, tolerance);
}

void lineLineContacts(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& points)
{
    const Vec2 firstAlong = first.end - first.start;
    const Vec2 secondAlong = second.end - second.start;
    const double firstLength = norm(firstAlong);
    const double secondLength = norm(secondAlong);
    if (firstLength == 0.0 || secondLength == 0.0)
        return;
    // Signed distances of each line's ends from the other's carrier. Only a crossing with all four ends
    // clear of the other carrier is computed here; an end within tolerance of the other line is a vertex
    // that the cut by vertices handles, which keeps nearly collinear lines from inventing points.
    const double secondStartSide = cross(firstAlong, second.start - first.start) / firstLength;
    const double secondEndSide = cross(firstAlong, second.end - first.start) / firstLength;
    const double firstStartSide = cross(secondAlong, first.start - second.start) / secondLength;
    const double firstEndSide = cross(secondAlong, first.end - second.start) / secondLength;
    const bool secondStraddles = (secondStartSide > tolerance && secondEndSide < -tolerance) ||
                                 (secondStartSide < -tolerance && secondEndSide > tolerance);
    const bool firstStraddles = (firstStartSide > tolerance && firstEndSide < -tolerance) ||
                                (firstStartSide < -tolerance && firstEndSide > tolerance);
    if (!secondStraddles || !firstStraddles)
        return;
    const double fraction = secondStartSide / (secondStartSide - secondEndSide);
    points.push_back(second.start + secondAlong * fraction);
}

// Contacts of the carrier circle (centre, radius) with the line's carrier, before any interval test.
void lineCircleCandidates(Vec2 from, Vec2 to, Vec2 centre, double radius, double tolerance, Vector<Vec2>& out)
{
    const Vec2 along = to - from;
    const double length = norm(along);
    if (length == 0.0)
        return;
    const Vec2 unit = along * (1.0 / length);
    const Vec2 foot = from + unit * dot(centre - from, unit);
    const double offCentre = distance(foot, centre);
    if (offCentre > radius + tolerance)
        return;
    if (offCentre >= radius - tolerance) {
        out.push_back(foot);
        return;
    }
    const double half = std::sqrt(std::max(0.0, radius * radius - offCentre * offCentre));
    out.push_back(foot - unit * half);
    out.push_back(foot + unit * half);
}

void circleCircleCandidates(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& out)
{
    const Vec2 between = second.centre - first.centre;
    const double apart = norm(between);
    const double r1 = first.radius;
    const double r2 = second.radius;
    if (apart <= tolerance)
        return; // one circle, or concentric circles that never meet
    if (apart > r1 + r2 + tolerance || apart < std::abs(r1 - r2) - tolerance)
        return;
    const Vec2 unit = between * (1.0 / apart);
    const double along = (apart * apart + r1 * r1 - r2 * r2) / (2.0 * apart);
    const bool tangent = std::abs(apart - (r1 + r2)) <= tolerance || std::abs(apart - std::abs(r1 - r2)) <= tolerance;
    if (tangent) {
        const double towards = apart - (r1 + r2) > -tolerance ? r1 : (r1 >= r2 ? r1 : -r1);
        out.push_back(first.centre + unit * towards);
        return;
    }
    const double half = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const Vec2 base = first.centre + unit * along;
    out.push_back(base - leftNormal(unit) * half);
    out.push_back(base + leftNormal(unit) * half);
}

// Ray crossings of one y-monotone stretch from a to b; onRightHalf tells which side of the circle an arc
// stretch lies on, and is ignored for a line.
int monotoneCrossing(Vec2 a, Vec2 b, Vec2 p, const Curve* circle, bool onRightHalf)
{
    if ((a.y <= p.y) == (b.y <= p.y))
        return 0;
    double x;
    if (!circle) {
        x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
    } else {
        const double dy = p.y - circle->centre.y;
        const double half = std::sqrt(std::max(0.0, circle->radius * circle->radius - dy * dy));
        x = circle->centre.x + (onRightHalf ? half : -half);
    }
    if (x <= p.x)
        return 0;
    return b.y > a.y ? 1 : -1;
}

} // namespace

double arcOffsetOf(const Curve& arc, Vec2 p)
{
    const double angle = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    return normalizedAngle(arc.sweep < 0.0 ? arc.startAngle - angle : angle - arc.startAngle);
}

Vec2 pointAtOffset(const Curve& curve, double offset)
{
    if (!curve.isArc())
        return curve.start + (curve.end - curve.start) * offset;
    const double angle = curve.startAngle + arcSense(curve) * offset;
    return curve.centre + Vec2{std::cos(angle), std::sin(angle)} * curve.radius;
}

Vec2 midpointOf(const Curve& curve)
{
    return curve.isArc() ? pointAtOffset(curve, std::abs(curve.sweep) * 0.5) : (curve.start + curve.end) * 0.5;
}

double lengthOf(const Curve& curve)
{
    return curve.isArc() ? std::abs(curve.sweep) * curve.radius : distance(curve.start, curve.end);
}

Vec2 startTangent(const Curve& curve)
{
    if (curve.isArc()) {
        const Vec2 radial{std::cos(curve.startAngle), std::sin(curve.startAngle)};
        return leftNormal(radial) * arcSense(curve);
    }
    const Vec2 along = curve.end - curve.start;
    const double length = norm(along);
    return length > 0.0 ? along * (1.0 / length) : Vec2{1.0, 0.0};
}

Vec2 endTangent(const Curve& curve)
{
    if (curve.isArc()) {
        const double angle = curve.startAngle + curve.sweep;
        return leftNormal(Vec2{std::cos(angle), std::sin(angle)}) * arcSense(curve);
    }
    return startTangent(curve);
}

double curvatureOf(const Curve& curve)
{
    if (!curve.isArc() || curve.radius <= 0.0)
        return 0.0;
    return arcSense(curve) / curve.radius;
}

Curve reversed(const Curve& curve)
{
    Curve result = curve;
    std::swap(result.start, result.end);
    if (curve.isArc()) {
        result.startAngle = curve.startAngle + curve.sweep;
        result.sweep = -curve.sweep;
    }
    return result;
}

Box extentOf(const Curve& curve)
{
    Box box;
    box.add(curve.start);
    box.add(curve.end);
    if (curve.isArc()) {
        // The axis extremes that the arc passes through.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double angle = quarter * kPi * 0.5;
            const Vec2 extreme = curve.centre + Vec2{std::cos(angle), std::sin(angle)} * curve.radius;
            const Vec2 exact = quarter == 0   ? Vec2{curve.centre.x + curve.radius, curve.centre.y}
                               : quarter == 1 ? Vec2{curve.centre.x, curve.centre.y + curve.radius}
                               : quarter == 2 ? Vec2{curve.centre.x - curve.radius, curve.centre.y}
                                              : Vec2{curve.centre.x, curve.centre.y - curve.radius};
            if (arcOffsetOf(curve, extreme) <= std::abs(curve.sweep))
                box.add(exact);
        }
    }
    return box;
}

double distanceTo(const Curve& curve, Vec2 p)
{
    if (curve.isArc()) {
        if (isWithinSweep(curve, p, 0.0) && distance(p, curve.centre) > 0.0)
            return std::abs(distance(p, curve.centre) - curve.radius);
        return std::min(distance(p, curve.start), distance(p, curve.end));
    }
    const Vec2 along = curve.end - curve.start;
    const double lengthSquared = dot(along, along);
    if (lengthSquared == 0.0)
        return distance(p, curve.start);
    const double fraction = std::clamp(dot(p - curve.start, along) / lengthSquared, 0.0, 1.0);
    return distance(p, curve.start + along * fraction);
}

double doubleAreaTerm(const Curve& curve, Vec2 reference)
{
    double term = cross(curve.start - reference, curve.end - reference);
    if (curve.isArc()) {
        // The circular segment between chord and arc, on the arc's left for a counter-clockwise sweep.
        const double sweep = curve.sweep;
        term += curve.radius * curve.radius * (sweep - std::sin(sweep));
    }
    return term;
}

ContactEnd contactPoints(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& points)
{
    if (!first.isArc() && !second.isArc()) {
        lineLineContacts(first, second, tolerance, points);
        return ContactEnd::none;
    }
    Vector<Vec2> candidates;
    if (first.isArc() && second.isArc())
        circleCircleCandidates(first, second, tolerance, candidates);
    else if (first.isArc())
        lineCircleCandidates(second.start, second.end, first.centre, first.radius, tolerance, candidates);
    else
        lineCircleCandidates(first.start, first.end, second.centre, second.radius, tolerance, candidates);
    auto isWithin = [tolerance](const Curve& curve, Vec2 p) { return isWithinCurve(curve, p, tolerance); };
    for (const Vec2 candidate : candidates) {
        if (isWithin(first, candidate) && isWithin(second, candidate)) {
            points.push_back(candidate);
            continue;
        }
        // A lone candidate is a tangency. It stands for the stretch along which the curves stay within the
        // tolerance, and its foot may lie just beyond the end of one of them while that end still lies on the
        // stretch: the curves then touch at that end.
        if (candidates.size() != 1)
            continue;
        const bool firstMisses = !isWithin(first, candidate);
        const Curve& ending = firstMisses ? first : second;
        const Curve& other = firstMisses ? second : first;
        const Vec2 end =
            distance(ending.start, candidate) <= distance(ending.end, candidate) ? ending.start : ending.end;
        if (distanceTo(other, end) <= kTangentEndInTolerances * tolerance && isWithin(other, end)) {
            points.push_back(end);
            return firstMisses ? ContactEnd::first : ContactEnd::second;
        }
    }
    return candidates.size() == 1 ? ContactEnd::tangency : ContactEnd::none;
}

void crossingsWithinTolerance(const Curve& first, const Curve& second, double tolerance, Vector<Vec2>& points)
{
    if (!first.isArc() && !second.isArc())
        return;
    Vector<Vec2> candidates;
    if (first.isArc() && second.isArc()) {
        const Vec2 between = second.centre - first.centre;
        const double apart = norm(between);
        if (apart <= tolerance || apart >= first.radius + second.radius ||
            apart <= std::abs(first.radius - second.radius))
            return;
        const Vec2 unit = between * (1.0 / apart);
        const double along =
            (apart * apart + first.radius * first.radius - second.radius * second.radius) / (2.0 * apart);
        const double half = std::sqrt(std::max(0.0, first.radius * first.radius - along * along));
        const Vec2 base = first.centre + unit * along;
        candidates = {base - leftNormal(unit) * half, base + leftNormal(unit) * half};
    } else {
        const Curve& line = first.isArc() ? second : first;
        const Curve& arc = first.isArc() ? first : second;
        const Vec2 along = line.end - line.start;
        const double length = norm(along);
        if (length == 0.0)
            return;
        const Vec2 unit = along * (1.0 / length);
        const Vec2 foot = line.start + unit * dot(arc.centre - line.start, unit);
        const double offCentre = distance(foot, arc.centre);
        if (offCentre >= arc.radius)
            return;
        const double half = std::sqrt(arc.radius * arc.radius - offCentre * offCentre);
        candidates = {foot - unit * half, foot + unit * half};
    }
    for (const Vec2 candidate : candidates)
        if (isWithinCurve(first, candidate, tolerance) && isWithinCurve(second, candidate, tolerance))
            points.push_back(candidate);
}

bool linesCross(const Curve& first, const Curve& second)
{
    if (first.isArc() || second.isArc())
        return false;
    const Vec2 firstAlong = first.end - first.start;
    const Vec2 secondAlong = second.end - second.start;
    const double firstSides[2] = {cross(secondAlong, first.start - second.start),
                                  cross(secondAlong, first.end - second.start)};
    const double secondSides[2] = {cross(firstAlong, second.start - first.start),
                                   cross(firstAlong, second.end - first.start)};
    return ((firstSides[0] < 0.0) != (firstSides[1] < 0.0)) && ((secondSides[0] < 0.0) != (secondSides[1] < 0.0));
}

int rayCrossings(const Curve& curve, Vec2 p)
{
    const Box box = extentOf(curve);
    if (box.xmax <= p.x || box.ymin > p.y || box.ymax < p.y)
        return 0;
    if (!curve.isArc())
        return monotoneCrossing(curve.start, curve.end, p, nullptr, false);
    // Split the arc at its top and bottom into stretches that are monotone in y. The stretches keep the
    // piece's own end points, which neighbouring curves share exactly.
    const double sweepMagnitude = std::abs(curve.sweep);
    // A piece's end may lie off its circle, by as much as vertices are merged: the piece runs straight from there to
    // its circle, as the arrangement takes it. A ray that passes between that end and the circle crosses the straight
    // stretch; the circle there lies beyond the arc's end, on either side of the point, so that counting the circle
    // instead, a ray from just beside the vertex would count the arc where the edge sharing that end is not counted, or
    // the other way round.
    const Vec2 first = pointAtOffset(curve, 0.0);
    const Vec2 last = pointAtOffset(curve, sweepMagnitude);
    int crossings =
        monotoneCrossing(curve.start, first, p, nullptr, false) + monotoneCrossing(last, curve.end, p, nullptr, false);
    const double sense = arcSense(curve);
    Vector<double> cuts{0.0};
    for (const double extremeAngle : {kPi * 0.5, kPi * 1.5}) {
        const double offset =
            normalizedAngle(sense > 0 ? extremeAngle - curve.startAngle : curve.startAngle - extremeAngle);
        if (offset > 0.0 && offset < sweepMagnitude)
            cuts.push_back(offset);
    }
    cuts.push_back(sweepMagnitude);
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Vec2 a = i == 0 ? first : pointAtOffset(curve, cuts[i]);
        const Vec2 b = i + 2 == cuts.size() ? last : pointAtOffset(curve, cuts[i + 1]);
        const Vec2 middle = pointAtOffset(curve, (cuts[i] + cuts[i + 1]) * 0.5);
        crossings += monotoneCrossing(a, b, p, &curve, middle.x >= curve.centre.x);
    }
    return crossings;
}

int rayCrossingsFrom(Vec2 from, const Curve& curve, Vec2 p)
{
    return monotoneCrossing(from, curve.start, p, nullptr, false) + rayCrossings(curve, p);
}

double magnitudeOf(const Curve& curve)
{
    double magnitude =
        std::max({std::abs(curve.start.x), std::abs(curve.start.y), std::abs(curve.end.x), std::abs(curve.end.y)});
    if (curve.isArc())
        magnitude =
            std::max({magnitude, std::abs(curve.centre.x) + curve.radius, std::abs(curve.centre.y) + curve.radius});
    return magnitude;
}

double roundingOf(double magnitude)
{
    return kRelativeRounding * magnitude;
}

double floorTolerance(double tolerance, double magnitude)
{
    return std::max(tolerance, roundingOf(magnitude));
}

bool isFinite(const Curve& curve)
{
    const bool ends = std::isfinite(curve.start.x) && std::isfinite(curve.start.y) && std::isfinite(curve.end.x) &&
                      std::isfinite(curve.end.y);
    if (!curve.isArc())
        return ends;
    return ends && std::isfinite(curve.centre.x) && std::isfinite(curve.centre.y) && std::isfinite(curve.radius) &&
           std::isfinite(curve.startAngle) && std::isfinite(curve.sweep) && curve.radius >= 0.0;
}

} // namespace KalGeKernel
