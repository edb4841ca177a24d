// A boundary-represented body: planar faces with half-edge cycles over shared vertices. A body may be empty,
// have several lumps and cavities, or be an open sheet. Each body keeps its entities in its own arena, in
// creation order; a copy is deep and independent, a move hands the arena over.
#pragma once

#include "Moldex/Face.h"
#include "Moldex/HiddenLines.h"
#include "Moldex/Interval3d.h"
#include "Moldex/Surface.h"
#include "Moldex/Transf3d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Moldex {

class Arena;
class FaceTree;
struct PolygonVertexData;
class Body;

namespace boolean {
struct Patch;
// Puts a checked Boolean result into the body it was computed for, or into an empty body.
void commit(Body& body, const Patch& patch);
} // namespace boolean

// How far a vertex of a valid body may lie off its face's plane, in a body whose largest coordinate is given:
// the point tolerance, or the rounding of coordinates that large, and the rounding with which a distance from a
// plane is measured there.
double planarityAllowance(double largestCoordinate);
// How far beyond a face's plane, on both sides, an edge of a valid body must run to pass through the face, and how
// far the point where it meets the plane must lie from the face's boundary, in a body whose largest coordinate is
// given: the point tolerance and the rounding with which a distance from a plane is measured there.
double crossingMargin(double largestCoordinate);

enum BoolOperType : int {
    kBoolOperUnite = 0,
    kBoolOperSubtract = 1,
    kBoolOperIntersect = 2,
};

class Body {
public:
    Body();
    ~Body();
    // Copies are deep; the next-body link is left alone by copy, assignment, init, transform and deletion.
    Body(const Body& other);
    Body& operator=(const Body& other);
    Body(Body&& other) noexcept;
    Body& operator=(Body&& other) noexcept;

    // Empties the body. The arena is always released: entities of an empty body are never reused.
    void init(bool freeMemory = true);
    bool isEmpty() const { return faceCount_ == 0; }
    int faceCount() const { return faceCount_; }
    // The vertices that faces use; 0 means empty.
    int vertexCount() const;
    int surfaceCount() const { return static_cast<int>(surfaces_.size()); }
    // Half-edges, bridges included.
    int edgeCount() const;

    Face* faceList() const { return firstFace_; }
    Vertex* vertexList() const { return firstVertex_; }
    const std::vector<std::unique_ptr<Surface>>& surfaces() const { return surfaces_; }
    Body* next() const { return nextBody_; }
    void setNext(Body* next) { nextBody_ = next; }
    // Set on a body extracted from an inward shell.
    bool isNegative() const { return negative_; }
    void setNegative(bool negative) { negative_ = negative; }

    // Entity building. Faces are appended to the face list; their half-edges start as free edges until
    // linkPartners pairs them.
    Vertex* addVertex(const Point3d& point);
    Face* addFace(const std::vector<Vertex*>& cycle);
    // A face through the points, with vertices of its own, as Face builds one in no body; edgeOut gets its
    // first half-edge. Null, with nothing added, when the points span no polygon.
    Face* addFace(const Point3d* points, int count, bool reverse = false, Edge** edgeOut = nullptr);
    void deleteFace(Face* face);
    Surface* addSurface(std::unique_ptr<Surface> surface);
    // Pairs every half-edge with the ones that run the other way between the same vertices: two make a pair,
    // more a ring in angular order about the edge. Bridges stay paired within their face.
    void linkPartners();

    // The faces whose boxes meet the box, in face order. Bodies of more than kFaceTreeSize faces answer this
    // through a box tree that the body keeps; smaller ones walk their faces.
    void facesNear(const Interval3d& box, std::vector<const Face*>& faces) const;
    // The faces whose boxes meet the segment, in face order.
    void facesAlong(const Point3d& from, const Point3d& to, std::vector<const Face*>& faces) const;
    static constexpr int kFaceTreeSize = 64;

    // A box from a corner and signed sizes.
    static Body box(const Point3d& corner, const Vector3d& size);
    // A prism from a polygon, which may be concave and contain bridges to holes, along a vector that may be
    // oblique. The normal only helps to orient a polygon of no area. Faces: sides in ring and segment order,
    // then the start cap, last the end cap.
    static Body extrusion(const Point3d* points, int count, const Vector3d& normal, const Vector3d& vector);
    // The same with arcs: vertexData[i], when given and not null, describes the edge leaving point i. The
    // facets of each arc share one surface, a cylinder when the vector runs along the arc's axis, and are
    // joined by AEF edges. Side faces keep the index of the segment they come from.
    static Body extrusion(const Point3d* points, const PolygonVertexData* const* vertexData, int count,
                          const Vector3d& normal, const Vector3d& vector);
    static Body extrusion(const Point3d* points, int count, const Vector3d& vector);
    // A sheet of one face from a point cycle that may contain bridges; reverse runs the cycle backwards.
    static Body face(const Point3d* points, int count, bool reverse = false);

