/*
 * Carries lines, arcs and circles between the geometry library's curves and the host's drawing
 * entities, in both directions. A chain becomes a polyline by reducing its segments to start
 * vertices with bulges, and single curves are converted by kind. Polylines go the other way by
 * being taken apart into one curve per segment. The ring builder that takes a transform works from
 * the 3D pieces, moving and then flattening each, while the other reads plane curves straight into
 * a ring its caller supplies. No state is kept between calls.
 */
#include "Profiles/KalGeHostCurves.h"

#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbArc.h"
#include "ZyDbCircle.h"
#include "ZyDbEntityFrame.h"
#include "ZyDbLine.h"
#include "ZyDbPolyline.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"

#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The vertices of one segment as (start, bulge); a full circle gives two half arcs of bulge +-1.
bool appendVertices(const KalGeSegment2d& segment, std::vector<std::pair<ZyGePoint2d, double>>& vertices)
{
    // Only the start is stored, because a segment's end is the next vertex in the list; the caller
    // adds the last end itself when the chain is open.
    if (segment.isLine()) {
        vertices.emplace_back(segment.startPoint(), 0.0);
        return true;
    }
    // The cast below is valid only for circular arcs, so other kinds must leave here.
    if (!segment.isArc()) {
        return false;
    }
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*segment.curvePtr());
    if (!arc.isFullCircle()) {
        vertices.emplace_back(segment.startPoint(), segment.bulge());
        return true;
    }
    // A half turn has bulge tan(pi / 4) = 1, negative when the circle runs clockwise.
    const double halfBulge = arc.isClockWise() ? -1.0 : 1.0;
    const ZyGePoint2d start = arc.startPoint();
    vertices.emplace_back(start, halfBulge);
    // Twice the step from start to centre lands on the opposite point: with centre (0, 0) and
    // start (1, 0) the second vertex is (-1, 0). Its half arc leads on to whatever vertex follows,
    // which is the start again in a closed polyline.
    vertices.emplace_back(start + 2.0 * (arc.center() - start), halfBulge);
    return true;
}

} // namespace

namespace Kal {

std::unique_ptr<ZyDbPolyline> compCurve2dToDbPolyline(const KalGeCompCurve2d& curve)
{
    if (curve.isEmpty()) {
        return nullptr;
    }
    std::vector<std::pair<ZyGePoint2d, double>> vertices;
    for (int index = 0; index < curve.count(); ++index) {
        const KalGeSegment2d* segment = curve.segmentAt(index);
        // The curve pointer is tested first because appendVertices dereferences it. One unusable
        // segment drops the whole chain, so a polyline with a gap is never returned.
        if (segment == nullptr || segment->curvePtr() == nullptr || !appendVertices(*segment, vertices)) {
            return nullptr;
        }
    }
    // In a closed polyline the last vertex's bulge shapes the segment back to the first vertex, so
    // the end point must not be added a second time.
    const bool closed = curve.closesItself() || curve.isClosed();
    if (!closed) {
        // No segment leaves the last vertex of an open polyline, hence the bulge of 0.
        vertices.emplace_back(curve.endPoint(), 0.0);
    }
    auto polyline = std::make_unique<ZyDbPolyline>();
    for (const auto& [point, bulge] : vertices) {
        // Inserting at the current vertex count appends, which keeps the vertices in chain order.
        if (polyline->addVertexAt(polyline->numVerts(), point, bulge) != Hosk::eOk) {
            return nullptr;
        }
    }
    if (polyline->setClosed(closed) != Hosk::eOk) {
        return nullptr;
    }
    return polyline;
}

std::unique_ptr<ZyDbCurve> geCurveToDbCurve(const ZyGeCurve3d& curve)
{
    // Evaluating at the two bounds of the interval gives the ends in the curve's own direction, so
    // the host line runs the same way.
    if (curve.type() == ZyGe::kLineSeg3d) {
        return std::make_unique<ZyDbLine>(curve.evalPoint(curve.interval().lowerBound()),
                                          curve.evalPoint(curve.interval().upperBound()));
    }
    if (curve.type() != ZyGe::kCircArc3d) {
        return nullptr;
    }
    const auto& arc = static_cast<const ZyGeCircArc3d&>(curve);
    const ZyGeVector3d normal = arc.normal();
    // A circle is made from centre, normal and radius alone, so the point where the full arc
    // started is not kept.
    if (arc.isFullCircle()) {
        return std::make_unique<ZyDbCircle>(arc.center(), normal, arc.radius());
    }
    // The host measures angles counter-clockwise about the normal from the x axis of its own frame.
    const ZyDbEntityFrame frame(normal);
    return std::make_unique<ZyDbArc>(arc.center(), normal, arc.radius(), frame.angleOf(arc.center(), arc.startPoint()),
                                     frame.angleOf(arc.center(), arc.endPoint()));
}

std::unique_ptr<ZyGeCurve3d> dbCurveToGeCurve(const ZyDbCurve& curve)
{
    if (const auto* line = ZyDbLine::cast(&curve)) {
        return std::make_unique<ZyGeLineSeg3d>(line->startPoint(), line->endPoint());
    }
    if (const auto* circle = ZyDbCircle::cast(&curve)) {
        return std::make_unique<ZyGeCircArc3d>(circle->center(), circle->normal(), circle->radius());
    }
    if (const auto* arc = ZyDbArc::cast(&curve)) {
        const ZyDbEntityFrame frame(arc->normal());
        double endAngle = arc->endAngle();
        // Host angles may wrap past zero while the library's interval must rise. An arc from 3pi/2
        // to pi/2 gets the end 5pi/2 and so a sweep of pi; equal angles become one full turn.
        if (endAngle <= arc->startAngle()) {
            endAngle += kTwoPi;
        }
        // The angles are counted from the x axis of the frame built on the normal, the same
        // reference geCurveToDbCurve measures against, so the axis has to be passed along with
        // them.
        return std::make_unique<ZyGeCircArc3d>(arc->center(), frame.normal, frame.xAxis, arc->radius(),
                                               arc->startAngle(), endAngle);
    }
    return nullptr;
}

int explodePlineToGeCurves2d(const ZyDbPolyline& polyline, std::vector<std::unique_ptr<ZyGeCurve2d>>& curves)
{
    int added = 0;
    // Four vertices give four segments when closed and three when open. An open polyline without
    // vertices gives -1, and the loop does not run.
    const int segments = polyline.isClosed() ? polyline.numVerts() : polyline.numVerts() - 1;
    for (int index = 0; index < segments; ++index) {
        ZyGeLineSeg2d line;
        ZyGeCircArc2d arc;
        if (polyline.segType(index) == ZyDbPolyline::SegType::kLine &&
            polyline.getLineSegAt(index, line) == Hosk::eOk) {
            curves.push_back(std::make_unique<ZyGeLineSeg2d>(line));
        } else if (polyline.segType(index) == ZyDbPolyline::SegType::kArc &&
                   polyline.getArcSegAt(index, arc) == Hosk::eOk) {
            curves.push_back(std::make_unique<ZyGeCircArc2d>(arc));
        } else {
            // A segment of another type, or one the polyline fails to hand out, is passed over
            // uncounted, so a position in curves need not match the segment's index.
            continue;
        }
        ++added;
    }
    return added;
}

// Follows the same steps as the 2D version, but the 3D overloads of the segment getters supply the
// curves. Existing entries in curves stay, and the result counts only the new ones.
int explodePlineToGeCurves3d(const ZyDbPolyline& polyline, std::vector<std::unique_ptr<ZyGeCurve3d>>& curves)
{
    int added = 0;
    const int segments = polyline.isClosed() ? polyline.numVerts() : polyline.numVerts() - 1;
    for (int index = 0; index < segments; ++index) {
        ZyGeLineSeg3d line;
        ZyGeCircArc3d arc;
        if (polyline.segType(index) == ZyDbPolyline::SegType::kLine &&
            polyline.getLineSegAt(index, line) == Hosk::eOk) {
            curves.push_back(std::make_unique<ZyGeLineSeg3d>(line));
        } else if (polyline.segType(index) == ZyDbPolyline::SegType::kArc &&
                   polyline.getArcSegAt(index, arc) == Hosk::eOk) {
            curves.push_back(std::make_unique<ZyGeCircArc3d>(arc));
        } else {
            continue;
        }
        ++added;
    }
    return added;
}

} // namespace Kal

