// Measures of the primitives, shared by the recorder's queries, the draw context and the SVG writer.
#pragma once

#include "ZyGiPrimitives.h"

#include <vector>

namespace ZyGiMeasure {

// The area enclosed by a hatch under the even-odd rule, so that a loop inside another is a hole whatever the
// loops' directions.
double hatchArea(const ZyGiHatch& hatch);
// The unsigned area of a planar polygon.
double polygonArea(const std::vector<ZyGePoint3d>& vertices);
// The bulged edge of a hatch loop as an arc; false for a straight or zero-length edge.
bool bulgeArc(const ZyGePoint3d& start, const ZyGePoint3d& end, double bulge, const ZyGeVector3d& normal, ZyGiArc& arc);
// The number of chords within the deviation for an arc of this radius and sweep, bounded so that a tiny
// deviation cannot explode a picture.
int chordCount(double radius, double sweep, double deviation);

} // namespace ZyGiMeasure
