/*
 * Implements a flat polyline as a path of 2D vertices plus the normal and elevation that place its
 * plane in the world. The path answers queries in plane coordinates and toWorld() lifts the
 * results, while world points coming in are first projected onto the axes of frame(). Edits change
 * a copy of the path and hand it to setProperty(), so the stored path is replaced in one step. A
 * curve parameter is a segment index plus a fraction within that segment. Arcs are held as bulges,
 * which arcCurveAt() turns into world circles for extents, exploding and pieces.
 */
#include "ZyDbPolyline.h"

#include "ZyDbArc.h"
#include "ZyDbEntityFiling.h"
#include "ZyDbLine.h"
#include "ZyRxRegistration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(ZyDbPolyline, ZyDbCurve,
                    ZyRxClassSpec::longForm(0, 0, 0, L"LWPOLYLINE", L"ZYDB").withConstructor().withVersions(1, 1));

namespace {

// One tolerance serves the distance from the plane, the hit test on the path and, in
// getSplitCurves(), the gap between two parameters.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The bytes of one filed vertex: a 2D point and three doubles.
constexpr std::size_t kVertexBytes = 5 * sizeof(double);

} // namespace

ZyDbPolyline::ZyDbPolyline() = default;

int ZyDbPolyline::numVerts() const
{
    assertReadEnabled();
    return mPath.numVerts();
}

Hosk::ErrorStatus ZyDbPolyline::addVertexAt(int index, const ZyGePoint2d& point, double bulge, double startWidth,
                                            double endWidth)
{
    // An index equal to the vertex count is allowed and appends: with three vertices, 3 inserts
    // behind the last one.
    if (index < 0 || index > mPath.numVerts())
        return Hosk::eBadIndex;
    // The change is made on a copy so that setProperty() sees the stored and the new path; writing
    // to mPath directly would bypass it.
    ZyDbPolylinePath changed = mPath;
    changed.vertices().insert(changed.vertices().begin() + index,
                              ZyDbPolylineVertex{point, bulge, startWidth, endWidth});
    return setProperty(mPath, changed);
}

Hosk::ErrorStatus ZyDbPolyline::removeVertexAt(int index)
{
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    // No minimum is kept: removing the last vertex leaves an empty path, which is why several
    // queries test for numVerts() == 0.
    ZyDbPolylinePath changed = mPath;
    changed.vertices().erase(changed.vertices().begin() + index);
    return setProperty(mPath, changed);
}

