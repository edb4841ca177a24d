/*
 * Turns a shape and its parameter record into a Moldex body: buildBody rejects a missing or
 * invalid record, bodyBuilder picks the function for the shape, and that function casts the record
 * back to its own class and assigns the finished body. The shape builders are public and repeat
 * only the cast, not the validity check, so a direct caller must call isValid first. Cylinders,
 * cones and arcs take their facet count from the drawing's deviation, while the sphere has a fixed
 * one. Extrusions and curved surfaces bring their 2D points to z = 0 through onBase and describe
 * arcs through arcVertexData.
 */
#include "KalUtilities/KalBodyBuilder.h"

#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"
#include "Moldex/PolygonVertexData.h"
#include "Moldex/Surface.h"

#include "ZyGeCircArc2d.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using Moldex::Body;
using Moldex::Point3d;
using Moldex::Vector3d;

constexpr Vector3d kUp{0, 0, 1};

int circleFacets(ZyDbDatabase* database, double radius)
{
    return Kal::getFacetCircleRes(Kal::facetDeviation(database), radius, KalBodyBuilder::kMaximumCircleFacets);
}

Point3d onBase(const ZyGePoint2d& point)
{
    return {point.x, point.y, 0.0};
}

// The modeler's description of an arc leaving its start point: its circle, clockwise arcs about -Z.
std::unique_ptr<Moldex::PolygonVertexData> arcVertexData(const ZyGeCircArc2d& arc, double deviation)
{
    auto data = std::make_unique<Moldex::PolygonVertexData>();
    data->kind = Moldex::PolygonVertexData::kCircle;
    // The normal decides which way round the circle the arc runs. A clockwise quarter from (0, 1)
    // to (1, 0) about the origin spans 90 degrees about -Z, but about +Z the same two ends would
    // span the other 270.
    data->circle = Moldex::Circle3d(onBase(arc.center()), arc.isClockWise() ? -kUp : kUp, arc.radius());
    data->facetCount = Kal::getFacetCircleRes(deviation, arc.radius(), KalBodyBuilder::kMaximumCircleFacets);
    return data;
}

// The kind test is what makes the static_cast valid. A null curve and a curve of another kind both
// give null, so callers can pass any pointer and test only the result.
const ZyGeCircArc2d* asCircularArc(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->isKindOf(ZyGe::kCircArc2d) ? static_cast<const ZyGeCircArc2d*>(curve) : nullptr;
}

// A truncated cone: the hull of its two rings of facet points, its sides one smooth surface.
Body frustum(double bottomRadius, double topRadius, double height, int facets)
{
    std::vector<Point3d> points;
    // Each step adds a bottom and a top point in the same direction, so the corners of the rings
    // line up and each side is a flat quadrilateral.
    for (int index = 0; index < facets; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / facets;
        const Vector3d direction(std::cos(angle), std::sin(angle), 0.0);
        points.push_back(Point3d::kNull + direction * bottomRadius);
        points.push_back(Point3d(0.0, 0.0, height) + direction * topRadius);
    }
    Body body = Body::convexHull(points);
    Moldex::Surface* smooth = body.addSurface(std::make_unique<Moldex::UnspecifiedSurface>());
    for (Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
        // The caps have normals along Z, whose product with kUp is 1 or -1, so they stay off the
        // smooth surface. A side leaning at 45 degrees gives about 0.71 and is put on it.
        if (std::fabs(face->plane().normal % kUp) < 1.0 - Moldex::gEpsNor) {
            face->setSurface(smooth);
        }
    }
    body.setAEFAndBEFFlags();
    return body;
}

} // namespace

Hosk::ErrorStatus KalBodyBuilder::buildBody(KalTopologyType shape, const KalBodyBuilderData* data, Moldex::Body& body)
{
    // This must come before the builder runs: buildCone divides by the height and buildPyramid by
    // a cosine of the side count, and neither tests the value itself.
    if (data == nullptr || !data->isValid()) {
        return Hosk::eNotApplicable;
    }
    // A valid record of the wrong class ends in buildNothing, so eOk alone does not tell that the
    // body was replaced.
    return bodyBuilder(shape, data)(*data, body);
}

