// How the edge leaving a polygon point runs when it is not straight, and how arcs become facets.
//
// An arc with n facets per full circle gets its exact ends and the points at multiples of 2π/n measured from a
// direction fixed by the circle's axis line alone (+X for an axis along ±Z); points within 100 point
// tolerances of an end are left out. Arcs of one circle thus share their facets whatever their ends and sense.
#pragma once

#include "Moldex/Line3d.h"

#include <vector>

namespace Moldex {

inline constexpr int kDefaultFacetCount = 32; // per full circle

struct PolygonVertexData {
    enum Kind : int {
        kCircle = 0,          // on `circle`, counter-clockwise about its normal, to the next point
        kRadius = 1,          // radius, counter-clockwise about the polygon's normal
        kBulge = 2,           // bulge: the tangent of a quarter of the included angle, positive counter-clockwise
        kRadiusClockwise = 3, // radius, clockwise about the polygon's normal
    };
    Kind kind = kCircle;
    Circle3d circle;
    double radius = 0;
    bool largeArc = false; // for the radius kinds: the arc of more than half a turn
    double bulge = 0;
    int facetCount = kDefaultFacetCount; // per full circle; below 3 means the default
};

// The points strictly between start and end of an arc that runs counter-clockwise about the circle's normal;
// start equal to end is the full circle.
std::vector<Point3d> arcFacetPoints(const Circle3d& circle, const Point3d& start, const Point3d& end, int facetCount);

// The circle of an edge from start to end with the data, in a polygon of the given normal; false when the
// data does not describe an arc (zero bulge, too small a radius, a degenerate chord).
bool arcCircle(const PolygonVertexData& data, const Point3d& start, const Point3d& end, const Vector3d& polygonNormal,
               Circle3d& circle);

// The circle of a bulge from start to end in a polygon of the given normal; false for a zero bulge or chord.
bool bulgeToCircle(const Point3d& start, const Point3d& end, double bulge, const Vector3d& polygonNormal,
                   Circle3d& circle);

// A polygon with arcs as a simple polygon of its points and arc facet points, in order. For each output point,
// arcOf gives the index of the input point whose arc leaves it, or -1 for a straight edge, and segmentOf the
// input segment it lies on.
struct ExpandedPolygon {
    std::vector<Point3d> points;
    std::vector<int> segmentOf;
    std::vector<int> arcOf;
    std::vector<Circle3d> circles; // by arc index: the circles of the arcs in order
    std::vector<int> facetCounts;  // by arc index
};
ExpandedPolygon expandAugmentedPolygonToSimplePolygon(const Point3d* points, const PolygonVertexData* const* vertexData,
                                                      int count, const Vector3d& polygonNormal);

} // namespace Moldex