Hosk::ErrorStatus ZyDbPolyline::getPointAt(int index, ZyGePoint2d& point) const
{
    assertReadEnabled();
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    point = mPath.vertices()[static_cast<std::size_t>(index)].point;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getPointAt(int index, ZyGePoint3d& point) const
{
    ZyGePoint2d planePoint;
    const Hosk::ErrorStatus status = getPointAt(index, planePoint);
    // After a bad index the caller's point keeps its old value.
    if (status == Hosk::eOk)
        point = toWorld(planePoint);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::setPointAt(int index, const ZyGePoint2d& point)
{
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    ZyDbPolylinePath changed = mPath;
    changed.vertices()[static_cast<std::size_t>(index)].point = point;
    return setProperty(mPath, changed);
}

Hosk::ErrorStatus ZyDbPolyline::getBulgeAt(int index, double& bulge) const
{
    assertReadEnabled();
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    bulge = mPath.vertices()[static_cast<std::size_t>(index)].bulge;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::setBulgeAt(int index, double bulge)
{
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    // A bulge is the tangent of a quarter of the arc's sweep, so 1 makes a half circle. Infinity,
    // which a full turn would need, and NaN describe no usable arc.
    if (!std::isfinite(bulge))
        return Hosk::eInvalidInput;
    ZyDbPolylinePath changed = mPath;
    changed.vertices()[static_cast<std::size_t>(index)].bulge = bulge;
    return setProperty(mPath, changed);
}

Hosk::ErrorStatus ZyDbPolyline::getWidthsAt(int index, double& startWidth, double& endWidth) const
{
    assertReadEnabled();
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    const ZyDbPolylineVertex& vertex = mPath.vertices()[static_cast<std::size_t>(index)];
    startWidth = vertex.startWidth;
    endWidth = vertex.endWidth;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::setWidthsAt(int index, double startWidth, double endWidth)
{
    if (!isIndexValid(index))
        return Hosk::eBadIndex;
    ZyDbPolylinePath changed = mPath;
    ZyDbPolylineVertex& vertex = changed.vertices()[static_cast<std::size_t>(index)];
    vertex.startWidth = startWidth;
    vertex.endWidth = endWidth;
    return setProperty(mPath, changed);
}

ZyDbPolyline::SegType ZyDbPolyline::segType(int index) const
{
    assertReadEnabled();
    return mPath.segType(index);
}

bool ZyDbPolyline::hasBulges() const
{
    assertReadEnabled();
    return mPath.hasBulges();
}

Hosk::ErrorStatus ZyDbPolyline::setClosed(bool closed)
{
    ZyDbPolylinePath changed = mPath;
    changed.setClosed(closed);
    return setProperty(mPath, changed);
}

bool ZyDbPolyline::isClosed() const
{
    assertReadEnabled();
    return mPath.isClosed();
}

ZyGeVector3d ZyDbPolyline::normal() const
{
    assertReadEnabled();
    return mNormal;
}

Hosk::ErrorStatus ZyDbPolyline::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    // The vertices keep their plane coordinates, so a new normal carries the whole polyline into
    // another plane.
    return setProperty(mNormal, normal.normal());
}

double ZyDbPolyline::elevation() const
{
    assertReadEnabled();
    return mElevation;
}

Hosk::ErrorStatus ZyDbPolyline::setElevation(double elevation)
{
    // The elevation is the plane's distance from the world origin along the normal, so this shifts
    // all vertices at once.
    return setProperty(mElevation, elevation);
}

double ZyDbPolyline::thickness() const
{
    assertReadEnabled();
    return mThickness;
}

Hosk::ErrorStatus ZyDbPolyline::setThickness(double thickness)
{
    return setProperty(mThickness, thickness);
}

double ZyDbPolyline::constantWidth() const
{
    assertReadEnabled();
    return mConstantWidth;
}

Hosk::ErrorStatus ZyDbPolyline::setConstantWidth(double width)
{
    if (width < 0.0)
        return Hosk::eNegativeValue;
    return setProperty(mConstantWidth, width);
}

const ZyDbPolylinePath& ZyDbPolyline::path() const
{
    // The caller gets a reference to the stored path, not a copy: it shows later edits and ends
    // with the polyline.
    assertReadEnabled();
    return mPath;
}

Hosk::ErrorStatus ZyDbPolyline::setPath(const ZyDbPolylinePath& path)
{
    return setProperty(mPath, path);
}

ZyGePoint3d ZyDbPolyline::toWorld(const ZyGePoint2d& point) const
{
    const ZyDbEntityFrame axes = frame();
    // With normal (0,0,1), elevation 5 and plane axes along world X and Y, the point (2,3) becomes
    // (2,3,5).
    return ZyGePoint3d::kOrigin + axes.normal * mElevation + axes.xAxis * point.x + axes.yAxis * point.y;
}

ZyGeVector3d ZyDbPolyline::toWorld(const ZyGeVector2d& vector) const
{
    const ZyDbEntityFrame axes = frame();
    // A direction has no place, so the elevation is left out; adding it would tilt every
    // derivative off the plane.
    return axes.xAxis * vector.x + axes.yAxis * vector.y;
}

ZyDbCircularCurve ZyDbPolyline::arcCurveAt(int index) const
{
    // Valid only for a segment that segType() reports as kArc; the callers test this first.
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    const ZyDbBulgeSegment::Arc arc = segment.arc();
    ZyDbCircularCurve curve;
    curve.center = toWorld(arc.center);
    curve.radius = arc.radius;
    // The world curve has a positive sweep about its normal, so a clockwise segment gets the
    // reversed normal: -90 degrees about +Z becomes +90 degrees about -Z.
    curve.normal = arc.sweep > 0.0 ? mNormal : -mNormal;
    // The angle is measured in the curve's own frame, which depends on its normal, so centre and
    // normal must be set before this line.
    curve.startAngle = curve.frame().angleOf(curve.center, toWorld(segment.start()));
    curve.sweep = std::abs(arc.sweep);
    return curve;
}

Hosk::ErrorStatus ZyDbPolyline::getArcSegAt(int index, ZyGeCircArc3d& arc) const
{
    assertReadEnabled();
    if (mPath.segType(index) != ZyDbPolylinePath::kArc)
        return Hosk::eInvalidInput;
    const ZyDbCircularCurve curve = arcCurveAt(index);
    // The reference direction points at the arc's start, so the angles run from 0 to the sweep and
    // not from startAngle.
    const ZyGeVector3d toStart = curve.pointAtParam(curve.startAngle) - curve.center;
    arc.set(curve.center, curve.normal, toStart, curve.radius, 0.0, curve.sweep);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getArcSegAt(int index, ZyGeCircArc2d& arc) const
{
    assertReadEnabled();
    if (mPath.segType(index) != ZyDbPolylinePath::kArc)
        return Hosk::eInvalidInput;
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    const ZyDbBulgeSegment::Arc circle = segment.arc();
    // In the plane the direction is told by a flag and not by a reversed normal: a sweep of -90
    // degrees becomes 0 to 90 degrees with clockwise set.
    const bool clockwise = circle.sweep < 0.0;
    arc.set(circle.center, circle.radius, 0.0, std::abs(circle.sweep), segment.start() - circle.center, clockwise);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getLineSegAt(int index, ZyGeLineSeg3d& line) const
{
    assertReadEnabled();
    const SegType type = mPath.segType(index);
    // A kCoincident segment is answered as a line too, although explode() and pieces() leave such
    // segments out.
    if (type != ZyDbPolylinePath::kLine && type != ZyDbPolylinePath::kCoincident)
        return Hosk::eInvalidInput;
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    line.set(toWorld(segment.start()), toWorld(segment.end()));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getLineSegAt(int index, ZyGeLineSeg2d& line) const
{
    assertReadEnabled();
    const SegType type = mPath.segType(index);
    if (type != ZyDbPolylinePath::kLine && type != ZyDbPolylinePath::kCoincident)
        return Hosk::eInvalidInput;
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    line.set(segment.start(), segment.end());
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getStartParam(double& param) const
{
    assertReadEnabled();
    // Set before the test for emptiness, so an empty polyline gives 0 together with eInvalidInput.
    param = 0.0;
    return mPath.numVerts() == 0 ? Hosk::eInvalidInput : Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getEndParam(double& param) const
{
    assertReadEnabled();
    param = mPath.endParam();
    return mPath.numVerts() == 0 ? Hosk::eInvalidInput : Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getPointAtParam(double param, ZyGePoint3d& point) const
{
    assertReadEnabled();
    ZyGePoint2d planePoint;
    const Hosk::ErrorStatus status = mPath.pointAtParam(param, planePoint);
    if (status == Hosk::eOk)
        point = toWorld(planePoint);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::getParamAtPoint(const ZyGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const ZyDbEntityFrame axes = frame();
    const ZyGeVector3d offset = point - ZyGePoint3d::kOrigin;
    // The dot product with the normal is the point's height over the world origin, which has to
    // match the elevation. Without this test, a point hovering above the curve would be projected
    // and taken as lying on it.
    if (std::abs(offset.dotProduct(axes.normal) - mElevation) > pointTolerance())
        return Hosk::eInvalidInput;
    // Undoes toWorld(): the dot products with the two axes give back x and y, and the elevation
    // drops out.
    const ZyGePoint2d planePoint(offset.dotProduct(axes.xAxis), offset.dotProduct(axes.yAxis));
    return mPath.paramAtPoint(planePoint, pointTolerance(), param);
}

Hosk::ErrorStatus ZyDbPolyline::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    return mPath.distAtParam(param, dist);
}

Hosk::ErrorStatus ZyDbPolyline::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    return mPath.paramAtDist(dist, param);
}

Hosk::ErrorStatus ZyDbPolyline::getFirstDeriv(double param, ZyGeVector3d& deriv) const
{
    assertReadEnabled();
    ZyGeVector2d planeDeriv;
    const Hosk::ErrorStatus status = mPath.firstDerivAtParam(param, planeDeriv);
    if (status == Hosk::eOk)
        deriv = toWorld(planeDeriv);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::getSecondDeriv(double param, ZyGeVector3d& deriv) const
{
    assertReadEnabled();
    ZyGeVector2d planeDeriv;
    const Hosk::ErrorStatus status = mPath.secondDerivAtParam(param, planeDeriv);
    if (status == Hosk::eOk)
        deriv = toWorld(planeDeriv);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::getClosestPointTo(const ZyGePoint3d& given, ZyGePoint3d& closest, bool) const
{
    assertReadEnabled();
    if (mPath.numVerts() == 0)
        return Hosk::eInvalidInput;
    const ZyDbEntityFrame axes = frame();
    const ZyGeVector3d offset = given - ZyGePoint3d::kOrigin;
    // The given point may lie off the plane. Its height adds the same amount to every squared
    // distance, so the nearest point found in the plane is also the nearest in space. The unnamed
    // bool has no effect.
    const ZyGePoint2d planePoint(offset.dotProduct(axes.xAxis), offset.dotProduct(axes.yAxis));
    ZyGePoint2d nearest;
    const Hosk::ErrorStatus status = mPath.pointAtParam(mPath.closestParam(planePoint), nearest);
    if (status == Hosk::eOk)
        closest = toWorld(nearest);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const
{
    assertReadEnabled();
    // The plane comes from the normal and elevation alone, so even an empty or straight polyline
    // reports one.
    plane.set(ZyGePoint3d::kOrigin + frame().normal * mElevation, mNormal);
    planarity = ZyDb::kPlanar;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getArea(double& area) const
{
    assertReadEnabled();
    // The sign only tells which way round the vertices run, so both directions give the same area.
    area = std::abs(mPath.signedArea());
    return Hosk::eOk;
}

// Wraps another path in this polyline's plane, thickness, width and entity properties. The path
// must be in this plane's coordinates. The members are set directly, since nobody else holds the
// new object yet.
std::unique_ptr<ZyDbPolyline> ZyDbPolyline::makeLike(const ZyDbPolylinePath& path) const
{
    auto polyline = std::make_unique<ZyDbPolyline>();
    polyline->mPath = path;
    polyline->mNormal = mNormal;
    polyline->mElevation = mElevation;
    polyline->mThickness = mThickness;
    polyline->mConstantWidth = mConstantWidth;
    // The result is dropped on purpose: a piece is still returned when its entity properties could
    // not be copied.
    static_cast<void>(polyline->setPropertiesFrom(this));
    return polyline;
}

Hosk::ErrorStatus ZyDbPolyline::getOffsetCurves(double distance, EntityList& offsetCurves) const
{
    assertReadEnabled();
    ZyDbPolylinePath moved;
    const Hosk::ErrorStatus status = mPath.offset(distance, moved);
    if (status != Hosk::eOk)
        return status;
    // Results are added to the caller's list, which keeps what it already held.
    offsetCurves.push_back(makeLike(moved));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::getSplitCurves(const std::vector<double>& params, EntityList& pieces) const
{
    assertReadEnabled();
    const double end = mPath.endParam();
    std::vector<double> cuts;
    for (const double param : params) {
        // Cuts at or next to the ends would make empty pieces. With an end of 4, the parameters 0,
        // 1.5 and 4 leave only 1.5.
        if (param > pointTolerance() && param < end - pointTolerance())
            cuts.push_back(param);
    }
    // Sorting must come first: unique() compares neighbours only, and its test relies on the
    // second value not being smaller. 2.5, 1, 2.5 becomes 1, 2.5.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [](double first, double second) { return second - first <= pointTolerance(); }),
               cuts.end());
    std::vector<std::pair<double, double>> spans;
    // Cutting a closed path n times gives n pieces, the last of which runs across the closing
    // vertex. Cuts at 1 and 3 with an end of 4 give 1 to 3 and 3 to 5, where 5 is parameter 1 on
    // the next lap.
    if (mPath.isClosed() && !cuts.empty()) {
        for (std::size_t index = 0; index + 1 < cuts.size(); ++index)
            spans.emplace_back(cuts[index], cuts[index + 1]);
        spans.emplace_back(cuts.back(), cuts.front() + end);
    } else {
        // An open path gives one piece more than it has cuts: a cut at 1.5 with an end of 3 gives
        // 0 to 1.5 and 1.5 to 3. Without cuts the single span is the whole curve.
        double from = 0.0;
        for (const double cut : cuts) {
            spans.emplace_back(from, cut);
            from = cut;
        }
        spans.emplace_back(from, end);
    }
    for (const auto& [from, to] : spans) {
        // A closed path without cuts comes back whole and still closed, so it is copied and not
        // passed through between().
        if (cuts.empty() && mPath.isClosed()) {
            pieces.push_back(makeLike(mPath));
            break;
        }
        pieces.push_back(makeLike(mPath.between(from, to)));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::extend(double newParam)
{
    assertReadEnabled();
    const int segments = mPath.numSegments();
    if (mPath.isClosed() || segments < 1)
        return Hosk::eInvalidInput;
    const bool atStart = newParam < 0.0;
    // Only parameters beyond an end extend the curve. The negated comparison also refuses NaN,
    // which compares false with everything.
    if (!atStart && !(newParam > mPath.endParam()))
        return Hosk::eInvalidInput;
    const int index = atStart ? 0 : segments - 1;
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    if (segment.isDegenerate())
        return Hosk::eInvalidInput;
    // The first segment has index 0, so a negative parameter is already its fraction. With three
    // segments, 3.5 means segment 2 and fraction 1.5.
    const double fraction = atStart ? newParam : newParam - index;
    ZyDbPolylinePath grown = mPath;
    std::vector<ZyDbPolylineVertex>& vertices = grown.vertices();
    if (segment.isArc()) {
        constexpr double kFullTurn = 2.0 * std::numbers::pi;
        // The sweep from the moved end to the fixed one. A fraction of -0.5 at the start and one
        // of 1.5 at the end both give 1.5 times the old sweep, so 90 degrees grows to 135.
        const double sweep = segment.arc().sweep * (atStart ? 1.0 - fraction : fraction);
        // At a full turn the two ends would meet, and the arc could no longer be told from its end
        // points and a bulge.
        if (std::abs(sweep) >= kFullTurn)
            return Hosk::eInvalidInput;
        // The bulge has to change with the end point; moving the point alone would bend the
        // segment to another radius. It sits on the vertex where the segment starts.
        vertices[index].bulge = ZyDbBulgeSegment::bulgeOfSweep(sweep);
    }
    // An open path has one vertex more than segments, so index + 1 exists. The position comes from
    // the segment as it was before the change.
    vertices[atStart ? 0 : index + 1].point = segment.pointAt(fraction);
    return setPath(grown);
}

Hosk::ErrorStatus ZyDbPolyline::extend(bool extendStart, const ZyGePoint3d& toPoint)
{
    assertReadEnabled();
    const int segments = mPath.numSegments();
    if (mPath.isClosed() || segments < 1)
        return Hosk::eInvalidInput;
    const ZyDbEntityFrame axes = frame();
    const ZyGeVector3d offset = toPoint - ZyGePoint3d::kOrigin;
    // A target off the plane cannot be reached, since the extended curve stays flat.
    if (std::abs(offset.dotProduct(axes.normal) - mElevation) > pointTolerance())
        return Hosk::eInvalidInput;
    const ZyGePoint2d planePoint(offset.dotProduct(axes.xAxis), offset.dotProduct(axes.yAxis));
    const int index = extendStart ? 0 : segments - 1;
    const ZyDbBulgeSegment segment = mPath.segmentAt(index);
    if (segment.isDegenerate())
        return Hosk::eInvalidInput;
    double fraction = segment.fractionOf(planePoint);
    // The fraction is turned back into a point and compared, which refuses a target that lies
    // beside the line or off the circle.
    if (segment.pointAt(fraction).distanceTo(planePoint) > pointTolerance())
        return Hosk::eInvalidInput;
    if (segment.isArc()) {
        // The point lies off the arc on one side or the other; the end asked for decides which way round.
        const double turn = 2.0 * std::numbers::pi / std::abs(segment.arc().sweep);
        // turn is a full circle counted in lengths of this arc, 4 for a quarter circle. A target
        // 90 degrees before the start may come back as fraction 3; for the start it becomes 3 - 4
        // = -1.
        if (extendStart && fraction > 0.0)
            fraction -= turn;
        // The same the other way: fraction -1 becomes -1 + 4 = 3, the same place reached by going
        // on past the end.
        if (!extendStart && fraction < 1.0)
            fraction += turn;
    }
    // The other overload does the change and refuses a parameter that lies within the curve, so a
    // target already on the segment is rejected there.
    return extend(extendStart ? fraction : index + fraction);
}

Hosk::ErrorStatus ZyDbPolyline::reverseCurve()
{
    ZyDbPolylinePath reversed = mPath;
    reversed.reverse();
    return setProperty(mPath, reversed);
}

void ZyDbPolyline::getEcs(ZyGeMatrix3d& ecs) const
{
    assertReadEnabled();
    ecs = frame().planeToWorld();
}

Hosk::ErrorStatus ZyDbPolyline::transformBy(const ZyGeMatrix3d& transform)
{
    // Uneven scaling or shear would turn arcs into pieces of ellipses, which a bulge cannot
    // describe.
    if (!transform.isUniScaledOrtho())
        return Hosk::eInvalidInput;
    const ZyDbEntityFrame axes = frame();
    ZyGeVector3d xImage = axes.xAxis;
    ZyGeVector3d yImage = axes.yAxis;
    xImage.transformBy(transform);
    yImage.transformBy(transform);
    // The scale is uniform, so the image of one unit axis gives the factor for every length.
    const double scale = xImage.length();
    // The images of the plane's axes keep every arc turning the same way about their cross product, so the
    // bulges stay as they are under a mirror too.
    const ZyGeVector3d newNormal = xImage.crossProduct(yImage).normal();
    // Mirroring X turns the normal (0,0,1) into (0,0,-1). The new frame is built from the normal
    // alone and its axes need not match xImage and yImage, so the vertices are projected anew
    // below.
    const ZyDbEntityFrame newAxes(newNormal);
    ZyDbPolylinePath moved = mPath;
    double newElevation = mElevation;
    bool first = true;
    for (ZyDbPolylineVertex& vertex : moved.vertices()) {
        // toWorld() still uses the old normal and elevation, so no member may change before this
        // loop is done.
        ZyGePoint3d image = toWorld(vertex.point);
        image.transformBy(transform);
        const ZyGeVector3d offset = image - ZyGePoint3d::kOrigin;
        vertex.point.set(offset.dotProduct(newAxes.xAxis), offset.dotProduct(newAxes.yAxis));
        // Only positive widths are scaled; zero and negative values are carried over as they
        // stand.
        if (vertex.startWidth > 0.0)
            vertex.startWidth *= scale;
        if (vertex.endWidth > 0.0)
            vertex.endWidth *= scale;
        // All vertices share one plane, so the height of the first image serves for all of them.
        if (first)
            newElevation = offset.dotProduct(newAxes.normal);
        first = false;
    }
    // With no vertex to measure, the plane's own origin is transformed, so that an empty polyline
    // still moves with its plane.
    if (mPath.numVerts() == 0) {
        ZyGePoint3d origin = toWorld(ZyGePoint2d());
        origin.transformBy(transform);
        newElevation = (origin - ZyGePoint3d::kOrigin).dotProduct(newAxes.normal);
    }
    // Everything has been worked out by now, so the members can change one after another, each
    // only if the one before was accepted.
    Hosk::ErrorStatus status = setProperty(mPath, moved);
    if (status == Hosk::eOk)
        status = setProperty(mNormal, newNormal);
    if (status == Hosk::eOk)
        status = setProperty(mElevation, newElevation);
    if (status == Hosk::eOk)
        status = setProperty(mConstantWidth, mConstantWidth * scale);
    if (status == Hosk::eOk)
        status = setProperty(mThickness, mThickness * scale);
    return status;
}

Hosk::ErrorStatus ZyDbPolyline::getGripPoints(std::vector<ZyGePoint3d>& gripPoints, std::vector<int>& osnapModes,
                                              std::vector<int>& geometryIds) const
{
    assertReadEnabled();
    for (int index = 0; index < mPath.numVerts(); ++index) {
        // The three lists grow in step, one entry per vertex, and the geometry id is the vertex
        // index that moveGripPointsAt() takes.
        gripPoints.push_back(toWorld(mPath.vertices()[static_cast<std::size_t>(index)].point));
        osnapModes.push_back(ZyDb::kOsModeEnd);
        geometryIds.push_back(index);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::moveGripPointsAt(const std::vector<int>& indices, const ZyGeVector3d& offset)
{
    assertReadEnabled();
    // Every index is checked before anything moves, so one bad index leaves the whole polyline as
    // it was.
    if (std::any_of(indices.begin(), indices.end(), [&](int index) { return !isIndexValid(index); }))
        return Hosk::eInvalidInput;
    const ZyDbEntityFrame axes = frame();
    // The part of the offset along the normal is dropped, so dragging grips cannot change the
    // elevation or bend the polyline out of its plane.
    const ZyGeVector2d planeOffset(offset.dotProduct(axes.xAxis), offset.dotProduct(axes.yAxis));
    ZyDbPolylinePath moved = mPath;
    // An index given twice must move its vertex once: {2, 2} would otherwise shift vertex 2 by
    // double the offset.
    std::vector<bool> done(static_cast<std::size_t>(mPath.numVerts()), false);
    for (const int index : indices) {
        const auto vertex = static_cast<std::size_t>(index);
        if (done[vertex])
            continue;
        done[vertex] = true;
        moved.vertices()[vertex].point += planeOffset;
    }
    return setProperty(mPath, moved);
}

Hosk::ErrorStatus ZyDbPolyline::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    if (mPath.numVerts() == 0)
        return Hosk::eNoExtents;
    // Starts from a fresh box, so whatever the caller's variable held does not count.
    extents = ZyDbExtents();
    for (const ZyDbPolylineVertex& vertex : mPath.vertices())
        extents.addPoint(toWorld(vertex.point));
    for (int index = 0; index < mPath.numSegments(); ++index) {
        // An arc can reach beyond its end points: a half circle from (0,0) to (2,0) goes 1 unit to
        // the side, which the vertices alone would miss.
        if (mPath.segType(index) == ZyDbPolylinePath::kArc)
            arcCurveAt(index).addExtents(extents);
    }
    // The box is joined with a copy shifted along the normal, so it covers both faces of the
    // thickness, whichever sign that has.
    if (mThickness != 0.0) {
        ZyDbExtents raised = extents;
        raised.transformBy(ZyGeMatrix3d::translation(frame().normal * mThickness));
        extents.addExt(raised);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPolyline::explode(EntityList& parts) const
{
    assertReadEnabled();
    for (int index = 0; index < mPath.numSegments(); ++index) {
        // Types other than line and arc give no part, so there can be fewer parts than segments.
        const SegType type = mPath.segType(index);
        if (type == ZyDbPolylinePath::kLine) {
            const ZyDbBulgeSegment segment = mPath.segmentAt(index);
            auto line = std::make_unique<ZyDbLine>(toWorld(segment.start()), toWorld(segment.end()));
            static_cast<void>(line->setNormal(mNormal));
            static_cast<void>(line->setThickness(mThickness));
            static_cast<void>(line->setPropertiesFrom(this));
            parts.push_back(std::move(line));
        } else if (type == ZyDbPolylinePath::kArc) {
            // A clockwise segment becomes an arc about the reversed normal that still runs from
            // the segment's start to its end.
            const ZyDbCircularCurve curve = arcCurveAt(index);
            auto arc =
                std::make_unique<ZyDbArc>(curve.center, curve.normal, curve.radius, curve.startAngle, curve.endParam());
            static_cast<void>(arc->setThickness(mThickness));
            static_cast<void>(arc->setPropertiesFrom(this));
            parts.push_back(std::move(arc));
        }
    }
    return Hosk::eOk;
}

std::vector<ZyDbCurvePiece> ZyDbPolyline::pieces() const
{
    std::vector<ZyDbCurvePiece> result;
    // The pieces come in path order and in world coordinates, with the same segments left out as
    // in explode().
    for (int index = 0; index < mPath.numSegments(); ++index) {
        const SegType type = mPath.segType(index);
        if (type == ZyDbPolylinePath::kArc) {
            result.push_back(arcCurveAt(index).piece());
        } else if (type == ZyDbPolylinePath::kLine) {
            const ZyDbBulgeSegment segment = mPath.segmentAt(index);
            result.push_back(ZyDbCurvePiece::line(toWorld(segment.start()), toWorld(segment.end())));
        }
    }
    return result;
}

Hosk::ErrorStatus ZyDbPolyline::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    bool closed = false;
    std::uint32_t count = 0;
    // The order must match pmfOutFields() item for item. After a failure the remaining reads give
    // zeros, so one check of the status at the end is enough.
    filer->readVector3d(&mNormal);
    filer->readDouble(&mElevation);
    filer->readDouble(&mThickness);
    filer->readDouble(&mConstantWidth);
    filer->readBool(&closed);
    // A vertex takes 5 * 8 = 40 bytes, so with 100 bytes left a count of 3 is refused before the
    // vector is sized.
    filer->readCount(&count, kVertexBytes);
    std::vector<ZyDbPolylineVertex> vertices(filer->filerStatus() == Hosk::eOk ? count : 0);
    for (ZyDbPolylineVertex& vertex : vertices) {
        filer->readPoint2d(&vertex.point);
        filer->readDouble(&vertex.bulge);
        filer->readDouble(&vertex.startWidth);
        filer->readDouble(&vertex.endWidth);
    }
    // Built even when a read has failed, so the path may then be empty or hold zeroed vertices;
    // the returned status decides whether the polyline can be used.
    mPath = ZyDbPolylinePath(std::move(vertices), closed);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbPolyline::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    // Comes after the base class's fields, so this class has a version of its own, which
    // pmfInFields() reads at the same place.
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writeVector3d(mNormal);
    filer->writeDouble(mElevation);
    filer->writeDouble(mThickness);
    filer->writeDouble(mConstantWidth);
    filer->writeBool(mPath.isClosed());
    // The same four bytes that readCount() takes as its count on the way back.
    filer->writeUInt32(static_cast<std::uint32_t>(mPath.numVerts()));
    for (const ZyDbPolylineVertex& vertex : mPath.vertices()) {
        filer->writePoint2d(vertex.point);
        filer->writeDouble(vertex.bulge);
        filer->writeDouble(vertex.startWidth);
        filer->writeDouble(vertex.endWidth);
    }
    return filer->filerStatus();
}
