// Slices and sections. A slice runs the Boolean's phases with the plane as a sheet for B and keeps the
// sheet's regions that lie in or on the body; a section subtracts the half-space beyond the plane.
#include "Moldex/Body.h"

#include "Moldex/Boolean/BooleanModel.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Polygon2d.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

namespace {

// The relative tolerance and the retries follow the Boolean's.
constexpr double kRelativeTolerance = 0x1p-48;
constexpr double kRetryFactor = 4;
constexpr int kTries = 3;
// How far beyond the body's box the plane's sheet and the section's cutter reach, in box diagonals.
constexpr double kReach = 2;

// A square in the plane, counter-clockwise about its normal, reaching well past the box.
std::vector<Point3d> squareAround(const Plane& plane, const Interval3d& box)
{
    const Projection2d axes(plane.normal);
    const double half = kReach * (box.size().length() + gEpsAbs);
    const Point3d centre = plane.project(box.center());
    return {centre - axes.u() * half - axes.v() * half, centre + axes.u() * half - axes.v() * half,
            centre + axes.u() * half + axes.v() * half, centre - axes.u() * half + axes.v() * half};
}

bool usablePlane(const Plane& plane)
{
    return plane.normal.isFinite() && std::isfinite(plane.d) && std::fabs(plane.normal.length() - 1) < gEpsNor;
}

// Whether the slice drops as out of the body a part of the sheet lying on a face of the body in the sheet's plane:
// one that meets the plane within the tolerance and lies nowhere farther than twice it from the plane, as a face
// bent by the tolerance between vertices of its own and of a part flush with it does. The sheet there lies on the
// body, and its region should have matched the face's. Where the vertices of two faces within the tolerance of the
// plane both imprint the sheet, its loops carry them twice and match none, and where the face's outline is not
// imprinted at all it lies inside a wider region of the sheet; which side of the body such a region lies on is past
// telling. Each dropped region is tested at a point inside it, and each region of such a face at a point inside it.
bool dropsRegionOnAFace(const boolean::Model& model)
{
    const double tolerance = model.tolerance() * (1 + boolean::kSamePointFraction);
    std::vector<int> dropped;
    for (std::size_t r = 0; r < model.regions.size(); ++r) {
        const boolean::Region& region = model.regions[r];
        if (model.faces[static_cast<std::size_t>(region.face)].body == boolean::kBodyB &&
            region.status == boolean::Region::kOut && !region.collapsed && !region.loops.empty() &&
            !region.loops.front().empty())
            dropped.push_back(static_cast<int>(r));
    }
    if (dropped.empty())
        return false;
    const boolean::WorkFace& sheet =
        model.faces[static_cast<std::size_t>(model.regions[static_cast<std::size_t>(dropped.front())].face)];
    std::vector<char> inPlane(model.faces.size(), 0);
    bool any = false;
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        const boolean::WorkFace& face = model.faces[f];
        if (face.body != boolean::kBodyA || std::fabs(face.plane.normal % sheet.plane.normal) < 1 - gEpsNor)
            continue;
        double nearest = kMaxReal, farthest = 0;
        for (const boolean::WorkLoop& loop : face.loops)
            for (const boolean::WorkHalfEdge& half : loop) {
                const double off = std::fabs(sheet.plane.distance(model.points[static_cast<std::size_t>(half.from)]));
                nearest = std::min(nearest, off);
                farthest = std::max(farthest, off);
            }
        inPlane[f] = nearest <= tolerance && farthest <= 2 * tolerance;
        any = any || inPlane[f];
    }
    if (!any)
        return false;
    for (const int r : dropped) {
        const boolean::Region& region = model.regions[static_cast<std::size_t>(r)];
        const Point3d probe = boolean::interiorPoint(model, region);
        for (std::size_t f = 0; f < model.faces.size(); ++f)
            if (inPlane[f] && model.placeInFace(static_cast<int>(f), probe) == boolean::Model::Place::kInside)
                return true;
    }
    for (const boolean::Region& onFace : model.regions) {
        if (!inPlane[static_cast<std::size_t>(onFace.face)] || onFace.collapsed || onFace.loops.empty() ||
            onFace.loops.front().empty())
            continue;
        const Point3d probe = boolean::interiorPoint(model, onFace);
        for (const int r : dropped)
            if (model.placeInLoops(sheet.plane.normal, model.regions[static_cast<std::size_t>(r)].loops, probe) ==
                boolean::Model::Place::kInside)
                return true;
    }
    return false;
}

