// Lofts of one profile into another along a path: the two curve sweeps of KalModelerUtils.
#include "Modeler/KalMaterialUtils.h"
#include "Modeler/KalModelerUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"

#include "ZyGe.h"
#include "ZyGeArrays.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeInterval.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Facets per full circle when the caller gives none, and the samples of a curve that is neither a line nor
// an arc.
constexpr int kDefaultMaxFacets = 128;
constexpr int kFreeCurveSamples = 32;
// Length fractions closer than this are one point of both rings.
constexpr double kFractionTolerance = 1e-9;

struct Ring2d {
    std::vector<ZyGePoint2d> points; // without the closing repeat
    double area = 0;
};

Ring2d ringPoints(const KalGeRing& ring, int maxFacets)
{
    ZyGePoint2dArray array;
    ring.intoPointArray(0.0, array, maxFacets);
    Ring2d result;
    for (int i = 0; i < array.length(); ++i)
        if (result.points.empty() || !result.points.back().isEqualTo(array[i]))
            result.points.push_back(array[i]);
    while (result.points.size() > 1 && result.points.back().isEqualTo(result.points.front()))
        result.points.pop_back();
    result.area = ring.area();
    return result;
}

// The cumulative length fractions of the ring's points, from 0 at the first.
std::vector<double> fractions(const std::vector<ZyGePoint2d>& points)
{
    std::vector<double> at(points.size(), 0.0);
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        at[i] = total;
        total += points[i].distanceTo(points[(i + 1) % points.size()]);
    }
    for (double& f : at)
        f = total > 0 ? f / total : 0;
    return at;
}

// The point of the closed ring at the length fraction.
ZyGePoint2d pointAtFraction(const std::vector<ZyGePoint2d>& points, const std::vector<double>& at, double fraction)
{
    const std::size_t n = points.size();
    std::size_t i = static_cast<std::size_t>(std::upper_bound(at.begin(), at.end(), fraction) - at.begin()) - 1;
    const double from = at[i], to = i + 1 < n ? at[i + 1] : 1.0;
    const double t = to > from ? (fraction - from) / (to - from) : 0;
    const ZyGePoint2d& a = points[i];
    const ZyGePoint2d& b = points[(i + 1) % n];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Both rings at the union of their length fractions, so that point i of one faces point i of the other.
void matchByLength(std::vector<ZyGePoint2d>& first, std::vector<ZyGePoint2d>& second)
{
    if (first.size() == second.size())
        return;
    const std::vector<double> atFirst = fractions(first), atSecond = fractions(second);
    std::vector<double> all(atFirst);
    all.insert(all.end(), atSecond.begin(), atSecond.end());
    std::sort(all.begin(), all.end());
    std::vector<double> merged;
    for (double f : all)
        if (merged.empty() || f - merged.back() > kFractionTolerance)
            merged.push_back(f);
    std::vector<ZyGePoint2d> a, b;
    for (double f : merged) {
        a.push_back(pointAtFraction(first, atFirst, f));
        b.push_back(pointAtFraction(second, atSecond, f));
    }
    first = std::move(a);
    second = std::move(b);
}

// The path's points in order, arcs as chords at the facets per full circle, without repeats, and its tangents
// at both ends.
struct PathPoints {
    std::vector<Moldex::Point3d> points;
    std::vector<bool> onArc; // a facet point inside an arc, where the section turns instead of being mitred
    Moldex::Vector3d startTangent, endTangent;
};

Moldex::Vector3d tangentAt(const ZyGeCurve3d& curve, double param)
{
    ZyGeVector3dArray derivatives;
    curve.evalPoint(param, 1, derivatives);
    return derivatives.length() > 0 ? Moldex::toMoldex(derivatives[0]).normalized() : Moldex::Vector3d();
}

PathPoints pathPoints(const std::vector<const ZyGeCurve3d*>& curves, int maxFacets)
{
    PathPoints path;
    std::vector<Moldex::Point3d>& points = path.points;
    auto add = [&](const ZyGePoint3d& p, bool insideArc) {
        const Moldex::Point3d point = Moldex::toMoldex(p);
        if (points.empty() || !points.back().isEqual(point)) {
            points.push_back(point);
            path.onArc.push_back(insideArc);
        }
    };
    for (const ZyGeCurve3d* curve : curves) {
        ZyGeInterval interval;
        curve->getInterval(interval);
        const double from = interval.lowerBound(), to = interval.upperBound();
        int pieces = kFreeCurveSamples;
        if (curve->type() == ZyGe::kLineSeg3d)
            pieces = 1;
        else if (curve->type() == ZyGe::kCircArc3d)
            pieces =
                std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / (2 * std::numbers::pi) * maxFacets)));
        for (int k = 0; k <= pieces; ++k)
            add(curve->evalPoint(from + (to - from) * k / pieces), k > 0 && k < pieces);
        if (curve == curves.front())
            path.startTangent = tangentAt(*curve, from);
        if (curve == curves.back())
            path.endTangent = tangentAt(*curve, to);
    }
    return path;
}

// The profile's axes at a path direction: on a vertical path world x and y, else x to the left of travel and
// y up across it.
void profileAxes(const Moldex::Vector3d& along, Moldex::Vector3d& xAxis, Moldex::Vector3d& yAxis)
{
    const Moldex::Vector3d up(0, 0, 1);
    const Moldex::Vector3d left = up * along;
    if (left.length() <= Moldex::gEpsNor) {
        xAxis = Moldex::Vector3d(1, 0, 0);
        yAxis = Moldex::Vector3d(0, 1, 0);
        return;
    }
    xAxis = left.normalized();
    yAxis = (along * xAxis).normalized();
}

