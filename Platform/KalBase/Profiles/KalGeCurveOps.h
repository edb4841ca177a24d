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

// Puts a line segment on 0..1 in place, keeping its ends and its address. Other curves are left alone.
void putLineOnUnitInterval(ZyGeCurve2d& curve);

// Maps the curve in place. A conformal map (mirrors included) is exact; under any other map an arc is
// refitted through the images of its start, middle and end, and a full circle is first halved, its second
// half handed out in `secondHalf`. When the images are collinear the arc cannot stay an arc: the line that
// replaces it is returned, and the caller puts it in the arc's place. Otherwise the result is null.
[[nodiscard]] std::unique_ptr<ZyGeCurve2d> transformCurve(ZyGeCurve2d& curve, const ZyGeMatrix2d& transform,
                                                          std::unique_ptr<ZyGeCurve2d>* secondHalf);

// The point halfway along the curve by length.
ZyGePoint2d midpointByLength(const ZyGeCurve2d& curve);

} // namespace KalGeCurveOps