// Whether the slice keeps a region of the sheet that reaches beyond the body's box, as the one about the body that
// holds the sheet's corners: what it keeps lies in or on the body, and such a region was taken as inside it wrongly.
bool keepsSheetBeyondTheBody(const boolean::Model& model)
{
    const Interval3d box = Interval3d(model.boxOfA).inflate(4 * model.tolerance());
    for (const boolean::Region& region : model.regions) {
        if (model.faces[static_cast<std::size_t>(region.face)].body != boolean::kBodyB ||
            region.status == boolean::Region::kOut || region.collapsed)
            continue;
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                if (!box.contains(model.worldPoint(half.from)))
                    return true;
    }
    return false;
}

// Whether the slice keeps a part of the sheet lying clear outside the body, or drops one lying clear inside it,
// beside a face of the body so nearly parallel to the plane that the plane runs within a few dozen tolerances of it
// and farther than the tolerance from some of it: the face's own plane carried by a transform whose rounding tilts
// it, a plane crossing the face at a slight angle, or one a little off it. The sheet's regions there are decided
// from what the tolerance puts on the plane or off it about the face, and need not follow the face. Each such face
// is tested at points towards the corners and at the centres of its triangles that lie farther than the tolerance
// off the plane, carried along the normal onto the sheet: where that foot lies clear of the body, the region of the
// sheet holding it must be kept just where the foot lies inside the body.
bool sheetSidesDisagreeBesideATiltedFace(const boolean::Model& model)
{
    constexpr double kNear = 64; // in tolerances
    const double tolerance = model.tolerance();
    const auto sheetAt = std::find_if(model.faces.begin(), model.faces.end(),
                                      [](const boolean::WorkFace& face) { return face.body == boolean::kBodyB; });
    if (sheetAt == model.faces.end())
        return false;
    const boolean::WorkFace& sheet = *sheetAt;
    const Vector3d& normal = sheet.plane.normal;
    // Points towards each corner of a triangle and its centre, as weights of its corners.
    static constexpr double kWeights[][3] = {
        {0.8, 0.1, 0.1}, {0.1, 0.8, 0.1}, {0.1, 0.1, 0.8}, {1.0 / 3, 1.0 / 3, 1.0 / 3}};
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        const boolean::WorkFace& face = model.faces[f];
        if (face.body != boolean::kBodyA || face.loops.empty() || std::fabs(face.plane.normal % normal) < 1 - gEpsNor)
            continue;
        double lowest = kMaxReal, highest = kMinReal;
        for (const boolean::WorkLoop& loop : face.loops)
            for (const boolean::WorkHalfEdge& half : loop) {
                const double off = sheet.plane.distance(model.points[static_cast<std::size_t>(half.from)]);
                lowest = std::min(lowest, off);
                highest = std::max(highest, off);
            }
        if (lowest > kNear * tolerance || highest < -kNear * tolerance || std::max(-lowest, highest) <= tolerance)
            continue;
        const Projection2d project = model.projection(static_cast<int>(f));
        std::vector<Point3d> corners;
        std::vector<Point2d> outline;
        for (const boolean::WorkHalfEdge& half : face.loops.front()) {
            corners.push_back(model.points[static_cast<std::size_t>(half.from)]);
            outline.push_back(project(corners.back()));
        }
        for (const EarTriangle& ear : earClip(outline)) {
            const Point3d& a = corners[static_cast<std::size_t>(ear.a)];
            const Point3d& b = corners[static_cast<std::size_t>(ear.b)];
            const Point3d& c = corners[static_cast<std::size_t>(ear.c)];
            for (const auto& w : kWeights) {
                const Point3d onFace(a.x * w[0] + b.x * w[1] + c.x * w[2], a.y * w[0] + b.y * w[1] + c.y * w[2],
                                     a.z * w[0] + b.z * w[1] + c.z * w[2]);
                const double off = sheet.plane.distance(onFace);
                if (std::fabs(off) <= tolerance ||
                    model.placeInFace(static_cast<int>(f), onFace) != boolean::Model::Place::kInside)
                    continue;
                const Point3d foot = onFace - normal * off;
                if (!boolean::clearOfBody(model, boolean::kBodyA, foot, tolerance))
                    continue;
                for (const int r : sheet.regions) {
                    const boolean::Region& region = model.regions[static_cast<std::size_t>(r)];
                    if (region.collapsed || region.loops.empty() ||
                        model.placeInLoops(normal, region.loops, foot) != boolean::Model::Place::kInside)
                        continue;
                    if (model.insideBody(boolean::kBodyA, foot) != (region.status != boolean::Region::kOut))
                        return true;
                    break;
                }
            }
        }
    }
    return false;
}

