#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Moldex::boolean {

namespace {

// Corners off their face's own plane by more than this part of the tolerance are off it by more than rounding.
constexpr double kOwnPlaneFraction = 1e-2;

// A bound on the rounding of a plane's constant fitted to its corners, and of a corner's distance from it, as a
// part of the sum of the magnitudes of the terms.
constexpr double kConstantRounding = 8 * std::numeric_limits<double>::epsilon();

// The loops' area vector about the local origin, twice over, from its plain sum of cross products: summed again
// with each product rounded once where the plain sum's rounding may tilt it (see crossSumMayTilt). The loops are
// closed, so the sum is the same about any point; it is taken again about the middle of the face, since a face far
// from the local origin, as a side of a large plate, makes products about it as large as that distance times the
// face's length, which cancel and would tilt the sum by their own rounding however exact each one is. Out of line,
// so as not to swell the loop that calls it.
[[gnu::noinline]] Vector3d settledCrossSum(Vector3d plain, const WorkVector<WorkLoop>& loops, const Interval3d& box,
                                           const WorkVector<Point3d>& points)
{
    int corners = 0;
    for (const WorkLoop& loop : loops)
        corners += static_cast<int>(loop.size());
    double reach = 0;
    for (int i = 0; i < 3; ++i)
        reach += std::max(std::fabs(box.lower[i]), std::fabs(box.upper[i]));
    if (!crossSumMayTilt(corners, reach, plain))
        return plain;
    const Point3d centre = box.center();
    Vector3d sum;
    for (const WorkLoop& loop : loops)
        for (const WorkHalfEdge& half : loop)
            sum += (points[static_cast<std::size_t>(half.from)] - centre)
                       .accurateCross(points[static_cast<std::size_t>(half.to)] - centre);
    return sum;
}

} // namespace

Model::Model(const Body& a, const Body& b, double tolerance, bool weldOwnVertices)
    : bodyA_(&a), tolerance_(tolerance), weldOwnVertices_(weldOwnVertices)
{
    // Computing about a point between the operands keeps rounding small far from the world origin.
    const Interval3d boxA = a.interval(), boxB = b.interval();
    Interval3d common;
    for (int i = 0; i < 3; ++i) {
        common.lower[i] = std::max(boxA.lower[i], boxB.lower[i]);
        common.upper[i] = std::min(boxA.upper[i], boxB.upper[i]);
    }
    origin_ = common.isEmpty() ? boxA.center() : common.center();
    nearBoxA = Interval3d(boxB).inflate(tolerance);
    boxOfA = boxA;
    // Only A's faces near B enter the model; the rest of A stays as it is and is reached through its box tree.
    std::vector<const Face*> near;
    a.facesNear(nearBoxA, near);
    nearA_.insert(near.begin(), near.end());
    addFaces(near, kBodyA);
    std::vector<const Face*> all;
    all.reserve(static_cast<std::size_t>(b.faceCount()));
    for (const Face* face = b.faceList(); face; face = face->next())
        all.push_back(face);
    addFaces(all, kBodyB, Interval3d(boxA).inflate(tolerance));
    for (auto& list : farEdges) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
}

int Model::addPoint(const Point3d& local)
{
    points.push_back(local);
    worldPoints.push_back(local + origin_.asVector());
    ownerBody.push_back(-1);
    snapped.push_back(false);
    sourceVertex.push_back(nullptr);
    return static_cast<int>(points.size()) - 1;
}

Point3d Model::worldPoint(int vertex) const
{
    return ownerBody[static_cast<std::size_t>(vertex)] >= 0 && !snapped[static_cast<std::size_t>(vertex)]
               ? worldPoints[static_cast<std::size_t>(vertex)]
               : points[static_cast<std::size_t>(vertex)] + origin_.asVector();
}

bool Model::isNearFaceOfA(const Face* face) const
{
    return nearA_.count(face) > 0;
}

