// A planar polygon face with one edge cycle, counter-clockwise about its outward normal, starting on the outer
// loop. Holes are joined in by pairs of bridge half-edges that are each other's partners.
#pragma once

#include "Moldex/Edge.h"
#include "Moldex/FaceAttributes.h"
#include "Moldex/Interval3d.h"
#include "Moldex/Plane.h"

#include <functional>
#include <memory>
#include <vector>

namespace Moldex {

class Body;
class Surface;
struct PolygonVertexData;

// Receives the triangles of a face, three half-edges' start points each; an edge may be a diagonal, then null.
class OutputTriangleCallback {
public:
    virtual ~OutputTriangleCallback() = default;
    virtual void outputTriangle(const Point3d points[3], Edge* const edges[3]) = 0;
};

class Face : public Entity {
public:
    // A face of its own, in no body, through the points in order; reverse runs the cycle backwards, so that
    // stepping to previous edges follows the points. The points may be concave or collinear, and a point met
    // again joins a hole in by a pair of bridges. The flag is accepted for callers that pass one.
    Face(const Point3d* points, int count, bool reverse = false, int flag = 0);
    // The same with arcs: vertexData[i], when given and not null, describes the edge leaving point i, in a
    // polygon of the normal; the arcs become facet points.
    Face(const Point3d* points, const PolygonVertexData* const* vertexData, int count, const Vector3d& normal,
         bool reverse = false);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // A face in a body owns nothing, so the body's arena may drop it without running this destructor.
    static constexpr bool kArenaSkipsDestructor = true;

    Face* next() const { return next_; }
    Body* body() const { return body_; }
    Edge* edgeLoop() const { return firstEdge_; }
    // Half-edges in the cycle, bridges included.
    int edgeCount() const { return edgeCount_; }
    // A number that rises along the body's face list.
    std::uint64_t rank() const { return rank_; }

    // The plane, fitted through the cycle when first asked for after a change.
    const Plane& plane() const;
    // Recomputes the plane from the cycle by Newell's method.
    const Plane& evaluatePlane();
    // Sets the plane as given, for pieces that keep their source's plane.
    void setPlane(const Plane& plane);
    const Interval3d& interval() const;
    void invalidateCache()
    {
        planeValid_ = false;
        boxValid_ = false;
    }

    // The area net of holes.
    double area() const;
    // Runs the cycle the other way and turns the plane over. In a body, the partners stay as they were.
    void negate();
    // Joins each hole into this face's cycle by a pair of bridges from its nearest clear vertex, running it
    // against the outer loop. The holes must lie in this face's plane and inside its outer loop, else
    // ErrorCode is thrown and nothing changes. Their cycles are copied, and the holes are left without
    // edges, for deleteEmptyFaces.
    void insertHoles(const std::vector<Face*>& holes);
    // The area vector (normal times area) of the cycle, summed about the first vertex.
    Vector3d areaVector() const;
    // The loops without bridges, outer first; each loop lists its half-edges in cycle order.
    std::vector<std::vector<Edge*>> extractAllLoops() const;
    // A 3D test: false off the plane, true on the boundary.
    bool isPointInside(const Point3d& p, double eps = gEpsAbs) const;
    // Reports the face as triangles without adding points.
    void triangulate(OutputTriangleCallback& callback) const;
    void triangulate(const std::function<void(const Point3d (&)[3])>& triangle) const;

    const FaceAttributes& attributes() const { return attributes_; }
    FaceAttributes& attributes() { return attributes_; }
    std::uint32_t materialMark() const { return attributes_.materialMark; }
    void setMaterialMark(std::uint32_t mark) { attributes_.materialMark = mark; }
    bool isHidden() const { return attributes_.hidden; }
    void setHidden(bool hidden) { attributes_.hidden = hidden; }
    std::int16_t color() const { return attributes_.color; }
    void setColor(std::int16_t color) { attributes_.color = color; }
    std::uintptr_t data() const { return attributes_.data; }
    std::int32_t dataKind() const { return attributes_.dataKind; }
    void setData(std::uintptr_t data, std::int32_t kind)
    {
        attributes_.data = data;
        attributes_.dataKind = kind;
    }
    std::uint32_t flags() const { return attributes_.flags; }
    void setFlags(std::uint32_t flags) { attributes_.flags = flags; }
    Surface* surface() const { return surface_; }
    void setSurface(Surface* surface) { surface_ = surface; }

private:
    friend class Arena;
    friend class Body;
    Face() = default;
    // Takes over the cycle of a face of the private body.
    void adoptCycleOf(Face& source);
    // The body whose arena holds this face's edges: its own for a face in no body.
    Body& storage();
    // Runs the cycle the other way and turns a known plane over; partners stay.
    void reverseCycle();
    // Leaves the face without edges, taking them out of their partner rings.
    void emptyCycle();

    Face* next_ = nullptr;
    Face* prev_ = nullptr;
    // Rises along the face list, so that faces found by box can be put back in face order.
    std::uint64_t rank_ = 0;
    Body* body_ = nullptr;
    Edge* firstEdge_ = nullptr;
    int edgeCount_ = 0;
    Surface* surface_ = nullptr;
    FaceAttributes attributes_;
    mutable Plane plane_;
    mutable Interval3d box_;
    mutable bool planeValid_ = false;
    mutable bool boxValid_ = false;
    std::unique_ptr<Body> ownBody_; // the vertices and edges of a face in no body
};

} // namespace Moldex