// Whether a point lies farther than the clearance from every face of the body: off the face's plane, or in it but
// outside the face's outline by more than the clearance. The Boolean's own test takes a face's plane and box for the
// face, and a point of the sheet in the plane of a face, as where a block cuts a notch a little into the face, lies
// within both wherever it lies about the face.
bool clearOfBodyFaces(const boolean::Model& model, const Point3d& p, double clearance)
{
    if (std::any_of(model.farFaces.begin(), model.farFaces.end(),
                    [](const boolean::Model::FarFace& far) { return far.body == boolean::kBodyA; }))
        return boolean::clearOfBody(model, boolean::kBodyA, p, clearance);
    for (const boolean::WorkFace& face : model.faces) {
        if (face.body != boolean::kBodyA || std::fabs(face.plane.distance(p)) > clearance ||
            !Interval3d(face.box).inflate(clearance).contains(p))
            continue;
        const Projection2d project(face.plane.normal);
        const Point2d q = project(p);
        int winding = 0;
        for (const boolean::WorkLoop& loop : face.loops)
            for (const boolean::WorkHalfEdge& half : loop) {
                const Point2d a = project(model.points[static_cast<std::size_t>(half.from)]);
                const Point2d b = project(model.points[static_cast<std::size_t>(half.to)]);
                if (isNearSegment(q, a, b, clearance))
                    return false;
                winding += windingCrossing(q, a, b);
            }
        if (winding != 0)
            return false;
    }
    return true;
}

// A piece of a loop of a sheet's region between two passes of the loop through one vertex.
struct Piece {
    boolean::WorkLoop loop;
    double doubleArea; // positive counter-clockwise
};

// The pieces of a loop that passes a vertex more than once, cut off as it comes back to one; none where the loop is
// simple.
boolean::WorkVector<Piece> piecesAtPinches(const boolean::Model& model, int face, const boolean::WorkLoop& loop)
{
    boolean::WorkVector<Piece> pieces;
    boolean::WorkVector<int> corners;
    for (const boolean::WorkHalfEdge& half : loop)
        corners.push_back(half.from);
    std::sort(corners.begin(), corners.end());
    if (std::adjacent_find(corners.begin(), corners.end()) == corners.end())
        return pieces;
    boolean::WorkLoop open;
    for (const boolean::WorkHalfEdge& half : loop) {
        const auto again = std::find_if(
            open.begin(), open.end(), [&](const boolean::WorkHalfEdge& earlier) { return earlier.from == half.from; });
        if (again != open.end()) {
            pieces.push_back({boolean::WorkLoop(again, open.end()), 0});
            open.erase(again, open.end());
        }
        open.push_back(half);
    }
    pieces.push_back({std::move(open), 0});
    const Projection2d project = model.projection(face);
    boolean::WorkVector<Point2d> ring;
    for (Piece& piece : pieces) {
        ring.clear();
        for (const boolean::WorkHalfEdge& half : piece.loop)
            ring.push_back(project(model.points[static_cast<std::size_t>(half.from)]));
        piece.doubleArea = doubleSignedArea(ring);
    }
    return pieces;
}