void Model::addFaces(const std::vector<const Face*>& bodyFaces, int which, const Interval3d& otherBox)
{
    const std::uint64_t firstOrder = which == kBodyA ? 0 : kOrderOfB;
    // The body's vertices in the order the faces meet them, with their places in that order by serial.
    WorkVector<const Vertex*> met;
    WorkHashMap<unsigned, int> placeOf;
    // Sized once for every corner, so that the tables are never grown on the way.
    std::size_t corners = 0;
    for (const Face* face : bodyFaces)
        corners += static_cast<std::size_t>(face->edgeCount());
    placeOf.reserve(corners);
    nextEdgeAt_.reserve(nextEdgeAt_.size() + corners);
    edges.reserve(edges.size() + corners);
    faces.reserve(faces.size() + bodyFaces.size());
    // Each corner's place, in the order of the faces and their cycles.
    WorkVector<int> cornerPlace;
    cornerPlace.reserve(corners);
    for (const Face* face : bodyFaces) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            const auto [found, added] = placeOf.emplace(edge->vertex()->serial(), static_cast<int>(met.size()));
            if (added)
                met.push_back(edge->vertex());
            cornerPlace.push_back(found->second);
        }
    }
    const int firstOfBody = static_cast<int>(points.size());
    // A's vertices sorted by x, so that each of B's finds its neighbours within the tolerance by a window.
    WorkVector<std::pair<double, int>> byX;
    if (which == kBodyB)
        for (int v = 0; v < firstOfBody; ++v)
            byX.emplace_back(points[static_cast<std::size_t>(v)].x, v);
    std::sort(byX.begin(), byX.end());
    // When a body's own vertices are welded, each takes the number of the nearest vertex met before it that
    // stands for itself and lies within the tolerance: lumps put together may touch at the same point, or a
    // fraction of the tolerance apart, and either way the other body must meet them all at once; so may a face
    // that the lumps' contact pinches. The two ends of an edge stay apart.
    WorkVector<std::size_t> firstAt;
    if (weldOwnVertices_) {
        firstAt.resize(met.size());
        std::iota(firstAt.begin(), firstAt.end(), std::size_t{0});
        // The vertex pairs that an edge joins, looked up only where two vertices come that close.
        WorkHashSet<std::uint64_t> joinedPairs;
        const auto pairKey = [](std::size_t x, std::size_t y) {
            return (static_cast<std::uint64_t>(std::min(x, y)) << 32) | static_cast<std::uint64_t>(std::max(x, y));
        };
        const auto joined = [&](std::size_t x, std::size_t y) {
            if (joinedPairs.empty()) {
                std::size_t c = 0;
                for (const Face* face : bodyFaces) {
                    const auto n = static_cast<std::size_t>(face->edgeCount());
                    for (std::size_t i = 0; i < n; ++i)
                        joinedPairs.insert(pairKey(static_cast<std::size_t>(cornerPlace[c + i]),
                                                   static_cast<std::size_t>(cornerPlace[c + (i + 1) % n])));
                    c += n;
                }
            }
            return joinedPairs.count(pairKey(x, y)) > 0;
        };
        // The vertices sorted by a slanted coordinate, which parts the points of an axis-aligned face: two
        // vertices within the tolerance lie within the window of each other along it, and in most bodies no two
        // vertices do, which one pass over the sorted keys shows.
        constexpr double kSlantY = 0.7548776662, kSlantZ = 0.5698402910;
        const double window = 2 * (1 + kSlantY + kSlantZ) * tolerance_;
        WorkVector<std::pair<double, std::size_t>> bySlant;
        bySlant.reserve(met.size());
        for (std::size_t k = 0; k < met.size(); ++k) {
            const Point3d& p = met[k]->point();
            bySlant.emplace_back(p.x + kSlantY * p.y + kSlantZ * p.z, k);
        }
        std::sort(bySlant.begin(), bySlant.end());
        bool anyNear = false;
        for (std::size_t i = 1; i < bySlant.size() && !anyNear; ++i)
            anyNear = bySlant[i].first - bySlant[i - 1].first <= window;
        if (anyNear) {
            WorkVector<std::size_t> placeInSlant(met.size());
            for (std::size_t i = 0; i < bySlant.size(); ++i)
                placeInSlant[bySlant[i].second] = i;
            for (std::size_t k = 0; k < met.size(); ++k) {
                const Point3d& p = met[k]->point();
                const std::size_t at = placeInSlant[k];
                const double key = bySlant[at].first;
                std::size_t best = k;
                double nearest = 0;
                // Each earlier vertex in the window that stands for itself is a candidate; the nearest wins, the
                // earliest among equals.
                const auto consider = [&](std::size_t r) {
                    if (r >= k || firstAt[r] != r)
                        return;
                    const double distance = met[r]->point().distanceTo(p);
                    if (distance >= tolerance_ || (distance > 0 && joined(r, k)))
                        return;
                    if (best == k || distance < nearest || (distance == nearest && r < best)) {
                        best = r;
                        nearest = distance;
                    }
                };
                for (std::size_t i = at; i-- > 0 && key - bySlant[i].first <= window;)
                    consider(bySlant[i].second);
                for (std::size_t i = at + 1; i < bySlant.size() && bySlant[i].first - key <= window; ++i)
                    consider(bySlant[i].second);
                firstAt[k] = best;
            }
        }
    }

    // Vertex numbers in the order met.
    WorkVector<int> ids(met.size(), -1);
    const std::size_t most = points.size() + met.size();
    points.reserve(most);
    worldPoints.reserve(most);
    ownerBody.reserve(most);
    snapped.reserve(most);
    sourceVertex.reserve(most);
    for (std::size_t k = 0; k < met.size(); ++k) {
        const Vertex* vertex = met[k];
        int& id = ids[k];
        if (!firstAt.empty() && firstAt[k] != k) {
            const Vertex* first = met[firstAt[k]];
            id = ids[firstAt[k]];
            // B's vertices welded to A's take A's numbers as they are.
            if (ownerBody[static_cast<std::size_t>(id)] == which) {
                auto& all = aliases[id];
                if (all.empty())
                    all.push_back(first);
                all.push_back(vertex);
            }
            continue;
        }
        const Point3d local = vertex->point() - origin_.asVector();
        double nearest = 0;
        auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(local.x - tolerance_, -1));
        for (; it != byX.end() && it->first <= local.x + tolerance_; ++it) {
            const double distance = points[static_cast<std::size_t>(it->second)].distanceTo(local);
            const bool closer = id < 0 || distance < nearest || (distance == nearest && it->second < id);
            if (distance < tolerance_ && closer) {
                nearest = distance;
                id = it->second;
            }
        }
        if (id < 0 && which == kBodyB)
            id = weldNearEdgeEnd(local, k, met, cornerPlace, bodyFaces, byX);
        if (id >= 0) {
            takenByB.emplace_back(id, local);
        } else {
            id = static_cast<int>(points.size());
            points.push_back(local);
            worldPoints.push_back(vertex->point());
            ownerBody.push_back(which);
            snapped.push_back(false);
            sourceVertex.push_back(which == kBodyA ? vertex : nullptr);
        }
    }
    auto idOf = [&](const Vertex* vertex) { return ids[static_cast<std::size_t>(placeOf.at(vertex->serial()))]; };

    std::uint64_t index = 0;
    std::size_t firstCorner = 0;
    for (const Face* face : bodyFaces) {
        const std::uint64_t order = which == kBodyA ? face->rank() : firstOrder + index++;
        const auto faceCorners = static_cast<std::size_t>(face->edgeCount());
        const std::size_t corner = firstCorner;
        firstCorner += faceCorners;
        WorkVector<WorkLoop> loops;
        bool bridged = false;
        const Edge* first = face->edgeLoop();
        const Edge* edge = first;
        for (int i = 0; i < face->edgeCount() && !bridged; ++i, edge = edge->next())
            bridged = edge->isBridgeByPartner();
        if (!bridged) {
            // One loop: the cycle itself.
            WorkLoop workLoop;
            workLoop.reserve(faceCorners);
            edge = first;
            for (std::size_t i = 0; i < faceCorners; ++i, edge = edge->next()) {
                const int from = ids[static_cast<std::size_t>(cornerPlace[corner + i])];
                const int to = ids[static_cast<std::size_t>(cornerPlace[corner + (i + 1) % faceCorners])];
                if (from != to)
                    workLoop.push_back({from, to, edge});
            }
            if (workLoop.size() >= 3)
                loops.push_back(std::move(workLoop));
        }
        for (const auto& loop : bridged ? face->extractAllLoops() : std::vector<std::vector<Edge*>>{}) {
            WorkLoop workLoop;
            for (const Edge* edge : loop) {
                const int from = idOf(edge->vertex()), to = idOf(edge->endVertex());
                if (from != to)
                    workLoop.push_back({from, to, edge});
            }
            if (workLoop.size() >= 3)
                loops.push_back(std::move(workLoop));
        }
        // A face whose every loop shrank to nothing within the tolerance has neither area nor edges left.
        if (loops.empty())
            continue;
        if (which == kBodyA) {
            // An edge that A's near faces share with a face left out lies beside a far face.
            for (const WorkLoop& loop : loops)
                for (const WorkHalfEdge& half : loop)
                    for (const Edge* member = half.source->partner(); member != half.source; member = member->partner())
                        if (!isNearFaceOfA(member->face())) {
                            farEdges[which].push_back({std::min(half.from, half.to), std::max(half.from, half.to)});
                            break;
                        }
        } else if (!face->interval().intersects(otherBox)) {
            for (const WorkLoop& loop : loops)
                for (const WorkHalfEdge& half : loop)
                    farEdges[which].push_back({std::min(half.from, half.to), std::max(half.from, half.to)});
            farFaces.push_back({which, order, face, std::move(loops)});
            continue;
        }
        WorkFace work;
        work.body = which;
        work.order = order;
        work.source = face;
        work.loops = std::move(loops);
        Vector3d plainSum;
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop) {
                const Point3d& p = points[static_cast<std::size_t>(half.from)];
                const Point3d& q = points[static_cast<std::size_t>(half.to)];
                plainSum += p.asVector() * q.asVector();
                work.box += p;
            }
        const Vector3d areaVector = settledCrossSum(plainSum, work.loops, work.box, points);
        Vector3d normal = areaVector.normalized();
        if (normal.isNull(0))
            normal = face->plane().normal;
        // The constant is the mean over the vertices, so that no vertex is favoured.
        double constant = 0;
        int count = 0;
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop) {
                constant -= normal % points[static_cast<std::size_t>(half.from)].asVector();
                ++count;
            }
        work.plane = Plane(normal, count ? constant / count : 0);
        // The face's pieces keep its own plane. Where its corners lie off that plane by more than rounding, as
        // those of faces merged within the tolerance do, a plane fitted to them may lean away from it by more
        // than the tolerance inside the face, and the points made there would lie off the pieces' plane; such a
        // face is taken at its own plane.
        // Taken over from the world, its constant rounds by about a hundredth of the tolerance at a hundred
        // million, so that a point within the tolerance of an edge along the plane could lie farther than it
        // from the plane. Where the plane passes through the centre of the face's own corners but for that
        // rounding, it is taken through that centre in local coordinates; a plane the face took over from the
        // face it was cut from, which may lie off its corners by more, keeps its offset.
        const Plane& own = face->plane();
        double ownConstant = 0, offset = 0, size = 0;
        {
            const Edge* corner = face->edgeLoop();
            for (int i = 0; i < face->edgeCount(); ++i, corner = corner->next()) {
                const Point3d& p = corner->startPoint();
                ownConstant -= own.normal % (p - origin_);
                offset += own.distance(p);
                size = std::max(size, std::fabs(own.normal.x * p.x) + std::fabs(own.normal.y * p.y) +
                                          std::fabs(own.normal.z * p.z) + std::fabs(own.d));
            }
        }
        const int corners = std::max(face->edgeCount(), 1);
        ownConstant /= corners;
        offset /= corners;
        if (std::fabs(offset) > kConstantRounding * size)
            ownConstant += offset;
        const Plane ownLocal(own.normal, ownConstant);
        double offOwn = 0;
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop)
                offOwn = std::max(offOwn, std::fabs(ownLocal.distance(points[static_cast<std::size_t>(half.from)])));
        if (offOwn > kOwnPlaneFraction * tolerance_) {
            work.plane = ownLocal;
        } else {
            // Fitted about the local origin, the plane of a face far longer than its distance from the world's
            // origin, as the top of a beam 1,000,000 long under a block at one end, can lie off the face's own
            // plane there by the rounding of the face's length, far more than the rounding of the place: a vertex
            // that this plane puts just within the tolerance would lie just beyond it from the plane its pieces
            // keep, which the result's corners are measured from. Where the two part by more than taking the own
            // plane to the local origin can round by, the own plane is taken as it is.
            const Plane carried(own.normal, own.d + own.normal % origin_.asVector());
            const double place = std::max({std::fabs(origin_.x), std::fabs(origin_.y), std::fabs(origin_.z)});
            if (std::fabs(carried.d - work.plane.d) > kConstantRounding * place)
                work.plane = carried;
        }
        work.edges.reserve(faceCorners);
        faces.push_back(std::move(work));
        for (const WorkLoop& loop : faces.back().loops)
            for (const WorkHalfEdge& half : loop)
                faces.back().edges.push_back(edgeFor(which, half.from, half.to));
    }
}

