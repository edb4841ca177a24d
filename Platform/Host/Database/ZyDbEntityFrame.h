// The coordinate system of a planar entity, made from its normal by the one rule of the host: x is the
// unit vector perpVector (normal), y is normal x x. +Z gives (X, Y) and -Z gives (X, -Y).
#pragma once

#include "ZyGeMatrix3d.h"
#include "ZyGeVector3d.h"

struct ZyDbEntityFrame {
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d normal;

    explicit ZyDbEntityFrame(const ZyGeVector3d& normalVector)
        : xAxis(normalVector.perpVector()), yAxis(normalVector.normal().crossProduct(xAxis)),
          normal(normalVector.normal())
    {
    }

    // The point of the frame at angle `angle` and distance `radius` from `center`.
    ZyGePoint3d pointAt(const ZyGePoint3d& center, double radius, double angle) const;
    // The counter-clockwise angle about the normal of the point's direction from the centre, in [0, 2 pi).
    double angleOf(const ZyGePoint3d& center, const ZyGePoint3d& point) const;
    // Plane coordinates to world coordinates, the plane lying `elevation` along the normal from the origin.
    ZyGeMatrix3d planeToWorld(double elevation = 0.0) const;
};
