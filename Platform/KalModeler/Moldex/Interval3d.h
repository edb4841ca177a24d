// An axis-aligned box. An empty box has its lower corner above its upper one and is neutral in unions.
#pragma once

#include "Moldex/Vector3d.h"

#include <algorithm>

namespace Moldex {

class Interval3d {
public:
    Point3d lower{kMaxReal, kMaxReal, kMaxReal};
    Point3d upper{kMinReal, kMinReal, kMinReal};

    Interval3d() = default;
    Interval3d(const Point3d& lo, const Point3d& hi) : lower(lo), upper(hi) {}

    bool isEmpty() const { return lower.x > upper.x || lower.y > upper.y || lower.z > upper.z; }
    void init() { *this = Interval3d(); }
    Interval3d& operator+=(const Point3d& p)
    {
        lower = {std::min(lower.x, p.x), std::min(lower.y, p.y), std::min(lower.z, p.z)};
        upper = {std::max(upper.x, p.x), std::max(upper.y, p.y), std::max(upper.z, p.z)};
        return *this;
    }
    Interval3d& operator+=(const Interval3d& box)
    {
        if (!box.isEmpty()) {
            *this += box.lower;
            *this += box.upper;
        }
        return *this;
    }
    // Grows an occupied box by the distance on every side.
    Interval3d& inflate(double distance)
    {
        if (!isEmpty())
            for (int i = 0; i < 3; ++i) {
                lower[i] -= distance;
                upper[i] += distance;
            }
        return *this;
    }
    bool intersects(const Interval3d& box) const
    {
        for (int i = 0; i < 3; ++i)
            if (lower[i] > box.upper[i] || box.lower[i] > upper[i])
                return false;
        return !isEmpty() && !box.isEmpty();
    }
    bool contains(const Point3d& p, double eps = 0) const
    {
        for (int i = 0; i < 3; ++i)
            if (p[i] < lower[i] - eps || p[i] > upper[i] + eps)
                return false;
        return true;
    }
    Vector3d size() const { return isEmpty() ? Vector3d::kNull : upper - lower; }
    Point3d center() const { return midpoint(lower, upper); }
    // The largest magnitude of any coordinate of the box, 0 when empty.
    double largestCoordinate() const
    {
        if (isEmpty())
            return 0;
        double largest = 0;
        for (int i = 0; i < 3; ++i)
            largest = std::max({largest, std::fabs(lower[i]), std::fabs(upper[i])});
        return largest;
    }
};

} // namespace Moldex
