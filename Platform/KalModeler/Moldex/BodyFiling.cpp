// The body's byte format, little-endian:
//   "MLDX", format version (u16), negative flag (u16), counts of vertices, faces and surfaces (u32 each);
//   surfaces: type (u8), a cylinder's axis point and direction, radius (f64 each) and facet count (i32);
//   vertices: x, y, z (f64);
//   faces: material mark (u32), hidden (u8), colour (i16), source ring and segment (i32), data (u64), data kind
//   (i32), flags (u32), surface index (i32, -1 for none), plane normal and constant (f64), edge count (u32),
//   then per half-edge its start vertex (u32), flags (u32) and colour (i32).
#include "Moldex/Body.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Moldex {

namespace {

constexpr char kMagic[4] = {'M', 'L', 'D', 'X'};
// Written by toBytes; fromBytes refuses greater numbers and reads lower ones with the same layout,
// so a change of layout needs a new number and a case for the old one there.
constexpr std::uint16_t kFormatVersion = 1;
constexpr std::uint8_t kSurfaceUnspecified = 0;
constexpr std::uint8_t kSurfaceCylinder = 1;
static_assert(std::endian::native == std::endian::little, "the format is written in the machine's order");

// Appends the raw bytes of each value. The width in the file is that of the argument's type, which
// is why the callers cast counts and flags to fixed-width types; changing the type of a field
// passed without a cast changes the format.
class Writer {
public:
    template <class T>
    void put(T value)
    {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }
    // Overload resolution prefers this to the template, so a point is written coordinate by
    // coordinate and its layout in memory does not reach the file.
    void put(const Point3d& p)
    {
        put(p.x);
        put(p.y);
        put(p.z);
    }
    void put(const Vector3d& v)
    {
        put(v.x);
        put(v.y);
        put(v.z);
    }
    std::vector<std::uint8_t> bytes;
};

// Reads values in the order Writer put them, from memory it does not own and that must outlive it.
// The position never passes the size, so the subtraction of the two cannot wrap around. A scalar
// that does not fit leaves the position and the value as they were.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <class T>
    bool get(T& value)
    {
        if (size_ - position_ < sizeof(T))
            return false;
        std::memcpy(&value, data_ + position_, sizeof(T));
        position_ += sizeof(T);
        return true;
    }
    // Infinite coordinates and NaN count as a failed read, although the bytes have been consumed
    // by then.
    bool get(Point3d& p) { return get(p.x) && get(p.y) && get(p.z) && p.isFinite(); }
    bool get(Vector3d& v) { return get(v.x) && get(v.y) && get(v.z) && v.isFinite(); }
    // A count of items of at least the given size each, refused when more than the remaining bytes hold.
    bool count(std::uint32_t& n, std::size_t itemSize) { return get(n) && n <= (size_ - position_) / itemSize; }
    bool atEnd() const { return position_ == size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// For these two kinds toBytes writes zero in place of the data, while the kind itself is still
// written.
bool filesData(std::int32_t kind)
{
    return kind != kDataOffsetRecord && kind != kDataFaceAttribute;
}

} // namespace

std::vector<std::uint8_t> Body::toBytes() const
{
    Writer out;
    for (char c : kMagic)
        out.put(c);
    out.put(kFormatVersion);
    out.put(static_cast<std::uint16_t>(negative_ ? 1 : 0));
    std::unordered_map<const Vertex*, std::uint32_t> vertexIndex;
    std::vector<const Vertex*> vertices;
    for (const Face* face = firstFace_; face; face = face->next_) {
        const Edge* edge = face->firstEdge_;
        // The 0 is a placeholder: emplace reports whether the vertex is new, and the final index
        // is set after sorting. Vertices that no face uses are not collected and so are not
        // written.
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_)
            if (vertexIndex.emplace(edge->vertex_, 0).second)
                vertices.push_back(edge->vertex_);
    }
    // Vertices in the body's own order.
    std::sort(vertices.begin(), vertices.end(),
              [](const Vertex* a, const Vertex* b) { return a->serial() < b->serial(); });
    for (std::uint32_t i = 0; i < vertices.size(); ++i)
        vertexIndex[vertices[i]] = i;
    out.put(static_cast<std::uint32_t>(vertices.size()));
    out.put(static_cast<std::uint32_t>(faceCount_));
    out.put(static_cast<std::uint32_t>(surfaces_.size()));
    std::unordered_map<const Surface*, std::int32_t> surfaceIndex;
    for (const auto& surface : surfaces_) {
        // The right side of an assignment is evaluated first, so the size is taken before the new
        // key goes in: the first surface gets 0, the second 1.
        surfaceIndex[surface.get()] = static_cast<std::int32_t>(surfaceIndex.size());
        if (surface->type() == SurfaceType::kCylinder) {
            const auto& cylinder = static_cast<const CylinderSurface&>(*surface);
            out.put(kSurfaceCylinder);
            out.put(cylinder.axis().point);
            out.put(cylinder.axis().direction);
            out.put(cylinder.radius());
            out.put(static_cast<std::int32_t>(cylinder.facetCount()));
        } else {
            out.put(kSurfaceUnspecified);
        }
    }
    for (const Vertex* vertex : vertices)
        out.put(vertex->point_);
    for (const Face* face = firstFace_; face; face = face->next_) {
        const FaceAttributes& a = face->attributes_;
        out.put(a.materialMark);
        out.put(static_cast<std::uint8_t>(a.hidden ? 1 : 0));
        out.put(a.color);
        out.put(a.sourceRing);
        out.put(a.sourceSegment);
        // Widened to 64 bits so that the record has the same size whatever the width of a pointer.
        out.put(static_cast<std::uint64_t>(filesData(a.dataKind) ? a.data : 0));
        out.put(a.dataKind);
        out.put(a.flags);
        // A face's surface must belong to this body; for a foreign one, at() throws.
        out.put(face->surface_ ? surfaceIndex.at(face->surface_) : std::int32_t{-1});
        // The plane is written although the points define one, because fromBytes sets it as stored
        // instead of deriving it again.
        const Plane& plane = face->plane();
        out.put(plane.normal);
        out.put(plane.d);
        out.put(static_cast<std::uint32_t>(face->edgeCount_));
        const Edge* edge = face->firstEdge_;
        for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
            out.put(vertexIndex.at(edge->vertex_));
            out.put(edge->flags_);
            out.put(edge->color_);
        }
    }
    // The bytes are a member of a local object, which a plain return would copy.
    return std::move(out.bytes);
}

