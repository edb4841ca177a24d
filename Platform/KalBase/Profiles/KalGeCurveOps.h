// Small operations on the host curves that segments own, shared by the segment and container classes.
#pragma once

#include "ZyGeCurve2d.h"
#include "ZyGeMatrix2d.h"
#include "ZyGePoint2d.h"

#include <memory>

class ZyGeCircArc2d;

namespace KalGeCurveOps {

const ZyGeCircArc2d* asArc(const ZyGeCurve2d* curve);
ZyGeCircArc2d* asArc(ZyGeCurve2d* curve);
bool isLine(const ZyGeCurve2d* curve);

// Makes target a copy of source (null too), assigning in place when both are of one kind, since segments are
// cloned by the thousand in Booleans.
void assignCurve(std::unique_ptr<ZyGeCurve2d>& target, const ZyGeCurve2d* source);

// Puts a line segment on 0..1 in place, keeping its ends and its address. Other curves are left alone.
void putLineOnUnitInterval(ZyGeCurve2d& curve);

// Maps the curve in place. A conformal map (mirrors included) is exact; under any other map an arc is
// refitted through the images of its start, middle and end, or becomes a line when they are collinear, and
// a full circle is first halved, its second half handed out in `secondHalf`.
void transformCurve(std::unique_ptr<ZyGeCurve2d>& curve, const ZyGeMatrix2d& transform,
                    std::unique_ptr<ZyGeCurve2d>* secondHalf);

// The point halfway along the curve by length.
ZyGePoint2d midpointByLength(const ZyGeCurve2d& curve);

} // namespace KalGeCurveOps