// How many times the region's loops run round a point of its face, counter-clockwise.
int windingAbout(const boolean::Model& model, const boolean::Region& region, const Projection2d& project,
                 const Point2d& q)
{
    int winding = 0;
    for (const boolean::WorkLoop& loop : region.loops)
        for (const boolean::WorkHalfEdge& half : loop)
            winding += windingCrossing(q, project(model.points[static_cast<std::size_t>(half.from)]),
                                       project(model.points[static_cast<std::size_t>(half.to)]));
    return winding;
}

// How many times the kept regions of the sheet run round a point of it, counter-clockwise.
int keptWindingAbout(const boolean::Model& model, int face, const Projection2d& project, const Point2d& q)
{
    int kept = 0;
    for (const boolean::Region& other : model.regions)
        if (other.face == face && other.status != boolean::Region::kOut && !other.collapsed)
            kept += windingAbout(model, other, project, q);
    return kept;
}

// Whether the slice keeps a region of the sheet whose point well inside it lies clear outside the body, or drops one
// whose point lies clear inside it. A region's status follows the faces of the body whose crossings with the plane
// bound it, and where two of those crossings lie a little over the tolerance apart, as where the plane crosses a
// block standing just clear of a layer's top and the top beneath it, they can bound the regions on either side as
// one edge, and the region over the block can take the outside of the layer's top.
//
// Where a loop of the region passes a vertex more than once, its pieces between two passes are tested each, since a
// loop traced through such a pinch can run round a part of the sheet the wrong way and a point well inside the whole
// region would not see it:
// - a counter-clockwise piece of the outer loop, with the clockwise pieces and the region's holes as its holes, must
//   lie on the region's side, as where two vertices a tolerance apart stand where the plane crosses a face of no
//   width and the loop, turning at one of them the wrong way, runs round a part lying on the other side;
// - a clockwise piece of the outer loop, a part the region leaves out, must lie within the rest of that loop;
// - a hole's pieces all run clockwise where the trace is sound, and a counter-clockwise one is a part the region
//   takes in, which must not lie on the other side, nor inside the body where no kept region runs round it.
// The last two come of three prisms about an edge, one's apex a tolerance or so off the edge and within the tolerance
// of a neighbour's side: the crossing of that side runs through the apex in two pieces, and the loops of the sections
// can run round one of them once each way, so that no kept region covers it.
bool sheetRegionsDisagreeWithPointTests(const boolean::Model& model)
{
    const double clearance = 16 * model.tolerance();
    for (const boolean::Region& region : model.regions) {
        const bool decided = region.status == boolean::Region::kIn || region.status == boolean::Region::kOut;
        if (model.faces[static_cast<std::size_t>(region.face)].body != boolean::kBodyB || !decided ||
            region.collapsed || region.loops.empty() || region.loops.front().size() < 3)
            continue;
        const bool in = region.status == boolean::Region::kIn;
        const Projection2d project = model.projection(region.face);
        // A point well inside the part, and whether it lies clear of the body's faces.
        const auto probeOf = [&](const boolean::Region& part, Point3d& probe) {
            probe = boolean::interiorPoint(model, part);
            return clearOfBodyFaces(model, probe, clearance);
        };
        const auto alone = [&](const boolean::WorkLoop& loop) {
            boolean::Region part;
            part.face = region.face;
            part.loops.push_back(loop);
            return part;
        };
        Point3d probe;
        const boolean::WorkVector<Piece> pieces = piecesAtPinches(model, region.face, region.loops.front());
        if (pieces.empty() && probeOf(region, probe) && model.insideBody(boolean::kBodyA, probe) != in)
            return true;
        for (const Piece& piece : pieces) {
            if (piece.loop.size() < 3 || piece.doubleArea == 0)
                continue;
            if (piece.doubleArea < 0) {
                if (probeOf(alone(piece.loop), probe) && windingAbout(model, region, project, project(probe)) < 0)
                    return true;
                continue;
            }
            boolean::Region part = alone(piece.loop);
            for (const Piece& other : pieces)
                if (other.doubleArea < 0)
                    part.loops.push_back(other.loop);
            part.loops.insert(part.loops.end(), region.loops.begin() + 1, region.loops.end());
            if (probeOf(part, probe) && model.insideBody(boolean::kBodyA, probe) != in)
                return true;
        }
        for (std::size_t hole = 1; hole < region.loops.size(); ++hole)
            for (const Piece& piece : piecesAtPinches(model, region.face, region.loops[hole])) {
                if (piece.loop.size() < 3 || piece.doubleArea <= 0 || !probeOf(alone(piece.loop), probe) ||
                    model.insideBody(boolean::kBodyA, probe) == in)
                    continue;
                if (in)
                    return true;
                if (keptWindingAbout(model, region.face, project, project(probe)) == 0)
                    return true;
            }
    }
    return false;
}

