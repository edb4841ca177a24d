// A check of a Boolean's classification against points tested one by one: slower than deciding regions at
// their edges, but it cannot be misled by a cut that was lost.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>

namespace Moldex::boolean {

namespace {

// How far a point lies from a box at least, 0 inside it.
double distanceFromBox(const Interval3d& box, const Point3d& p)
{
    double squared = 0;
    for (int i = 0; i < 3; ++i) {
        const double out = std::max({box.lower[i] - p[i], p[i] - box.upper[i], 0.0});
        squared += out * out;
    }
    return std::sqrt(squared);
}

// The box of a face's loops in local coordinates.
Interval3d boxOfLoops(const Model& model, const WorkVector<WorkLoop>& loops)
{
    Interval3d box;
    for (const WorkLoop& loop : loops)
        for (const WorkHalfEdge& half : loop)
            box += model.points[static_cast<std::size_t>(half.from)];
    return box;
}

// Whether a point lies farther than the clearance from every face of B: from its plane or from its box, either
// of which is nearer than the face.
bool clearOfB(const Model& model, const Point3d& p, double clearance)
{
    for (const WorkFace& face : model.faces)
        if (face.body == kBodyB && std::fabs(face.plane.distance(p)) <= clearance &&
            distanceFromBox(face.box, p) <= clearance)
            return false;
    for (const Model::FarFace& far : model.farFaces) {
        if (far.body != kBodyB)
            continue;
        const Plane& world = far.source->plane();
        const Plane plane(world.normal, world.d + world.normal % model.origin().asVector());
        if (std::fabs(plane.distance(p)) <= clearance && distanceFromBox(boxOfLoops(model, far.loops), p) <= clearance)
            return false;
    }
    return true;
}

} // namespace

// Each region of A decided in or out of B is tested once more at a point well inside it, where that point lies
// clear of B's faces by many tolerances, so that no tolerance can make it lie in B and out of it both: a region
// taken as out of B whose point lies in B, or the reverse, was decided by a flood through a cut that unification
// lost, and the result would keep or drop a part of A that the operation must not. Run on retries only, where
// the tolerance is wide enough to move a vertex off a thin wedge's edge.
bool agreesWithPointTests(const Model& model)
{
    const double clearance = 16 * model.tolerance();
    for (const Region& region : model.regions) {
        const bool decided = region.status == Region::kIn || region.status == Region::kOut;
        if (!decided || region.collapsed || region.loops.empty() || region.loops.front().size() < 3 ||
            model.faces[static_cast<std::size_t>(region.face)].body != kBodyA)
            continue;
        const Point3d probe = interiorPoint(model, region);
        if (clearOfB(model, probe, clearance) && model.insideBody(kBodyB, probe) != (region.status == Region::kIn))
            return false;
    }
    return true;
}

} // namespace Moldex::boolean
