#pragma once

#include "ZyGeBoundBlock2d.h"
#include "ZyGeCurveT.h"
#include "ZyGeEntity2d.h"

extern template class ZyGeCurveT<ZyGeSpace2d>;

// The base of every 2D curve (see ZyGeCurveT for what all curves share).
class ZyGeCurve2d : public ZyGeCurveT<ZyGeSpace2d> {
public:
    // Offset curves at the distance, positive to the LEFT of travel. A line or arc keeps its parameters; an
    // arc whose radius would not stay positive gives nothing. A chain gives chains whose neighbours are
    // extended or trimmed to meet (see ZyGe::OffsetCrvExtType).
    virtual void getTrimmedOffset(double distance, CurveList& offsetCurves,
                                  ZyGe::OffsetCrvExtType extensionType = ZyGe::kFillet,
                                  const ZyGeTol& tol = ZyGeContext::gTol) const;

    // Every point where the two bounded curves meet, with the parameters on each, in order along this
    // curve, each point once. As for lines and arcs, collinear lines and arcs of one circle give no points
    // where they overlap. False when they do not meet.
    bool intersectWith(const ZyGeCurve2d& other, ZyGePoint2dArray& points, ZyGeDoubleArray& params,
                       ZyGeDoubleArray& otherParams, const ZyGeTol& tol = ZyGeContext::gTol) const;

    ZyGeCurve2d& transformBy(const ZyGeMatrix2d& m) override = 0;
    ZyGeCurve2d& translateBy(const ZyGeVector2d& v);
    ZyGeCurve2d& rotateBy(double angle, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    ZyGeCurve2d& mirror(const ZyGeLine2d& line);
    ZyGeCurve2d& scaleBy(double factor, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);

protected:
    ZyGeCurve2d() = default;
    ZyGeCurve2d(const ZyGeCurve2d&) = default;
    ZyGeCurve2d& operator=(const ZyGeCurve2d&) = default;
};
