// The working model of one Boolean between bodies A and B: both bodies' faces over one pool of vertex numbers,
// in coordinates about a local origin. The phases fill it in turn:
//   unify     - welds and splits by distance, so that an edge becomes a pair of vertex numbers for every face;
//   imprint   - adds to each face the spans that it shares with faces of the other body;
//   split     - traces each touched face's planar graph into regions with holes;
//   classify  - decides for each region whether it coincides with, lies in or lies out of the other body;
//   assemble  - keeps the regions that the operation selects and builds the result body.
// Every decision is made once and stored, so that all faces see the same answer.
#pragma once

#include "Moldex/Body.h"
#include "Moldex/Polygon2d.h"

#include "ZyGeBlockCache.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Moldex::boolean {

// A Boolean fills and drops a few thousand small containers; they take their memory from the block cache.
template <class T>
using WorkVector = std::vector<T, ZyGeCachedAllocator<T>>;
template <class T>
using WorkSet = std::set<T, std::less<T>, ZyGeCachedAllocator<T>>;
template <class Key, class Value>
using WorkMap = std::map<Key, Value, std::less<Key>, ZyGeCachedAllocator<std::pair<const Key, Value>>>;
template <class Key, class Value>
using WorkHashMap = std::unordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                       ZyGeCachedAllocator<std::pair<const Key, Value>>>;
template <class Key>
using WorkHashSet = std::unordered_set<Key, std::hash<Key>, std::equal_to<Key>, ZyGeCachedAllocator<Key>>;

inline constexpr int kBodyA = 0;
inline constexpr int kBodyB = 1;

// Two vertices that a face's plane or an edge's line puts closer than this fraction of the tolerance are one
// point. The face splitter takes a span or cycle no wider than that to have no length or area, and a vertex that
// near a span to lie on it; the unification and the imprint judge by the same fraction, or they would add
// vertices and spans that the splitter cannot tell apart.
inline constexpr double kSamePointFraction = 1e-3;

// A half-edge of a face loop or region: from vertex `from` to vertex `to`, with the body's half-edge that it
// is part of, or null for an edge the Boolean created.
struct WorkHalfEdge {
    int from = 0;
    int to = 0;
    const Edge* source = nullptr;
};

using WorkLoop = WorkVector<WorkHalfEdge>;

// An undirected edge of one body between two vertex numbers, with the vertices that lie on it.
struct WorkEdge {
    int body = kBodyA;
    int low = 0, high = 0;
    WorkVector<int> splits; // vertices found on its inside
    WorkVector<int> chain;  // low, the splits in order along the edge, high
};

// One region of a face after splitting: an outer loop and its holes, counter-clockwise about the face normal.
struct Region {
    int face = 0; // work face
    WorkVector<WorkLoop> loops;
    enum Status { kUnknown, kIn, kOut, kSame, kOpposite } status = kUnknown;
    double clearness = -1; // the angle by which the status was decided; larger is clearer
    // A region of a split face whose loops another region of the same body has, facing the other way: the two
    // bound a part of the body that the tolerance leaves no thickness, and neither is kept.
    bool collapsed = false;
};

// Where B's faces come in the result's order: after all of A's.
inline constexpr std::uint64_t kOrderOfB = std::uint64_t{1} << 63;

struct WorkFace {
    int body = kBodyA;
    std::uint64_t order = 0; // place in the result: A's faces by rank, then B's
    const Face* source = nullptr;
    Plane plane;                           // in local coordinates
    Interval3d box;                        // in local coordinates, not grown
    WorkVector<WorkLoop> loops;            // without bridges, outer first
    WorkVector<int> edges;                 // work edges of its loops, in loop order
    WorkSet<int> interior;                 // vertices of the other body lying inside it
    WorkSet<std::pair<int, int>> imprints; // undirected spans added by the other body
    bool touched = false;
    WorkVector<int> regions;
    // The loops' points in the plane, in loop order, kept while no vertex moves.
    mutable WorkVector<Point2d> flat;
    mutable unsigned flatGeneration = 0;
};

