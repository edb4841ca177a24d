/*
 * Writes a body as a list of points followed by faces that refer to them by number, and rebuilds a
 * body from such a record. The reader must take its fields in exactly the writer's order: point
 * count, coordinates, face count, then for each face its corner count, attributes and corners.
 * Trouble is kept in the filer's status, which the reading loops check, and the caller's body is
 * replaced only once the whole record has been read.
 */
#include "Modeler/KalBodyFiler.h"

#include "Moldex/Body.h"

#include "ZyDbPmfFiler.h"

#include <unordered_map>
#include <vector>

namespace {

// The least bytes of a filed vertex, face and corner, so that counts are checked against what remains.
constexpr std::size_t kVertexBytes = 3 * sizeof(double);
// Corner count, material mark and flags take 12 bytes, the colour 2 and the hidden switch 1, which
// makes 15 before any corner.
constexpr std::size_t kFaceBytes = 3 * sizeof(std::uint32_t) + sizeof(std::int16_t) + 1;
// Vertex number, edge flags and edge colour: with 12 bytes a corner, a four-sided face needs at
// least 15 + 48 = 63.
constexpr std::size_t kCornerBytes = 3 * sizeof(std::uint32_t);
// A face spans a polygon: a record of fewer corners, like one of a point that is not a number, is damaged.
constexpr std::uint32_t kFewestCorners = 3;

} // namespace

Hosk::ErrorStatus KalBodyFiler::pmfOutFields(ZyDbPmfFiler* filer, const Moldex::Body& body)
{
    // Vertices that faces use, numbered in the body's order, which is creation order.
    std::unordered_map<const Moldex::Vertex*, std::uint32_t> numbers;
    std::vector<const Moldex::Vertex*> used;
    for (const Moldex::Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        used.push_back(vertex);
    // Marks by list position the vertices that faces refer to; place turns a vertex pointer into
    // that position.
    std::vector<bool> inFace(used.size(), false);
    std::unordered_map<const Moldex::Vertex*, std::size_t> place;
    for (std::size_t i = 0; i < used.size(); ++i)
        place.emplace(used[i], i);
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            inFace[place.at(edge->vertex())] = true;
    }
    std::vector<const Moldex::Vertex*> filed;
    // Leaving out unused vertices closes the gaps: with A, B and C in the list and B in no face, A
    // is filed as 0 and C as 1.
    for (std::size_t i = 0; i < used.size(); ++i)
        if (inFace[i]) {
            numbers.emplace(used[i], static_cast<std::uint32_t>(filed.size()));
            filed.push_back(used[i]);
        }
    filer->writeUInt32(static_cast<std::uint32_t>(filed.size()));
    for (const Moldex::Vertex* vertex : filed) {
        filer->writeDouble(vertex->point().x);
        filer->writeDouble(vertex->point().y);
        filer->writeDouble(vertex->point().z);
    }
    filer->writeUInt32(static_cast<std::uint32_t>(body.faceCount()));
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const Moldex::FaceAttributes& attributes = face->attributes();
        filer->writeUInt32(static_cast<std::uint32_t>(face->edgeCount()));
        filer->writeUInt32(attributes.materialMark);
        filer->writeUInt32(attributes.flags);
        filer->writeInt16(attributes.color);
        filer->writeBool(attributes.hidden);
        // Corners go out in cycle order from edgeLoop, each with its half-edge's flags and colour,
        // so the reader can match them by order alone.
        const Moldex::Edge* edge = face->edgeLoop();
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next()) {
            filer->writeUInt32(numbers.at(edge->vertex()));
            filer->writeUInt32(edge->flags());
            filer->writeInt32(edge->color());
        }
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalBodyFiler::pmfInFields(ZyDbPmfFiler* filer, Moldex::Body& body)
{
    // Everything is built in a local body, so a failed read leaves the caller's body as it was.
    Moldex::Body read;
    std::uint32_t vertexCount = 0;
    filer->readCount(&vertexCount, kVertexBytes);
    std::vector<Moldex::Vertex*> vertices;
    for (std::uint32_t i = 0; i < vertexCount && filer->filerStatus() == Hosk::eOk; ++i) {
        Moldex::Point3d point;
        filer->readDouble(&point.x);
        filer->readDouble(&point.y);
        filer->readDouble(&point.z);
        // The point is still added to the local body, but the status ends the loop before the next
        // one.
        if (!point.isFinite())
            filer->setFilerStatus(Hosk::eEndOfData);
        vertices.push_back(read.addVertex(point));
    }
    std::uint32_t faceCount = 0;
    filer->readCount(&faceCount, kFaceBytes);
    for (std::uint32_t f = 0; f < faceCount && filer->filerStatus() == Hosk::eOk; ++f) {
        std::uint32_t corners = 0;
        Moldex::FaceAttributes attributes;
        filer->readCount(&corners, kCornerBytes);
        filer->readUInt32(&attributes.materialMark);
        filer->readUInt32(&attributes.flags);
        filer->readInt16(&attributes.color);
        filer->readBool(&attributes.hidden);
        // The status set here skips the corner loop and, through the test after it, ends the
        // reading of faces.
        if (corners < kFewestCorners)
            filer->setFilerStatus(Hosk::eEndOfData);
        std::vector<Moldex::Vertex*> cycle;
        std::vector<std::pair<std::uint32_t, std::int32_t>> edgeData;
        for (std::uint32_t c = 0; c < corners && filer->filerStatus() == Hosk::eOk; ++c) {
            std::uint32_t number = 0, flags = 0;
            std::int32_t color = 0;
            filer->readUInt32(&number);
            filer->readUInt32(&flags);
            filer->readInt32(&color);
            // Valid numbers run from 0 to one below the count: with 8 points, 8 is already out of
            // range.
            if (number >= vertices.size()) {
                filer->setFilerStatus(Hosk::eEndOfData);
                break;
            }
            cycle.push_back(vertices[number]);
            edgeData.emplace_back(flags, color);
        }
        // Checked before addFace, so that a cycle cut short never becomes a face.
        if (filer->filerStatus() != Hosk::eOk)
            break;
        Moldex::Face* face = read.addFace(cycle);
        face->attributes() = attributes;
        // The first pair goes to the half-edge at edgeLoop and the rest follow by next, so the
        // face's loop must start at the cycle's first vertex.
        Moldex::Edge* edge = face->edgeLoop();
        for (const auto& [flags, color] : edgeData) {
            edge->setFlags(flags);
            edge->setColor(color);
            edge = edge->next();
        }
    }
    if (filer->filerStatus() != Hosk::eOk)
        return filer->filerStatus();
    // Partners are not part of the record; they are linked once all faces exist and before the
    // body is handed over.
    read.linkPartners();
    body = std::move(read);
    return Hosk::eOk;
}
