/*
 * Keeps a body's boundary as linked lists of vertices and faces, each face with a ring of
 * half-edges that partner links join to others. Entities come from the body's arena and stay there
 * until it goes, so deleting a face only unlinks it. The face tree and the box are caches,
 * adjusted as faces come and go and dropped when a point moves. Copying makes new entities through
 * maps from old to new, while moving hands the arena over.
 */
#include "Moldex/Body.h"

#include "Moldex/Arena.h"
#include "Moldex/FaceTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace Moldex {

namespace {

// Bytes of arena a body of these counts needs, so that a copy fills a single block.
std::size_t bytesFor(std::size_t vertices, std::size_t edges, std::size_t faces)
{
    constexpr std::size_t kAlignmentSlack = 64;
    return vertices * sizeof(Vertex) + edges * sizeof(Edge) + faces * sizeof(Face) + kAlignmentSlack;
}

// The step between the ranks of faces appended to the list: room for many pieces put in a face's place.
constexpr std::uint64_t kRankStep = std::uint64_t{1} << 24;

} // namespace

Body::Body() = default;
Body::~Body() = default;

Body::Body(const Body& other)
{
    copyFrom(other);
}

Body& Body::operator=(const Body& other)
{
    if (this != &other) {
        // The copy is finished before this body is touched, so a failed allocation leaves it as it
        // was.
        Body copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Body::Body(Body&& other) noexcept
    : arena_(std::move(other.arena_)), firstFace_(other.firstFace_), lastFace_(other.lastFace_),
      firstVertex_(other.firstVertex_), lastVertex_(other.lastVertex_), faceCount_(other.faceCount_),
      nextSerial_(other.nextSerial_), surfaces_(std::move(other.surfaces_)), negative_(other.negative_),
      hiddenParamsSet_(other.hiddenParamsSet_), reportHidden_(other.reportHidden_), hiddenMode_(other.hiddenMode_),
      hiddenFlag_(other.hiddenFlag_), faceTree_(std::move(other.faceTree_)), knownUsable_(other.knownUsable_),
      faceBoxesStale_(other.faceBoxesStale_), box_(other.box_), boxSideFaces_(other.boxSideFaces_),
      boxValid_(other.boxValid_)
{
    // Moving the arena pointer leaves each entity at its address, so the links among them hold;
    // only the pointers back to the body have to change. nextBody_ is not taken over.
    for (Face* face = firstFace_; face; face = face->next_)
        face->body_ = this;
    for (Vertex* vertex = firstVertex_; vertex; vertex = vertex->next_)
        vertex->body_ = this;
    other.firstFace_ = other.lastFace_ = nullptr;
    other.firstVertex_ = other.lastVertex_ = nullptr;
    other.faceCount_ = 0;
    other.nextSerial_ = 0;
    other.surfaces_.clear();
    other.negative_ = false;
    other.knownUsable_ = false;
    other.boxValid_ = false;
}

Body& Body::operator=(Body&& other) noexcept
{
    if (this != &other) {
        // Destroying and rebuilding in place would lose nextBody_, which belongs to this object
        // and not to its contents. The move constructor is noexcept, so the object cannot be left
        // destroyed.
        Body* keptNext = nextBody_;
        this->~Body();
        new (this) Body(std::move(other));
        nextBody_ = keptNext;
    }
    return *this;
}

void Body::init(bool)
{
    Body* keptNext = nextBody_;
    *this = Body();
    nextBody_ = keptNext;
}

Arena& Body::arena()
{
    // Sized for a box: 8 corners and 6 faces with 4 half-edges each, which makes 24.
    if (!arena_)
        arena_ = std::make_unique<Arena>(bytesFor(8, 24, 6));
    return *arena_;
}

// Counts the vertices that faces use, not the list, which keeps vertices whose faces are deleted.
// Serials are below nextSerial_, so each one is an index into used.
int Body::vertexCount() const
{
    std::vector<bool> used(nextSerial_, false);
    int count = 0;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (!used[edge->vertex_->serial_]) {
                used[edge->vertex_->serial_] = true;
                ++count;
            }
    }
    return count;
}

// Counts half-edges, so an edge shared by two faces counts twice; a box gives 24.
int Body::edgeCount() const
{
    int count = 0;
    for (const Face* face = firstFace_; face; face = face->next_)
        count += face->edgeCount_;
    return count;
}

Vertex* Body::addVertex(const Point3d& point)
{
    Vertex* vertex = arena().make<Vertex>(point);
    vertex->serial_ = nextSerial_++;
    vertex->body_ = this;
    vertex->prev_ = lastVertex_;
    (lastVertex_ ? lastVertex_->next_ : firstVertex_) = vertex;
    lastVertex_ = vertex;
    return vertex;
}

Face* Body::addFace(const std::vector<Vertex*>& cycle)
{
    Face* face = arena().make<Face>();
    face->body_ = this;
    Edge* previous = nullptr;
    // Each half-edge starts at its vertex and ends at the vertex of the next one. Being its own
    // partner marks it as free until linkPartners or a copy joins it.
    for (Vertex* vertex : cycle) {
        Edge* edge = arena_->make<Edge>();
        edge->vertex_ = vertex;
        ++vertex->uses_;
        edge->face_ = face;
        edge->partner_ = edge;
        if (previous) {
            previous->next_ = edge;
            edge->prev_ = previous;
        } else {
            face->firstEdge_ = edge;
        }
        previous = edge;
    }
    if (previous) {
        previous->next_ = face->firstEdge_;
        face->firstEdge_->prev_ = previous;
    }
    face->edgeCount_ = static_cast<int>(cycle.size());
    face->prev_ = lastFace_;
    face->rank_ = lastFace_ ? lastFace_->rank_ + kRankStep : kRankStep;
    if (face->rank_ < kRankStep)
        renumberFaces(); // the ranks ran out at the top
    (lastFace_ ? lastFace_->next_ : firstFace_) = face;
    lastFace_ = face;
    ++faceCount_;
    if (faceTree_)
        faceTree_->insert(face);
    if (boxValid_)
        addToBox(face->interval());
    topologyChanged();
    return face;
}

Face* Body::addFace(const Point3d* points, int count, bool reverse, Edge** edgeOut)
{
    // The face is built in a body of its own and copied in, so it gets new vertices even where
    // points of this body coincide, and its half-edges are not joined to the faces already here.
    const Body single = Body::face(points, count, reverse);
    if (edgeOut)
        *edgeOut = nullptr;
    if (single.isEmpty())
        return nullptr;
    appendFaceCopies(single);
    if (edgeOut)
        *edgeOut = lastFace_->firstEdge_;
    return lastFace_;
}

void Body::moveFaceBefore(Face* face, Face* anchor)
{
    if (face == anchor || face->next_ == anchor)
        return;
    (face->prev_ ? face->prev_->next_ : firstFace_) = face->next_;
    (face->next_ ? face->next_->prev_ : lastFace_) = face->prev_;
    face->next_ = anchor;
    face->prev_ = anchor->prev_;
    (anchor->prev_ ? anchor->prev_->next_ : firstFace_) = face;
    anchor->prev_ = face;
    // The moved face takes the middle of the gap: between ranks 100 and 200 it gets 150, and at
    // the head the gap starts at 0. Moving new faces before one anchor halves the gap each time,
    // so a gap of 2^24 takes 24 moves and the next renumbers.
    const std::uint64_t below = face->prev_ ? face->prev_->rank_ : 0;
    if (anchor->rank_ - below < 2)
        renumberFaces();
    else
        face->rank_ = below + (anchor->rank_ - below) / 2;
}

void Body::renumberFaces()
{
    std::uint64_t rank = 0;
    for (Face* face = firstFace_; face; face = face->next_)
        face->rank_ = rank += kRankStep;
}

void Body::refreshFaceBoxes() const
{
    // A moved point only sets the stale flag, and the pass over the faces waits for the next
    // query, so many moves in a row cost one pass.
    if (!faceBoxesStale_)
        return;
    for (Face* face = firstFace_; face; face = face->next_)
        face->boxValid_ = false;
    faceBoxesStale_ = false;
}

FaceTree* Body::faceTree() const
{
    // Has to come first even when there is no tree, since the linear scans in facesNear and
    // facesAlong count on this call to drop stale boxes.
    refreshFaceBoxes();
    if (!faceTree_ && faceCount_ > kFaceTreeSize) {
        std::vector<const Face*> faces;
        faces.reserve(static_cast<std::size_t>(faceCount_));
        for (const Face* face = firstFace_; face; face = face->next_)
            faces.push_back(face);
        faceTree_ = std::make_unique<FaceTree>(faces);
    }
    return faceTree_.get();
}

void Body::addToBox(const Interval3d& faceBox) const
{
    if (faceBox.isEmpty())
        return;
    // Entries 0 to 2 of boxSideFaces_ count the faces at the lower sides, 3 to 5 those at the
    // upper. A face that pushes a side out is alone there, so the count restarts at 1.
    for (int i = 0; i < 3; ++i) {
        if (faceBox.lower[i] < box_.lower[i]) {
            box_.lower[i] = faceBox.lower[i];
            boxSideFaces_[static_cast<std::size_t>(i)] = 1;
        } else if (faceBox.lower[i] == box_.lower[i]) {
            ++boxSideFaces_[static_cast<std::size_t>(i)];
        }
        if (faceBox.upper[i] > box_.upper[i]) {
            box_.upper[i] = faceBox.upper[i];
            boxSideFaces_[static_cast<std::size_t>(i + 3)] = 1;
        } else if (faceBox.upper[i] == box_.upper[i]) {
            ++boxSideFaces_[static_cast<std::size_t>(i + 3)];
        }
    }
}

void Body::removeFromBox(const Interval3d& faceBox)
{
    if (faceBox.isEmpty())
        return;
    // The box holds every face, so a face reaches a side exactly when its own bound equals the box's.
    for (int i = 0; i < 3; ++i) {
        // With two faces at a side, deleting one leaves the box exact. When the last goes, the new
        // bound is unknown without looking at the remaining faces, so the box is given up.
        if (faceBox.lower[i] == box_.lower[i] && --boxSideFaces_[static_cast<std::size_t>(i)] == 0)
            boxValid_ = false;
        if (faceBox.upper[i] == box_.upper[i] && --boxSideFaces_[static_cast<std::size_t>(i + 3)] == 0)
            boxValid_ = false;
    }
}

void Body::geometryChanged()
{
    faceTree_.reset();
    boxValid_ = false;
    faceBoxesStale_ = true;
    knownUsable_ = false;
}

void Body::facesNear(const Interval3d& box, std::vector<const Face*>& faces) const
{
    faces.clear();
    if (const FaceTree* tree = faceTree()) {
        tree->query(box, faces);
        // Rank follows the list, so the result has the same order as the scan below gives.
        std::sort(faces.begin(), faces.end(), [](const Face* a, const Face* b) { return a->rank_ < b->rank_; });
        return;
    }
    for (const Face* face = firstFace_; face; face = face->next_)
        if (face->interval().intersects(box))
            faces.push_back(face);
}

void Body::facesAlong(const Point3d& from, const Point3d& to, std::vector<const Face*>& faces) const
{
    faces.clear();
    if (const FaceTree* tree = faceTree()) {
        tree->querySegment(from, to, faces);
        std::sort(faces.begin(), faces.end(), [](const Face* a, const Face* b) { return a->rank_ < b->rank_; });
        return;
    }
    Interval3d reach;
    reach += from;
    reach += to;
    // The scan tests against the widened box around the segment. It can return faces that the
    // segment misses, so they are candidates only.
    reach.inflate(gEpsAbs);
    for (const Face* face = firstFace_; face; face = face->next_)
        if (face->interval().intersects(reach))
            faces.push_back(face);
}

void Vertex::setPoint(const Point3d& p)
{
    point_ = p;
    if (body_)
        body_->geometryChanged();
}

void Body::deleteFace(Face* face)
{
    // Each half-edge leaves its partner ring; a pair falls apart into free edges.
    if (faceTree_)
        faceTree_->remove(face);
    if (boxValid_)
        removeFromBox(face->interval());
    topologyChanged();
    Edge* edge = face->firstEdge_;
    for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
        --edge->vertex_->uses_;
        if (edge->partner_ == edge)
            continue;
        // Partner links run one way round the ring, so the predecessor is found by walking it.
        // From a to b to c to a, removing b leaves a and c as a pair; removing one of a pair
        // leaves the other as its own partner.
        Edge* before = edge->partner_;
        while (before->partner_ != edge)
            before = before->partner_;
        before->partner_ = edge->partner_;
        edge->partner_ = edge;
    }
    (face->prev_ ? face->prev_->next_ : firstFace_) = face->next_;
    (face->next_ ? face->next_->prev_ : lastFace_) = face->prev_;
    // The face stays in the arena, and its vertices stay in the vertex list even when no face uses
    // them.
    face->body_ = nullptr;
    --faceCount_;
}

