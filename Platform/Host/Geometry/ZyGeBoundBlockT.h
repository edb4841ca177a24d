#pragma once

#include <array>
#include <memory>

#include "ZyGeSpace.h"

// An oriented box: a base point and one edge vector per axis, written once for the plane and for space.
// Edge vectors may be zero; a transform maps them and keeps their order. The minimum and maximum corners
// are those of the axis-aligned box around it.
template <class S>
class ZyGeBoundBlockT : public S::Entity {
public:
    using Point = typename S::Point;
    using Vector = typename S::Vector;
    using Matrix = typename S::Matrix;
    static constexpr int kDimension = S::kDimension;

    // From the minimum and maximum corners, along the axes.
    void setCorners(const Point& minimum, const Point& maximum);
    void setOriented(const Point& base, const std::array<Vector, kDimension>& edges);

    const Point& basePoint() const { return mBase; }
    const Vector& edge(int axis) const { return mEdges[axis]; }
    Point getMinPoint() const;
    Point getMaxPoint() const;
    void getMinMaxPoints(Point& minimum, Point& maximum) const;
    // Whether the edges run along the axes, each in the positive sense or zero.
    bool isBox() const;
    // Replaces an oriented block by the axis-aligned box around it.
    void setToBox(bool toBox);

    // Grows the box to contain the point (an oriented block turns into its axis-aligned box first).
    void extend(const Point& point);
    // Moves every side outward by the distance.
    void swell(double distance);
    bool contains(const Point& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Judged on the axis-aligned boxes.
    bool isDisjoint(const ZyGeBoundBlockT& other, const ZyGeTol& tol = ZyGeContext::gTol) const;

protected:
    ZyGeBoundBlockT();
    bool isEqualBlock(const ZyGeBoundBlockT& other, const ZyGeTol& tol) const;
    void transformBlock(const Matrix& m);
    // The coordinates of the point along the edges, as fractions of each edge (0 for a zero edge).
    bool localCoordinates(const Point& point, std::array<double, kDimension>& local, const ZyGeTol& tol) const;

    Point mBase;
    std::array<Vector, kDimension> mEdges;
};