    // Booleans. Each is all or nothing: on failure it throws ErrorCode and leaves both operands as they were.
    // The right operand may be this body. An empty result is normal.
    Body& operator+=(const Body& other);
    Body& operator-=(const Body& other);
    Body& operator*=(const Body& other);
    Body operator+(const Body& other) const& { return boolOper(other, kBoolOperUnite); }
    Body operator-(const Body& other) const& { return boolOper(other, kBoolOperSubtract); }
    Body operator*(const Body& other) const& { return boolOper(other, kBoolOperIntersect); }
    Body boolOper(const Body& other, BoolOperType operation) const&;
    // On an expiring body these work in place, without copying it first.
    Body operator+(const Body& other) && { return std::move(*this).boolOper(other, kBoolOperUnite); }
    Body operator-(const Body& other) && { return std::move(*this).boolOper(other, kBoolOperSubtract); }
    Body operator*(const Body& other) && { return std::move(*this).boolOper(other, kBoolOperIntersect); }
    Body boolOper(const Body& other, BoolOperType operation) &&;

    // The section of the closed solid by the plane: the union of the sections just above and just below it, so
    // that a plane lying in a top, bottom or end face gives that face's outline. The sheet's faces run
    // counter-clockwise about the plane's normal, holes joined in by bridges. False when the slice has no area.
    // A slice that fails throws ErrorCode, as a Boolean does, and leaves the sheet as it was.
    bool slice(const Plane& plane, Body& sheet) const;
    // The slice's loops without bridges: per face its outer loop, counter-clockwise about the normal, then its
    // holes. Throws as slice does.
    std::vector<std::vector<Point3d>> sliceLoops(const Plane& plane) const;
    // True exactly when the slice has area, a face lying in the plane included. Throws as slice does.
    bool planeIntersectsBody(const Plane& plane) const;
    // Removes the part on the side the normal points to and caps the cut. All or nothing when the plane misses
    // or only touches; throws ErrorCode on failure and leaves the body as it was.
    void section(const Plane& plane);
    // A local section: each lump is cut only across its slice region nearest the reference point, and only the
    // parts on the normal's side that this cut detaches are removed; a part still held elsewhere stays. Throws
    // ErrorCode on failure and leaves the body as it was.
    void section(const Plane& plane, const Point3d& referencePoint);

    // Replaces this body by the skin through one-face section bodies, joining vertex i of each section to vertex i
    // of the next, capped at both ends. Sections of unequal vertex counts throw ErrorCode and leave this body as
    // it was. A twisted quad becomes two triangles joined by an AEF edge; sides of no area are dropped. With
    // smooth set, edges along the inner sections that bend by less than kSmoothSkinAngle get AEF.
    void skin(const Body* sections, int count, bool capEnds = true, bool smooth = true);
    static constexpr double kSmoothSkinAngle = M_PI / 6; // radians

    // Makes the arc facets of this extrusion meet those of another one on the cylinders the two share, so that
    // stacked bands unite without ledges: this body takes over the other's facet points and slides its own arc
    // ends onto the other's chords. Only this body changes; the vector is this body's extrusion vector.
    void makeArcTessellationsInExtrusionsCoincide(const Body& other, const Vector3d& vector);

    // The body as bytes: exact coordinates, face order, attributes, planes, surfaces, edge flags and colours.
    // Pointers in faces' data slots are not filed (kinds kDataOffsetRecord and kDataFaceAttribute).
    std::vector<std::uint8_t> toBytes() const;
    // Reads bytes written by toBytes into the body; false, with the body empty, for bytes that are cut off, of
    // a newer format or inconsistent.
    [[nodiscard]] bool fromBytes(const std::uint8_t* bytes, std::size_t size);