namespace {

// Whether the point lies within the tolerance of the segment from `end` to `other` with its foot no farther than
// the tolerance from `end` along it.
bool nearSegmentEnd(const Point3d& end, const Point3d& other, const Point3d& p, double tolerance)
{
    const Vector3d along = other - end;
    const double length = along.length();
    if (length == 0)
        return false;
    const double foot = ((p - end) % along) / length;
    return foot >= 0 && foot <= std::min(tolerance, length) && p.distanceTo(end + along * (foot / length)) < tolerance;
}

double distanceToLine(const Point3d& a, const Point3d& b, const Point3d& p)
{
    const Vector3d along = b - a;
    const double lengthSqrd = along.lengthSqrd();
    return lengthSqrd > 0 ? p.distanceTo(a + along * (((p - a) % along) / lengthSqrd)) : p.distanceTo(a);
}

} // namespace

int Model::weldNearEdgeEnd(const Point3d& local, std::size_t k, const WorkVector<const Vertex*>& met,
                           const WorkVector<int>& cornerPlace, const std::vector<const Face*>& bodyFaces,
                           const WorkVector<std::pair<double, int>>& byX)
{
    // A vertex of B within the tolerance of an edge of A, its foot no farther than the tolerance from one end,
    // lies up to the tolerance times the square root of two from that end's vertex: it is neither inside the edge
    // nor beside it, and meets A at that vertex, as does a vertex of A lying so near an edge of B at this one.
    // So does a vertex within the tolerance of a face of A at that vertex that, taken onto the face's plane,
    // lies so near an edge of the face there: seen in the face it lies beside its corner.
    const double reach = std::sqrt(3.0) * tolerance_;
    int id = -1;
    double nearest = 0;
    auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(local.x - reach, -1));
    for (; it != byX.end() && it->first <= local.x + reach; ++it) {
        const int a = it->second;
        const Point3d& p = points[static_cast<std::size_t>(a)];
        const double distance = p.distanceTo(local);
        if (distance >= reach || (id >= 0 && (distance > nearest || (distance == nearest && a > id))))
            continue;
        if (neighboursA_.empty()) {
            neighboursA_.resize(points.size());
            for (const WorkEdge& edge : edges)
                if (edge.body == kBodyA) {
                    neighboursA_[static_cast<std::size_t>(edge.low)].push_back(edge.high);
                    neighboursA_[static_cast<std::size_t>(edge.high)].push_back(edge.low);
                }
        }
        // A vertex inside one of those edges, farther than the tolerance from its ends, lies on that edge.
        bool meets = false, inside = false;
        for (int n : neighboursA_[static_cast<std::size_t>(a)]) {
            const Point3d& q = points[static_cast<std::size_t>(n)];
            meets = meets || nearSegmentEnd(p, q, local, tolerance_);
            inside = inside || (!nearSegmentEnd(p, q, local, tolerance_) && !nearSegmentEnd(q, p, local, tolerance_) &&
                                distanceToLine(p, q, local) < tolerance_ && ((local - p) % (q - p)) > 0 &&
                                ((local - q) % (p - q)) > 0);
        }
        if (inside)
            continue;
        if (!meets) {
            if (neighboursB_.empty()) {
                neighboursB_.resize(met.size());
                std::size_t c = 0;
                for (const Face* face : bodyFaces) {
                    const auto n = static_cast<std::size_t>(face->edgeCount());
                    for (std::size_t i = 0; i < n; ++i) {
                        const auto from = static_cast<std::size_t>(cornerPlace[c + i]);
                        const auto to = static_cast<std::size_t>(cornerPlace[c + (i + 1) % n]);
                        neighboursB_[from].push_back(to);
                        neighboursB_[to].push_back(from);
                    }
                    c += n;
                }
            }
            for (std::size_t n : neighboursB_[k])
                meets = meets || nearSegmentEnd(local, met[n]->point() - origin_.asVector(), p, tolerance_);
        }
        for (std::size_t f = 0; f < faces.size() && !meets; ++f) {
            const WorkFace& face = faces[f];
            if (face.body != kBodyA || !face.box.contains(p) || std::fabs(face.plane.distance(local)) >= tolerance_)
                continue;
            const Point3d inPlane = face.plane.project(local);
            for (const WorkLoop& loop : face.loops)
                for (const WorkHalfEdge& half : loop)
                    if (half.from == a || half.to == a)
                        meets = meets || nearSegmentEnd(
                                             p, points[static_cast<std::size_t>(half.from == a ? half.to : half.from)],
                                             inPlane, tolerance_);
        }
        // Welded there, the vertex moves up to that far: every face of B at it must still find it within the
        // tolerance of its plane, or the face would come out bent by more than a face may be.
        if (meets) {
            const Point3d world = p + origin_.asVector();
            std::size_t c = 0;
            for (const Face* face : bodyFaces) {
                const auto n = static_cast<std::size_t>(face->edgeCount());
                for (std::size_t i = 0; i < n && meets; ++i)
                    meets = cornerPlace[c + i] != static_cast<int>(k) ||
                            std::fabs(face->plane().distance(world)) < tolerance_;
                c += n;
            }
        }
        if (meets) {
            id = a;
            nearest = distance;
        }
    }
    return id;
}

