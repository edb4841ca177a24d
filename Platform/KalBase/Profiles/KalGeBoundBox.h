// Boxes along the axes, in the plane and in space, given by their minimum and maximum corners. A new box is
// empty: its minimum lies above its maximum, so that the first point extended by becomes both corners.
// Unlike the host's bound blocks they are never turned: a transform boxes the transformed corners.
#pragma once

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"

class ZyGeMatrix2d;
class ZyGeMatrix3d;

template <class Point, int Dimension>
class KalGeBoundBoxT {
public:
    static constexpr int kDimension = Dimension;

    // Empty.
    KalGeBoundBoxT();
    // The box of the two points, in any order.
    KalGeBoundBoxT(const Point& first, const Point& second);

    const Point& minPoint() const { return m_min; }
    const Point& maxPoint() const { return m_max; }
    // The two corners as given, which may make the box empty.
    void set(const Point& minimum, const Point& maximum);
    void reset() { *this = KalGeBoundBoxT(); }

    // False when any minimum lies above its maximum.
    bool isValid() const;
    bool isEmpty() const { return !isValid(); }
    // The size along an axis (0 x, 1 y, 2 z); 0 for an empty box.
    double extent(int axis) const;
    double width() const { return extent(0); }
    double height() const { return extent(1); }
    Point center() const;

    KalGeBoundBoxT& extend(const Point& point);
    KalGeBoundBoxT& extend(const KalGeBoundBoxT& other);
    // Grows each side by the distance; a negative one shrinks, and may empty the box.
    KalGeBoundBoxT& swell(double distance);

    // Within the box or on its sides, by the tolerance.
    bool contains(const Point& point, double tolerance = 0.0) const;
    bool contains(const KalGeBoundBoxT& other, double tolerance = 0.0) const;
    // No common point, by the tolerance; an empty box is disjoint from everything.
    bool isDisjoint(const KalGeBoundBoxT& other, double tolerance = 0.0) const;

protected:
    Point m_min;
    Point m_max;
};

class KalGeBoundBox2d : public KalGeBoundBoxT<ZyGePoint2d, 2> {
public:
    using KalGeBoundBoxT::KalGeBoundBoxT;
    KalGeBoundBox2d(const KalGeBoundBoxT& box) : KalGeBoundBoxT(box) {}

    // The box of the image of the box's four corners.
    KalGeBoundBox2d& transformBy(const ZyGeMatrix2d& transform);
};

class KalGeBoundBox3d : public KalGeBoundBoxT<ZyGePoint3d, 3> {
public:
    using KalGeBoundBoxT::KalGeBoundBoxT;
    KalGeBoundBox3d(const KalGeBoundBoxT& box) : KalGeBoundBoxT(box) {}

    double depth() const { return extent(2); }
    // The box of the image of the box's eight corners.
    KalGeBoundBox3d& transformBy(const ZyGeMatrix3d& transform);
};

extern template class KalGeBoundBoxT<ZyGePoint2d, 2>;
extern template class KalGeBoundBoxT<ZyGePoint3d, 3>;
