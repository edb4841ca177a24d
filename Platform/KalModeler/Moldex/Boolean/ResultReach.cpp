// The reach of a Boolean's result along directions, against its operands': a check that its volume cannot make.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Moldex::boolean {

namespace {

// The corners of the body that the patch makes of A: the patch's, and unless all of A's faces go, those of A's
// faces that stay.
WorkVector<Point3d> resultCorners(const Patch& patch, const Body& a, bool allOfAGoes)
{
    WorkVector<Point3d> corners;
    for (const PatchFace& face : patch.faces)
        for (const auto& corner : face.cycle)
            corners.push_back(patch.points[static_cast<std::size_t>(corner.vertex)]);
    const auto byRank = [](const Face* x, const Face* y) { return x->rank() < y->rank(); };
    for (const Face* face = allOfAGoes ? nullptr : a.faceList(); face; face = face->next()) {
        if (std::binary_search(patch.removed.begin(), patch.removed.end(), face, byRank))
            continue;
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            corners.push_back(edge->startPoint());
    }
    return corners;
}

// How far the points reach along a direction.
template <typename Points>
double reach(const Points& points, const Vector3d& direction)
{
    double farthest = kMinReal;
    for (const Point3d& p : points)
        farthest = std::max(farthest, p.asVector() % direction);
    return farthest;
}

// The corners of a body's faces: a vertex that no face uses bounds nothing.
WorkVector<Point3d> cornersOf(const Body& body)
{
    WorkVector<Point3d> corners;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            corners.push_back(edge->startPoint());
    }
    return corners;
}

} // namespace

// Whether a result reaches as far as the operation lets it along the normals of the faces that the Boolean
// looked at and of B's faces: a union exactly as far as the farther operand, a difference no farther than A, and
// exactly as far where A reaches farther than B, and an intersection no farther than either. This holds whatever the
// bodies' shapes, as the reach of a union is the larger of its operands' and a part reaches no farther than its whole,
// and it tells a result that lost or took in a part of a body standing out of the other one, which its volume need not:
// a union that takes a box standing out of a wall by its whole depth as lying inside it changes nothing, and nothing
// bounds from below what a union adds. Corners move by less than twice the tolerance.
bool keepsToReach(BoolOperType operation, const Model& model, const Patch& patch, const Body& a, const Body& b)
{
    WorkVector<Vector3d> directions;
    for (const WorkFace& face : model.faces)
        directions.push_back(face.plane.normal);
    for (const Face* face = b.faceList(); face; face = face->next())
        directions.push_back(face->plane().normal);
    const auto byCoordinates = [](const Vector3d& x, const Vector3d& y) {
        return std::tie(x.x, x.y, x.z) < std::tie(y.x, y.y, y.z);
    };
    std::sort(directions.begin(), directions.end(), byCoordinates);
    directions.erase(
        std::unique(directions.begin(), directions.end(),
                    [](const Vector3d& x, const Vector3d& y) { return x.x == y.x && x.y == y.y && x.z == y.z; }),
        directions.end());
    const WorkVector<Point3d> result = resultCorners(patch, a, operation == kBoolOperIntersect), ofA = cornersOf(a),
                              ofB = cornersOf(b);
    // An empty result reaches nowhere. What of A lies beyond B's reach lies outside B and stays in a difference,
    // as a box standing out of a wall by its whole depth does when the wall is cut from it.
    const double slack = 2 * model.tolerance();
    for (const Vector3d& direction : directions) {
        const double r = reach(result, direction), ra = reach(ofA, direction), rb = reach(ofB, direction);
        const bool within = operation == kBoolOperUnite      ? std::fabs(r - std::max(ra, rb)) <= slack
                            : operation == kBoolOperSubtract ? r <= ra + slack && (ra <= rb + slack || r >= ra - slack)
                                                             : r <= std::min(ra, rb) + slack;
        if (!within)
            return false;
    }
    return true;
}

} // namespace Moldex::boolean
