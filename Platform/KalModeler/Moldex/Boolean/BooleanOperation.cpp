// The Boolean of two bodies: cull, then the phases of the working model, then checks; on failure the whole
// operation runs again with a wider tolerance, and throws when the widest fails too.
#include "Moldex/Boolean/BooleanModel.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Moldex {

namespace {

// The tolerance grows with the coordinates, as rounding does: 2^-48 of the largest one.
constexpr double kRelativeTolerance = 0x1p-48;
// Each retry widens the tolerance by this factor; the last try uses 16 times the first.
constexpr double kRetryFactor = 4;
constexpr int kTries = 3;
// The part of the first tolerance at which a union is made once more where the first kept a contact on both faces, as
// where a face lies behind another the whole tolerance deep: below the depth at which such a face counts as lying so,
// and below the distance at which a corner a tolerance from the other body, to rounding, counts as lying on it.
constexpr double kNarrowing = 1 - 2e-2;
// Rounding allowed in the volume check, relative to the operands' volumes.
constexpr double kVolumeRounding = 1e-9;
// A body whose volume is at most its area times this many point tolerances has no thickness: the width below
// which face splitting drops a region as having no area.
constexpr double kSkinThickness = 1e-3;
// A width measured between corners rounds by up to this part of the largest coordinate among them: each corner
// rounds in its last place as it is made, turned and moved, and so does the direction the width is measured along.
constexpr double kWidthRounding = 0x1p-51;
// A corner's distance from a plane rounds by up to this part of the largest coordinate among it and the corners the
// plane was fitted through: a corner put the tolerance from a face, to rounding, lies that far from it and no farther.
constexpr double kCornerRounding = 4 * kWidthRounding;

// How wide a part of a face must be to be a tolerance wide to rounding, its corners reaching `reach` from the world's
// origin along an axis: the tolerance less the fraction of it within which two points are one, and less what the
// width's own measure rounds by. A part exactly as wide as that fraction leaves then counts as a tolerance wide
// wherever it lies and however it is turned. Measured against the fraction alone, the foot of a fin standing 0.999
// tolerances over a top's edge at the origin, lying on the top over a strip that wide, came out some hundred-millionths
// of a tolerance either side of it by placement, and the last place of a coordinate decided whether the fin lay on the
// top or the two were set side by side.
double toleranceWideToRounding(double tolerance, double reach)
{
    return (1 - boolean::kSamePointFraction) * tolerance - kWidthRounding * reach;
}

// How far the points reach along an axis from the world's origin.
template <class Points>
double reachOf(const Points& points)
{
    double reach = 0;
    for (const Point3d& p : points)
        reach = std::max({reach, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return reach;
}

// Whether the change of volume lies where the operation puts it. The bounds hold for A inside out too, as its
// complement obeys them; they hold only for an outward B.
// The volume that rounding and the tolerance may add or take away.
double volumeSlack(const boolean::Patch& patch, const Body& b, double tolerance)
{
    return 4 * tolerance * (patch.removedArea + b.surfaceArea()) +
           kVolumeRounding * (patch.volumeRounding + std::fabs(b.volume()));
}

bool plausibleVolume(BoolOperType operation, const boolean::Patch& patch, const Body& b, double tolerance)
{
    const double vb = b.volume();
    if (vb < 0)
        return true;
    const double slack = volumeSlack(patch, b, tolerance);
    const double change = patch.volumeAdded - patch.volumeRemoved;
    switch (operation) {
    case kBoolOperUnite:
        return change >= -slack && change <= vb + slack;
    case kBoolOperSubtract:
        return change >= -vb - slack && change <= slack;
    case kBoolOperIntersect: {
        // Every face of A goes, so what was removed is A's volume.
        const double va = patch.volumeRemoved, v = patch.volumeAdded;
        return va < 0 || (v >= -slack && v <= std::min(va, vb) + slack);
    }
    }
    return false;
}

// The volume of the body that the patch makes of A, summed about the patch's first corner: the patch's faces,
// and unless all of A's faces go, those of A's faces that stay. Where the products of long vectors running nearly
// parallel may round by more than the sum is worth, as for a sliver far from the origin, it is summed again with
// each product rounded once, as the body's volume is.
double resultVolume(const boolean::Patch& patch, const Body& a, bool allOfAGoes)
{
    const Point3d apex = patch.points[static_cast<std::size_t>(patch.faces.front().cycle.front().vertex)];
    const auto byRank = [](const Face* x, const Face* y) { return x->rank() < y->rank(); };
    const auto sixfoldVolume = [&](auto cross) {
        double sixfold = 0;
        int count = 0;
        for (const boolean::PatchFace& face : patch.faces) {
            const Vector3d first = patch.points[static_cast<std::size_t>(face.cycle.front().vertex)] - apex;
            for (std::size_t i = 1; i + 1 < face.cycle.size(); ++i, ++count)
                sixfold += first % cross(patch.points[static_cast<std::size_t>(face.cycle[i].vertex)] - apex,
                                         patch.points[static_cast<std::size_t>(face.cycle[i + 1].vertex)] - apex);
        }
        for (const Face* face = allOfAGoes ? nullptr : a.faceList(); face; face = face->next()) {
            if (std::binary_search(patch.removed.begin(), patch.removed.end(), face, byRank))
                continue;
            const Edge* start = face->edgeLoop();
            const Vector3d first = start->startPoint() - apex;
            const Edge* edge = start->next();
            for (int i = 1; i + 1 < face->edgeCount(); ++i, edge = edge->next(), ++count)
                sixfold += first % cross(edge->startPoint() - apex, edge->endPoint() - apex);
        }
        return std::pair(sixfold, count);
    };
    const auto [sixfold, count] = sixfoldVolume([](const Vector3d& u, const Vector3d& v) { return u * v; });
    Interval3d box = allOfAGoes ? Interval3d() : a.interval();
    for (const boolean::PatchFace& face : patch.faces)
        for (const boolean::PatchEntry& entry : face.cycle)
            box += patch.points[static_cast<std::size_t>(entry.vertex)];
    const Vector3d extent = box.upper - box.lower;
    if (!tripleSumMayRound(count, extent.x + extent.y + extent.z, std::fabs(sixfold)))
        return sixfold / 6;
    return sixfoldVolume([](const Vector3d& u, const Vector3d& v) { return u.accurateCross(v); }).first / 6;
}

// Whether an edge of one of the faces that the result takes in passes through the inside of another face of the
// result that shares no vertex with it, farther than the crossing margin from its plane on both sides and from its
// boundary, as the validity test of a body asks; the margin is taken at the patch's largest coordinate, which is at
// most the result's, so that a patch passing here passes that test. Faces of one body are tested against each other as
// well as against the other body's: the lumps of one body put together may overlap by less than the tolerance, so that
// faces of two lumps cross where no edge of either shows it, and an edge that the Boolean draws across one of them,
// such as a bridge to a new hole, passes through the other. A's faces that stay are tested too, but only against
// those edges of A's faces that A did not have; so is any face of A that lies within the face it comes from, since
// an edge of A passing through it passed through that face before. A face of A merged from two or more of A's faces
// is tested against the edges of A's faces that stay as well: an edge of A may cross the seam between the faces,
// on the boundary of both, and so pass through the inside of the merged face. A face's corners may lie off its
// plane by up to the planarity allowance, as where one was moved onto an edge of the other body, so the point where
// an edge meets the plane may lie that far outside the box of the corners and still inside the face as the winding
// tells it.
bool patchSelfIntersects(const boolean::Patch& patch, const Body& a, double largest)
{
    const double eps = crossingMargin(largest), allowance = planarityAllowance(largest);
    struct Flat {
        Interval3d box;
        Plane plane;
        const boolean::PatchFace* face = nullptr; // a face of the patch, or
        const Face* staying = nullptr;            // one of A's faces that stay
        bool ofA = true;
        bool inSource = true;                   // one of A's faces, lying in the face it comes from
        bool merged = false;                    // a face of A merged from two or more of A's faces
        boolean::WorkVector<std::size_t> added; // for a face of A, its edges that A did not have
        boolean::WorkVector<Point2d> ring;      // made when first asked for
    };
    const auto point = [&](int vertex) -> const Point3d& { return patch.points[static_cast<std::size_t>(vertex)]; };
    // Whether the patch's edge from the i-th corner of the cycle is one of A's edges, at its place in A.
    const auto edgeOfA = [&](const boolean::PatchFace& face, std::size_t i) {
        const Edge* source = face.cycle[i].source;
        return source && source->face()->body() == &a && point(face.cycle[i].vertex) == source->startPoint() &&
               point(face.cycle[(i + 1) % face.cycle.size()].vertex) == source->endPoint();
    };
    boolean::WorkVector<Flat> flats(patch.faces.size());
    Interval3d addedReach;  // of the edges of A's faces that A did not have
    Interval3d mergedReach; // of the faces of A merged from two or more of A's faces
    for (std::size_t f = 0; f < patch.faces.size(); ++f) {
        const boolean::PatchFace& face = patch.faces[f];
        Flat& flat = flats[f];
        flat.face = &face;
        flat.ofA = face.source->body() == &a;
        // A piece of a face of A lies in that face where it is bounded by pieces of the face's own edges and by
        // edges that the Boolean made, and is not merged with a face of B or another face of A.
        flat.inSource = flat.ofA;
        for (std::size_t i = 0; flat.ofA && i < face.cycle.size(); ++i) {
            const Edge* source = face.cycle[i].source;
            flat.inSource = flat.inSource && (!source || source->face() == face.source);
            flat.merged = flat.merged || (source && source->face() != face.source && source->face()->body() == &a);
            if (!edgeOfA(face, i)) {
                flat.added.push_back(i);
                addedReach += point(face.cycle[i].vertex);
                addedReach += point(face.cycle[(i + 1) % face.cycle.size()].vertex);
            }
        }
        flat.plane = face.flipped ? face.source->plane().negated() : face.source->plane();
        for (const boolean::PatchEntry& entry : face.cycle)
            flat.box += point(entry.vertex);
        if (flat.merged)
            mergedReach += flat.box;
    }
    // A's faces that stay near those edges and merged faces, and the patch's numbers of their vertices, or -1 for a
    // vertex that the patch does not use. Their own edges are tested only against merged faces: where one passes
    // through another face of A it passed through it before, and they lie farther than the tolerance from B's box,
    // which holds B's faces.
    const auto byRank = [](const Face* x, const Face* y) { return x->rank() < y->rank(); };
    std::vector<const Face*> near;
    Interval3d reach = addedReach;
    reach += mergedReach;
    if (!reach.isEmpty())
        a.facesNear(reach.inflate(eps), near);
    boolean::WorkHashMap<const Vertex*, int> numberOf;
    for (const Face* face : near)
        if (!std::binary_search(patch.removed.begin(), patch.removed.end(), face, byRank)) {
            if (numberOf.empty())
                for (std::size_t id = 0; id < patch.existing.size(); ++id)
                    if (patch.existing[id])
                        numberOf.emplace(patch.existing[id], static_cast<int>(id));
            Flat flat;
            flat.staying = face;
            flat.plane = face->plane();
            flat.box = face->interval();
            flats.push_back(std::move(flat));
        }
    // The corners of a face in cycle order, with the vertex numbers of the result.
    const auto forCorners = [&](const Flat& flat, const auto& visit) {
        if (flat.face) {
            for (const boolean::PatchEntry& entry : flat.face->cycle)
                visit(point(entry.vertex), entry.vertex);
            return;
        }
        const Edge* edge = flat.staying->edgeLoop();
        for (int i = 0; i < flat.staying->edgeCount(); ++i, edge = edge->next()) {
            const auto found = numberOf.find(edge->vertex());
            visit(edge->startPoint(), found == numberOf.end() ? -1 : found->second);
        }
    };
    // Whether the point of the other face's plane lies inside it farther than the tolerance from its boundary, as
    // the validity test tells it: the distance from each edge in space, the inside by the winding in the plane.
    const auto clearInside = [&](const Point3d& p, std::size_t g) {
        Flat& flat = flats[g];
        const Projection2d projection(flat.plane.normal);
        if (flat.ring.empty())
            forCorners(flat, [&](const Point3d& corner, int) { flat.ring.push_back(projection(corner)); });
        bool nearBoundary = false, started = false;
        Point3d first, previous;
        const auto edgeTo = [&](const Point3d& to) {
            const Vector3d along = to - previous;
            const double t =
                along.lengthSqrd() > 0 ? std::clamp(((p - previous) % along) / along.lengthSqrd(), 0.0, 1.0) : 0;
            nearBoundary = p.distanceTo(previous + along * t) <= eps;
        };
        forCorners(flat, [&](const Point3d& corner, int) {
            if (nearBoundary)
                return;
            if (started)
                edgeTo(corner);
            else
                first = corner;
            started = true;
            previous = corner;
        });
        if (started && !nearBoundary)
            edgeTo(first);
        if (nearBoundary)
            return false;
        const Point2d at = projection(p);
        int winding = 0;
        for (std::size_t k = 0, m = flat.ring.size(); k < m; ++k)
            winding += windingCrossing(at, flat.ring[k], flat.ring[(k + 1) % m]);
        return winding != 0;
    };
    boolean::WorkVector<Point3d> stayingCorners;
    const auto pierces = [&](std::size_t f, std::size_t g) {
        const Flat& edges = flats[f];
        const bool onlyNew = !edges.staying && edges.ofA && flats[g].inSource;
        if (edges.staying ? !flats[g].merged : onlyNew && edges.added.empty())
            return false;
        const Plane& plane = flats[g].plane;
        // Only a face whose box reaches beyond the tolerance on both sides of the plane can cross it.
        const Interval3d& box = edges.box;
        const Vector3d half = box.size() * 0.5;
        const double middle = plane.distance(box.center()), reach = std::fabs(plane.normal.x) * half.x +
                                                                    std::fabs(plane.normal.y) * half.y +
                                                                    std::fabs(plane.normal.z) * half.z;
        if (middle - reach >= -eps || middle + reach <= eps)
            return false;
        // The edge from `from` to `to`, whose distances from the plane are da and db.
        const auto crosses = [&](const Point3d& from, const Point3d& to, double da, double db) {
            if (!((da > eps && db < -eps) || (da < -eps && db > eps)))
                return false;
            const Point3d crossing = lerp(from, to, da / (da - db));
            return Interval3d(flats[g].box).inflate(allowance).contains(crossing) && clearInside(crossing, g);
        };
        // Every corner's distance is taken once, for the edges to and from it.
        const auto anyCrossing = [&](std::size_t n, const auto& corner) {
            if (n == 0)
                return false;
            const Point3d* from = &corner(0);
            const double firstDistance = plane.distance(*from);
            double da = firstDistance;
            for (std::size_t i = 0; i < n; ++i) {
                const bool last = i + 1 == n;
                const Point3d* to = &corner(last ? 0 : i + 1);
                const double db = last ? firstDistance : plane.distance(*to);
                if (crosses(*from, *to, da, db))
                    return true;
                from = to;
                da = db;
            }
            return false;
        };
        if (edges.staying) {
            stayingCorners.clear();
            forCorners(edges, [&](const Point3d& corner, int) { stayingCorners.push_back(corner); });
            return anyCrossing(stayingCorners.size(),
                               [&](std::size_t i) -> const Point3d& { return stayingCorners[i]; });
        }
        const auto& cycle = edges.face->cycle;
        const std::size_t n = cycle.size();
        if (onlyNew)
            return std::any_of(edges.added.begin(), edges.added.end(), [&](std::size_t i) {
                const Point3d &from = point(cycle[i].vertex), &to = point(cycle[(i + 1) % n].vertex);
                return crosses(from, to, plane.distance(from), plane.distance(to));
            });
        return anyCrossing(n, [&](std::size_t i) -> const Point3d& { return point(cycle[i].vertex); });
    };
    const auto shareAVertex = [&](std::size_t f, std::size_t g) {
        bool shared = false;
        forCorners(flats[f], [&](const Point3d&, int x) {
            if (x >= 0 && !shared)
                forCorners(flats[g], [&](const Point3d&, int y) { shared = shared || x == y; });
        });
        return shared;
    };
    // A sweep along x over the faces' boxes.
    boolean::WorkVector<std::size_t> order(flats.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return flats[x].box.lower.x < flats[y].box.lower.x; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Interval3d box = Interval3d(flats[order[i]].box).inflate(eps);
        for (std::size_t j = i + 1; j < order.size() && flats[order[j]].box.lower.x <= box.upper.x; ++j) {
            const std::size_t f = order[i], g = order[j];
            if (box.intersects(flats[g].box) && (pierces(f, g) || pierces(g, f)) && !shareAVertex(f, g))
                return true;
        }
    }
    return false;
}

// Whether the faces that the result takes in are sound, as a valid body needs them beyond being closed: each
// corner lies within the planarity allowance of the plane the face takes from its source, each face has area,
// and a solid that had volume keeps some. Judged on the patch's own corners, whose largest coordinate is at
// most the result's, so that a patch passing here passes the same test on the committed body.
bool soundFaces(BoolOperType operation, const boolean::Patch& patch, const Body& a)
{
    double largest = 0;
    for (const boolean::PatchFace& face : patch.faces)
        for (const boolean::PatchEntry& entry : face.cycle) {
            const Point3d& p = patch.points[static_cast<std::size_t>(entry.vertex)];
            largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        }
    const double allowance = planarityAllowance(largest);
    double patchArea = 0;
    for (const boolean::PatchFace& face : patch.faces) {
        const Plane plane = face.flipped ? face.source->plane().negated() : face.source->plane();
        const Point3d& origin = patch.points[static_cast<std::size_t>(face.cycle.front().vertex)];
        Vector3d area;
        for (std::size_t i = 0; i < face.cycle.size(); ++i) {
            const Point3d& p = patch.points[static_cast<std::size_t>(face.cycle[i].vertex)];
            if (std::fabs(plane.distance(p)) > allowance)
                return false;
            if (i >= 1 && i + 1 < face.cycle.size())
                area += (p - origin) * (patch.points[static_cast<std::size_t>(face.cycle[i + 1].vertex)] - origin);
        }
        if (area.isNull(0))
            return false;
        patchArea += area.length() / 2;
    }
    // A result thinner than a skin, over no more than the area that the patch has, is one; so is one inside out.
    // An intersection keeps none of A's faces, so that what it adds is its volume; otherwise only a change that
    // takes volume away can leave none.
    if (patch.faces.empty())
        return true;
    if (patchSelfIntersects(patch, a, largest))
        return false;
    const double change = patch.volumeAdded - patch.volumeRemoved;
    const bool intersecting = operation == kBoolOperIntersect;
    if (!intersecting && change >= 0)
        return true;
    const double before = intersecting ? patch.volumeRemoved : a.volume();
    if (before <= 0)
        return true;
    // The patch's volumes are summed about the model's origin and round by up to their bound; a result that
    // comes near a skin by them is summed again about one of its own corners, as its volume will be.
    const double skin = kSkinThickness * gEpsAbs * patchArea;
    if ((intersecting ? patch.volumeAdded : before + change) > skin + kVolumeRounding * patch.volumeRounding)
        return true;
    return resultVolume(patch, a, intersecting) > skin;
}

// Whether a result changes A: it takes faces of B, or its volume differs from A's by more than the slack.
bool changesA(const boolean::Patch& patch, const Body& b, double tolerance)
{
    for (const boolean::PatchFace& face : patch.faces)
        if (face.source->body() == &b)
            return true;
    return std::fabs(patch.volumeAdded - patch.volumeRemoved) > volumeSlack(patch, b, tolerance);
}

// In a union, a region that coincides with one of the other body, and is not a side of a part with no thickness,
// changes the result only where the other body's face lies on one side of this one's. The union keeps neither
// face where the two face each other and A's where they face one way, which is what it keeps with the faces apart
// where B reaches into A across them, or where B's face lies inside A behind A's: what lies between the two faces
// is inside the result either way. Only where the two face each other across a gap, or B's face lies beyond A's,
// does taking them as one close the gap or drop what B adds. Returns the sign, along the normal of the region's
// face, of the distances that count, or 0 where both sides do.
int sideThatCounts(const boolean::Model& model, BoolOperType operation, const boolean::Region& region)
{
    const bool matched = region.status == boolean::Region::kSame || region.status == boolean::Region::kOpposite;
    if (operation != kBoolOperUnite || !matched || region.collapsed)
        return 0;
    // The corners off the face's plane are the other body's. Off A's face, what counts is B's face lying outside
    // A; off B's face, A's face lying outside B where the two face each other, and inside B, so that B's face lies
    // beyond A's, where they face one way.
    const bool ofB = model.faces[static_cast<std::size_t>(region.face)].body == boolean::kBodyB;
    return ofB && region.status == boolean::Region::kSame ? -1 : 1;
}

// How clear of A, in first tolerances, a corner of B must have lain to be taken as inside it: the clearance of the
// probe of a shallow region.
constexpr double kClearOfA = 4;

// Whether a corner of B's region, or the middle of an edge between two of B's corners, lay inside A and clear of it
// by the clearance where it was before the Boolean moved the corners.
bool laidInsideA(const boolean::Model& model, const boolean::Region& region, double clearance)
{
    const auto before = [&](int vertex) {
        return model.worldPoints[static_cast<std::size_t>(vertex)] - model.origin().asVector();
    };
    const auto inside = [&](const Point3d& p) {
        return boolean::clearOfBody(model, boolean::kBodyA, p, clearance) && model.insideBody(boolean::kBodyA, p);
    };
    const auto ofB = [&](int vertex) { return model.ownerBody[static_cast<std::size_t>(vertex)] == boolean::kBodyB; };
    for (const boolean::WorkLoop& loop : region.loops)
        for (const boolean::WorkHalfEdge& half : loop)
            if (ofB(half.from) &&
                (inside(before(half.from)) || (ofB(half.to) && inside(lerp(before(half.from), before(half.to), 0.5)))))
                return true;
    return false;
}

// Whether a corner of A's region, which stays where it is, lies inside B and clear of it by the clearance.
bool cornerInsideB(const boolean::Model& model, const boolean::Region& region, double clearance)
{
    for (const boolean::WorkLoop& loop : region.loops)
        for (const boolean::WorkHalfEdge& half : loop) {
            const Point3d& p = model.points[static_cast<std::size_t>(half.from)];
            if (model.ownerBody[static_cast<std::size_t>(half.from)] == boolean::kBodyA &&
                boolean::clearOfBody(model, boolean::kBodyB, p, clearance) && model.insideBody(boolean::kBodyB, p))
                return true;
        }
    return false;
}

// Whether a retry decides what the first tolerance would not, over more than a narrow region. The first tolerance
// takes faces within it of each other as flush and no others, so a region taken as coinciding, with one of the
// other body or as a side of a part of its body with no thickness, whose corners lie farther than that from its
// face's plane, was taken so at the retry's tolerance only. A region of B that the result keeps may have corners
// of A off its plane: the first tolerance moves a vertex of B by at most its own size times the square root of
// three, beside an edge's end, so a region bent by more than twice it was bent at the retry's tolerance, as far
// away, where the planarity allowance exceeds the tolerance and a face reaching across the whole of the other
// body tilts with it. A retry is there to settle what lies within a few tolerances of a sharp edge or a thin tip,
// where such regions are narrow. Across a wide one its result is one that the first tolerance calls wrong: a
// cutter reaching a few tolerances into a face leaves the face as it was, or a large face is off by its tilt. An
// intersection or a difference drops B's regions out of A; but one bent so whose corners lay inside A, clear of it
// by a few first tolerances, before the retry moved them onto A's face, lost a part of B inside A that the result
// must keep or cut away: a block sunk 7.7 tolerances into a top along its side and crossing it at 1.8e-5 rad has
// its low corners put on the top at the retry's tolerance, and the wedge between went from the intersection.
bool decidesBeyondFirstTolerance(const boolean::Model& model, BoolOperType operation, double firstTolerance)
{
    for (const boolean::Region& region : model.regions) {
        // A region of A taken as out of B with a corner of its own inside B, clear of it by a few first tolerances,
        // lies partly inside B, where the result must cut it away or keep it: the widest retry takes the corner of a
        // block's bottom sunk 10 tolerances into a top onto the top's face, and the bottom went out of the top, with
        // the wedge under that corner.
        if (region.status == boolean::Region::kOut && !region.collapsed &&
            model.faces[static_cast<std::size_t>(region.face)].body == boolean::kBodyA &&
            cornerInsideB(model, region, kClearOfA * firstTolerance))
            return true;
        const bool coincident =
            region.status == boolean::Region::kSame || region.status == boolean::Region::kOpposite || region.collapsed;
        const bool ofB = model.faces[static_cast<std::size_t>(region.face)].body == boolean::kBodyB;
        // A region of B taken as coinciding with one of A whose corner of A lies more than two first tolerances
        // beyond B's own face was stretched there by the retry's tolerance: the first puts B's edges on A's corners
        // lying no more than about a tolerance beyond them, and two corners of B no more than twice it apart on one
        // of A's (see joinsVerticesOfB). The part of A between lies out of B, and dropped with the region it goes
        // from the result: a fin three tolerances wide, a tolerance over a top's edge and moved 1e7 away, the fin
        // first, lost the half of its foot beyond the top's edge on one side of its diagonal at four tolerances.
        if (ofB && !region.collapsed &&
            (region.status == boolean::Region::kSame || region.status == boolean::Region::kOpposite)) {
            const Face* source = model.faces[static_cast<std::size_t>(region.face)].source;
            for (const boolean::WorkLoop& loop : region.loops)
                for (const boolean::WorkHalfEdge& half : loop)
                    if (model.ownerBody[static_cast<std::size_t>(half.from)] == boolean::kBodyA &&
                        !source->isPointInside(model.worldPoint(half.from), 2 * firstTolerance))
                        return true;
        }
        const bool keptOfB =
            ofB && region.status == (operation == kBoolOperUnite ? boolean::Region::kOut : boolean::Region::kIn);
        const bool droppedOutOfA = ofB && operation != kBoolOperUnite && region.status == boolean::Region::kOut;
        if ((!coincident && !keptOfB && !droppedOutOfA) || region.loops.empty() || region.loops.front().empty())
            continue;
        const Plane& plane = model.faces[static_cast<std::size_t>(region.face)].plane;
        const int side = sideThatCounts(model, operation, region);
        const Point3d& apex = model.points[static_cast<std::size_t>(region.loops.front().front().from)];
        double gap = 0, perimeter = 0;
        Vector3d area;
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop) {
                const Point3d &from = model.points[static_cast<std::size_t>(half.from)],
                              &to = model.points[static_cast<std::size_t>(half.to)];
                const double off = plane.distance(from);
                gap = std::max(gap, side == 0 ? std::fabs(off) : side * off);
                perimeter += from.distanceTo(to);
                area += (from - apex) * (to - apex);
            }
        // Twice the area over the perimeter is a strip's width. A gap over the allowance by less than the fraction
        // of the tolerance at which two points are one is at the allowance to rounding, as where a face lies exactly
        // a tolerance from the other body's: the first tolerance may take it either way.
        const double allowed = (coincident ? 1 : 2) * firstTolerance * (1 + boolean::kSamePointFraction);
        if (gap > allowed && std::fabs(area % plane.normal) > model.tolerance() * perimeter &&
            (!droppedOutOfA || laidInsideA(model, region, kClearOfA * firstTolerance)))
            return true;
    }
    return false;
}

// Whether a polygon turns one way only: a corner counts as a turn only where the next one lies more than the
// tolerance off the line of the side before it, so that a corner that rounding leaves a hair off a straight side does
// not count.
template <class Points>
bool turnsOneWay(const Points& polygon, double tolerance)
{
    int turns = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2d &p = polygon[i], &q = polygon[(i + 1) % polygon.size()], &r = polygon[(i + 2) % polygon.size()];
        const double turn = cross2d(p, q, r), reach = tolerance * std::hypot(q.x - p.x, q.y - p.y);
        turns |= turn > reach ? 1 : turn < -reach ? 2 : 0;
    }
    return turns != 3;
}

// The narrowest way across a polygon that turns one way only, which lies across one of its sides: the least of its
// widths across its sides longer than `shortestSide`, or kMaxReal where it has none.
double narrowestWayAcross(const std::vector<Point2d>& polygon, double shortestSide)
{
    double narrowest = kMaxReal;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2d &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        if (length <= shortestSide)
            continue;
        double low = 0, high = 0;
        for (const Point2d& c : polygon) {
            const double off = cross2d(p, q, c) / length;
            low = std::min(low, off);
            high = std::max(high, off);
        }
        narrowest = std::min(narrowest, high - low);
    }
    return narrowest;
}

