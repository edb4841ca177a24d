// A piece of a curve entity in world coordinates: a straight segment or a circular arc. Curves describe
// themselves as a list of pieces, so that intersection is written once for every pair of curve classes.
#pragma once

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <vector>

struct ZyDbCurvePiece {
    bool isArc = false;
    ZyGePoint3d start;
    ZyGePoint3d end;
    // Arcs only: the circle, and the angles about the normal from the unit x axis; endAngle > startAngle,
    // and a sweep of two pi is a full circle.
    ZyGePoint3d center;
    ZyGeVector3d normal;
    ZyGeVector3d xAxis;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;

    static ZyDbCurvePiece line(const ZyGePoint3d& start, const ZyGePoint3d& end);
    static ZyDbCurvePiece arc(const ZyGePoint3d& center, const ZyGeVector3d& normal, const ZyGeVector3d& xAxis,
                              double radius, double startAngle, double endAngle);

    ZyGePoint3d pointAtAngle(double angle) const;
    // Whether a point that lies on the carrier lies on the piece itself, within the point tolerance.
    bool containsCarrierPoint(const ZyGePoint3d& point) const;

    // Appends, once each, the points where the two pieces meet; an extended piece counts as an unbounded
    // line or a full circle. Pieces in different planes meet only where one crosses the other's plane.
    static void intersect(const ZyDbCurvePiece& first, bool extendFirst, const ZyDbCurvePiece& second,
                          bool extendSecond, std::vector<ZyGePoint3d>& points);
};
