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

} // namespace

bool clearOfBody(const Model& model, int body, const Point3d& p, double clearance)
{
    for (const WorkFace& face : model.faces)
        if (face.body == body && std::fabs(face.plane.distance(p)) <= clearance &&
            distanceFromBox(face.box, p) <= clearance)
            return false;
    for (const Model::FarFace& far : model.farFaces) {
        if (far.body != body)
            continue;
        const Plane& world = far.source->plane();
        const Plane plane(world.normal, world.d + world.normal % model.origin().asVector());
        if (std::fabs(plane.distance(p)) <= clearance && distanceFromBox(boxOfLoops(model, far.loops), p) <= clearance)
            return false;
    }
    return true;
}

// Each region decided in or out of the other body is tested once more at a point well inside it, where that
// point lies clear of the other body's faces by many first tolerances, so that no tolerance can make it lie in that
// body and out of it both: a region taken as out of the other body whose point lies in it, or the reverse, was decided
// by a flood through a cut that unification lost, and the result would keep or drop a part of a body that the
// operation must not. A cut is lost so where rounding puts a vertex exactly a tolerance from an entity of the other
// body on it for one face and off it for the next, at the first tolerance as at a retry's wider one, which can also
// move a vertex off a thin wedge's edge.
bool agreesWithPointTests(const Model& model)
{
    const double clearance = 16 * pointTestTolerance(model);
    for (const Region& region : model.regions) {
        const bool decided = region.status == Region::kIn || region.status == Region::kOut;
        if (!decided || region.collapsed || region.loops.empty() || region.loops.front().size() < 3)
            continue;
        const int other = model.faces[static_cast<std::size_t>(region.face)].body == kBodyA ? kBodyB : kBodyA;
        const Point3d probe = interiorPoint(model, region);
        if (clearOfBody(model, other, probe, clearance) &&
            model.insideBody(other, probe) != (region.status == Region::kIn))
            return false;
    }
    return true;
}

// A body all of whose faces the model works, and whose regions are decided alike, in or out of the other body, but
// for those coinciding with the other body's and strips narrower than a point test can tell, is kept or dropped
// whole on the decision at its clearest common edge, which floods across it. Where a bottom edge of a block lies
// exactly a tolerance below a top, rounding decides whether that edge lies within the tolerance, and the decision
// there can take the whole block into the top, so that the union would drop it and the intersection keep it. A
// point well inside one of its regions, clear of the other body by many tolerances, must then lie where the
// decision puts it. Bodies decided part by part, or with faces the model leaves as they are, are left to the
// decisions at their edges, which a test of one point could not confirm.
bool agreesWhereDecidedWhole(const Model& model, const Body& b)
{
    constexpr int kProbes = 4;
    const double clearance = 16 * pointTestTolerance(model);
    const auto isStrip = [&](const Region& region) {
        double perimeter = 0;
        Vector3d area;
        const Point3d& apex = model.points[static_cast<std::size_t>(region.loops.front().front().from)];
        for (const WorkLoop& loop : region.loops)
            for (const WorkHalfEdge& half : loop) {
                const Point3d& from = model.points[static_cast<std::size_t>(half.from)];
                const Point3d& to = model.points[static_cast<std::size_t>(half.to)];
                perimeter += from.distanceTo(to);
                area += (from - apex) * (to - apex);
            }
        // Twice the area over the perimeter is a strip's width; the cross products sum to twice the area.
        return area.length() <= clearance * perimeter;
    };
    WorkVector<std::size_t> in, out;
    for (const int body : {kBodyA, kBodyB}) {
        const auto ofBody = [&](const auto& face) { return face.body == body; };
        if (std::any_of(model.farFaces.begin(), model.farFaces.end(), ofBody) ||
            std::count_if(model.faces.begin(), model.faces.end(), ofBody) !=
                (body == kBodyA ? model.bodyA() : b).faceCount())
            continue;
        in.clear();
        out.clear();
        for (std::size_t r = 0; r < model.regions.size(); ++r) {
            const Region& region = model.regions[r];
            if (model.faces[static_cast<std::size_t>(region.face)].body == body && !region.collapsed &&
                !region.loops.empty() && region.loops.front().size() >= 3) {
                if (region.status == Region::kIn)
                    in.push_back(r);
                else if (region.status == Region::kOut)
                    out.push_back(r);
            }
        }
        // The fewer are strips, or there are none.
        WorkVector<std::size_t>& fewer = in.size() < out.size() ? in : out;
        if (!std::all_of(fewer.begin(), fewer.end(), [&](std::size_t r) { return isStrip(model.regions[r]); }))
            continue;
        const Region::Status status = &fewer == &in ? Region::kOut : Region::kIn;
        WorkVector<std::size_t>& wide = &fewer == &in ? out : in;
        if (wide.empty())
            continue;
        // Regions of fewer corners first, as finding a point well inside a region costs the square of its corners.
        const auto corners = [&](std::size_t r) {
            std::size_t count = 0;
            for (const WorkLoop& loop : model.regions[r].loops)
                count += loop.size();
            return count;
        };
        std::stable_sort(wide.begin(), wide.end(),
                         [&](std::size_t x, std::size_t y) { return corners(x) < corners(y); });
        const int other = body == kBodyA ? kBodyB : kBodyA;
        // A strip has no point clear of the other body that it lies along, so it is passed over without counting
        // towards the probes: where the slivers of a box lying flush a tolerance inside a face are its regions of
        // fewest corners, they would use up the probes before its wide faces are reached.
        int probes = 0;
        for (const std::size_t r : wide) {
            if (isStrip(model.regions[r]))
                continue;
            const Point3d probe = interiorPoint(model, model.regions[r]);
            if (clearOfBody(model, other, probe, clearance)) {
                if (model.insideBody(other, probe) != (status == Region::kIn))
                    return false;
                break;
            }
            if (++probes == kProbes)
                break;
        }
    }
    return true;
}

} // namespace Moldex::boolean
