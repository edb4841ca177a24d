// Derivatives of host curves, and their sample points at the facet deviation of a drawing.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

class ZyDbDatabase;
class ZyGeCurve2d;
class ZyGeCurve3d;

namespace KalGe {

// The first derivative with respect to the curve's own parameter, not unit.
ZyGeVector2d getDerivation(const ZyGeCurve2d& curve, double param);
ZyGeVector3d getDerivation(const ZyGeCurve3d& curve, double param);

// Appends points from the curve's start to its end (both included) whose chords stray from it by no more than
// the drawing's facet deviation (Kal::facetDeviation: without a drawing, the working drawing's).
void getSamplePoints(const ZyGeCurve2d& curve, ZyGePoint2dArray& points, ZyDbDatabase* database = nullptr);
void getSamplePoints(const ZyGeCurve3d& curve, ZyGePoint3dArray& points, ZyDbDatabase* database = nullptr);

} // namespace KalGe
