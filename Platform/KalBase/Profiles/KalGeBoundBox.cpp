/*
 * Computes boxes along the axes: growing them by points and other boxes, testing containment and
 * overlap, and boxing their transformed corners. One template serves both dimensions, looping over
 * the axes, and the 2D and 3D classes add only what depends on their matrix type or third axis.
 * Emptiness is not stored but read from the corners through isValid, so the methods that would
 * misread an empty box's corners ask it first.
 */
#include "Profiles/KalGeBoundBox.h"

#include "ZyGeMatrix2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <limits>

template <class Point, int Dimension>
KalGeBoundBoxT<Point, Dimension>::KalGeBoundBoxT()
{
    // The extremes are chosen so that extend needs no special case: after the point (5, 7) both
    // corners are (5, 7). The low end is minus max, because numeric_limits::min is the smallest
    // positive double.
    for (int axis = 0; axis < Dimension; ++axis) {
        m_min[axis] = std::numeric_limits<double>::max();
        m_max[axis] = -std::numeric_limits<double>::max();
    }
}

template <class Point, int Dimension>
KalGeBoundBoxT<Point, Dimension>::KalGeBoundBoxT(const Point& first, const Point& second)
{
    for (int axis = 0; axis < Dimension; ++axis) {
        m_min[axis] = std::min(first[axis], second[axis]);
        m_max[axis] = std::max(first[axis], second[axis]);
    }
}

template <class Point, int Dimension>
void KalGeBoundBoxT<Point, Dimension>::set(const Point& minimum, const Point& maximum)
{
    m_min = minimum;
    m_max = maximum;
}

template <class Point, int Dimension>
bool KalGeBoundBoxT<Point, Dimension>::isValid() const
{
    for (int axis = 0; axis < Dimension; ++axis) {
        // Written so that a NaN corner counts as empty too.
        if (!(m_min[axis] <= m_max[axis])) {
            return false;
        }
    }
    return true;
}

template <class Point, int Dimension>
double KalGeBoundBoxT<Point, Dimension>::extent(int axis) const
{
    return isValid() ? m_max[axis] - m_min[axis] : 0.0;
}

template <class Point, int Dimension>
Point KalGeBoundBoxT<Point, Dimension>::center() const
{
    // Emptiness is not tested. A new box gives the origin, since its two extremes cancel out.
    Point middle;
    for (int axis = 0; axis < Dimension; ++axis) {
        middle[axis] = 0.5 * (m_min[axis] + m_max[axis]);
    }
    return middle;
}

template <class Point, int Dimension>
KalGeBoundBoxT<Point, Dimension>& KalGeBoundBoxT<Point, Dimension>::extend(const Point& point)
{
    for (int axis = 0; axis < Dimension; ++axis) {
        // The order of the arguments matters: std::min and std::max return the first when a
        // comparison with NaN fails, so a NaN coordinate leaves the box unchanged on that axis.
        m_min[axis] = std::min(m_min[axis], point[axis]);
        m_max[axis] = std::max(m_max[axis], point[axis]);
    }
    return *this;
}

template <class Point, int Dimension>
KalGeBoundBoxT<Point, Dimension>& KalGeBoundBoxT<Point, Dimension>::extend(const KalGeBoundBoxT& other)
{
    // The corners of an empty box are no real points; those of a new one would stretch this box
    // over the whole range of double.
    if (other.isValid()) {
        extend(other.m_min);
        extend(other.m_max);
    }
    return *this;
}

template <class Point, int Dimension>
KalGeBoundBoxT<Point, Dimension>& KalGeBoundBoxT<Point, Dimension>::swell(double distance)
{
    // An empty box is left alone, because growing could make it valid: a side from 3 to 1 swollen
    // by 2 would run from 1 to 3. Shrinking a side from 0 to 4 by 3 gives 3 to 1, which is empty.
    if (isValid()) {
        for (int axis = 0; axis < Dimension; ++axis) {
            m_min[axis] -= distance;
            m_max[axis] += distance;
        }
    }
    return *this;
}

template <class Point, int Dimension>
bool KalGeBoundBoxT<Point, Dimension>::contains(const Point& point, double tolerance) const
{
    if (!isValid()) {
        return false;
    }
    for (int axis = 0; axis < Dimension; ++axis) {
        if (point[axis] < m_min[axis] - tolerance || point[axis] > m_max[axis] + tolerance) {
            return false;
        }
    }
    return true;
}

template <class Point, int Dimension>
bool KalGeBoundBoxT<Point, Dimension>::contains(const KalGeBoundBoxT& other, double tolerance) const
{
    // Two opposite corners suffice, because the sides of both boxes run along the axes.
    return other.isValid() && contains(other.m_min, tolerance) && contains(other.m_max, tolerance);
}

template <class Point, int Dimension>
bool KalGeBoundBoxT<Point, Dimension>::isDisjoint(const KalGeBoundBoxT& other, double tolerance) const
{
    if (!isValid() || !other.isValid()) {
        return true;
    }
    for (int axis = 0; axis < Dimension; ++axis) {
        // A gap along one axis is enough. Touching is not a gap: with no tolerance, 0 to 2 and 2
        // to 5 are not disjoint.
        if (other.m_min[axis] > m_max[axis] + tolerance || other.m_max[axis] < m_min[axis] - tolerance) {
            return true;
        }
    }
    return false;
}

// The member bodies live here, so a box of another point type or dimension needs its own
// instantiation to link. These two match the extern declarations in the header.
template class KalGeBoundBoxT<ZyGePoint2d, 2>;
template class KalGeBoundBoxT<ZyGePoint3d, 3>;

namespace {

// The box of the images of every corner of the box; an empty box stays empty.
template <class Box, class Matrix>
void boxOfImage(Box& box, const Matrix& transform)
{
    // Extending by the images of an empty box's corners would turn it into a valid one.
    if (box.isEmpty()) {
        return;
    }
    const auto minimum = box.minPoint();
    const auto maximum = box.maxPoint();
    Box image;
    // Each bit of the number picks the minimum or maximum on one axis. In the plane, corner 2
    // (binary 10) takes x from the minimum and y from the maximum.
    for (int corner = 0; corner < (1 << Box::kDimension); ++corner) {
        auto point = minimum;
        for (int axis = 0; axis < Box::kDimension; ++axis) {
            if ((corner & (1 << axis)) != 0) {
                point[axis] = maximum[axis];
            }
        }
        point.transformBy(transform);
        image.extend(point);
    }
    box = image;
}

} // namespace

KalGeBoundBox2d& KalGeBoundBox2d::transformBy(const ZyGeMatrix2d& transform)
{
    // Turning can enlarge the box, and turning back does not undo it: a unit square turned by 45
    // degrees has a box of side 1.41, and that box turned back gives side 2.
    boxOfImage(*this, transform);
    return *this;
}

KalGeBoundBox3d& KalGeBoundBox3d::transformBy(const ZyGeMatrix3d& transform)
{
    boxOfImage(*this, transform);
    return *this;
}