// Only A's faces near B enter the model: the rest of A lies outside B and stays where it is, so that a Boolean
// costs what it touches, not the size of A.
class Model {
public:
    // With `weldOwnVertices`, the vertices of one body at exactly the same point share one number, as where
    // lumps put together touch: the faces of the other body meeting them then find every face there.
    Model(const Body& a, const Body& b, double tolerance, bool weldOwnVertices);

    const Body& bodyA() const { return *bodyA_; }
    bool isNearFaceOfA(const Face* face) const;
    Interval3d nearBoxA; // B's box grown by the tolerance: A's faces that meet it are in the model
    Interval3d boxOfA;
    double tolerance() const { return tolerance_; }
    bool retrying = false;     // the Boolean runs again at a wider tolerance than its first
    bool slicing = false;      // B is the sheet of a slice's plane, and only its regions are kept
    double firstTolerance = 0; // that first tolerance, where it is retrying
    // A touched face whose regions do not cover it: its graph of spans could not be traced whole.
    bool splitLostArea = false;
    // A touched face of B whose graph, traced by the angles of its edges, is no plane graph, as a cycle running along
    // both sides of every one of its edges shows: edges that run nearly along one another within the tolerance put
    // them out of order about a vertex, and that cycle, of no area, takes a part of the face away with it. A slice,
    // whose sheet is B, fails such a try.
    bool splitNotPlanar = false;
    // Two faces crossing steeply whose common part stops short at a vertex inside both: a piece of it was not
    // imprinted.
    bool crossingLost = false;
    // Regions that no cut parts lie in and out of the other body at points clear of it: a cut was lost.
    bool partsCrossCut = false;
    // A face dropped a span that the other body imprinted on it as bounding nothing, as where the other face
    // along it lost the rest of its cut: the regions on either side may then be decided alike across it.
    bool spanDropped = false;
    // A vertex lying within the tolerance of an edge of the other body that runs along an edge from the vertex,
    // which a face along that edge sees just over the tolerance away, to rounding: `overlapTied` where unification
    // left one off the edge, and with `followOverlaps` it puts them on it.
    bool overlapTied = false;
    bool followOverlaps = false;
    // Whether the pieces of B's edges bent by the vertices found on them are crossed with A's edges again: only on a
    // last try at the first tolerance, where that tolerance could not split a face whole and every try failed.
    bool crossBentPieces = false;
    // An edge from a vertex left off an edge of the other body that met that edge just along from the vertex,
    // passing over a face along it in whose plane both edges lie, where the other edge turned off its faces'
    // planes: `metBesideTurned` where unification took such a meeting, and with `keepTurnedPlanes` every face
    // along the other edge must be crossed, as for an edge that did not turn.
    bool metBesideTurned = false;
    bool keepTurnedPlanes = false;
    const Point3d& origin() const { return origin_; }

    // Vertex pool, in local coordinates. A's vertices come first and keep their world coordinates.
    WorkVector<Point3d> points;
    WorkVector<Point3d> worldPoints;        // exact world coordinates of bodies' vertices; others come from points
    WorkVector<int> ownerBody;              // kBodyA, kBodyB, or -1 for a vertex the Boolean made
    WorkVector<bool> snapped;               // a B vertex already moved onto an entity of A
    WorkVector<const Vertex*> sourceVertex; // A's vertex behind a number, else null
    // B's vertices that took the number of one of A's, each with the number and where the vertex lay. A vertex of
    // B welded to another of B's takes that one's number as it is, and is not listed.
    WorkVector<std::pair<int, Point3d>> takenByB;
    // A number that stands for several vertices of one body at one point, with all of them, the first one
    // first (for A, the one in sourceVertex). B's vertices near A's take A's numbers and are not listed.
    WorkMap<int, WorkVector<const Vertex*>> aliases;
    // Rises whenever a vertex moves, so that cached plane coordinates are remade.
    unsigned generation = 1;