// Whether the loops of a sheet's region run both ways along an edge where the sheet beside the edge is kept or
// dropped against the body. A sound trace runs both ways only along a bridge, with the region on both its sides.
// Where vertices a tolerance apart stand at the apex of prisms whose sides lie within the tolerance of each other,
// the trace can turn the wrong way there and run round a whole section once each way, so that the region about it
// takes it in; its pieces then cancel and no point test of the region or its pieces sees it. Points beside the
// middle of each such run on both sides, clear of the body's faces, must lie in the body just where the kept
// regions run round them.
bool sheetRunsBothWaysAgainstTheBody(const boolean::Model& model)
{
    const double clearance = 16 * model.tolerance();
    boolean::WorkVector<std::pair<int, int>> runs;
    for (const boolean::Region& region : model.regions) {
        if (model.faces[static_cast<std::size_t>(region.face)].body != boolean::kBodyB || region.collapsed)
            continue;
        runs.clear();
        for (const boolean::WorkLoop& loop : region.loops)
            for (const boolean::WorkHalfEdge& half : loop)
                runs.emplace_back(half.from, half.to);
        std::sort(runs.begin(), runs.end());
        const Vector3d& normal = model.faces[static_cast<std::size_t>(region.face)].plane.normal;
        const Projection2d project = model.projection(region.face);
        for (const auto& [from, to] : runs) {
            if (from > to || !std::binary_search(runs.begin(), runs.end(), std::pair(to, from)))
                continue;
            const Point3d& a = model.points[static_cast<std::size_t>(from)];
            const Point3d& b = model.points[static_cast<std::size_t>(to)];
            const double length = a.distanceTo(b);
            if (length <= 64 * clearance)
                continue;
            const Vector3d across = (normal * (b - a)).normalized();
            const Point3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
            for (const double offset : {length / 16, -length / 16, length / 4, -length / 4}) {
                const Point3d probe = middle + across * offset;
                if (clearOfBodyFaces(model, probe, clearance) &&
                    model.insideBody(boolean::kBodyA, probe) !=
                        (keptWindingAbout(model, region.face, project, project(probe)) != 0))
                    return true;
            }
        }
    }
    return false;
}

