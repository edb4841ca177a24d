// Where the carriers of plane curves meet: unbounded lines and full circles. Contact is judged by distance
// at the global point tolerance, so a tangent gives one point and parallel lines give none.
#pragma once

#include "ZyGePoint2d.h"
#include "ZyGeVector2d.h"

#include <vector>

namespace ZyDbCarrier {

struct Line {
    ZyGePoint2d point;
    ZyGeVector2d direction; // need not be unit; zero gives no contact
};

struct Circle {
    ZyGePoint2d center;
    double radius = 0.0;
};

std::vector<ZyGePoint2d> intersect(const Line& first, const Line& second);
// In order along the line.
std::vector<ZyGePoint2d> intersect(const Line& line, const Circle& circle);
// None for concentric circles, also for two arcs of one circle.
std::vector<ZyGePoint2d> intersect(const Circle& first, const Circle& second);

} // namespace ZyDbCarrier