Surface* Body::addSurface(std::unique_ptr<Surface> surface)
{
    surfaces_.push_back(std::move(surface));
    return surfaces_.back().get();
}

void Body::linkPartners()
{
    topologyChanged();
    std::vector<Edge*> all;
    for (Face* face = firstFace_; face; face = face->next_) {
        Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            all.push_back(edge);
    }
    linkHalfEdges(all);
}

void Body::linkHalfEdges(std::vector<Edge*>& all)
{
    // Half-edges grouped by their unordered pair of vertex serials, in sorted order, those of one pair in the
    // order given: the pair packed into one key, and the place in the list after it.
    std::vector<std::pair<std::uint64_t, std::size_t>> halves;
    halves.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Half-edges from 7 to 3 and from 3 to 7 both get 3 in the upper 32 bits and 7 in the
        // lower, so sorting brings them together.
        const unsigned a = all[i]->vertex()->serial(), b = all[i]->next()->vertex()->serial();
        halves.emplace_back((std::uint64_t{std::min(a, b)} << 32) | std::max(a, b), i);
    }
    std::sort(halves.begin(), halves.end());
    std::vector<Edge*> edges;
    for (std::size_t start = 0; start < halves.size();) {
        std::size_t end = start;
        edges.clear();
        for (; end < halves.size() && halves[end].first == halves[start].first; ++end)
            edges.push_back(all[halves[end].second]);
        const std::pair<unsigned, unsigned> key{static_cast<unsigned>(halves[start].first >> 32),
                                                static_cast<unsigned>(halves[start].first)};
        start = end;
        for (Edge* edge : edges)
            edge->partner_ = edge;
        if (edges.size() == 2) {
            // Two halves that start at the same vertex run the same way and stay free.
            if (edges[0]->vertex_ != edges[1]->vertex_) {
                edges[0]->partner_ = edges[1];
                edges[1]->partner_ = edges[0];
            }
            continue;
        }
        if (edges.size() < 2)
            continue;
        // A ring in angular order about the axis from the lower to the higher serial; each half-edge's face
        // leaves the edge towards the left of its direction.
        Edge* first = edges.front();
        const bool firstRunsUp = first->vertex_->serial_ == key.first;
        const Point3d lowPoint = firstRunsUp ? first->startPoint() : first->endPoint();
        const Point3d highPoint = firstRunsUp ? first->endPoint() : first->startPoint();
        const Vector3d axis = (highPoint - lowPoint).normalized();
        const Vector3d reference = axis.perpendicular();
        const Vector3d across = axis * reference;
        std::vector<std::pair<double, Edge*>> byAngle;
        for (Edge* edge : edges) {
            // The cross product of normal and direction points from the edge into its face; its
            // parts along reference and across give the angle around the axis.
            const Vector3d inward = edge->face_->plane().normal * edge->vector().normalized();
            byAngle.emplace_back(std::atan2(inward % across, inward % reference), edge);
        }
        std::stable_sort(byAngle.begin(), byAngle.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::size_t count = byAngle.size();
        bool alternates = true;
        // Neighbours in the ring, the last and the first included, must run opposite ways, which
        // an odd count cannot meet. Up, down, up, down becomes a ring of four, where the partner
        // of a partner is not the edge itself.
        for (std::size_t i = 0; i < count; ++i)
            alternates = alternates && byAngle[i].second->vertex_ != byAngle[(i + 1) % count].second->vertex_;
        if (alternates) {
            for (std::size_t i = 0; i < count; ++i)
                byAngle[i].second->partner_ = byAngle[(i + 1) % count].second;
            continue;
        }
        // Not alternating: pair opposite halves in angular order and leave the rest free.
        std::vector<Edge*> up, down;
        for (auto& [angle, edge] : byAngle)
            (edge->vertex_->serial_ == key.first ? up : down).push_back(edge);
        for (std::size_t i = 0; i < std::min(up.size(), down.size()); ++i) {
            up[i]->partner_ = down[i];
            down[i]->partner_ = up[i];
        }
    }
}