int Model::edgeFor(int body, int a, int b)
{
    const int low = std::min(a, b), high = std::max(a, b);
    const auto at = static_cast<std::size_t>(low);
    if (at >= firstEdgeAt_.size())
        firstEdgeAt_.resize(points.size(), -1);
    for (int e = firstEdgeAt_[at]; e >= 0; e = nextEdgeAt_[static_cast<std::size_t>(e)]) {
        const WorkEdge& edge = edges[static_cast<std::size_t>(e)];
        if (edge.high == high && edge.body == body)
            return e;
    }
    WorkEdge edge;
    edge.body = body;
    edge.low = low;
    edge.high = high;
    edges.push_back(edge);
    nextEdgeAt_.push_back(firstEdgeAt_[at]);
    firstEdgeAt_[at] = static_cast<int>(edges.size()) - 1;
    return firstEdgeAt_[at];
}

Model::Place Model::placeVertexInFace(int face, const Point3d& p) const
{
    const double off = faces[static_cast<std::size_t>(face)].plane.distance(p);
    return placeInFace(face, p, std::sqrt(std::max(0.0, tolerance_ * tolerance_ - off * off)));
}

Model::Place Model::placeInFace(int face, const Point3d& p, double band, WorkVector<int>* nearEdges) const
{
    const WorkFace& work = faces[static_cast<std::size_t>(face)];
    const Projection2d project(work.plane.normal);
    if (work.flatGeneration != generation) {
        work.flat.clear();
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop)
                work.flat.push_back(project(points[static_cast<std::size_t>(half.from)]));
        work.flatGeneration = generation;
    }
    const Point2d q = project(p);
    int winding = 0;
    std::size_t first = 0;
    for (const WorkLoop& loop : work.loops) {
        const std::size_t n = loop.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point2d& a = work.flat[first + i];
            const Point2d& b = work.flat[first + (i + 1) % n];
            if (isNearSegment(q, a, b, band)) {
                if (!nearEdges)
                    return Place::kBoundary;
                nearEdges->push_back(work.edges[first + i]);
            }
            winding += windingCrossing(q, a, b);
        }
        first += n;
    }
    return winding != 0 ? Place::kInside : Place::kOutside;
}