// Whether a region is wider than the width: twice its area over its perimeter is a strip's width.
bool widerThan(const boolean::Model& model, const boolean::Region& region, double width)
{
    double perimeter = 0;
    Vector3d area;
    for (const boolean::WorkLoop& loop : region.loops)
        for (const boolean::WorkHalfEdge& half : loop) {
            const Point3d &from = model.points[static_cast<std::size_t>(half.from)],
                          &to = model.points[static_cast<std::size_t>(half.to)];
            perimeter += from.distanceTo(to);
            area += (from - Point3d::kNull) * (to - Point3d::kNull);
        }
    return area.length() > width * perimeter;
}

// Whether two regions of faces that face each other within the tolerance of one plane share a point lying inside
// each, clear of its boundary by more than the tolerance: there they lie one on the other by more than any contact
// within the tolerance can. Seen along the first one's normal, where both outer loops are convex, the middle of the
// part of the first more than the tolerance inside every side of both is tried first. Then the triangles of one's
// outer loop are cut by those of the other's, the triangles of both regions' holes are cut out of each piece, and the
// middle of each piece left wider than the tolerance is tried, or else that of its part more than the tolerance inside
// its sides. Every point is tried against all loops of both regions, so that none within the tolerance of a hole
// counts. Such a point lies more than the tolerance inside the boxes of both, which must overlap by more than twice it
// each way. With `sunk`, for faces facing each other at a slight angle, only the part of each piece where the first
// face lies behind the second's plane, inside the other body, by `depth` up to the tolerance is tried, and only its
// middle.
bool overlapClearly(const boolean::Model& model, const boolean::Region& first, const boolean::Region& second,
                    bool sunk = false, double depth = 0)
{
    const double t = model.tolerance();
    const boolean::WorkFace& firstFace = model.faces[static_cast<std::size_t>(first.face)];
    const boolean::WorkFace& secondFace = model.faces[static_cast<std::size_t>(second.face)];
    const Projection2d project(firstFace.plane.normal);
    using Polygon = boolean::WorkVector<Point2d>;
    struct Box {
        double lowX = kMaxReal, lowY = kMaxReal, highX = kMinReal, highY = kMinReal;
        void add(const Point2d& p)
        {
            lowX = std::min(lowX, p.x), lowY = std::min(lowY, p.y);
            highX = std::max(highX, p.x), highY = std::max(highY, p.y);
        }
    };
    const auto overlapWidely = [&](const Box& one, const Box& other) {
        return std::min(one.highX, other.highX) - std::max(one.lowX, other.lowX) > 2 * t &&
               std::min(one.highY, other.highY) - std::max(one.lowY, other.lowY) > 2 * t;
    };
    const auto projected = [&](const boolean::WorkLoop& loop, Box& box) {
        Polygon points;
        for (const boolean::WorkHalfEdge& half : loop) {
            points.push_back(project(model.points[static_cast<std::size_t>(half.from)]));
            box.add(points.back());
        }
        return points;
    };
    Box firstBox, secondBox;
    const Polygon firstOuter = projected(first.loops.front(), firstBox),
                  secondOuter = projected(second.loops.front(), secondBox);
    if (!overlapWidely(firstBox, secondBox))
        return false;
    // A loop's triangles, counter-clockwise as seen, with their boxes.
    struct Triangle {
        std::array<Point2d, 3> corners;
        Box box;
    };
    const auto trianglesOf = [&](const Polygon& loop, boolean::WorkVector<Triangle>& triangles) {
        for (const EarTriangle& ear : earClip(loop)) {
            Triangle triangle{{loop[static_cast<std::size_t>(ear.a)], loop[static_cast<std::size_t>(ear.b)],
                               loop[static_cast<std::size_t>(ear.c)]},
                              {}};
            if (cross2d(triangle.corners[0], triangle.corners[1], triangle.corners[2]) < 0)
                std::swap(triangle.corners[1], triangle.corners[2]);
            for (const Point2d& corner : triangle.corners)
                triangle.box.add(corner);
            triangles.push_back(triangle);
        }
    };
    boolean::WorkVector<Triangle> firstTriangles, secondTriangles, holes;
    trianglesOf(firstOuter, firstTriangles);
    trianglesOf(secondOuter, secondTriangles);
    for (const boolean::Region* region : {&first, &second})
        for (std::size_t h = 1; h < region->loops.size(); ++h) {
            Box box;
            trianglesOf(projected(region->loops[h], box), holes);
        }
    // The part of a convex piece on the left of the line from a to b, or on its right.
    const auto cut = [](const Polygon& piece, const Point2d& a, const Point2d& b, bool left, Polygon& kept) {
        kept.clear();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            const double sp = left ? cross2d(a, b, p) : -cross2d(a, b, p);
            const double sq = left ? cross2d(a, b, q) : -cross2d(a, b, q);
            if (sp >= 0)
                kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double f = sp / (sp - sq);
                kept.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
            }
        }
    };
    // Twice a convex piece's area over its perimeter, a strip's width. It lies between the radius of the widest circle
    // in the piece and twice that radius, so that no part of the piece is wider than twice it.
    const auto widthOf = [](const Polygon& piece) {
        double twiceArea = 0, perimeter = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            twiceArea += p.x * q.y - q.x * p.y;
            perimeter += std::hypot(q.x - p.x, q.y - p.y);
        }
        return perimeter > 0 ? twiceArea / perimeter : 0.0;
    };
    // The part of a convex piece where a x + b y + c >= 0.
    const auto cutWhere = [](const Polygon& piece, double a, double b, double c, Polygon& kept) {
        kept.clear();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            const double sp = a * p.x + b * p.y + c, sq = a * q.x + b * q.y + c;
            if (sp >= 0)
                kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double f = sp / (sp - sq);
                kept.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
            }
        }
    };
    // The distance from the second face's plane of the point of the first face's plane seen at (x, y) is
    // du x + dv y + d0.
    const Vector3d& normal = secondFace.plane.normal;
    const double du = normal % project.u(), dv = normal % project.v(),
                 d0 = secondFace.plane.d - firstFace.plane.d * (normal % firstFace.plane.normal);
    // The middle of a convex piece and twice its area, summed from `origin`. Summed from the plane's origin, the
    // products of coordinates far larger than the piece cancel: a piece 1.5 tolerances wide 50 from the origin had
    // its middle put 170 tolerances off it. A piece of a contact is summed from its first corner. A piece of faces
    // facing each other slightly is still summed from the plane's origin: it is a part of the band where one face lies
    // behind the other by nearly the tolerance, and summed from its corner, crossing prisms whose far end lies just
    // under the tolerance inside were given as a union with both sides kept whole, where they had been cut.
    const auto middleOf = [](const Polygon& piece, const Point2d& origin, double& twiceArea) {
        double cx = 0, cy = 0;
        twiceArea = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            const double px = p.x - origin.x, py = p.y - origin.y, qx = q.x - origin.x, qy = q.y - origin.y;
            const double cross = px * qy - qx * py;
            twiceArea += cross;
            cx += (px + qx) * cross;
            cy += (py + qy) * cross;
        }
        return twiceArea > 0 ? Point2d{origin.x + cx / (3 * twiceArea), origin.y + cy / (3 * twiceArea)} : origin;
    };
    // Whether a point of the first face's plane, seen at `at`, lies inside both regions.
    const auto insideBoth = [&](const Point2d& at) {
        const Point3d point =
            Point3d::kNull + project.u() * at.x + project.v() * at.y - firstFace.plane.normal * firstFace.plane.d;
        return std::fabs(secondFace.plane.distance(point)) < t &&
               model.placeInLoops(firstFace.plane.normal, first.loops, point) == boolean::Model::Place::kInside &&
               model.placeInLoops(secondFace.plane.normal, second.loops, point) == boolean::Model::Place::kInside;
    };
    Polygon piece, kept, inset;
    // Whether the middle of a convex piece, counter-clockwise and wider than `width`, lies inside both regions, or
    // else that of its part more than the tolerance inside each of its sides: of the two long triangles of a strip
    // three tolerances wide, each has its middle a tolerance from a side of the strip.
    const auto middleInsideBoth = [&](const Polygon& piece, double width) {
        double twiceArea = 0, perimeter = 0;
        const Point2d middle = middleOf(piece, sunk ? Point2d{0, 0} : piece.front(), twiceArea);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            perimeter += std::hypot(q.x - p.x, q.y - p.y);
        }
        // Twice the area over the perimeter is a strip's width.
        if (twiceArea <= width * perimeter)
            return false;
        if (insideBoth(middle))
            return true;
        if (sunk)
            return false;
        // Twice the area over the perimeter is at least the radius of the widest circle in the piece: where it is no
        // more than the tolerance, no point lies more than that inside each side.
        if (twiceArea <= t * perimeter)
            return false;
        inset.assign(piece.begin(), piece.end());
        for (std::size_t i = 0; i < piece.size() && inset.size() >= 3; ++i) {
            const Point2d &p = piece[i], &q = piece[(i + 1) % piece.size()];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            if (length == 0)
                continue;
            const double a = -(q.y - p.y) / length, b = (q.x - p.x) / length;
            cutWhere(inset, a, b, -(a * p.x + b * p.y) - t, kept);
            inset.swap(kept);
        }
        double insetArea = 0;
        if (inset.size() < 3)
            return false;
        const Point2d inner = middleOf(inset, inset.front(), insetArea);
        return insetArea > 0 && insideBoth(inner);
    };
    // Where the outer loops of both regions are convex, the part of the first more than the tolerance inside each, if
    // any, is where they overlap clearly but for holes, and its middle is tried too. The pieces of their triangles may
    // miss it: a strip of contact a little over twice the tolerance wide is drawn as two long triangles, whose middles
    // lie a third of the strip's width from one of its sides, within the tolerance of it, and the other face's
    // triangles cut them into parts no wider. A loop counts as convex where it does not turn both ways, a turn counting
    // only where the corner after it lies more than the tolerance off the line of the side before it, so that a corner
    // along a side that rounding leaves a hair off the side's line does not count. The part of a loop more than the
    // tolerance inside the line of each of its sides lies inside the loop whatever its shape; where a loop is convex
    // only so, that part is smaller than the loop, and a strip may be missed, but no contact is found that is not
    // there.
    const auto convex = [&](const Polygon& loop) { return turnsOneWay(loop, t); };
    const auto counterClockwise = [](const Polygon& loop) {
        double twiceArea = 0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point2d &p = loop[i], &q = loop[(i + 1) % loop.size()];
            twiceArea += p.x * q.y - q.x * p.y;
        }
        return twiceArea > 0;
    };
    if (!sunk && convex(firstOuter) && convex(secondOuter)) {
        piece.assign(firstOuter.begin(), firstOuter.end());
        if (!counterClockwise(piece))
            std::reverse(piece.begin(), piece.end());
        for (const Polygon* outer : {&firstOuter, &secondOuter}) {
            const double sense = counterClockwise(*outer) ? 1 : -1;
            for (std::size_t i = 0; i < outer->size() && piece.size() >= 3; ++i) {
                const Point2d &p = (*outer)[i], &q = (*outer)[(i + 1) % outer->size()];
                const double length = std::hypot(q.x - p.x, q.y - p.y);
                if (length == 0)
                    continue;
                // The side's inward normal: the points more than the tolerance inside the side are kept.
                const double a = -sense * (q.y - p.y) / length, b = sense * (q.x - p.x) / length;
                cutWhere(piece, a, b, -(a * p.x + b * p.y) - t, kept);
                piece.swap(kept);
            }
        }
        if (piece.size() >= 3 && middleInsideBoth(piece, 0))
            return true;
    }
    boolean::WorkVector<Polygon> pieces, rest;
    for (const Triangle& one : firstTriangles)
        for (const Triangle& other : secondTriangles) {
            if (!overlapWidely(one.box, other.box))
                continue;
            piece.assign(one.corners.begin(), one.corners.end());
            for (std::size_t side = 0; side < 3 && !piece.empty(); ++side) {
                cut(piece, other.corners[side], other.corners[(side + 1) % 3], true, kept);
                piece.swap(kept);
            }
            // Behind the second face's plane by the depth, -d - depth >= 0, and by less than the tolerance.
            if (sunk && piece.size() >= 3) {
                cutWhere(piece, -du, -dv, -d0 - depth, kept);
                cutWhere(kept, du, dv, d0 + t, piece);
            }
            if (piece.size() < 3)
                continue;
            // A hole's triangle cut out of a convex piece leaves the parts on the right of each of its sides and
            // on the left of those before it. A part no wider than a quarter of the tolerance is let go, since none
            // of its own parts is wide enough for its middle to be tried: two triangles of a hole that share a side
            // each leave a part of no area along it, and every triangle after them cut those again, so that a round
            // hole's fan of triangles made parts in numbers that ran out of memory.
            pieces.assign(1, piece);
            for (const Triangle& hole : holes) {
                rest.clear();
                for (Polygon& part : pieces)
                    for (std::size_t side = 0; side < 3 && part.size() >= 3; ++side) {
                        const Point2d &a = hole.corners[side], &b = hole.corners[(side + 1) % 3];
                        cut(part, a, b, false, kept);
                        if (kept.size() >= 3 && widthOf(kept) > t / 4)
                            rest.push_back(kept);
                        cut(part, a, b, true, kept);
                        part.swap(kept);
                    }
                pieces.swap(rest);
            }
            for (const Polygon& part : pieces)
                if (middleInsideBoth(part, t))
                    return true;
        }
    return false;
}

