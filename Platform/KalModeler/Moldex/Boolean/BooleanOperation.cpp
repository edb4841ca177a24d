// The Boolean of two bodies: cull, then the phases of the working model, then checks; on failure the whole
// operation runs again with a wider tolerance, and throws when the widest fails too.
#include "Moldex/Boolean/BooleanModel.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"

#include <algorithm>
#include <cmath>

namespace Moldex {

namespace {

// The tolerance grows with the coordinates, as rounding does: 2^-48 of the largest one.
constexpr double kRelativeTolerance = 0x1p-48;
// Each retry widens the tolerance by this factor; the last try uses 16 times the first.
constexpr double kRetryFactor = 4;
constexpr int kTries = 3;
// Rounding allowed in the volume check, relative to the operands' volumes.
constexpr double kVolumeRounding = 1e-9;
// A body whose volume is at most its area times this many point tolerances has no thickness: the width below
// which face splitting drops a region as having no area.
constexpr double kSkinThickness = 1e-3;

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
// and unless all of A's faces go, those of A's faces that stay.
double resultVolume(const boolean::Patch& patch, const Body& a, bool allOfAGoes)
{
    const Point3d apex = patch.points[static_cast<std::size_t>(patch.faces.front().cycle.front().vertex)];
    double sixfold = 0;
    for (const boolean::PatchFace& face : patch.faces) {
        const Vector3d first = patch.points[static_cast<std::size_t>(face.cycle.front().vertex)] - apex;
        for (std::size_t i = 1; i + 1 < face.cycle.size(); ++i)
            sixfold += first % ((patch.points[static_cast<std::size_t>(face.cycle[i].vertex)] - apex) *
                                (patch.points[static_cast<std::size_t>(face.cycle[i + 1].vertex)] - apex));
    }
    const auto byRank = [](const Face* x, const Face* y) { return x->rank() < y->rank(); };
    for (const Face* face = allOfAGoes ? nullptr : a.faceList(); face; face = face->next()) {
        if (std::binary_search(patch.removed.begin(), patch.removed.end(), face, byRank))
            continue;
        const Edge* start = face->edgeLoop();
        const Vector3d first = start->startPoint() - apex;
        const Edge* edge = start->next();
        for (int i = 1; i + 1 < face->edgeCount(); ++i, edge = edge->next())
            sixfold += first % ((edge->startPoint() - apex) * (edge->endPoint() - apex));
    }
    return sixfold / 6;
}

// Whether an edge of one of the faces that the result takes in passes through the inside of another of them
// that shares no vertex with it, farther than the point tolerance from its plane on both sides and from its
// boundary, as the validity test of a body asks. Only a piece of A against a piece of B needs it: A's faces
// that stay kept no such crossing before, the pieces of either body's faces lie in them, and B's pieces lie
// where A's faces left in the model are.
bool patchSelfIntersects(const boolean::Patch& patch)
{
    const auto point = [&](const boolean::PatchEntry& entry) -> const Point3d& {
        return patch.points[static_cast<std::size_t>(entry.vertex)];
    };
    struct Flat {
        Interval3d box;
        Plane plane;
        boolean::WorkVector<Point2d> ring; // made when first asked for
    };
    boolean::WorkVector<Flat> flats(patch.faces.size());
    for (std::size_t f = 0; f < patch.faces.size(); ++f) {
        const boolean::PatchFace& face = patch.faces[f];
        flats[f].plane = face.flipped ? face.source->plane().negated() : face.source->plane();
        for (const boolean::PatchEntry& entry : face.cycle)
            flats[f].box += point(entry);
    }
    // Whether the point of the other face's plane lies inside it farther than the tolerance from its boundary.
    const auto clearInside = [&](const Point3d& p, std::size_t g) {
        Flat& flat = flats[g];
        const Projection2d projection(flat.plane.normal);
        if (flat.ring.empty())
            for (const boolean::PatchEntry& entry : patch.faces[g].cycle)
                flat.ring.push_back(projection(point(entry)));
        const Point2d at = projection(p);
        int winding = 0;
        for (std::size_t k = 0, m = flat.ring.size(); k < m; ++k) {
            const Point2d &from = flat.ring[k], &to = flat.ring[(k + 1) % m];
            if (isNearSegment(at, from, to, gEpsAbs))
                return false;
            winding += windingCrossing(at, from, to);
        }
        return winding != 0;
    };
    const auto pierces = [&](std::size_t f, std::size_t g) {
        const auto& cycle = patch.faces[f].cycle;
        const Plane& plane = flats[g].plane;
        // Only a face whose box reaches beyond the tolerance on both sides of the plane can cross it.
        const Interval3d& box = flats[f].box;
        const Vector3d half = box.size() * 0.5;
        const double middle = plane.distance(box.center()), reach = std::fabs(plane.normal.x) * half.x +
                                                                    std::fabs(plane.normal.y) * half.y +
                                                                    std::fabs(plane.normal.z) * half.z;
        if (middle - reach >= -gEpsAbs || middle + reach <= gEpsAbs)
            return false;
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const Point3d& a = point(cycle[i]);
            const Point3d& b = point(cycle[(i + 1) % cycle.size()]);
            const double da = plane.distance(a), db = plane.distance(b);
            if (!((da > gEpsAbs && db < -gEpsAbs) || (da < -gEpsAbs && db > gEpsAbs)))
                continue;
            const Point3d crossing = lerp(a, b, da / (da - db));
            if (flats[g].box.contains(crossing) && clearInside(crossing, g))
                return true;
        }
        return false;
    };
    const auto shareAVertex = [&](std::size_t f, std::size_t g) {
        for (const boolean::PatchEntry& x : patch.faces[f].cycle)
            for (const boolean::PatchEntry& y : patch.faces[g].cycle)
                if (x.vertex == y.vertex)
                    return true;
        return false;
    };
    // A sweep along x over the faces' boxes.
    boolean::WorkVector<std::size_t> order(flats.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return flats[x].box.lower.x < flats[y].box.lower.x; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Interval3d box = Interval3d(flats[order[i]].box).inflate(gEpsAbs);
        for (std::size_t j = i + 1; j < order.size() && flats[order[j]].box.lower.x <= box.upper.x; ++j) {
            const std::size_t f = order[i], g = order[j];
            if (patch.faces[f].source->body() != patch.faces[g].source->body() && box.intersects(flats[g].box) &&
                (pierces(f, g) || pierces(g, f)) && !shareAVertex(f, g))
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
    if (patchSelfIntersects(patch))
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

// Each body's own coincident vertices are welded first; where that fails, the Boolean runs again with them
// apart. Where the welded attempt found that the operation changes A, a result with the vertices apart that
// leaves A as it was has missed the contact, and fails too.
bool tryBoolean(const Body& a, const Body& b, BoolOperType operation, double tolerance, boolean::Patch& patch)
{
    bool weldedChangesA = false;
    for (const bool weld : {true, false}) {
        if (!weld)
            patch = boolean::Patch();
        boolean::Model model(a, b, tolerance, weld);
        boolean::runPhases(model);
        const bool assembled =
            boolean::assemble(model, boolean::keepFor(operation), patch) && !(weld && detail::weldedAttemptFails());
        if (assembled && plausibleVolume(operation, patch, b, tolerance) && soundFaces(operation, patch, a) &&
            (!weldedChangesA || changesA(patch, b, tolerance)))
            return true;
        if (model.aliases.empty())
            return false;
        weldedChangesA = changesA(patch, b, tolerance);
    }
    return false;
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

    double tolerance = firstTolerance;
    for (int attempt = 0; attempt < kTries; ++attempt, tolerance *= kRetryFactor) {
        boolean::Patch patch;
        if (tryBoolean(*this, other, operation, tolerance, patch)) {
            boolean::commit(*this, patch);
            knownUsable_ = true; // closed where it changed, and closed before
            return;
        }
    }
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