void Body::copyFrom(const Body& other)
{
    const bool usable = other.knownUsable_;
    negative_ = other.negative_;
    hiddenParamsSet_ = other.hiddenParamsSet_;
    reportHidden_ = other.reportHidden_;
    hiddenMode_ = other.hiddenMode_;
    hiddenFlag_ = other.hiddenFlag_;
    appendFaceCopies(other);
    // Set last, since each added face reports a topology change. The copy has the same faces and
    // partners, so the flag carries over.
    knownUsable_ = usable;
}

void Body::appendFaceCopies(const Body& other)
{
    if (other.isEmpty())
        return;
    const std::size_t edges = static_cast<std::size_t>(other.edgeCount());
    // An arena already in use is kept and grows by further blocks. For a new one nextSerial_ is an
    // upper bound of the vertices to copy.
    if (!arena_)
        arena_ = std::make_unique<Arena>(
            bytesFor(static_cast<std::size_t>(other.nextSerial_), edges, static_cast<std::size_t>(other.faceCount_)));

    // Vertices that no face uses are left behind: of serials 0, 1 and 2 with 1 dropped, the copies
    // in an empty body get 0 and 1.
    std::vector<bool> used(other.nextSerial_, false);
    for (const Face* face = other.firstFace_; face; face = face->next_) {
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            used[edge->vertex_->serial_] = true;
    }
    std::vector<Vertex*> vertexBySerial(other.nextSerial_, nullptr);
    for (const Vertex* vertex = other.firstVertex_; vertex; vertex = vertex->next_)
        if (used[vertex->serial_])
            vertexBySerial[vertex->serial_] = addVertex(vertex->point_);

    std::unordered_map<const Surface*, Surface*> surfaceCopies;
    for (const auto& surface : other.surfaces_)
        surfaceCopies[surface.get()] = addSurface(surface->clone());

    std::unordered_map<const Edge*, Edge*> edgeCopies;
    edgeCopies.reserve(edges);
    std::vector<Vertex*> cycle;
    for (const Face* face = other.firstFace_; face; face = face->next_) {
        cycle.clear();
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            cycle.push_back(vertexBySerial[edge->vertex_->serial_]);
        Face* copy = addFace(cycle);
        copy->attributes_ = face->attributes_;
        copy->surface_ = face->surface_ ? surfaceCopies.at(face->surface_) : nullptr;
        copy->plane_ = face->plane_;
        copy->box_ = face->box_;
        copy->planeValid_ = face->planeValid_;
        // While the other body's boxes are stale their valid flags mean nothing, so the copy
        // computes its own when asked.
        copy->boxValid_ = face->boxValid_ && !other.faceBoxesStale_;
        Edge* copiedEdge = copy->firstEdge_;
        edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_, copiedEdge = copiedEdge->next_) {
            copiedEdge->flags_ = edge->flags_;
            copiedEdge->color_ = edge->color_;
            edgeCopies.emplace(edge, copiedEdge);
        }
    }
    // Partners wait for a second pass because a partner may lie on a face copied later. Rings come
    // over link by link, with no new sorting by angle.
    for (const auto& [source, copy] : edgeCopies) {
        const auto partner = edgeCopies.find(source->partner_);
        copy->partner_ = partner != edgeCopies.end() ? partner->second : copy;
    }
}

// Puts both sets of faces side by side: coinciding vertices are not merged, no partners arise
// between the sets, and settings such as negative_ stay those of this body.
void Body::combine(const Body& other)
{
    // Faces copied with their partners keep a usable body usable.
    const bool usable = knownUsable_ && other.knownUsable_;
    // appendFaceCopies walks the lists of the other body while it appends to this one, so adding a
    // body to itself needs a separate copy to read from.
    if (&other == this) {
        const Body copy(other);
        appendFaceCopies(copy);
    } else {
        appendFaceCopies(other);
    }
    knownUsable_ = usable;
}

} // namespace Moldex