    WorkVector<WorkFace> faces; // A's faces in order, then B's, those near the other body only
    // B's faces whose box misses A's: they lie outside it and pass through unchanged.
    struct FarFace {
        int body = kBodyB;
        std::uint64_t order = 0;
        const Face* source = nullptr;
        WorkVector<WorkLoop> loops;
    };
    WorkVector<FarFace> farFaces;
    // The vertex pairs, low first, of edges beside faces left out of the model or passed through, sorted; per
    // body.
    WorkVector<std::pair<int, int>> farEdges[2];
    WorkVector<WorkEdge> edges;
    WorkVector<Region> regions;
    WorkVector<std::pair<int, int>> candidatePairs; // (A face, B face) whose grown boxes overlap

    int addPoint(const Point3d& local);
    Point3d worldPoint(int vertex) const;
    Projection2d projection(int face) const { return Projection2d(faces[face].plane.normal); }
    // Whether a point in local coordinates lies inside the face or within the tolerance of its boundary, and
    // whether it lies clear inside (farther than the tolerance from the boundary).
    enum class Place { kOutside, kBoundary, kInside };
    Place placeInFace(int face, const Point3d& p) const { return placeInFace(face, p, tolerance_); }
    // Whether the point lies inside the face or outside it by the winding of its loops alone, listing the face's
    // edges that it lies within the tolerance of as seen in the plane, which make it lie on the boundary.
    Place placeInFace(int face, const Point3d& p, WorkVector<int>& nearEdges) const
    {
        return placeInFace(face, p, tolerance_, &nearEdges);
    }
    // The same for a vertex within the tolerance of the face's plane, whose distance from the boundary is taken
    // in space, as its distance from an edge is: off the plane, its foot in the plane may lie within the
    // tolerance of an edge while the vertex itself lies farther from it, as beside a sharp edge a vertex within
    // the tolerance of both faces' planes can.
    Place placeVertexInFace(int face, const Point3d& p) const;
    // The same for any loops in a plane of the given normal, whose vertex numbers may run past the pool into
    // the extra points.
    Place placeInLoops(const Vector3d& normal, const WorkVector<WorkLoop>& loops, const Point3d& p,
                       const WorkVector<Point3d>& extra = {}) const;
    // Whether a point in local coordinates, clear of the body's boundary, lies inside the body (kBodyA or
    // kBodyB), by the winding of rays through all its faces, those left out of the model too.
    bool insideBody(int body, const Point3d& probe) const;

private:
    Place placeInFace(int face, const Point3d& p, double band, WorkVector<int>* nearEdges = nullptr) const;
    void addFaces(const std::vector<const Face*>& bodyFaces, int which, const Interval3d& otherBox = {});
    int edgeFor(int body, int a, int b);
    // A's vertex that B's vertex, at `local` and k-th in the order met, meets near the end of an edge of either
    // body, or -1.
    int weldNearEdgeEnd(const Point3d& local, std::size_t k, const WorkVector<const Vertex*>& met,
                        const WorkVector<int>& cornerPlace, const std::vector<const Face*>& bodyFaces,
                        const WorkVector<std::pair<double, int>>& byX);

    const Body* bodyA_;
    WorkHashSet<const Face*> nearA_; // lookups only, never walked
    double tolerance_;
    bool weldOwnVertices_;
    Point3d origin_;
    // The edges by their lower vertex: the first edge at each vertex number, or -1, and per edge the next one at
    // the same vertex.
    WorkVector<int> firstEdgeAt_;
    WorkVector<int> nextEdgeAt_;
    // Built only where a vertex of B comes near one of A's: the vertices joined by an edge to each vertex of A,
    // and to each of B's in the order met.
    WorkVector<WorkVector<int>> neighboursA_;
    WorkVector<WorkVector<std::size_t>> neighboursB_;
};

