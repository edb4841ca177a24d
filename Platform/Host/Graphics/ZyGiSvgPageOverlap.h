// Whether two shapes on the page overlap, as a painter must know before it orders them: a face hides
// something only where their outlines share some area. Outlines and paths touch within a tolerance without
// overlapping, so that faces that share an edge, or a line along a face's edge, are not taken to cover each
// other.
//
// An outline is a closed polygon of any shape, read by the even-odd rule, so that a face with a hole may come
// as one loop with a slit to its hole. A path is an open chain of points.
#pragma once

#include "ZyGePoint2d.h"

#include <optional>
#include <vector>

namespace ZyGiSvgPageOverlap {

// A point inside the outline, farther than the tolerance from its edges; none for an outline too thin to
// have one.
std::optional<ZyGePoint2d> innerPoint(const std::vector<ZyGePoint2d>& outline, double tolerance);

// Whether the point lies inside the outline, farther than the tolerance from its edges.
bool isWithin(const ZyGePoint2d& point, const std::vector<ZyGePoint2d>& outline, double tolerance);

// Whether the outlines share area. The inner points are those of innerPoint, passed in because a painter
// asks for each outline many times.
bool outlinesOverlap(const std::vector<ZyGePoint2d>& first, const std::optional<ZyGePoint2d>& firstInner,
                     const std::vector<ZyGePoint2d>& second, const std::optional<ZyGePoint2d>& secondInner,
                     double tolerance);

// Whether some part of the path runs inside the outline.
bool pathEnters(const std::vector<ZyGePoint2d>& path, const std::vector<ZyGePoint2d>& outline, double tolerance);

} // namespace ZyGiSvgPageOverlap
