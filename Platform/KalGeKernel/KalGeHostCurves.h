// The seam between the host's curves and the kernel's values, for the profile classes that wrap the kernel.
//
// A kernel arc turns from its start angle (counter-clockwise from +X) by a signed sweep; a host arc runs
// from startAng to endAng measured from its reference vector in its own sense. The ends of a converted
// curve are the host's own evaluated ends, so that rings that close in the host close in the kernel.
#pragma once

#include "KalGeKernelTypes.h"

class ZyGeCircArc2d;
class ZyGeCurve2d;
class ZyGeLineSeg2d;

namespace KalGeKernel {

Curve curveOf(const ZyGeLineSeg2d& line);
Curve curveOf(const ZyGeCircArc2d& arc);

// The host parameter of the source curve at a piece's source parameter (the fraction of a line, the angle
// turned along an arc), so that a clone of the source can be given the piece's interval.
double hostParameter(const ZyGeCurve2d& source, double sourceParameter);

} // namespace KalGeKernel
