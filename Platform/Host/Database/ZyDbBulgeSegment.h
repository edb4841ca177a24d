#pragma once

#include "ZyGePoint2d.h"
#include "ZyGeVector2d.h"

// One segment of a lightweight polyline in the polyline's own plane: two points and a bulge. The bulge is
// tan(sweep / 4), positive for a counter-clockwise arc and zero for a straight line; a bulge of 1 is a half
// circle. A segment is measured by a fraction that runs from 0 at its start to 1 at its end, in proportion
// to its length (for an arc, to its angle); fractions outside [0, 1] lie on the extension of the carrier.
class ZyDbBulgeSegment {
public:
    // The circle of an arc segment. Angles are counter-clockwise from +X in radians; the sweep is signed,
    // positive counter-clockwise, and the arc runs from startAngle to startAngle + sweep.
    struct Arc {
        ZyGePoint2d center;
        double radius = 0.0;
        double startAngle = 0.0;
        double sweep = 0.0;
    };

    ZyDbBulgeSegment(const ZyGePoint2d& start, const ZyGePoint2d& end, double bulge);

    const ZyGePoint2d& start() const { return mStart; }
    const ZyGePoint2d& end() const { return mEnd; }
    double bulge() const { return mBulge; }

    // Both ends within the point tolerance of each other: the segment has no usable direction.
    bool isDegenerate() const;
    // A usable arc: ends apart and a bulge that is not zero.
    bool isArc() const;
    // Valid only when isArc().
    Arc arc() const;

    ZyGePoint2d pointAt(double fraction) const;
    // Derivatives with respect to the fraction: the first has the segment's length (times its angular
    // sense for an arc), the second points to an arc's centre.
    ZyGeVector2d firstDerivAt(double fraction) const;
    ZyGeVector2d secondDerivAt(double fraction) const;
    double length() const;
    // The fraction of the carrier point nearest to the point, unclamped. On an arc the answer lies within
    // half a turn of the arc's middle, so a point before the start gives a negative fraction.
    double fractionOf(const ZyGePoint2d& point) const;
    // The fraction of the segment's own point nearest to the point, in [0, 1].
    double closestFraction(const ZyGePoint2d& point) const;
    double distanceTo(const ZyGePoint2d& point) const { return pointAt(closestFraction(point)).distanceTo(point); }

    // The bulge of the arc of this segment's circle that runs from `newStart` to `newEnd` in the same sense,
    // with the sweep nearest the present one. Both points must lie on the circle.
    static double bulgeOnCircle(const Arc& arc, const ZyGePoint2d& newStart, const ZyGePoint2d& newEnd);
    static double bulgeOfSweep(double sweep);

private:
    ZyGePoint2d mStart;
    ZyGePoint2d mEnd;
    double mBulge = 0.0;
};