// Builds a new ring or gives null: when the polyline yields no curve, when a curve cannot be
// flattened, when the ring refuses a segment, or when the finished ring is not closed.
std::unique_ptr<KalGeRing> KalGeRing::dbPolylineToRing(const ZyDbPolyline& polyline, const ZyGeMatrix3d& transform,
                                                       bool /*unused*/)
{
    std::vector<std::unique_ptr<ZyGeCurve3d>> curves;
    if (Kal::explodePlineToGeCurves3d(polyline, curves) == 0) {
        return nullptr;
    }
    auto ring = std::make_unique<KalGeRing>();
    for (const auto& curve : curves) {
        // The transform acts on the curve while it is still in space, so it has to come before the
        // flattening, which drops to two dimensions.
        curve->transformBy(transform);
        std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*curve);
        if (flat == nullptr) {
            return nullptr;
        }
        auto segment = std::make_unique<KalGeSegment2d>(std::move(flat));
        if (ring->addSegment(segment) != Hosk::eOk) {
            return nullptr;
        }
    }
    // The move is written out because ring is an lvalue inside a conditional expression and a
    // unique_ptr cannot be copied.
    return ring->isClosed() ? std::move(ring) : nullptr;
}

// Works in the polyline's own plane coordinates, without a transform, and adds to whatever
// segments the ring already holds.
bool KalGeRing::dbPolylineToRing(const ZyDbPolyline& polyline, KalGeRing& ring)
{
    const bool onlyLines = polyline.isOnlyLines();
    for (int index = 0; index < polyline.numVerts(); ++index) {
        std::unique_ptr<ZyGeCurve2d> curve;
        ZyGeLineSeg2d line;
        ZyGeCircArc2d arc;
        const ZyDbPolyline::SegType type = polyline.segType(index);
        // When the polyline reports only lines, the segment type is not consulted and each index
        // is read as a line; otherwise the type chooses the getter.
        if ((onlyLines || type == ZyDbPolyline::SegType::kLine) && polyline.getLineSegAt(index, line) == Hosk::eOk) {
            curve = std::make_unique<ZyGeLineSeg2d>(line);
        } else if (!onlyLines && type == ZyDbPolyline::SegType::kArc && polyline.getArcSegAt(index, arc) == Hosk::eOk) {
            curve = std::make_unique<ZyGeCircArc2d>(arc);
        } else {
            continue;
        }
        auto segment = std::make_unique<KalGeSegment2d>(std::move(curve));
        static_cast<void>(ring.addSegment(segment));
    }
    return true;
}
