/*
 * Implements a block stored as a base point plus one edge vector per axis, written once as a
 * template and instantiated for the plane and for space. Questions about extents go through
 * getMinMaxPoints, which reduces the edges to axis-aligned corners; extend and setToBox store such
 * corners again through setCorners and so give up the orientation. Containment instead solves for
 * the point's fractions along the real edges. The concrete 2D and 3D classes wrap this shared
 * state in typed setters, getters and entity overrides.
 */
#include <algorithm>
#include <cmath>

#include "ZyGeBoundBlock2d.h"
#include "ZyGeBoundBlock3d.h"

template <class S>
ZyGeBoundBlockT<S>::ZyGeBoundBlockT() = default;

template <class S>
void ZyGeBoundBlockT<S>::setCorners(const Point& minimum, const Point& maximum)
{
    mBase = minimum;
    // Off-axis components are cleared because earlier oriented edges may have left some. Reversed
    // corners are kept as negative edges: 3 to 1 on an axis gives base 3 and edge -2, which
    // getMinMaxPoints still reads as 1 to 3.
    for (int axis = 0; axis < kDimension; ++axis) {
        mEdges[axis] = Vector();
        mEdges[axis][axis] = maximum[axis] - minimum[axis];
    }
}

template <class S>
void ZyGeBoundBlockT<S>::setOriented(const Point& base, const std::array<Vector, kDimension>& edges)
{
    mBase = base;
    mEdges = edges;
}

template <class S>
void ZyGeBoundBlockT<S>::getMinMaxPoints(Point& minimum, Point& maximum) const
{
    minimum = mBase;
    maximum = mBase;
    // Every corner is the base plus some subset of the edges, so summing negative and positive
    // components separately gives the extremes without visiting the corners. Base (0, 0) with
    // edges (2, 1) and (-1, 3) gives minimum (-1, 0) and maximum (2, 4).
    for (int axis = 0; axis < kDimension; ++axis)
        for (int edge = 0; edge < kDimension; ++edge) {
            const double along = mEdges[edge][axis];
            if (along < 0.0)
                minimum[axis] += along;
            else
                maximum[axis] += along;
        }
}

template <class S>
typename S::Point ZyGeBoundBlockT<S>::getMinPoint() const
{
    Point minimum, maximum;
    getMinMaxPoints(minimum, maximum);
    return minimum;
}

template <class S>
typename S::Point ZyGeBoundBlockT<S>::getMaxPoint() const
{
    Point minimum, maximum;
    getMinMaxPoints(minimum, maximum);
    return maximum;
}

template <class S>
bool ZyGeBoundBlockT<S>::isBox() const
{
    for (int edge = 0; edge < kDimension; ++edge)
        for (int axis = 0; axis < kDimension; ++axis) {
            const double along = mEdges[edge][axis];
            // The comparison is exact, so a tiny off-axis component left by a rotation is enough
            // to make the block count as oriented.
            if (axis == edge ? along < 0.0 : along != 0.0)
                return false;
        }
    return true;
}

template <class S>
void ZyGeBoundBlockT<S>::setToBox(bool toBox)
{
    if (!toBox || isBox())
        return;
    Point minimum, maximum;
    getMinMaxPoints(minimum, maximum);
    setCorners(minimum, maximum);
}

template <class S>
void ZyGeBoundBlockT<S>::extend(const Point& point)
{
    Point minimum, maximum;
    getMinMaxPoints(minimum, maximum);
    for (int axis = 0; axis < kDimension; ++axis) {
        minimum[axis] = std::min(minimum[axis], point[axis]);
        maximum[axis] = std::max(maximum[axis], point[axis]);
    }
    setCorners(minimum, maximum);
}