// The loft of one ring pair along the path: at each path point the ring interpolated by the length fraction
// of the path. At a corner it is set square to the incoming segment and slid along it onto the plane that
// halves the corner, which mitres the two pieces; inside an arc it stands square to the arc, on its radial
// plane, so that the section turns about the arc's axis. The end sections stand square to the path's own
// tangents there.
Moldex::Body loftRing(const PathPoints& pathPoints, const std::vector<ZyGePoint2d>& start,
                      const std::vector<ZyGePoint2d>& end, double startTurn, double endTurn)
{
    const std::vector<Moldex::Point3d>& path = pathPoints.points;
    std::vector<double> travelled(path.size(), 0.0);
    for (std::size_t k = 1; k < path.size(); ++k)
        travelled[k] = travelled[k - 1] + path[k].distanceTo(path[k - 1]);
    const double total = travelled.back();
    std::vector<Moldex::Body> sections;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const std::size_t from = k == 0 ? 0 : k - 1;
        Moldex::Vector3d along = (path[from + 1] - path[from]).normalized();
        const Moldex::Vector3d& ownTangent = k == 0 ? pathPoints.startTangent : pathPoints.endTangent;
        if ((k == 0 || k + 1 == path.size()) && !ownTangent.isNull(0))
            along = ownTangent;
        Moldex::Vector3d xAxis, yAxis;
        profileAxes(along, xAxis, yAxis);
        const double f = total > 0 ? travelled[k] / total : 0;
        const double turn = startTurn + (endTurn - startTurn) * f;
        const double c = std::cos(turn), s = std::sin(turn);
        Moldex::Plane target(path[k], along);
        if (k > 0 && k + 1 < path.size()) {
            const Moldex::Vector3d mitre = (along + (path[k + 1] - path[k]).normalized()).normalized();
            if (mitre.isNull(0))
                throw Moldex::ErrorCode(Moldex::ErrorCode::kInvalidInput); // the path turns back on itself
            target = Moldex::Plane(path[k], mitre);
            if (pathPoints.onArc[k]) {
                along = mitre;
                profileAxes(along, xAxis, yAxis);
            }
        }
        std::vector<Moldex::Point3d> section;
        for (std::size_t i = 0; i < start.size(); ++i) {
            const double x = start[i].x + (end[i].x - start[i].x) * f;
            const double y = start[i].y + (end[i].y - start[i].y) * f;
            const Moldex::Point3d square = path[k] + xAxis * (c * x - s * y) + yAxis * (s * x + c * y);
            section.push_back(square + along * (-target.distance(square) / (target.normal % along)));
        }
        sections.push_back(Moldex::Body::face(section.data(), static_cast<int>(section.size())));
    }
    Moldex::Body loft;
    loft.skin(sections.data(), static_cast<int>(sections.size()), true, true);
    return loft;
}

} // namespace

Hosk::ErrorStatus KalModelerUtils::getBodyFromProfilesCurveSweep(ZyDbDatabase* database, Moldex::Body& body,
                                                                 const ZyGeCurve3d& path, const ZyGeMatrix3d& matrix,
                                                                 int direction, const KalGeProfile& startProfile,
                                                                 double startTurn, const KalGeProfile& endProfile,
                                                                 double endTurn, double deviation, int maxFacets)
{
    return getBodyBySweepFromProfilesCurve(database, body, {&path}, matrix, direction, startProfile, startTurn,
                                           endProfile, endTurn, deviation, maxFacets);
}

Hosk::ErrorStatus KalModelerUtils::getBodyBySweepFromProfilesCurve(ZyDbDatabase*, Moldex::Body& body,
                                                                   const std::vector<const ZyGeCurve3d*>& path,
                                                                   const ZyGeMatrix3d& matrix, int direction,
                                                                   const KalGeProfile& startProfile, double startTurn,
                                                                   const KalGeProfile& endProfile, double endTurn,
                                                                   double, int maxFacets)
{
    body.init();
    const int facets = maxFacets > 0 ? maxFacets : kDefaultMaxFacets;
    if (path.empty() || startProfile.count() == 0 || startProfile.count() != endProfile.count())
        return Hosk::eInvalidInput;
    for (const ZyGeCurve3d* curve : path)
        if (!curve)
            return Hosk::eInvalidInput;
    const PathPoints placed = pathPoints(path, facets);
    const std::vector<Moldex::Point3d>& points = placed.points;
    if (points.size() < 2)
        return Hosk::eInvalidInput;
    try {
        Moldex::Body solid, holes;
        for (int r = 0; r < startProfile.count(); ++r) {
            Ring2d first = ringPoints(*startProfile.ringAt(r), facets);
            Ring2d second = ringPoints(*endProfile.ringAt(r), facets);
            if (first.points.size() < 3 || second.points.size() < 3)
                return Hosk::eInvalidInput;
            matchByLength(first.points, second.points);
            const Moldex::Body loft = loftRing(placed, first.points, second.points, startTurn, endTurn);
            (first.area >= 0 ? solid : holes) += loft;
        }
        solid -= holes;
        // The travel is the path's, so the faces are marked before the matrix moves them.
        const Moldex::Vector3d travel = points.back() - points.front();
        KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(solid, Moldex::toHost(travel), direction);
        solid.transform(Moldex::toMoldex(matrix));
        body = std::move(solid);
    } catch (const Moldex::ErrorCode& error) {
        displayFailedBodyMsg(error);
        body.init();
        return Hosk::eGeometryFailed;
    }
    return Hosk::eOk;
}