    // The convex hull of points, with maximal faces; throws ErrorCode when the points span no volume.
    static Body convexHull(const std::vector<Point3d>& points);
    // The convex hull of a body's vertices.
    static Body convexHull(const Body& body);
    // The convex hull of the faces' vertices; the faces may belong to any bodies or to none.
    static Body convexHull(const std::vector<const Face*>& faces);
    // A cylinder of the radius about the axis from the base centre along the vector, with the facets per turn.
    static Body cylinder(const Point3d& baseCentre, const Vector3d& axis, double radius, int facetCount);
    // A cone from a base circle to the apex at the end of the axis vector; its facets share one smooth surface.
    static Body cone(const Point3d& baseCentre, const Vector3d& axis, double radius, int facetCount);
    // A sphere faceted by rings of latitude and meridians, facetCount per full circle; one smooth surface.
    static Body sphere(const Point3d& centre, double radius, int facetCount);

    // Replaces this body by the sweep of a one-face profile, already placed at the path's start, along the path:
    // straight segments and arcs (pathData[i] describes the edge leaving point i; arcs are faceted), with
    // mitred corners. A repeated path point is dropped. With an end face the sweep ends in its plane, else
    // square to the last segment. Throws ErrorCode for a bad profile or path and leaves this body as it was.
    void extrusionAlongPath(const Body& profile, const Point3d* path, const PolygonVertexData* const* pathData,
                            int count, const Body* endFace = nullptr);

    // Gathers the other body's faces into this one without intersecting them.
    void combine(const Body& other);

    // Moves the body; a mirror reverses the cycles so that solids stay outward. A singular matrix flattens.
    void transform(const Transf3d& matrix);
    void translate(const Vector3d& offset);
    void rotate(double angle, const Vector3d& axis, const Point3d& origin = Point3d::kNull);
    void scale(double sx, double sy, double sz, const Point3d& origin = Point3d::kNull);
    // Turns the body inside out.
    void negate();

    // Whether two bodies are apart (0), only touch (1) or share volume (2).
    int interfere(const Body& other) const;
    // Where the point lies: 0 outside, 1 at a vertex (edge gets a half-edge starting there), 2 on an edge, 3 on a
    // face, 4 inside. The boundary counts as contained.
    int contains(const Point3d& point, Edge** edge = nullptr) const;
    // The first hit of the ray at a parameter of 0 or more along the direction, measured in its units: 0 a miss,
    // 1 a vertex (edge gets a half-edge starting there), 2 an edge, 3 a face. A ray along an edge or in a face
    // hits where it meets it first.
    int rayIntersection(const Point3d& origin, const Vector3d& direction, double& parameter, Edge** edge = nullptr,
                        Face** face = nullptr) const;
    // The point of the body's boundary nearest the given one; the point itself for an empty body.
    Point3d closestPointOnBody(const Point3d& point) const;

    struct MassProperties {
        double area = 0;   // all faces, a sheet counted once
        double volume = 0; // signed
        Point3d centroid;  // of the volume, or of the area for a sheet
    };
    MassProperties massProperties() const;

    // Shells: faces connected across edges; at an edge of more than two faces a shell continues across the
    // empty wedge, so that a room closed only by an edge contact is a cavity of its own. Each shell comes as its
    // own body, in the order of its first face; an inward shell has the negative flag.
    std::vector<std::unique_ptr<Body>> decomposeIntoShells() const;
    // Lumps: each outward shell with the inward shells inside it.
    std::vector<std::unique_ptr<Body>> decomposeIntoLumps() const;
    // Moves the shell of the face out of this body into a new one.
    std::unique_ptr<Body> extractShell(const Face* face);

    // Marks this body for reporting by hideDisplay; with reportHidden its hidden pieces are reported too. The
    // mode and flag are kept for callers that read them back.
    void setHiddenLineParams(int mode, bool reportHidden, bool flag);
    bool hasHiddenLineParams() const { return hiddenParamsSet_; }
    // Hides every body of the chain that starts here against all of them, in parallel view, and reports the
    // edges of the marked bodies. A face hides what lies more than the tolerance behind it, inside or on its
    // outline. Edges are reported once each, AEF edges included; bridges and edges seen end-on are not.
    void hideDisplay(const Projection& projection, OutputPolylineCallback& callback) const;

    // Merges coplanar neighbouring faces as a Boolean does, but also across material marks and colours, the
    // earlier face's attributes winning; never across data slots, surfaces, the hidden flag or the mitre mark.
    // Throws ErrorCode for an open body and leaves it as it was.
    void mergeCoplanarEntities();

    // Welds the faces' vertices that lie within the tolerance of each other, splits edges at welded vertices
    // lying on them, and links partners, so that loose faces become one connected sheet or solid.
    void stitchFaces();

