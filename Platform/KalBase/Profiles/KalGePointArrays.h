// Operations on lists of points that stand for polylines: mapping, offsetting and the merge of edges that
// continue each other.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeContext.h"
#include "ZyGeTol.h"

class ZyGeMatrix2d;
class ZyGeMatrix3d;

namespace Kal {

// Maps every point in place.
void ptArrayMultMatrix(ZyGePoint2dArray& points, const ZyGeMatrix2d& transform);
void ptArrayMultMatrix(ZyGePoint3dArray& points, const ZyGeMatrix3d& transform);

// The polyline through the points moved sideways by the distance, positive to the RIGHT of travel, one point
// for each given point: edges keep their directions and meet at sharp corners, without a mitre limit. A
// repeated point moves with its twin, and a list that returns to its first point meets itself at that point
// too. False, with the output untouched, for fewer than two distinct points or where the polyline turns
// straight back.
bool getOffsetPolyline(const ZyGePoint2dArray& points, double distance, ZyGePoint2dArray& offset);

// Drops every point at which the polyline runs straight on: within the point tolerance of the line through
// its neighbours and between them. Points where it turns back stay, and so do the first and the last.
void joinColinearEdges(ZyGePoint3dArray& points, const ZyGeTol& tol = ZyGeContext::gTol);

} // namespace Kal