// Whether the kept regions of the sheet keep a part lying clear outside the body, or leave one lying clear inside
// it, at the centres of the triangles of each region's outer loop.
bool sheetDisagreesAtRegionTriangles(const boolean::Model& model)
{
    const double clearance = 16 * model.tolerance();
    boolean::WorkVector<Point2d> ring;
    boolean::WorkVector<Point3d> corners;
    for (const boolean::Region& region : model.regions) {
        if (model.faces[static_cast<std::size_t>(region.face)].body != boolean::kBodyB || region.collapsed ||
            region.loops.empty() || region.loops.front().size() < 3 || region.loops.front().size() > 256)
            continue;
        const Projection2d project = model.projection(region.face);
        ring.clear();
        corners.clear();
        for (const boolean::WorkHalfEdge& half : region.loops.front()) {
            corners.push_back(model.points[static_cast<std::size_t>(half.from)]);
            ring.push_back(project(corners.back()));
        }
        for (const EarTriangle& ear : earClip(ring)) {
            const Point3d& a = corners[static_cast<std::size_t>(ear.a)];
            const Point3d& b = corners[static_cast<std::size_t>(ear.b)];
            const Point3d& c = corners[static_cast<std::size_t>(ear.c)];
            const Point3d probe((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3);
            if (clearOfBodyFaces(model, probe, clearance) &&
                model.insideBody(boolean::kBodyA, probe) !=
                    (keptWindingAbout(model, region.face, project, project(probe)) != 0))
                return true;
        }
    }
    return false;
}

// Whether a kept region of the sheet runs twice round a part of it: where its outer loop passes a vertex more than
// once, a counter-clockwise piece can lie inside another, as where the section of a box standing out of a face that
// lies in the plane is traced into the face's region through a vertex they share, and the slice would count that part
// twice.
bool keepsRegionRunningTwiceRound(const boolean::Model& model)
{
    for (const boolean::Region& region : model.regions) {
        if (model.faces[static_cast<std::size_t>(region.face)].body != boolean::kBodyB ||
            region.status == boolean::Region::kOut || region.collapsed || region.loops.empty())
            continue;
        const boolean::WorkVector<Piece> pieces = piecesAtPinches(model, region.face, region.loops.front());
        const Projection2d project = model.projection(region.face);
        for (const Piece& piece : pieces) {
            if (piece.loop.size() < 3 || piece.doubleArea <= 0)
                continue;
            // A piece no wider than the tolerance comes of rounding.
            double perimeter = 0;
            for (const boolean::WorkHalfEdge& half : piece.loop)
                perimeter += model.points[static_cast<std::size_t>(half.from)].distanceTo(
                    model.points[static_cast<std::size_t>(half.to)]);
            if (piece.doubleArea <= 2 * model.tolerance() * perimeter)
                continue;
            boolean::Region part;
            part.face = region.face;
            part.loops.push_back(piece.loop);
            for (const Piece& other : pieces)
                if (other.doubleArea < 0)
                    part.loops.push_back(other.loop);
            if (windingAbout(model, region, project, project(boolean::interiorPoint(model, part))) > 1)
                return true;
        }
    }
    return false;
}

} // namespace

bool Body::slice(const Plane& plane, Body& sheet) const
{
    if (isEmpty() || !usablePlane(plane)) {
        sheet.init();
        return false;
    }
    const Interval3d box = interval();
    const double firstTolerance = std::max(gEpsAbs, kRelativeTolerance * box.largestCoordinate());
    // A plane farther than the tolerance from every corner of the box on one side misses the body.
    double nearest = kMaxReal, farthest = kMinReal;
    for (int corner = 0; corner < 8; ++corner) {
        const Point3d p((corner & 1) ? box.upper.x : box.lower.x, (corner & 2) ? box.upper.y : box.lower.y,
                        (corner & 4) ? box.upper.z : box.lower.z);
        nearest = std::min(nearest, plane.distance(p));
        farthest = std::max(farthest, plane.distance(p));
    }
    if (nearest > firstTolerance || farthest < -firstTolerance) {
        sheet.init();
        return false;
    }
    // A slice is a Boolean with the plane's sheet, and fails as one.
    detail::countBoolean();
    const std::vector<Point3d> square = squareAround(plane, box);
    const Body cutter = Body::face(square.data(), static_cast<int>(square.size()));
    double tolerance = firstTolerance;
    for (int attempt = 0; attempt < kTries; ++attempt, tolerance *= kRetryFactor) {
        boolean::Model model(*this, cutter, tolerance, /*weldOwnVertices=*/false);
        model.slicing = true;
        boolean::runPhases(model);
        boolean::Patch patch;
        if (boolean::assemble(model, boolean::Keep::kSlice, patch) && !model.splitNotPlanar &&
            !dropsRegionOnAFace(model) && !keepsSheetBeyondTheBody(model) &&
            !sheetSidesDisagreeBesideATiltedFace(model) && !sheetRegionsDisagreeWithPointTests(model) &&
            !sheetRunsBothWaysAgainstTheBody(model) && !sheetDisagreesAtRegionTriangles(model) &&
            !keepsRegionRunningTwiceRound(model)) {
            sheet.init();
            boolean::commit(sheet, patch);
            return !sheet.isEmpty();
        }
    }
    throw ErrorCode(ErrorCode::kBooleanFailed);
}

