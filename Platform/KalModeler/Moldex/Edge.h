// A half-edge: one side of an edge as seen from one face, running from its start vertex to the start vertex of
// the next half-edge of the face's cycle. Its partner runs the other way; where more than two faces meet, the
// partners form a ring in angular order about the edge. A free edge is its own partner.
#pragma once

#include "Moldex/Entity.h"
#include "Moldex/Vertex.h"

#include <cstdint>

namespace Moldex {

class Face;

// Flags of a half-edge, stored per half; the values are fixed because callers test and file them.
enum EdgeFlag : std::uint32_t {
    BEF = 2,    // a bridge joining a hole into its face's cycle; never drawn
    AEF = 8,    // an edge between facets of one smooth surface; drawn only as a silhouette
    PICKEF = 16 // free for callers
};

// Edge colours: 0 is none, -1 invisible, other values are callers' markers.
inline constexpr std::int32_t kEdgeColorNone = 0;
inline constexpr std::int32_t kEdgeColorInvisible = -1;

class Edge : public Entity {
public:
    Edge* next() const { return next_; }
    Edge* prev() const { return prev_; }
    Edge* partner() const { return partner_; }
    Face* face() const { return face_; }
    Vertex* vertex() const { return vertex_; }
    Vertex* endVertex() const { return next_->vertex_; }
    const Point3d& startPoint() const { return vertex_->point(); }
    const Point3d& endPoint() const { return next_->vertex_->point(); }
    Vector3d vector() const { return endPoint() - startPoint(); }

    std::uint32_t flags() const { return flags_; }
    void setFlags(std::uint32_t flags) { flags_ = flags; }
    bool isBridge() const { return (flags_ & BEF) != 0; }
    bool isApprox() const { return (flags_ & AEF) != 0; }
    void setBridgeFlag(bool on) { setFlag(BEF, on); }
    void setApproxFlag(bool on) { setFlag(AEF, on); }
    void setFlag(std::uint32_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }

    std::int32_t color() const { return color_; }
    // Sets this half-edge's colour; with bothHalves also its partner's.
    void setColor(std::int32_t color, bool bothHalves = false)
    {
        color_ = color;
        if (bothHalves)
            partner_->color_ = color;
    }

    bool isFree() const { return partner_ == this; }
    // The half-edge about the same edge that this one's face has again, running the other way, as the other half of
    // a bridge or of an edge that the face runs out along and back; null where the face has the edge once. About an
    // edge that three or more half-edges share it need not be the first partner.
    Edge* twinInFace() const;
    // Whether the face has this half-edge's edge again the other way, which makes it a bridge.
    bool isBridgeByPartner() const;
    // True for exactly one half of a pair: the half whose start vertex comes first in the body's order is
    // decided by coordinates, so the choice is the same for copies and does not depend on addresses.
    bool isEulerEdge() const;
    // The angle between the outward normals of this edge's face and its partner's face, in radians; 0 on a
    // flat or bridge edge.
    double angleBetweenFaces() const;

private:
    friend class Body;
    friend class Arena;
    friend class Face;
    Edge() = default;

    Edge* next_ = nullptr;
    Edge* prev_ = nullptr;
    Edge* partner_ = nullptr;
    Face* face_ = nullptr;
    Vertex* vertex_ = nullptr;
    std::uint32_t flags_ = 0;
    std::int32_t color_ = kEdgeColorNone;
};

} // namespace Moldex