    // Edge and surface upkeep.
    // Removes faces of fewer than three vertices or no area.
    void deleteEmptyFaces();
    // Sets or clears the flags on every half-edge.
    void setEdgeFlags(std::uint32_t flags, bool on = true);
    // Derives BEF from partners within one face and AEF from partners on the same surface.
    void setAEFAndBEFFlags();
    // Makes faces on surfaces equal by value share one surface and drops the surfaces no face uses.
    void mergeEqualSurfaces();
    // Groups plane faces that meet at less than the angle (radians) into smooth surfaces of their own, with AEF
    // edges between them. Faces that already have a surface keep it.
    void generateUnspecifiedSurfaces(double angle);
    // Shifts the face's plane by the distance along its normal and moves each of its vertices to where the new
    // plane meets the planes of two neighbouring faces; other faces keep their pointers. False, with nothing
    // changed, when a vertex has no such neighbours.
    bool moveFace(Face* face, double distance);

    // Signed volume, exactly 0.0 when empty.
    double volume() const;
    // The area of all faces, a sheet counted once.
    double surfaceArea() const;
    // The box of all vertices grown by the tolerance on every side.
    Interval3d interval(double tolerance = 0) const;
    // Level 1 tests links and closure; level -1 adds planarity, orientation and self-intersection.
    bool isValid(int level = 1) const;

private:
    friend class Vertex;
    friend class Face;
    friend void boolean::commit(Body& body, const boolean::Patch& patch);

    Arena& arena();
    // Applies a Boolean with the other body to this one, all or nothing.
    void applyBoolean(const Body& other, BoolOperType operation);
    // Throws ErrorCode unless the body may enter a Boolean: finite and closed. The answer is kept until the
    // body's topology or geometry changes.
    void requireUsable() const;
    void commitPatch(const boolean::Patch& patch);
    // Moves a face of the list to just before another one, keeping ranks rising along the list.
    void moveFaceBefore(Face* face, Face* anchor);
    void renumberFaces();
    // Pairs half-edges that run between the same vertices: two opposite ones make a pair, more a ring in
    // angular order about the edge.
    static void linkHalfEdges(std::vector<Edge*>& halves);
    // Whatever was derived from the vertices' places is remade on demand.
    void geometryChanged();
    void topologyChanged() { knownUsable_ = false; }
    FaceTree* faceTree() const;
    void refreshFaceBoxes() const;
    // Keep the body's box and its side counts as a face comes or goes.
    void addToBox(const Interval3d& faceBox) const;
    void removeFromBox(const Interval3d& faceBox);
    // Flags as bridges the half-edges whose partner lies in their own face.
    void flagBridges();
    // Reverses every cycle in place, keeping each half-edge's attributes with it.
    void reverseCycles();
    void copyFrom(const Body& other);
    void appendFaceCopies(const Body& other);
    // Copies the faces, which belong to the other body, with their attributes and surfaces.
    void appendFaceCopies(const Body& other, const std::vector<const Face*>& faces);
    // Groups of faces forming shells, each in face order.
    std::vector<std::vector<const Face*>> shellFaces() const;

    std::unique_ptr<Arena> arena_;
    Face* firstFace_ = nullptr;
    Face* lastFace_ = nullptr;
    Vertex* firstVertex_ = nullptr;
    Vertex* lastVertex_ = nullptr;
    int faceCount_ = 0;
    unsigned nextSerial_ = 0;
    std::vector<std::unique_ptr<Surface>> surfaces_;
    Body* nextBody_ = nullptr; // not owned
    bool negative_ = false;
    bool hiddenParamsSet_ = false;
    bool reportHidden_ = false;
    int hiddenMode_ = 0;
    bool hiddenFlag_ = false;
    mutable std::unique_ptr<FaceTree> faceTree_;
    mutable bool knownUsable_ = false;
    // Set when vertices moved: face boxes are refitted before the next search by box.
    mutable bool faceBoxesStale_ = false;
    // The box of the faces, kept across added faces and across deletions that leave its sides alone.
    mutable Interval3d box_;
    // How many faces reach each side of the box: lower x, y, z, then upper x, y, z. Deleting a face spoils
    // the box only when it was the last to reach a side, so a union that replaces a face on the box's side
    // by others does not measure the whole body again.
    mutable std::array<int, 6> boxSideFaces_{};
    mutable bool boxValid_ = false;
};

} // namespace Moldex