// Faces whose normals are opposite within this, an angle whose sine is below a thousandth, face each other slightly:
// they lie within the tolerance of each other over a thousand tolerances to either side of their line.
constexpr double kSlightFacing = 5e-7;
// The part of the first tolerance by which a kept face lying behind the other's plane lies as deep as the whole
// tolerance to rounding, far beyond the rounding of points' distances from planes up to coordinates of 1e8.
constexpr double kSunkFraction = 1 - 1e-2;

// Whether a union keeps a region of one body lying flat against a region of the other that faces it and that it keeps
// too: the two are one contact, which the union drops, and keeping both leaves a face inside the result, under the
// other body's face, that no volume shows. It comes of a cut lost along the contact's edge, as where a box's side edge,
// turned with a corner moved onto a top's edge, passes the top's corner within the tolerance while its side face sees
// the corner just over it: the box's bottom stays whole, and the top's piece under it, whose loops no region of the box
// has, is taken as out of the box. Only faces of a candidate pair that face each other in one plane are looked at: each
// lies within the tolerance of the other's plane, and neither stands apart from the other across a gap, wholly in front
// of it and somewhere by the first tolerance or more, unless the other lies wholly within the first tolerance of its
// plane; or, with `oneWayPairs`, one lies wholly within the first tolerance of the other's plane, however far the
// other's corners lie off its own. There a region a tolerance wide or wider, to rounding, whose interior point lies
// well inside a kept region of the other face, or on the boundary of one and inside it by winding, or inside the other
// face on the boundary of a kept region that has two of its corners, fails the union, and so do two kept regions with a
// point well inside both. A face of one body against another of its own, as where its lumps touch, is that body's own
// and may stay. Every attempt fails such a union, the retries too. Three prisms about a point, the first's apex 1.5
// tolerances off it and its side within the tolerance of the third's along its whole length: the first two united, the
// first tolerance finds no planar split of the third's ends, and at a retry's the united body's two apexes lie within
// the tolerance of each other yet stay apart, the third's apex on one of them, so that the two sides have regions of
// different loops and both were kept.
bool keepsContactInside(const boolean::Model& model, bool oneWayPairs, bool* sunkKept = nullptr)
{
    const double t = model.tolerance();
    // A face lying wholly in front of the other, somewhere by the first tolerance or more, stands apart from it
    // across a gap, where the union keeps both, though a retry's tolerance takes the two as one plane. One that also
    // reaches behind the other's plane crosses it, and its part there lies inside the other body. A face lying wholly
    // within the first tolerance of the other's plane is one plane with it to that tolerance, which drops the
    // contact, however far the other face reaches on in front of it.
    const double firstTolerance = boolean::pointTestTolerance(model),
                 behind = -boolean::kSamePointFraction * firstTolerance;
    // How the outer loop of g lies against the plane of f: kOff where the two do not face each other or a corner lies
    // the tolerance or more off the plane; else kWithinFirst where every corner lies within the first tolerance of
    // it, kApart where every corner lies in front of it, to rounding, and one by the first tolerance or more, and
    // kOnPlane otherwise, as where the loop crosses the plane.
    enum class Lie { kOff, kOnPlane, kWithinFirst, kApart };
    // A face's plane rounds with the corners it was fitted through, so a corner's distance from it carries the
    // rounding of the farther of the two from the origin: a corner near the origin on a plane through corners a
    // hundred out rounds as they do.
    const auto reachOfFace = [&](const boolean::WorkFace& f) {
        double reach = 0;
        for (const boolean::WorkLoop& loop : f.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                reach = std::max(reach, reachOf(std::array{model.worldPoint(half.from)}));
        return reach;
    };
    const auto lie = [&](const boolean::WorkFace& f, const boolean::WorkFace& g) {
        if (f.plane.normal % g.plane.normal > -1 + gEpsNor)
            return Lie::kOff;
        // A corner the tolerance off the plane, to rounding, keeps the face against it: rounding alone puts such a
        // corner on the other face or not, so that a side a tolerance from another may be joined to it in part.
        const double planeReach = reachOfFace(f);
        double nearest = kMaxReal, farthest = kMinReal;
        for (const boolean::WorkHalfEdge& half : g.loops.front()) {
            const double off = f.plane.distance(model.points[static_cast<std::size_t>(half.from)]);
            if (std::fabs(off) >=
                t + kCornerRounding * std::max(planeReach, reachOf(std::array{model.worldPoint(half.from)})))
                return Lie::kOff;
            nearest = std::min(nearest, off);
            farthest = std::max(farthest, off);
        }
        if (farthest < firstTolerance && nearest > -firstTolerance)
            return Lie::kWithinFirst;
        return farthest >= firstTolerance && nearest > behind ? Lie::kApart : Lie::kOnPlane;
    };
    const auto kept = [&](const boolean::Region& region) {
        return region.status == boolean::Region::kOut && !region.collapsed && !region.loops.empty();
    };
    const auto withinFirstOf = [&](const boolean::WorkFace& f, const boolean::Region& region) {
        const double planeReach = reachOfFace(f);
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                if (std::fabs(f.plane.distance(model.points[static_cast<std::size_t>(half.from)])) >=
                    firstTolerance +
                        kCornerRounding * std::max(planeReach, reachOf(std::array{model.worldPoint(half.from)})))
                    return false;
        return true;
    };
    // A region under twice the tolerance wide has no point more than the tolerance inside it, so its interior point
    // lies on the boundary of a facing region that covers it, and on the boundary of one that only meets it along an
    // edge as well. Two corners or more in common tell a facing region that reaches along the narrow one on the same
    // corners, as where a strip of a top under a box's bottom is cut out of the top but the box's bottom, uncut along
    // the top's edge, is whole over it: the strip lies in the box's bottom. A region beside it along a common edge
    // may share two corners too, and is told apart by the winding below.
    const auto sharesTwoCorners = [](const boolean::Region& region, const boolean::Region& facing) {
        boolean::WorkVector<int> corners;
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                corners.push_back(half.from);
        std::sort(corners.begin(), corners.end());
        int shared = 0;
        for (const boolean::WorkLoop& loop : facing.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                if (std::binary_search(corners.begin(), corners.end(), half.from) && ++shared >= 2)
                    return true;
        return false;
    };
    // Whether a point lies inside loops of a face by their winding alone, however near it lies to their edges. A
    // narrow region that only meets a facing region along a common edge, as the foot of a fin a tolerance and a half
    // thick standing on a top's edge beside the top, has two corners in common with the top's face yet lies outside
    // it, and stays.
    const auto windsInside = [&](const boolean::WorkFace& against, const boolean::WorkVector<boolean::WorkLoop>& loops,
                                 const Point3d& probe) {
        const Projection2d project(against.plane.normal);
        const Point2d at = project(probe);
        int winding = 0;
        for (const boolean::WorkLoop& loop : loops)
            for (const boolean::WorkHalfEdge& half : loop)
                winding += windingCrossing(at, project(model.points[static_cast<std::size_t>(half.from)]),
                                           project(model.points[static_cast<std::size_t>(half.to)]));
        return winding != 0;
    };
    // A strip a tolerance wide to rounding is as wide as the tolerance: a fin a little over twice the tolerance thick
    // standing a tolerance over a top's edge has half its foot on the top, and where the top's face keeps that half
    // as a region of its own while the fin's foot stays whole over it, the strip lies in the fin's foot all the same.
    // A retry keeps to the first tolerance here too: its wider one would let a fin's whole foot, a tolerance over the
    // top, lie on the top's face as too narrow to look at.
    const auto narrowestFor = [&](const boolean::Region& region) {
        boolean::WorkVector<Point3d> corners;
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                corners.push_back(model.worldPoint(half.from));
        return toleranceWideToRounding(firstTolerance, reachOf(corners));
    };
    // Whether the facing region runs along a side of the region the other way round. The two faces look opposite ways
    // and each region lies on the left of its loops seen along its own face's normal, so that two regions running along
    // a common side the other way round lie on the same side of it, one over the other, and two beside each other run
    // along it the same way. Unlike the winding of a point within rounding of that side, rounding does not decide it:
    // the middle of a fin's whole foot, a tolerance over a top's edge that was bent onto the fin's corner, lies within
    // rounding of the long side of the triangle of the strip that the top's face keeps under the foot. A side that the
    // region runs both ways tells neither, as where its loop runs back along its own sides: any region along it runs
    // along it the other way round once. The end face of a thin top far from the origin, so cut beside a fin's near
    // side half a tolerance over its edge, took the fin's side for one lying on it: that result failed, and a retry's
    // was kept, the top's bottom face lifted at a corner onto the fin's foot.
    const auto stackedAlongAnEdge = [](const boolean::Region& region, const boolean::Region& facing) {
        boolean::WorkVector<std::pair<int, int>> sides;
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                sides.emplace_back(half.from, half.to);
        std::sort(sides.begin(), sides.end());
        for (const boolean::WorkLoop& loop : facing.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                if (std::binary_search(sides.begin(), sides.end(), std::pair<int, int>(half.to, half.from)) &&
                    !std::binary_search(sides.begin(), sides.end(), std::pair<int, int>(half.from, half.to)))
                    return true;
        return false;
    };
    // How wide a region of one loop that turns one way only is at its narrowest, across one of its sides longer than
    // the tolerance; zero for any other. A shorter side, as rounding leaves between two corners, gives no direction
    // to measure across. A strip cut in two along its diagonal leaves two triangles as wide as the strip by this
    // measure, where twice the area over the perimeter makes each half as wide.
    const auto narrowestAcross = [&](const boolean::Region& region) {
        if (region.loops.size() != 1 || region.loops.front().size() < 3)
            return 0.0;
        const Projection2d project(model.faces[static_cast<std::size_t>(region.face)].plane.normal);
        std::vector<Point2d> seen;
        for (const boolean::WorkHalfEdge& half : region.loops.front())
            seen.push_back(project(model.points[static_cast<std::size_t>(half.from)]));
        if (!turnsOneWay(seen, t))
            return 0.0;
        const double way = narrowestWayAcross(seen, t);
        return way == kMaxReal ? 0.0 : way;
    };
    // With `oneWay`, where only one face of the pair lies within the other's plane (see below), a facing region that
    // has two of the region's corners lies under it only where the two run along a common side the other way round.
    // A region counts as wide by its narrowest way across too: far from the origin, the first tolerance as well as a
    // retry's may cut a fin's foot a tolerance wide along its diagonal and keep one half on the top's face, and so may
    // the first at the origin, for faces that each lie in the other's plane, where the top's corner lies a tolerance
    // from the fin's end edge and goes onto it just short of the fin's corner. A region wide only so is looked at as
    // for one way: its interior point lies a third of its width from its long side, and the winding of the other
    // face's own loops would take a facing region beside that side, not over it, for one lying under it.
    const auto keptInside = [&](int face, int other, bool oneWay) {
        const boolean::WorkFace& against = model.faces[static_cast<std::size_t>(other)];
        for (int r : model.faces[static_cast<std::size_t>(face)].regions) {
            const boolean::Region& region = model.regions[static_cast<std::size_t>(r)];
            if (!kept(region))
                continue;
            const double narrowest = narrowestFor(region);
            const bool wide = widerThan(model, region, narrowest);
            if (!wide && narrowestAcross(region) < narrowest)
                continue;
            const bool asForOneWay = oneWay || !wide;
            const Point3d probe = boolean::interiorPoint(model, region);
            if (std::fabs(against.plane.distance(probe)) >= t)
                continue;
            for (int k : against.regions) {
                const boolean::Region& facing = model.regions[static_cast<std::size_t>(k)];
                if (!kept(facing))
                    continue;
                const boolean::Model::Place place = model.placeInLoops(against.plane.normal, facing.loops, probe);
                if (place == boolean::Model::Place::kInside ||
                    // A facing region sharing fewer than two of the region's corners was not cut along it: where the
                    // interior point lies inside that facing region by winding, the two lie one on the other there, as
                    // a fin's foot and a top's face both left whole, the fin a tolerance over the edge.
                    (place == boolean::Model::Place::kBoundary &&
                     (sharesTwoCorners(region, facing) ? (!asForOneWay && windsInside(against, against.loops, probe)) ||
                                                             stackedAlongAnEdge(region, facing)
                                                       : windsInside(against, facing.loops, probe))))
                    return true;
            }
        }
        return false;
    };
    // Faces facing each other at an angle so slight that they lie within the tolerance of each other over a wide
    // strip about their line, crossing there, are not one plane: a corner of one within the tolerance of the other,
    // as where one face ends just inside the other body, is put on the other face, and its edges towards a corner
    // beyond the other's plane on the far side of the line are taken as meeting that plane at the corner only. Both
    // faces stay whole, touching, the part of each on that side of the line lying inside the other body within the
    // tolerance of the other's face. Where that corner lies the whole tolerance deep, rounding alone put it on the
    // face, and in another placement the same bodies are cut where the faces cross, the parts inside dropped: a
    // kept part behind the other's plane by the first tolerance to rounding, over a region wider than the tolerance,
    // fails the union.
    const double sunk = kSunkFraction * firstTolerance;
    const auto facingSlightly = [&](const boolean::WorkFace& f, const boolean::WorkFace& g) {
        return f.plane.normal % g.plane.normal < -1 + kSlightFacing;
    };
    for (const auto& [fa, fb] : model.candidatePairs) {
        const boolean::WorkFace &a = model.faces[static_cast<std::size_t>(fa)],
                                &b = model.faces[static_cast<std::size_t>(fb)];
        if (a.loops.empty() || b.loops.empty())
            continue;
        const Lie bOnA = lie(a, b), aOnB = lie(b, a);
        // The plane of a face a tolerance or two wide leans by rounding far from the origin: moved 1e5 away, a fin's
        // foot lying wholly on a top lies within the first tolerance of the top's plane, while the top's far corners
        // lie well off the foot's. The two lie one on the other all the same. There the top's own loops, which no
        // longer follow its edge where the foot's corners were put on it, would take a foot a hair over that edge,
        // beside the top's region, for one lying on it.
        const bool oneWay = bOnA == Lie::kOff || aOnB == Lie::kOff;
        const bool oneWithinFirst = bOnA == Lie::kWithinFirst || aOnB == Lie::kWithinFirst;
        if (oneWay || ((bOnA == Lie::kApart || aOnB == Lie::kApart) && !oneWithinFirst)) {
            if (facingSlightly(a, b))
                for (int r : a.regions)
                    for (int k : b.regions) {
                        const boolean::Region &first = model.regions[static_cast<std::size_t>(r)],
                                              &second = model.regions[static_cast<std::size_t>(k)];
                        if (kept(first) && kept(second) && overlapClearly(model, first, second, true, sunk)) {
                            if (sunkKept)
                                *sunkKept = true;
                            return true;
                        }
                    }
            // Two kept regions that run along a common side the other way round lie one on the other from it, and
            // where one of them lies wholly within the first tolerance of the other's plane, to rounding, they are one
            // plane there: a side a tolerance from another's, some of its corners put on that face by rounding and the
            // rest left off, joined where they went and kept on both faces beside it. A region reaching farther off
            // stands apart across a gap that widens from that side, both kept.
            if (!oneWay)
                for (int r : a.regions)
                    for (int k : b.regions) {
                        const boolean::Region &first = model.regions[static_cast<std::size_t>(r)],
                                              &second = model.regions[static_cast<std::size_t>(k)];
                        if (kept(first) && kept(second) && stackedAlongAnEdge(first, second) &&
                            (withinFirstOf(b, first) || withinFirstOf(a, second)))
                            return true;
                    }
            if (!oneWayPairs || !oneWithinFirst)
                continue;
        }
        if (keptInside(fa, fb, oneWay) || keptInside(fb, fa, oneWay))
            return true;
        // Two kept regions that lie only partly one on the other, as where neither face was cut along the other's
        // edge, may each have their interior point on the part off the other.
        for (int r : a.regions)
            for (int k : b.regions) {
                const boolean::Region &first = model.regions[static_cast<std::size_t>(r)],
                                      &second = model.regions[static_cast<std::size_t>(k)];
                if (kept(first) && kept(second) && overlapClearly(model, first, second))
                    return true;
            }
    }
    return false;
}

// Whether two faces overlap, seen along the first one's normal, over a part wider than the width, their outer loops
// taken whole: a piece of a triangle of one clipped by one of the other's is as wide as twice its area over its
// perimeter.
bool overlapWiderThan(const Face& f, const Face& g, double width)
{
    using Polygon = std::vector<Point2d>;
    const Projection2d project(f.plane().normal, f.edgeLoop()->startPoint());
    const auto trianglesOf = [&](const Face& face) {
        Polygon ring;
        const std::vector<std::vector<Edge*>> loops = face.extractAllLoops();
        for (const Edge* edge : loops.front())
            ring.push_back(project(edge->startPoint()));
        std::vector<std::array<Point2d, 3>> triangles;
        for (const EarTriangle& ear : earClip(ring)) {
            std::array<Point2d, 3> corners{ring[static_cast<std::size_t>(ear.a)], ring[static_cast<std::size_t>(ear.b)],
                                           ring[static_cast<std::size_t>(ear.c)]};
            if (cross2d(corners[0], corners[1], corners[2]) < 0)
                std::swap(corners[1], corners[2]);
            triangles.push_back(corners);
        }
        return triangles;
    };
    const auto fTriangles = trianglesOf(f), gTriangles = trianglesOf(g);
    Polygon piece, kept;
    for (const auto& one : fTriangles)
        for (const auto& other : gTriangles) {
            piece.assign(one.begin(), one.end());
            for (std::size_t side = 0; side < 3 && piece.size() >= 3; ++side) {
                const Point2d &p = other[side], &q = other[(side + 1) % 3];
                kept.clear();
                for (std::size_t k = 0; k < piece.size(); ++k) {
                    const Point2d &c = piece[k], &d = piece[(k + 1) % piece.size()];
                    const double sc = cross2d(p, q, c), sd = cross2d(p, q, d);
                    if (sc >= 0)
                        kept.push_back(c);
                    if ((sc >= 0) != (sd >= 0))
                        kept.push_back({c.x + sc / (sc - sd) * (d.x - c.x), c.y + sc / (sc - sd) * (d.y - c.y)});
                }
                piece.swap(kept);
            }
            if (piece.size() < 3)
                continue;
            double perimeter = 0;
            for (std::size_t k = 0; k < piece.size(); ++k) {
                const Point2d &c = piece[k], &d = piece[(k + 1) % piece.size()];
                perimeter += std::hypot(d.x - c.x, d.y - c.y);
            }
            if (doubleSignedArea(piece) > width * perimeter)
                return true;
        }
    return false;
}

// Whether a face of one body and a face of the other are one plane to the first tolerance and not to a narrower one:
// the corners of one lie within the first tolerance of the other's plane, not all within the narrower. An attempt at
// the narrower tolerance keeps them apart: two tops a little less than the first tolerance apart in height, which
// the first joins into one, are left with a step between them; two faces facing each other, which the first takes as
// a contact, are left with a gap between them. Two faces of opposite normals that only touch along an edge, with no
// area in common, are joined by neither tolerance, as the side of a fin standing a tolerance inside a top's edge, to
// rounding, and the top's end face below it.
bool onePlaneToFirstToleranceOnly(const Body& a, const Body& b, double narrower, double first)
{
    // How far the farthest corner of g lies from the plane of f.
    const auto farthest = [](const Face& f, const Face& g) {
        double off = 0;
        const Edge* edge = g.edgeLoop();
        for (int i = 0; i < g.edgeCount(); ++i, edge = edge->next())
            off = std::max(off, std::fabs(f.plane().distance(edge->startPoint())));
        return off;
    };
    // A part narrower than this has no area: the fraction of the tolerance within which two points are one, and what
    // the width's own measure rounds by at the faces' corners.
    const auto noArea = [&](const Face& f, const Face& g) {
        std::vector<Point3d> corners;
        for (const Face* face : {&f, &g}) {
            const Edge* edge = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
                corners.push_back(edge->startPoint());
        }
        return boolean::kSamePointFraction * first + kWidthRounding * reachOf(corners);
    };
    for (const Face* f = a.faceList(); f; f = f->next()) {
        if (f->edgeCount() == 0)
            continue;
        const Interval3d near = Interval3d(f->interval()).inflate(first);
        for (const Face* g = b.faceList(); g; g = g->next()) {
            if (g->edgeCount() == 0 || !near.intersects(g->interval()) ||
                std::fabs(f->plane().normal % g->plane().normal) < 1 - gEpsNor)
                continue;
            const double off = std::min(farthest(*f, *g), farthest(*g, *f));
            if (off >= narrower && off < first &&
                (f->plane().normal % g->plane().normal > 0 || overlapWiderThan(*f, *g, noArea(*f, *g))))
                return true;
        }
    }
    return false;
}

// Whether two of B's vertices that the first tolerance keeps apart took one vertex of A, so that the edge or face
// between them has no length left: a retry's tolerance would take a part of B a few first tolerances across, that
// stands out of A, as lying on A and lose it. A band three tolerances wide standing on a disc's faceted rim, one
// tolerance inside it, has the two corners of its foot at each facet's end taken onto the rim's corner at four
// tolerances, and its foot beyond the rim goes from the union.
bool joinsVerticesOfB(const boolean::Model& model, double firstTolerance)
{
    boolean::WorkVector<std::pair<int, Point3d>> taken = model.takenByB;
    std::sort(taken.begin(), taken.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const double apart = 2 * firstTolerance * (1 + boolean::kSamePointFraction);
    for (std::size_t i = 0; i < taken.size();) {
        std::size_t end = i;
        while (end < taken.size() && taken[end].first == taken[i].first)
            ++end;
        for (std::size_t j = i; j < end; ++j)
            for (std::size_t k = j + 1; k < end; ++k)
                if (taken[j].second.distanceTo(taken[k].second) > apart)
                    return true;
        i = end;
    }
    return false;
}

// The ways an attempt may depart from a plain one, each for a failure that an earlier attempt showed signs of.
struct AttemptWays {
    bool followOverlaps = false;   // a vertex off an edge running along an edge from it, by rounding, put on that edge
    bool keepTurnedPlanes = false; // every face along a turned edge that an edge met past a face is crossed
    bool crossBentPieces = false;  // the pieces of B's edges that the vertices found on them bent cross A's edges
};

// What attempts saw, set once any of them saw it; the attempts that follow are chosen by these. The signs of the
// model are taken from every attempt, whether it passed or not. `sunkKept` comes from the last check made, and so
// only from a result that passed all the others; `tiedLostSpan` only from a result that passed them all.
struct AttemptSigns {
    bool overlapTied = false;     // a vertex was left off an edge running along an edge from it, by rounding
    bool metBesideTurned = false; // an edge met a turned edge past a face in whose plane both lie
    bool sunkKept = false;        // a union, else sound, kept a contact of faces touching at a slight angle
    bool contactKept = false;     // a union, else sound, kept a contact on both faces, that one included
    bool splitLost = false;       // the tolerance could not split a face whole
    bool tiedLostSpan = false;    // a result passed with a vertex left off so, where a face dropped a span
};

// Each body's own coincident vertices are welded first; where that fails, the Boolean runs again with them
// apart. Where the welded attempt found that the operation changes A, a result with the vertices apart that
// leaves A as it was has missed the contact, and fails too. A retry's result must keep to what the first
// tolerance decides. Its regions are tested at points clear of the other body; at the first tolerance only
// where a face dropped a span that the other body imprinted on it, a sign of a lost cut that costs nothing to see.
bool tryBoolean(const Body& a, const Body& b, BoolOperType operation, double tolerance, double firstTolerance,
                const AttemptWays& ways, boolean::Patch& patch, AttemptSigns& signs)
{
    bool weldedChangesA = false;
    for (const bool weld : {true, false}) {
        if (!weld)
            patch = boolean::Patch();
        boolean::Model model(a, b, tolerance, weld);
        model.retrying = tolerance > firstTolerance;
        model.firstTolerance = firstTolerance;
        model.followOverlaps = ways.followOverlaps;
        model.keepTurnedPlanes = ways.keepTurnedPlanes;
        model.crossBentPieces = ways.crossBentPieces;
        boolean::runPhases(model);
        signs.splitLost = signs.splitLost || model.splitLostArea;
        signs.overlapTied = signs.overlapTied || model.overlapTied;
        signs.metBesideTurned = signs.metBesideTurned || model.metBesideTurned;
        const bool assembled =
            boolean::assemble(model, boolean::keepFor(operation), patch) && !(weld && detail::weldedAttemptFails());
        const auto keepsNoContact = [&] {
            if (operation != kBoolOperUnite)
                return true;
            const bool kept = keepsContactInside(model, true, &signs.sunkKept);
            signs.contactKept = signs.contactKept || kept;
            return !kept;
        };
        if (assembled && plausibleVolume(operation, patch, b, tolerance) && soundFaces(operation, patch, a) &&
            (!weldedChangesA || changesA(patch, b, tolerance)) &&
            (tolerance > firstTolerance
                 ? !joinsVerticesOfB(model, firstTolerance) &&
                       !decidesBeyondFirstTolerance(model, operation, firstTolerance) &&
                       boolean::keepsToReach(operation, model, patch, a, b) && boolean::agreesWithPointTests(model)
                 : !detail::firstToleranceFails() && (!model.spanDropped || boolean::agreesWithPointTests(model))) &&
            boolean::agreesWhereDecidedWhole(model, b) && keepsNoContact()) {
            signs.tiedLostSpan = signs.tiedLostSpan || (model.overlapTied && model.spanDropped);
            return true;
        }
        if (model.aliases.empty())
            return false;
        weldedChangesA = changesA(patch, b, tolerance);
    }
    return false;
}

// Whether a face of one body and a face of the other lie one on the other over a part a tolerance wide or wider, to
// rounding: they face each other, one within the tolerance of the other's plane at every corner, and the part of one
// inside the other is that wide across. One within the other's plane is enough, the part lying within both: the plane
// of a face a tolerance or two wide leans by rounding far from the origin, so that a top's far corners lie well off it.
// One of the two must be convex and without holes; the part of the other inside it must be convex too, and no hole of
// that face may reach into it, so that a top with a hole or a corner turning in away from the part is looked at as a
// plain one. Two such bodies share a contact that their union drops, and set side by side they would keep it on both
// faces, a face inside the result: a fin a little over twice the tolerance thick standing a tolerance over a top's
// edge, its far end flush with the top's. Across a convex part, the narrowest way is across one of its sides. Other
// contacts are not looked at.
bool lieOneOnTheOther(const Body& a, const Body& b, double tolerance)
{
    using Polygon = std::vector<Point2d>;
    const auto cornersOf = [](const Face& face) {
        std::vector<Point3d> corners;
        const Edge* edge = face.edgeLoop();
        for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next())
            corners.push_back(edge->startPoint());
        return corners;
    };
    const auto within = [&](const Face& f, const std::vector<Point3d>& corners) {
        return std::all_of(corners.begin(), corners.end(),
                           [&](const Point3d& p) { return std::fabs(f.plane().distance(p)) < tolerance; });
    };
    const auto loopsSeen = [](const Face& face, const Projection2d& project) {
        std::vector<Polygon> loops;
        for (const std::vector<Edge*>& loop : face.extractAllLoops()) {
            Polygon& seen = loops.emplace_back();
            for (const Edge* edge : loop)
                seen.push_back(project(edge->startPoint()));
        }
        return loops;
    };
    const auto twiceAreaOf = [](const Polygon& polygon) {
        double twiceArea = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point2d &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
            twiceArea += p.x * q.y - q.x * p.y;
        }
        return twiceArea;
    };
    // The polygon counter-clockwise, or none where it turns both ways beyond rounding. The part of a face inside
    // another that falls in two pieces runs along the other's side both ways between them, and so turns both ways.
    const auto convex = [&](Polygon polygon) {
        if (!turnsOneWay(polygon, tolerance))
            polygon.clear();
        else if (twiceAreaOf(polygon) < 0)
            std::reverse(polygon.begin(), polygon.end());
        return polygon;
    };
    // The part of a polygon inside a convex one running counter-clockwise.
    const auto clipped = [](Polygon part, const Polygon& window) {
        Polygon kept;
        for (std::size_t i = 0; i < window.size() && part.size() >= 3; ++i) {
            const Point2d &p = window[i], &q = window[(i + 1) % window.size()];
            kept.clear();
            for (std::size_t k = 0; k < part.size(); ++k) {
                const Point2d &c = part[k], &d = part[(k + 1) % part.size()];
                const double sc = cross2d(p, q, c), sd = cross2d(p, q, d);
                if (sc >= 0)
                    kept.push_back(c);
                if ((sc >= 0) != (sd >= 0))
                    kept.push_back({c.x + sc / (sc - sd) * (d.x - c.x), c.y + sc / (sc - sd) * (d.y - c.y)});
            }
            part.swap(kept);
        }
        return part;
    };
    // Whether the part of a face, by its loops, inside a convex face without holes is a tolerance wide. The loops of
    // holes that stay clear of the convex face leave nothing of them inside it.
    const auto wideInside = [&](const Polygon& window, const std::vector<Polygon>& loops, double narrowest) {
        Polygon part;
        for (const Polygon& loop : loops) {
            Polygon piece = clipped(loop, window);
            if (piece.size() < 3 || std::fabs(twiceAreaOf(piece)) <= tolerance * tolerance)
                continue;
            if (!part.empty())
                return false;
            part = std::move(piece);
        }
        part = convex(std::move(part));
        if (part.size() < 3)
            return false;
        const double way = narrowestWayAcross(part, 0);
        return way != kMaxReal && way >= narrowest;
    };
    for (const Face* f = a.faceList(); f; f = f->next()) {
        if (f->edgeCount() < 3)
            continue;
        const Interval3d near = Interval3d(f->interval()).inflate(tolerance);
        const std::vector<Point3d> fCorners = cornersOf(*f);
        for (const Face* g = b.faceList(); g; g = g->next()) {
            if (g->edgeCount() < 3 || !near.intersects(g->interval()) ||
                f->plane().normal % g->plane().normal > -1 + gEpsNor)
                continue;
            const std::vector<Point3d> gCorners = cornersOf(*g);
            if (!within(*f, gCorners) && !within(*g, fCorners))
                continue;
            const Projection2d project(f->plane().normal, fCorners.front());
            const std::vector<Polygon> fLoops = loopsSeen(*f, project), gLoops = loopsSeen(*g, project);
            const Polygon one = fLoops.size() == 1 ? convex(fLoops.front()) : Polygon();
            const Polygon other = gLoops.size() == 1 ? convex(gLoops.front()) : Polygon();
            const double narrowest = toleranceWideToRounding(tolerance, std::max(reachOf(fCorners), reachOf(gCorners)));
            if ((other.size() >= 3 && wideInside(other, fLoops, narrowest)) ||
                (one.size() >= 3 && wideInside(one, gLoops, narrowest)))
                return true;
        }
    }
    return false;
}

// Whether two bodies whose Boolean failed at every tolerance only touch, so that their union is the two side by
// side, the difference leaves the first as it is and they have nothing in common. Each region of either body, as
// the first tolerance split it, must be one of these:
// - a strip narrower than the tolerance, where the bodies may overlap by less than it, as flush contact allows;
// - a region with a point well inside it, clear of the other body by many tolerances, that lies outside that body;
// - a region with no such point, as one lying along the other body's face, that was taken as outside it.
// And the two side by side must make a valid body, no face of one crossing the other.
// A point clear of the other body decides over the model's decision for its region, which may be what failed:
// a corner of one body within the tolerance of two faces of the other along a sharp edge, yet farther than it from
// the edge, as the apex of a prism in the cusp of another's tip, is moved onto one face, its edges are taken as
// lying in that face alone, and the whole prism is taken as inside the other. Bodies whose corners and edges pass
// within the tolerance of each other with no face against a face fail so too, as prisms whose apexes lie a little
// more than the tolerance apart, each beside the other's faces: the tolerance takes them as touching along a strip
// between the apexes, which turns the faces beside it so that no attempt assembles them or keeps them planar.
// Faces of which only one lies within the other's plane are not read from the model here: a fin's foot a tolerance
// wide, a hair over a top's edge and moved 1e5 away, may have its far corners put on that edge, so that the top's
// region there runs round the foot, which would then lie on it. For a union, the faces themselves tell whether they
// lie one on the other.
bool onlyTouch(const Body& a, const Body& b, double firstTolerance)
{
    boolean::Model model(a, b, firstTolerance, true);
    model.firstTolerance = firstTolerance;
    boolean::runPhases(model);
    if (model.splitLostArea || model.crossingLost || model.partsCrossCut || keepsContactInside(model, false))
        return false;
    const double clearance = 16 * boolean::pointTestTolerance(model);
    for (const boolean::Region& region : model.regions) {
        if (region.loops.empty() || region.loops.front().size() < 3)
            continue;
        if (!widerThan(model, region, firstTolerance))
            continue;
        const int other = model.faces[static_cast<std::size_t>(region.face)].body == boolean::kBodyA ? boolean::kBodyB
                                                                                                     : boolean::kBodyA;
        const Point3d probe = boolean::interiorPoint(model, region);
        const bool probeDecides = boolean::clearOfBody(model, other, probe, clearance);
        const bool takenAsOutside = region.status == boolean::Region::kOut && !region.collapsed;
        if (probeDecides ? model.insideBody(other, probe) : !takenAsOutside)
            return false;
    }
    Body both(a);
    both.combine(b);
    return both.isValid(-1);
}

} // namespace

void Body::requireUsable() const
{
    if (knownUsable_)
        return;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (!edge->startPoint().isFinite())
                throw ErrorCode(ErrorCode::kInvalidInput);
    }
    if (!boolean::isClosed(*this))
        throw ErrorCode(ErrorCode::kOpenBody);
    // A closed body of no thickness, such as a polygon of no area extruded, is a skin: cut, it would leave a
    // skin as the result.
    if (!isEmpty() && std::fabs(volume()) <= kSkinThickness * gEpsAbs * surfaceArea())
        throw ErrorCode(ErrorCode::kInvalidInput);
    knownUsable_ = true;
}

