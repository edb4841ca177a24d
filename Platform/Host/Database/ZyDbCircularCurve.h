// The geometry shared by arcs and circles: a circle in the plane of its normal and a span of angles. Angles
// are counter-clockwise about the normal from the frame's x axis (ZyDbEntityFrame); the parameter is the
// angle, running from startAngle to startAngle + sweep with 0 < sweep <= 2 pi.
#pragma once

#include "ZyDbCurvePiece.h"
#include "ZyDbEntityFrame.h"
#include "ZyDbExtents.h"

#include "HoskErrorStatus.h"

struct ZyDbCircularCurve {
    ZyGePoint3d center;
    double radius = 0.0;
    ZyGeVector3d normal{0.0, 0.0, 1.0};
    double startAngle = 0.0;
    double sweep = 0.0;

    ZyDbEntityFrame frame() const { return ZyDbEntityFrame(normal); }
    double endParam() const { return startAngle + sweep; }
    bool isFullCircle() const;
    bool isParamOnSpan(double param) const;

    ZyGePoint3d pointAtParam(double param) const;
    ZyGeVector3d firstDerivAtParam(double param) const;
    ZyGeVector3d secondDerivAtParam(double param) const;
    // 3 for a point off the span by more than the point tolerance.
    [[nodiscard]] Hosk::ErrorStatus paramAtPoint(const ZyGePoint3d& point, double& param) const;
    // Also on the rest of the circle: the angle within half a turn of the span's middle, so negative before
    // the start. 3 for a point off the circle.
    [[nodiscard]] Hosk::ErrorStatus extendedParamAtPoint(const ZyGePoint3d& point, double& param) const;
    ZyGePoint3d closestPointTo(const ZyGePoint3d& point, bool extend) const;
    // The area between the span and its chord (the whole disc for a full circle).
    double area() const;
    void addExtents(ZyDbExtents& extents) const;
    ZyDbCurvePiece piece() const;
    // The curve mapped by a matrix that keeps circles circles (rotations, mirrors, uniform scales); 3 for any
    // other map. A mirror keeps the images of start and end and turns the normal.
    [[nodiscard]] Hosk::ErrorStatus transformed(const ZyGeMatrix3d& transform, ZyDbCircularCurve& result) const;
    // The same span run backwards: the normal turns and the old end becomes the start.
    ZyDbCircularCurve reversed() const;

    // The sweep from one angle to the other counter-clockwise, in (0, 2 pi]; equal angles give a full turn.
    static double sweepBetween(double startAngle, double endAngle);
    // The angle in [0, 2 pi).
    static double normalizedAngle(double angle);

    bool operator==(const ZyDbCircularCurve&) const = default;
};