Model::Place Model::placeInLoops(const Vector3d& normal, const WorkVector<WorkLoop>& loops, const Point3d& p,
                                 const WorkVector<Point3d>& extra) const
{
    const Projection2d project(normal);
    const Point2d q = project(p);
    auto at = [&](int vertex) {
        const auto v = static_cast<std::size_t>(vertex);
        return project(v < points.size() ? points[v] : extra[v - points.size()]);
    };
    int winding = 0;
    for (const WorkLoop& loop : loops)
        for (const WorkHalfEdge& half : loop) {
            const Point2d a = at(half.from), b = at(half.to);
            if (isNearSegment(q, a, b, tolerance_))
                return Place::kBoundary;
            winding += windingCrossing(q, a, b);
        }
    return winding != 0 ? Place::kInside : Place::kOutside;
}

bool Model::insideBody(int body, const Point3d& probe) const
{
    // Directions with no simple relation to building axes; a ray that grazes an edge or runs in a face tries
    // the next.
    static const Vector3d kDirections[] = {{0.5773, 0.6231, 0.5276},
                                           {-0.3179, 0.8412, -0.4374},
                                           {0.7071, -0.1937, 0.6801},
                                           {-0.6213, -0.5419, 0.5660},
                                           {0.1032, 0.3921, -0.9141}};
    constexpr double kGrazing = 1e-9;
    // Every face of the body, near or far, as its plane and loops in local coordinates. A's faces left
    // out of the model are found along each ray through its box tree.
    // A face of the model carries its box: a ray's point in its plane outside the box grown well past the
    // tolerance lies clear of the face, which its loops need not be walked to tell.
    struct Target {
        Plane plane;
        const WorkVector<WorkLoop>* loops;
        const Interval3d* box = nullptr;
    };
    const double clearOfBox = 16 * tolerance_;
    WorkVector<Target> targets;
    for (const WorkFace& face : faces)
        if (face.body == body)
            targets.push_back({face.plane, &face.loops, &face.box});
    for (const Model::FarFace& far : farFaces)
        if (far.body == body) {
            const Plane& world = far.source->plane();
            targets.push_back({Plane(world.normal, world.d + world.normal % origin_.asVector()), &far.loops, nullptr});
        }
    const std::size_t modelTargets = targets.size();
    WorkVector<WorkVector<WorkLoop>> farLoops;
    WorkVector<Point3d> farPoints;
    auto addFarFacesOfA = [&](const Vector3d& direction) {
        targets.resize(modelTargets);
        farLoops.clear();
        farPoints.clear();
        if (body != kBodyA)
            return;
        const Point3d from = probe + origin_.asVector();
        const double reach = from.distanceTo(boxOfA.center()) + boxOfA.size().length() + 1;
        std::vector<const Face*> along;
        bodyA_->facesAlong(from, from + direction * reach, along);
        for (const Face* face : along) {
            if (isNearFaceOfA(face))
                continue;
            // The far face's points get numbers of their own past the model's, in a pool of this probe.
            WorkVector<WorkLoop> loops;
            for (const auto& loop : face->extractAllLoops()) {
                WorkLoop work;
                const int first = static_cast<int>(points.size() + farPoints.size());
                for (std::size_t i = 0; i < loop.size(); ++i) {
                    farPoints.push_back(loop[i]->startPoint() - origin_.asVector());
                    work.push_back(
                        {first + static_cast<int>(i), first + static_cast<int>((i + 1) % loop.size()), nullptr});
                }
                loops.push_back(std::move(work));
            }
            farLoops.push_back(std::move(loops));
        }
        std::size_t next = 0;
        for (const Face* face : along) {
            if (isNearFaceOfA(face))
                continue;
            const Plane& world = face->plane();
            targets.push_back(
                {Plane(world.normal, world.d + world.normal % origin_.asVector()), &farLoops[next++], nullptr});
        }
    };
    auto place = [&](const Target& target, const Point3d& p) {
        return placeInLoops(target.plane.normal, *target.loops, p, farPoints);
    };
    int winding = 0;
    for (const Vector3d& rawDirection : kDirections) {
        const Vector3d direction = rawDirection.normalized();
        addFarFacesOfA(direction);
        winding = 0;
        bool clean = true;
        for (std::size_t f = 0; f < targets.size() && clean; ++f) {
            const Target& target = targets[f];
            const double along = target.plane.normal % direction;
            const double distance = target.plane.distance(probe);
            if (std::fabs(along) < kGrazing) {
                clean = std::fabs(distance) > tolerance_ || place(target, probe) == Model::Place::kOutside;
                continue;
            }
            const double s = -distance / along;
            if (s <= 0)
                continue;
            const Point3d hit = probe + direction * s;
            if (target.box && !target.box->contains(hit, clearOfBox))
                continue;
            const Model::Place where = place(target, hit);
            if (where == Model::Place::kBoundary)
                clean = false;
            else if (where == Model::Place::kInside)
                winding += along > 0 ? 1 : -1;
        }
        if (clean)
            break;
    }
    return winding > 0;
}

bool isClosed(const Body& body)
{
    // Partners are linked by vertex pairs, so a body is closed exactly when no half-edge is left free and every
    // partner runs the other way.
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            if (edge->vertex() != edge->endVertex() &&
                (edge->isFree() || edge->partner()->vertex() != edge->endVertex() ||
                 edge->partner()->endVertex() != edge->vertex()))
                return false;
    }
    return true;
}

} // namespace Moldex::boolean