std::vector<std::vector<Point3d>> Body::sliceLoops(const Plane& plane) const
{
    std::vector<std::vector<Point3d>> loops;
    Body sheet;
    if (!slice(plane, sheet))
        return loops;
    for (const Face* face = sheet.faceList(); face; face = face->next())
        for (const auto& loop : face->extractAllLoops()) {
            std::vector<Point3d> points;
            for (const Edge* edge : loop)
                points.push_back(edge->startPoint());
            loops.push_back(std::move(points));
        }
    return loops;
}

bool Body::planeIntersectsBody(const Plane& plane) const
{
    Body sheet;
    return slice(plane, sheet);
}

void Body::section(const Plane& plane)
{
    if (!usablePlane(plane))
        throw ErrorCode(ErrorCode::kInvalidInput);
    if (isEmpty())
        return;
    const Interval3d box = interval();
    const std::vector<Point3d> square = squareAround(plane, box);
    const double depth = kReach * (box.size().length() + gEpsAbs) + std::fabs(plane.distance(box.center()));
    const Body beyond =
        Body::extrusion(square.data(), static_cast<int>(square.size()), plane.normal, plane.normal * depth);
    *this -= beyond;
}

namespace {

// A point inside the face, clear of its boundary: the centre of one of its triangles.
Point3d pointInside(const Face& face)
{
    Point3d inside = face.edgeLoop()->startPoint();
    double largest = -1;
    face.triangulate([&](const Point3d(&t)[3]) {
        const double area = ((t[1] - t[0]) * (t[2] - t[0])).length();
        if (area > largest) {
            largest = area;
            inside =
                Point3d((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3, (t[0].z + t[1].z + t[2].z) / 3);
        }
    });
    return inside;
}

double distanceToFace(const Face& face, const Point3d& point)
{
    const Point3d onPlane = face.plane().project(point);
    if (face.isPointInside(onPlane))
        return point.distanceTo(onPlane);
    double nearest = kMaxReal;
    const Edge* edge = face.edgeLoop();
    for (int i = 0; i < face.edgeCount(); ++i, edge = edge->next()) {
        const Vector3d along = edge->vector();
        const double t = along.lengthSqrd() > 0
                             ? std::clamp(((point - edge->startPoint()) % along) / along.lengthSqrd(), 0.0, 1.0)
                             : 0;
        nearest = std::min(nearest, point.distanceTo(edge->startPoint() + along * t));
    }
    return nearest;
}

// Removes from the lump the parts beyond the plane that touch the plane only in the chosen slice region.
Body sectionLumpLocally(const Body& lump, const Plane& plane, const Point3d& referencePoint)
{
    Body sheet;
    if (!lump.slice(plane, sheet))
        return lump;
    const Face* chosen = nullptr;
    double nearest = kMaxReal;
    for (const Face* face = sheet.faceList(); face; face = face->next())
        if (const double distance = distanceToFace(*face, referencePoint); distance < nearest) {
            nearest = distance;
            chosen = face;
        }
    Body beyond = lump;
    beyond.section(plane.negated());
    Body result = lump;
    for (const auto& part : beyond.decomposeIntoLumps()) {
        // The slice regions the part stands on: its faces in the plane, facing against the normal.
        bool onChosen = false, onOther = false;
        for (const Face* face = part->faceList(); face; face = face->next()) {
            if (face->plane().normal % plane.normal > -1 + gEpsNor)
                continue;
            const Point3d probe = pointInside(*face);
            if (std::fabs(plane.distance(probe)) > gEpsAbs)
                continue;
            for (const Face* region = sheet.faceList(); region; region = region->next())
                if (region->isPointInside(probe))
                    (region == chosen ? onChosen : onOther) = true;
        }
        if (onChosen && !onOther)
            result -= *part;
    }
    return result;
}

} // namespace

void Body::section(const Plane& plane, const Point3d& referencePoint)
{
    if (!usablePlane(plane) || !referencePoint.isFinite())
        throw ErrorCode(ErrorCode::kInvalidInput);
    if (isEmpty())
        return;
    Body result;
    for (const auto& lump : decomposeIntoLumps())
        result.combine(sectionLumpLocally(*lump, plane, referencePoint));
    Body* keptNext = nextBody_;
    *this = std::move(result);
    nextBody_ = keptNext;
}

} // namespace Moldex