template <class S>
void ZyGeBoundBlockT<S>::swell(double distance)
{
    // Each edge grows by the distance at both ends; a zero edge grows along its own axis.
    for (int edge = 0; edge < kDimension; ++edge) {
        // The distance is measured along the edge, which needs a unit direction: an edge (4, 0)
        // swollen by 1 moves the base back by 1 and becomes (6, 0).
        Vector direction = mEdges[edge];
        const double edgeLength = direction.length();
        if (edgeLength > 0.0)
            direction /= edgeLength;
        else {
            direction = Vector();
            direction[edge] = 1.0;
        }
        mBase -= direction * distance;
        mEdges[edge] = direction * (edgeLength + 2.0 * distance);
    }
}

namespace {

// Solves the k x k system g x = b (k at most 3) by elimination with partial pivoting; false when singular.
bool solveSmallSystem(double (&g)[3][3], double (&b)[3], int k)
{
    // Each pass clears its column above the pivot as well as below, so a diagonal matrix remains
    // and one division per row finishes the job. Both arguments are overwritten: b ends as the
    // solution and g is used up.
    for (int column = 0; column < k; ++column) {
        int pivot = column;
        for (int row = column + 1; row < k; ++row)
            if (std::fabs(g[row][column]) > std::fabs(g[pivot][column]))
                pivot = row;
        if (g[pivot][column] == 0.0)
            return false;
        std::swap(g[pivot], g[column]);
        std::swap(b[pivot], b[column]);
        for (int row = 0; row < k; ++row) {
            if (row == column)
                continue;
            const double factor = g[row][column] / g[column][column];
            for (int c = column; c < k; ++c)
                g[row][c] -= factor * g[column][c];
            b[row] -= factor * b[column];
        }
    }
    for (int row = 0; row < k; ++row)
        b[row] /= g[row][row];
    return true;
}

} // namespace

template <class S>
bool ZyGeBoundBlockT<S>::localCoordinates(const Point& point, std::array<double, kDimension>& local,
                                          const ZyGeTol& tol) const
{
    // The edges of an oriented block need not be orthogonal: solve for the coefficients along the non-zero
    // edges through their Gram matrix. What the edges cannot reach must lie within the tolerance.
    const Vector offset = point - mBase;
    // Zero edges are left out because their zero rows would make the matrix singular; used maps
    // each row of the reduced system back to its edge.
    int used[3];
    int count = 0;
    for (int edge = 0; edge < kDimension; ++edge) {
        local[edge] = 0.0;
        if (mEdges[edge].lengthSqrd() > 0.0)
            used[count++] = edge;
    }
    double gram[3][3];
    double coefficients[3];
    // Edges (2, 0) and (1, 1) with offset (2, 1) give the rows (4, 2) and (2, 2) with right-hand
    // sides 4 and 3, solved by 0.5 and 1.
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column)
            gram[row][column] = mEdges[used[row]].dotProduct(mEdges[used[column]]);
        coefficients[row] = offset.dotProduct(mEdges[used[row]]);
    }
    // With no usable edge the block is a single point, and the remainder test below alone decides.
    if (count > 0 && !solveSmallSystem(gram, coefficients, count))
        return false;
    Vector remainder = offset;
    for (int index = 0; index < count; ++index) {
        local[used[index]] = coefficients[index];
        remainder -= mEdges[used[index]] * coefficients[index];
    }
    return remainder.length() <= tol.equalPoint();
}

template <class S>
bool ZyGeBoundBlockT<S>::contains(const Point& point, const ZyGeTol& tol) const
{
    std::array<double, kDimension> local;
    if (!localCoordinates(point, local, tol))
        return false;
    // Local coordinates are fractions, so the tolerance is divided by the edge length: 0.01 on an
    // edge of 10 allows -0.001 to 1.001. A zero edge has coordinate 0 and passes here.
    for (int edge = 0; edge < kDimension; ++edge) {
        const double edgeLength = mEdges[edge].length();
        const double slack = edgeLength > 0.0 ? tol.equalPoint() / edgeLength : 0.0;
        if (local[edge] < -slack || local[edge] > 1.0 + slack)
            return false;
    }
    return true;
}