// The phases, each a function of the model.
void unify(Model& model);
void imprint(Model& model);
void splitFaces(Model& model);
void classify(Model& model);
// What the result keeps: a Boolean's regions, or for a slice the regions of the plane's sheet (B) that lie in
// or on the body (A).
enum class Keep { kUnion, kDifference, kIntersection, kSlice };
Keep keepFor(BoolOperType operation);
// One face of a result: a cycle of vertex numbers with the source's half-edge for each, bridges marked.
struct PatchEntry {
    int vertex = 0;
    const Edge* source = nullptr;
    bool bridge = false;
};
struct PatchFace {
    const Face* source = nullptr; // whose attributes, surface and plane it takes
    const Face* anchor = nullptr; // A's face whose place it takes, or null to follow A's faces
    bool flipped = false;         // the plane is the source's, reversed
    WorkVector<PatchEntry> cycle;
};
// A Boolean's result as a change of A: the faces of A that go, and the faces that come in their places.
struct Patch {
    WorkVector<Point3d> points;         // world coordinates by vertex number
    WorkVector<const Vertex*> existing; // A's own vertex behind a number, or null for a new one
    WorkVector<PatchFace> faces;        // in result order
    WorkVector<const Face*> removed;    // A's faces that the result has no more, in face order
    // Volumes about the model's origin: of the removed faces (A's whole volume when all go) and of the new ones;
    // the result's volume less A's is their difference.
    double volumeRemoved = 0;
    double volumeAdded = 0;
    double volumeRounding = 0; // the size of the terms behind both
    double removedArea = 0;    // the area of the removed faces
};
// An edge of B runs through the vertices found on it, which may lie off its line by up to the tolerance: its
// pieces between them are bent from where it lay when it was crossed with A's edges. Where an edge of A passes a
// bent piece within the tolerance, clear of the piece's ends and of its own, the point on A's edge where they pass.
struct BentCrossing {
    int edgeA, edgeB;
    Point3d at;
};
WorkVector<BentCrossing> crossingsOfBentPieces(const Model& model);
// Builds the result as a patch of A, or returns false when it fails its checks: a solid must be closed where
// it changed.
bool assemble(Model& model, Keep keep, Patch& patch);
// Gives the result's corners at a number that stands for several vertices of one body the vertices back, one per
// fan of faces about the point.
void separateWeldedVertices(const Model& model, Patch& patch);
// Runs the phases from unification to classification.
void runPhases(Model& model);
// Whether the result that the patch makes of A reaches along the faces' normals as far as the operation lets it.
bool keepsToReach(BoolOperType operation, const Model& model, const Patch& patch, const Body& a, const Body& b);

// The tolerance in which point tests measure how clear of the other body a point lies: the first one, on a retry
// too. A region that the first tolerance cuts off lies as deep at a retry, whose wider tolerance may lose the same
// cut, and a clearance in the retry's tolerance would take no point of it.
inline double pointTestTolerance(const Model& model)
{
    return model.retrying && model.firstTolerance > 0 ? model.firstTolerance : model.tolerance();
}
// Whether a point in local coordinates lies farther than the clearance from every face of the body: from its plane
// or from its box, either of which is nearer than the face.
bool clearOfBody(const Model& model, int body, const Point3d& p, double clearance);
// Whether the classification agrees with a test of points in the parts of A's faces clear of B's boundary.
bool agreesWithPointTests(const Model& model);
// Whether a body decided in or out of the other body whole lies there at a point of it clear of the other body;
// `b` is the right operand.
bool agreesWhereDecidedWhole(const Model& model, const Body& b);
// A point well inside the region: the centre of its largest ear that lies outside its holes.
Point3d interiorPoint(const Model& model, const Region& region);

// Whether every edge of the body is used equally often in both directions.
bool isClosed(const Body& body);

} // namespace Moldex::boolean