KalBodyBuilder::Builder KalBodyBuilder::bodyBuilder(KalTopologyType shape, const KalBodyBuilderData* data)
{
    // Derived records first: a gable or random body record is also a box record.
    switch (shape) {
    // The cast also accepts derived records: with kBox, a gable or random body record gives the
    // plain box of its length, width and height. The reverse fails, so a box record with kGable
    // gives buildNothing.
    case KalTopologyType::kBox:
        return dynamic_cast<const KalBoxBuilderData*>(data) != nullptr ? &buildBox : &buildNothing;
    case KalTopologyType::kExtrusion:
        return dynamic_cast<const KalExtrusionBuilderData*>(data) != nullptr ? &buildExtrusion : &buildNothing;
    case KalTopologyType::kCylinder:
        return dynamic_cast<const KalCylinderBuilderData*>(data) != nullptr ? &buildCylinder : &buildNothing;
    case KalTopologyType::kPyramid:
        return dynamic_cast<const KalPyramidBuilderData*>(data) != nullptr ? &buildPyramid : &buildNothing;
    case KalTopologyType::kGable:
        return dynamic_cast<const KalGableBuilderData*>(data) != nullptr ? &buildGable : &buildNothing;
    case KalTopologyType::kRandomBody:
        return dynamic_cast<const KalRandomBodyBuilderData*>(data) != nullptr ? &buildRandomBody : &buildNothing;
    case KalTopologyType::kSphere:
        return dynamic_cast<const KalSphereBuilderData*>(data) != nullptr ? &buildSphere : &buildNothing;
    case KalTopologyType::kCone:
        return dynamic_cast<const KalConeBuilderData*>(data) != nullptr ? &buildCone : &buildNothing;
    case KalTopologyType::kCurvedSurface:
        return dynamic_cast<const KalExtrusionSingleCurveBuilderData*>(data) != nullptr ? &buildCurvedSurface
                                                                                        : &buildNothing;
    // Leaves the switch for the final return, which also serves a value outside the enumeration.
    case KalTopologyType::kNothing:
        break;
    }
    return &buildNothing;
}