void Body::applyBoolean(const Body& other, BoolOperType operation)
{
    if (operation != kBoolOperUnite && operation != kBoolOperSubtract && operation != kBoolOperIntersect)
        throw ErrorCode(ErrorCode::kInvalidInput);
    if (&other == this) {
        const Body copy(other);
        applyBoolean(copy, operation);
        return;
    }
    detail::countBoolean();
    requireUsable();
    other.requireUsable();

    const bool intersecting = operation == kBoolOperIntersect;
    if (isEmpty() || other.isEmpty()) {
        if (intersecting)
            init();
        else if (isEmpty() && operation == kBoolOperUnite)
            *this = other;
        return;
    }
    const Interval3d boxA = interval(), boxB = other.interval();
    const double largest = std::max(boxA.largestCoordinate(), boxB.largestCoordinate());
    const double firstTolerance = std::max(gEpsAbs, kRelativeTolerance * largest);
    if (!Interval3d(boxA).inflate(firstTolerance).intersects(boxB)) {
        if (intersecting)
            init();
        else if (operation == kBoolOperUnite)
            combine(other);
        return;
    }

    // Where the first attempt leaves a vertex off an edge of the other body that runs along an edge from it, by a
    // distance that is the tolerance to rounding, and fails, or passes where a face dropped a span (see below), it is
    // made once more with such vertices on those edges. Where an attempt fails after an edge met a turned edge past a
    // face in whose plane both lie, it is made once more at that tolerance with every face along the turned edge to be
    // crossed: the meeting can leave a corner of the turned edge's body farther than the planarity allowance from a
    // face there, where without it that corner is kept.
    double tolerance = firstTolerance;
    bool contactKeptAtFirst = false, splitLostAtFirst = false;
    for (int attempt = 0; attempt < kTries; ++attempt, tolerance *= kRetryFactor) {
        AttemptSigns signs;
        // A result found with a vertex left off an edge running along an edge from it, by rounding, where a face
        // dropped a span that the other body imprinted on it, may have lost the cut along those edges and kept a
        // contact on both faces, which no check sees where the contact is only a few tolerances wide. The try with
        // such vertices on the edges is taken in its place where it passes its checks.
        boolean::Patch withVertexOff;
        for (const bool followOverlaps : {false, true}) {
            if (followOverlaps && (attempt > 0 || !signs.overlapTied))
                break;
            boolean::Patch patch;
            if (tryBoolean(*this, other, operation, tolerance, firstTolerance, {.followOverlaps = followOverlaps},
                           patch, signs)) {
                if (!followOverlaps && signs.tiedLostSpan) {
                    withVertexOff = std::move(patch);
                    continue;
                }
                boolean::commit(*this, patch);
                knownUsable_ = true; // closed where it changed, and closed before
                return;
            }
        }
        if (signs.tiedLostSpan) {
            boolean::commit(*this, withVertexOff);
            knownUsable_ = true;
            return;
        }
        if (signs.metBesideTurned) {
            boolean::Patch patch;
            AttemptSigns turned;
            if (tryBoolean(*this, other, operation, tolerance, firstTolerance, {.keepTurnedPlanes = true}, patch,
                           turned)) {
                boolean::commit(*this, patch);
                knownUsable_ = true;
                return;
            }
            signs.sunkKept = signs.sunkKept || turned.sunkKept;
            signs.contactKept = signs.contactKept || turned.contactKept;
        }
        contactKeptAtFirst = contactKeptAtFirst || (attempt == 0 && signs.contactKept);
        splitLostAtFirst = splitLostAtFirst || (attempt == 0 && signs.splitLost);
    }
    // Where the first tolerance kept a contact on both faces, a corner lying the whole tolerance from the other body,
    // to rounding, was put on it or not by rounding alone: the union is made once more at a tolerance a little below
    // the first, which finds that corner off the other body, as other placements do. So where two faces touching at
    // a slight angle were kept, one lying behind the other's plane by that tolerance, whose faces are then cut where
    // they cross; and where a top's corner a tolerance from a fin's end edge went onto that edge and the fin's foot, a
    // tolerance over the top's edge, was cut along its diagonal, whose strip on the top is then dropped whole. That
    // tolerance would part two faces that the first takes as one plane, with a step or a gap under the tolerance
    // between them, so it is not made where the bodies have such faces.
    const auto unitesAtNarrower = [&] {
        if (onePlaneToFirstToleranceOnly(*this, other, kNarrowing * firstTolerance, firstTolerance))
            return false;
        const double narrower = kNarrowing * firstTolerance;
        boolean::Patch patch;
        AttemptSigns signs;
        if (!tryBoolean(*this, other, operation, narrower, narrower, {}, patch, signs))
            return false;
        boolean::commit(*this, patch);
        knownUsable_ = true;
        return true;
    };
    // Any other union that every attempt failed is made so too, before its bodies are taken as only touching: set side
    // by side, a fin nine tenths of a tolerance over a top's edge keeps the strip between them on both faces. One whose
    // first tolerance could not split a face whole is made so only after the crossings of bent pieces below.
    if ((contactKeptAtFirst || (operation == kBoolOperUnite && !splitLostAtFirst)) && unitesAtNarrower())
        return;
    // No attempt could join bodies that only touch, which within the tolerance have nothing in common. Bodies with
    // faces lying one on the other over a part a tolerance wide have a contact in common, which their union drops.
    if ((operation != kBoolOperUnite || !lieOneOnTheOther(*this, other, firstTolerance)) &&
        onlyTouch(*this, other, firstTolerance)) {
        if (operation == kBoolOperUnite)
            combine(other);
        else if (intersecting)
            init();
        return;
    }
    // Where the first tolerance could not split a face whole, the pieces of B's edges that the vertices found on them
    // bent may cross A's edges where the edges themselves did not: the Boolean is made once more at that tolerance
    // with those crossings.
    if (splitLostAtFirst) {
        boolean::Patch patch;
        AttemptSigns signs;
        if (tryBoolean(*this, other, operation, firstTolerance, firstTolerance, {.crossBentPieces = true}, patch,
                       signs)) {
            boolean::commit(*this, patch);
            knownUsable_ = true;
            return;
        }
    }
    // A corner lying the whole tolerance from the other body, to rounding, and put on it for one face and off it for
    // the next can leave a face that the first tolerance cannot split whole, or a result that is not closed, where
    // every retry's wider tolerance, which puts more on it, fails too: a fin one and a half tolerances wide standing a
    // tolerance over a top's edge, to rounding, the top first, has all four corners of its foot within the tolerance of
    // the top's edge, those on the top by that tolerance to rounding. The narrower tolerance above finds those corners
    // off the top's edge.
    if (operation == kBoolOperUnite && splitLostAtFirst && !contactKeptAtFirst && unitesAtNarrower())
        return;
    throw ErrorCode(ErrorCode::kBooleanFailed);
}

Body Body::boolOper(const Body& other, BoolOperType operation) const&
{
    Body result(*this);
    result.applyBoolean(other, operation);
    return result;
}

Body Body::boolOper(const Body& other, BoolOperType operation) &&
{
    // The other body may be this one, which then must stay whole until the Boolean has read it.
    if (&other == this)
        return static_cast<const Body&>(*this).boolOper(other, operation);
    applyBoolean(other, operation);
    return std::move(*this);
}

Body& Body::operator+=(const Body& other)
{
    applyBoolean(other, kBoolOperUnite);
    return *this;
}

Body& Body::operator-=(const Body& other)
{
    applyBoolean(other, kBoolOperSubtract);
    return *this;
}

Body& Body::operator*=(const Body& other)
{
    applyBoolean(other, kBoolOperIntersect);
    return *this;
}

} // namespace Moldex