template <class S>
bool ZyGeBoundBlockT<S>::isDisjoint(const ZyGeBoundBlockT& other, const ZyGeTol& tol) const
{
    Point minimum, maximum, otherMinimum, otherMaximum;
    getMinMaxPoints(minimum, maximum);
    other.getMinMaxPoints(otherMinimum, otherMaximum);
    // One separated axis is enough. Boxes that touch are not disjoint, and for oriented blocks a
    // false result does not prove that the blocks themselves meet.
    for (int axis = 0; axis < kDimension; ++axis)
        if (otherMinimum[axis] > maximum[axis] + tol.equalPoint() ||
            otherMaximum[axis] < minimum[axis] - tol.equalPoint())
            return true;
    return false;
}

template <class S>
bool ZyGeBoundBlockT<S>::isEqualBlock(const ZyGeBoundBlockT& other, const ZyGeTol& tol) const
{
    // Compares the stored form, not the shape: the same rectangle described from another corner or
    // with its edges swapped is unequal.
    if (!mBase.isEqualTo(other.mBase, tol))
        return false;
    for (int edge = 0; edge < kDimension; ++edge)
        if ((mEdges[edge] - other.mEdges[edge]).length() > tol.equalPoint())
            return false;
    return true;
}

template <class S>
void ZyGeBoundBlockT<S>::transformBlock(const Matrix& m)
{
    mBase.transformBy(m);
    for (auto& edge : mEdges)
        edge.transformBy(m);
}

// The headers declare these instantiations extern, so they must be generated here, where the
// member bodies are, for other sources to link.
template class ZyGeBoundBlockT<ZyGeSpace2d>;
template class ZyGeBoundBlockT<ZyGeSpace3d>;

ZyGeBoundBlock2d& ZyGeBoundBlock2d::set(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum)
{
    setCorners(minimum, maximum);
    return *this;
}

ZyGeBoundBlock2d& ZyGeBoundBlock2d::set(const ZyGePoint2d& base, const ZyGeVector2d& edge1, const ZyGeVector2d& edge2)
{
    setOriented(base, {edge1, edge2});
    return *this;
}

void ZyGeBoundBlock2d::get(ZyGePoint2d& base, ZyGeVector2d& edge1, ZyGeVector2d& edge2) const
{
    base = mBase;
    edge1 = mEdges[0];
    edge2 = mEdges[1];
}

bool ZyGeBoundBlock2d::isEqualTo(const ZyGeEntity2d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualBlock(static_cast<const ZyGeBoundBlock2d&>(other), tol);
}

ZyGeBoundBlock2d& ZyGeBoundBlock2d::transformBy(const ZyGeMatrix2d& m)
{
    transformBlock(m);
    return *this;
}

ZyGeBoundBlock3d& ZyGeBoundBlock3d::set(const ZyGePoint3d& minimum, const ZyGePoint3d& maximum)
{
    setCorners(minimum, maximum);
    return *this;
}

ZyGeBoundBlock3d& ZyGeBoundBlock3d::set(const ZyGePoint3d& base, const ZyGeVector3d& edge1, const ZyGeVector3d& edge2,
                                        const ZyGeVector3d& edge3)
{
    setOriented(base, {edge1, edge2, edge3});
    return *this;
}

void ZyGeBoundBlock3d::get(ZyGePoint3d& base, ZyGeVector3d& edge1, ZyGeVector3d& edge2, ZyGeVector3d& edge3) const
{
    base = mBase;
    edge1 = mEdges[0];
    edge2 = mEdges[1];
    edge3 = mEdges[2];
}

bool ZyGeBoundBlock3d::isEqualTo(const ZyGeEntity3d& other, const ZyGeTol& tol) const
{
    return other.type() == type() && isEqualBlock(static_cast<const ZyGeBoundBlock3d&>(other), tol);
}

ZyGeBoundBlock3d& ZyGeBoundBlock3d::transformBy(const ZyGeMatrix3d& m)
{
    transformBlock(m);
    return *this;
}