Hosk::ErrorStatus KalBodyBuilder::buildNothing(const KalBodyBuilderData&, Moldex::Body&)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildBox(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* box = dynamic_cast<const KalBoxBuilderData*>(&data);
    if (box == nullptr) {
        return Hosk::eOk;
    }
    // A record of 4 by 2 by 3 gives the box from (-2, -1, 0) to (2, 1, 3).
    body =
        Body::box(Point3d(-box->length / 2.0, -box->width / 2.0, 0.0), Vector3d(box->length, box->width, box->height));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildGable(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* gable = dynamic_cast<const KalGableBuilderData*>(&data);
    if (gable == nullptr) {
        return Hosk::eOk;
    }
    const double halfLength = gable->length / 2.0;
    const double halfWidth = gable->width / 2.0;
    const double ridge = gable->height;
    // At 0 the eave corners coincide with the base corners and the body is a triangular prism; at
    // the full height the ridge lies in a flat top and the body is a box.
    const double eave = gable->eaveHeight;
    // The two pentagonal end faces; the ridge runs along Y at x = 0.
    const std::vector<Point3d> points{
        {-halfLength, -halfWidth, 0.0}, {halfLength, -halfWidth, 0.0},   {halfLength, -halfWidth, eave},
        {0.0, -halfWidth, ridge},       {-halfLength, -halfWidth, eave}, {-halfLength, halfWidth, 0.0},
        {-halfLength, halfWidth, eave}, {0.0, halfWidth, ridge},         {halfLength, halfWidth, eave},
        {halfLength, halfWidth, 0.0},
    };
    body = Body::convexHull(points);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildRandomBody(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* random = dynamic_cast<const KalRandomBodyBuilderData*>(&data);
    if (random == nullptr) {
        return Hosk::eOk;
    }
    const KalRandomBodyBuilderData generator = *random;
    std::vector<Point3d> points;
    // Each coordinate runs from 0 up to the box size, so this body is not centred on the origin as
    // the box and the gable are.
    for (std::int32_t index = 0; index < generator.pointCount; ++index) {
        const ZyGePoint3d point = generator();
        points.emplace_back(point.x, point.y, point.z);
    }
    // The points go to the hull in random order, drawn from the same C library generator.
    for (std::size_t index = points.size(); index > 1; --index) {
        std::swap(points[index - 1], points[static_cast<std::size_t>(std::rand()) % index]);
    }
    body = Body::convexHull(points);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildSphere(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* sphere = dynamic_cast<const KalSphereBuilderData*>(&data);
    if (sphere == nullptr) {
        return Hosk::eOk;
    }
    body = Body::sphere(Point3d::kNull, sphere->radius, kSphereFacets);
    // The sphere is made about the origin, so raising it by its radius brings its lowest point to
    // z = 0.
    body.translate(Vector3d(0.0, 0.0, sphere->radius));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildCylinder(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* cylinder = dynamic_cast<const KalCylinderBuilderData*>(&data);
    if (cylinder == nullptr) {
        return Hosk::eOk;
    }
    body = Body::cylinder(Point3d::kNull, Vector3d(0.0, 0.0, cylinder->height), cylinder->radius,
                          circleFacets(cylinder->database, cylinder->radius));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildCone(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* cone = dynamic_cast<const KalConeBuilderData*>(&data);
    if (cone == nullptr) {
        return Hosk::eOk;
    }
    // With radius 10, height 20 and cutHeight 5 the top radius is 10 * 15 / 20 = 7.5. A valid
    // record keeps cutHeight between 0 and the height, which keeps this between 0 and the base
    // radius.
    const double topRadius = cone->radius * (cone->height - cone->cutHeight) / cone->height;
    // Taken from the base radius and used for both rings, as frustum needs equal counts to pair
    // their points.
    const int facets = circleFacets(cone->database, cone->radius);
    const Vector3d axis(0.0, 0.0, cone->height);
    if (topRadius >= cone->radius) {
        body = Body::cylinder(Point3d::kNull, axis, cone->radius, facets);
    } else if (topRadius <= Moldex::gEpsAbs) {
        body = Body::cone(Point3d::kNull, axis, cone->radius, facets);
    } else {
        body = frustum(cone->radius, topRadius, cone->height, facets);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildPyramid(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* pyramid = dynamic_cast<const KalPyramidBuilderData*>(&data);
    if (pyramid == nullptr) {
        return Hosk::eOk;
    }
    const int sides = pyramid->sideCount;
    double radius = pyramid->radius;
    // The given radius reaches the middle of a side, and the corners lie farther out by 1 / cos(pi
    // / sides). For a square base and radius 10 they lie at about 14.14; for a triangle at 20.
    if (pyramid->inscribed) {
        radius /= std::cos(std::numbers::pi / sides);
    }
    // The corners counter-clockwise about +Z from +X; the last repeats the first.
    std::vector<Point3d> corners;
    // Runs to sides inclusive, so the last triangle can read index + 1. The modulo makes the
    // closing corner exactly equal to the first, where the cosine and sine of a full turn could
    // differ by rounding.
    for (int index = 0; index <= sides; ++index) {
        const double angle = 2.0 * std::numbers::pi * (index % sides) / sides;
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0);
    }
    const Point3d apex(0.0, 0.0, pyramid->height);
    Body result;
    // The base faces down.
    result.addFace(corners.data(), sides, true);
    for (int index = 0; index < sides; ++index) {
        // Taken in this order the corners run counter-clockwise seen from outside, so the side's
        // normal points away from the axis.
        const Point3d triangle[] = {corners[static_cast<std::size_t>(index)],
                                    corners[static_cast<std::size_t>(index + 1)], apex};
        result.addFace(triangle, 3);
    }
    result.stitchFaces();
    result.setAEFAndBEFFlags();
    // The caller's body is replaced only now, so an exception from the modeler in the steps above
    // leaves it as it was.
    body = std::move(result);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildExtrusion(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* extrusion = dynamic_cast<const KalExtrusionBuilderData*>(&data);
    if (extrusion == nullptr || extrusion->outline == nullptr) {
        return Hosk::eOk;
    }
    const double deviation = Kal::facetDeviation(extrusion->database);
    std::vector<Point3d> points;
    // Owns the arc descriptions that vertexData points to, and so must live until the extrusion is
    // made. Growing this vector moves the unique_ptrs but not the objects they hold, so the raw
    // pointers stay good.
    std::vector<std::unique_ptr<Moldex::PolygonVertexData>> arcs;
    std::vector<const Moldex::PolygonVertexData*> vertexData;
    const KalGeSegment2d* last = nullptr;
    for (const KalGeSegment2d* segment : extrusion->outline->segments()) {
        last = segment;
        if (segment == nullptr || segment->curvePtr() == nullptr) {
            continue;
        }
        // Only the start is added, since in a continuous outline the next segment begins where
        // this one ends. Three line segments give three starts and, after the loop, the end of the
        // last: four points.
        points.push_back(onBase(segment->startPoint()));
        const ZyGeCircArc2d* arc = segment->isArc() ? asCircularArc(segment->curvePtr()) : nullptr;
        if (arc != nullptr) {
            arcs.push_back(arcVertexData(*arc, deviation));
            vertexData.push_back(arcs.back().get());
        } else {
            // Every point needs its entry, as both arrays are passed with one count. An entry
            // describes the edge that leaves its point, and null means a straight one.
            vertexData.push_back(nullptr);
        }
    }
    if (last != nullptr && last->curvePtr() != nullptr) {
        points.push_back(onBase(last->endPoint()));
        vertexData.push_back(nullptr);
    }
    if (points.empty()) {
        return Hosk::eOk;
    }
    Body result = Body::extrusion(points.data(), vertexData.data(), static_cast<int>(points.size()), kUp,
                                  Vector3d(0.0, 0.0, extrusion->height));
    const KalGeSegment2d* first = extrusion->outline->firstSegment();
    if (first != nullptr) {
        result.translate(Point3d::kNull - onBase(first->startPoint()));
    }
    body = std::move(result);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::buildCurvedSurface(const KalBodyBuilderData& data, Moldex::Body& body)
{
    const auto* surface = dynamic_cast<const KalExtrusionSingleCurveBuilderData*>(&data);
    if (surface == nullptr) {
        return Hosk::eOk;
    }
    std::vector<Point3d> points;
    Moldex::Circle3d circle;
    const Hosk::ErrorStatus status =
        createSimplePolyineFromCurve(surface->curve.get(), Kal::facetDeviation(surface->database), points, &circle);
    // A curve without ends gives eOk and no points; the body is then left alone, and
    // points.front() below is not reached.
    if (status != Hosk::eOk || points.empty()) {
        return status;
    }
    Body sheet;
    Moldex::Surface* cylinder = nullptr;
    // For any curve but a circular arc the surface stays null, and the faces are given that null.
    if (const ZyGeCircArc2d* arc = asCircularArc(surface->curve.get())) {
        cylinder = sheet.addSurface(
            std::make_unique<Moldex::CylinderSurface>(Moldex::Line3d(circle.center, circle.normal), arc->radius(),
                                                      circleFacets(surface->database, arc->radius())));
    }
    const Vector3d rise(0.0, 0.0, surface->height);
    std::vector<Moldex::Vertex*> bottom;
    std::vector<Moldex::Vertex*> top;
    for (const Point3d& point : points) {
        bottom.push_back(sheet.addVertex(point));
        top.push_back(sheet.addVertex(point + rise));
    }
    // Five points give four faces. Writing the test as index + 1 avoids subtracting from an
    // unsigned size.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        Moldex::Face* face = sheet.addFace({bottom[index], bottom[index + 1], top[index + 1], top[index]});
        face->setFlags(face->flags() | Moldex::kFaceConvex);
        face->setSurface(cylinder);
    }
    // Must come before the loop below, which asks each edge whether it is free and which face its
    // partner belongs to.
    sheet.linkPartners();
    // The sides that neighbouring faces share render as one smooth surface.
    for (Moldex::Face* face = sheet.faceList(); face != nullptr; face = face->next()) {
        Moldex::Edge* edge = face->edgeLoop();
        for (int index = 0; index < face->edgeCount(); ++index, edge = edge->next()) {
            // The free test comes first, so the partner is followed only on an edge that has one.
            edge->setApproxFlag(!edge->isFree() && edge->partner()->face() != face);
        }
    }
    sheet.translate(Point3d::kNull - points.front());
    body = std::move(sheet);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalBodyBuilder::createSimplePolyineFromCurve(const ZyGeCurve2d* curve, double deviation,
                                                               std::vector<Moldex::Point3d>& points,
                                                               Moldex::Circle3d* circle)
{
    // Both results are reset before any check, so no early return leaves values from a previous
    // call.
    points.clear();
    if (circle != nullptr) {
        *circle = Moldex::Circle3d(Point3d::kNull, kUp, 0.0);
    }
    if (curve == nullptr) {
        return Hosk::eNullArgument;
    }
    ZyGePoint2d start;
    ZyGePoint2d end;
    if (!curve->hasStartPoint(start) || !curve->hasEndPoint(end)) {
        return Hosk::eOk;
    }
    const Point3d polygon[] = {onBase(start), onBase(end)};
    std::unique_ptr<Moldex::PolygonVertexData> arcData;
    if (const ZyGeCircArc2d* arc = asCircularArc(curve)) {
        arcData = arcVertexData(*arc, deviation);
        if (circle != nullptr) {
            *circle = arcData->circle;
        }
    }
    // The first entry describes the edge from start to end and the second is null, so no arc leads
    // back. For a curve that is no circular arc both are null, and the result is the straight line
    // between its ends.
    const Moldex::PolygonVertexData* vertexData[] = {arcData.get(), nullptr};
    Moldex::ExpandedPolygon expanded = Moldex::expandAugmentedPolygonToSimplePolygon(polygon, vertexData, 2, kUp);
    points = std::move(expanded.points);
    return Hosk::eOk;
}
