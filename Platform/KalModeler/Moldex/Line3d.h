// A line through a point along a direction, and a circle in 3D: the curves that extrusions and slices need.
#pragma once

#include "Moldex/Vector3d.h"

namespace Moldex {

class Line3d {
public:
    Point3d point;
    Vector3d direction{1, 0, 0}; // unit

    Line3d() = default;
    Line3d(const Point3d& p, const Vector3d& dir) : point(p), direction(dir.normalized()) {}
    static Line3d through(const Point3d& a, const Point3d& b) { return {a, b - a}; }

    double parameterOf(const Point3d& p) const { return (p - point) % direction; }
    Point3d pointAt(double t) const { return point + direction * t; }
    Point3d closestPoint(const Point3d& p) const { return pointAt(parameterOf(p)); }
    double distanceTo(const Point3d& p) const { return p.distanceTo(closestPoint(p)); }
};

class Circle3d {
public:
    Point3d center;
    Vector3d normal{0, 0, 1}; // unit; the circle runs counter-clockwise about it
    double radius = 0;

    Circle3d() = default;
    Circle3d(const Point3d& c, const Vector3d& n, double r) : center(c), normal(n.normalized()), radius(r) {}
    // The circle through three points, or false when they are collinear.
    static bool through(const Point3d& a, const Point3d& b, const Point3d& c, Circle3d& circle);
};

// Whether the segments a-b and c-d meet, within the point tolerance.
bool doIntersect(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d);

} // namespace Moldex