// Replaces the body's content with the filed one. All reading goes into a local body that is moved
// in at the end, so a failure halfway leaves this body in its initial state, without the former
// content and without half of the new. The link in nextBody_ survives in either case, which is why
// it is put back after each init and after the assignment.
bool Body::fromBytes(const std::uint8_t* bytes, std::size_t size)
{
    Body* keptNext = nextBody_;
    init();
    nextBody_ = keptNext;
    if (!bytes)
        return false;
    Reader in(bytes, size);
    Body body;
    auto fail = [&] {
        init();
        nextBody_ = keptNext;
        return false;
    };
    char magic[4];
    std::uint16_t version = 0, negative = 0;
    for (char& c : magic)
        if (!in.get(c))
            return fail();
    if (std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 || !in.get(version) || version > kFormatVersion ||
        !in.get(negative))
        return fail();
    constexpr std::size_t kVertexBytes = 3 * sizeof(double);
    // A lower bound, not the exact size: by the format above a face takes 71 bytes before its
    // edges, and at least three edges of 12 bytes follow. It serves to refuse absurd counts early.
    constexpr std::size_t kFaceBytes = 64;
    std::uint32_t vertexCount = 0, faces = 0, surfaceCount = 0;
    // Each count is held against the bytes that are left before anything is built: with 100 bytes
    // left, at most 100 / 24 = 4 vertices pass. The three are not added up, so a shortage in total
    // shows later, when a get fails. A surface may take a single byte, its type.
    if (!in.count(vertexCount, kVertexBytes) || !in.count(faces, kFaceBytes) || !in.count(surfaceCount, 1))
        return fail();
    std::vector<Surface*> surfaces;
    for (std::uint32_t i = 0; i < surfaceCount; ++i) {
        std::uint8_t type = 0;
        if (!in.get(type))
            return fail();
        if (type == kSurfaceCylinder) {
            Point3d point;
            Vector3d direction;
            double radius = 0;
            std::int32_t facets = 0;
            if (!in.get(point) || !in.get(direction) || !in.get(radius) || !in.get(facets) || !std::isfinite(radius))
                return fail();
            surfaces.push_back(
                body.addSurface(std::make_unique<CylinderSurface>(Line3d(point, direction), radius, facets)));
        } else if (type == kSurfaceUnspecified) {
            surfaces.push_back(body.addSurface(std::make_unique<UnspecifiedSurface>()));
        } else {
            return fail();
        }
    }
    std::vector<Vertex*> vertices;
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        Point3d p;
        if (!in.get(p))
            return fail();
        vertices.push_back(body.addVertex(p));
    }
    for (std::uint32_t f = 0; f < faces; ++f) {
        FaceAttributes a;
        std::uint8_t hidden = 0;
        std::uint64_t data = 0;
        std::int32_t surface = -1;
        Vector3d normal;
        double d = 0;
        std::uint32_t edges = 0;
        constexpr std::size_t kEdgeBytes = 12;
        // The reads are chained in the order of toBytes, and the tests on the values come after
        // them. A surface index of -1 means none, and other values must refer to a surface read
        // above.
        if (!in.get(a.materialMark) || !in.get(hidden) || !in.get(a.color) || !in.get(a.sourceRing) ||
            !in.get(a.sourceSegment) || !in.get(data) || !in.get(a.dataKind) || !in.get(a.flags) || !in.get(surface) ||
            !in.get(normal) || !in.get(d) || !std::isfinite(d) || !in.count(edges, kEdgeBytes) || edges < 3 ||
            surface < -1 || surface >= static_cast<std::int32_t>(surfaces.size()))
            return fail();
        a.hidden = hidden != 0;
        a.data = static_cast<std::uintptr_t>(data);
        std::vector<Vertex*> cycle;
        std::vector<std::pair<std::uint32_t, std::int32_t>> edgeData;
        for (std::uint32_t e = 0; e < edges; ++e) {
            std::uint32_t vertex = 0, flags = 0;
            std::int32_t color = 0;
            // The index is tested before it is used; vertices is complete at this point, as they
            // precede the faces in the file.
            if (!in.get(vertex) || !in.get(flags) || !in.get(color) || vertex >= vertices.size())
                return fail();
            cycle.push_back(vertices[vertex]);
            edgeData.emplace_back(flags, color);
        }
        Face* face = body.addFace(cycle);
        face->attributes_ = a;
        face->surface_ = surface >= 0 ? surfaces[static_cast<std::size_t>(surface)] : nullptr;
        face->setPlane(Plane(normal, d));
        // The edge data was collected in the order of the cycle, so this walk relies on addFace
        // making the edge at cycle[0] the first one.
        Edge* edge = face->firstEdge_;
        for (const auto& [flags, color] : edgeData) {
            edge->flags_ = flags;
            edge->color_ = color;
            edge = edge->next_;
        }
    }
    // Bytes left over after the last face make the whole input invalid.
    if (!in.atEnd())
        return fail();
    // Partners are not filed; they are found again from the shared vertices once all faces exist.
    body.linkPartners();
    body.negative_ = negative != 0;
    *this = std::move(body);
    nextBody_ = keptNext;
    return true;
}

} // namespace Moldex
