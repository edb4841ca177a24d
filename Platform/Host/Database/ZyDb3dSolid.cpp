/*
 * Keeps one modeler body in a drawing entity. The accessors assert that the entity is open for
 * reading, and the methods that change the body answer eNotOpenForWrite unless it is open for
 * writing. Filing writes the base entity's fields, a version and then the body as a length and the
 * modeler's own bytes; reading follows the same order and branches on the version to reach the
 * older layout. Either branch builds a separate body and moves it into mBody only at the end, so a
 * failed read leaves the former body in place.
 */
#include "ZyDb3dSolid.h"

#include "ZyDbEntityFiling.h"
#include "ZyRxRegistration.h"

#include "Moldex/Edge.h"
#include "Moldex/Vertex.h"

#include <unordered_map>

namespace {

// Version 1 filed vertices and faces item by item; version 2 files the modeler's own bytes, which keep face
// order, planes, surfaces, edge flags and colours as well.
constexpr std::int16_t kItemisedVersion = 1;
constexpr std::int16_t kCurrentVersion = 2;

} // namespace

ZYRX_DEFINE_MEMBERS(ZyDb3dSolid, ZyDbEntity,
                    ZyRxClassSpec::longForm(0, 0, 0, L"3DSOLID", L"ZYDB")
                        .withConstructor()
                        .withVersions(kCurrentVersion, kCurrentVersion));

namespace {

// The bytes of one filed vertex, and the least of one filed face: its cycle length, its attributes and at
// least one index.
constexpr std::size_t kVertexBytes = 3 * sizeof(double);
// Comes to 19 bytes: 16 for the cycle length, material mark, flags and one index, 2 for the colour
// and 1 for the hidden flag.
constexpr std::size_t kFaceBytes = 4 * sizeof(std::uint32_t) + sizeof(std::int16_t) + 1;

// Entries keep their row and column, so both libraries read the matrix the same way and nothing is
// transposed.
Moldex::Transf3d toModeler(const ZyGeMatrix3d& matrix)
{
    Moldex::Transf3d transform;
    for (int row = 0; row < ZyGeMatrix3d::kSize; ++row) {
        for (int column = 0; column < ZyGeMatrix3d::kSize; ++column)
            transform.m[row][column] = matrix.entry[row][column];
    }
    return transform;
}

} // namespace

ZyDb3dSolid::ZyDb3dSolid() = default;

ZyDb3dSolid::ZyDb3dSolid(Moldex::Body body) : mBody(std::move(body)) {}

// Answers a reference to the member, not a copy, so it shows later changes and must not outlive
// the solid.
const Moldex::Body& ZyDb3dSolid::body() const
{
    assertReadEnabled();
    return mBody;
}

Hosk::ErrorStatus ZyDb3dSolid::setBody(const Moldex::Body& body)
{
    if (!isWriteEnabled())
        return Hosk::eNotOpenForWrite;
    recordGraphicsModified(true);
    mBody = body;
    return Hosk::eOk;
}

bool ZyDb3dSolid::isNull() const
{
    assertReadEnabled();
    return mBody.isEmpty();
}

double ZyDb3dSolid::volume() const
{
    assertReadEnabled();
    return mBody.volume();
}

Hosk::ErrorStatus ZyDb3dSolid::transformBy(const ZyGeMatrix3d& transform)
{
    if (!isWriteEnabled())
        return Hosk::eNotOpenForWrite;
    // A singular matrix would flatten the body, so it is refused before anything is changed.
    if (transform.isSingular())
        return Hosk::eInvalidInput;
    recordGraphicsModified(true);
    mBody.transform(toModeler(transform));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDb3dSolid::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    // An empty body has no box; the caller's extents are left as they were.
    if (mBody.isEmpty())
        return Hosk::eNoExtents;
    const Moldex::Interval3d box = mBody.interval();
    extents.set({box.lower.x, box.lower.y, box.lower.z}, {box.upper.x, box.upper.y, box.upper.z});
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDb3dSolid::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    const std::vector<std::uint8_t> bytes = mBody.toBytes();
    // The length goes ahead of the bytes because the reader must size its buffer before it reads
    // them.
    filer->writeUInt32(static_cast<std::uint32_t>(bytes.size()));
    filer->writeBytes(bytes.data(), bytes.size());
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDb3dSolid::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    if (version > kItemisedVersion) {
        std::uint32_t size = 0;
        // The second argument is the least size of one counted item, here a single byte.
        filer->readCount(&size, 1);
        std::vector<std::uint8_t> bytes(size);
        filer->readBytes(bytes.data(), bytes.size());
        // Checked before parsing, so that a buffer which was not fully read never reaches the
        // modeler.
        if (filer->filerStatus() != Hosk::eOk)
            return filer->filerStatus();
        Moldex::Body body;
        if (!body.fromBytes(bytes.data(), bytes.size())) {
            // The failure is set on the filer as well as answered, so whoever reads on from the
            // same filer also sees it.
            filer->setFilerStatus(Hosk::eEndOfData);
            return filer->filerStatus();
        }
        mBody = std::move(body);
        return Hosk::eOk;
    }
    return readItemisedBody(filer);
}

Hosk::ErrorStatus ZyDb3dSolid::readItemisedBody(ZyDbPmfFiler* filer)
{
    Moldex::Body body;
    std::uint32_t vertexCount = 0;
    filer->readCount(&vertexCount, kVertexBytes);
    std::vector<Moldex::Vertex*> vertices;
    // The loop also stops at the first failed read, so a wrong count does not keep adding vertices
    // after the data has ended.
    for (std::uint32_t index = 0; index < vertexCount && filer->filerStatus() == Hosk::eOk; ++index) {
        Moldex::Point3d point;
        filer->readDouble(&point.x);
        filer->readDouble(&point.y);
        filer->readDouble(&point.z);
        // Vertices are kept in file order because the faces name them by their position here.
        vertices.push_back(body.addVertex(point));
    }
    std::uint32_t faceCount = 0;
    filer->readCount(&faceCount, kFaceBytes);
    for (std::uint32_t face = 0; face < faceCount && filer->filerStatus() == Hosk::eOk; ++face) {
        std::uint32_t cycleLength = 0;
        Moldex::FaceAttributes attributes;
        filer->readCount(&cycleLength, sizeof(std::uint32_t));
        filer->readUInt32(&attributes.materialMark);
        filer->readUInt32(&attributes.flags);
        filer->readInt16(&attributes.color);
        filer->readBool(&attributes.hidden);
        std::vector<Moldex::Vertex*> cycle;
        for (std::uint32_t corner = 0; corner < cycleLength && filer->filerStatus() == Hosk::eOk; ++corner) {
            std::uint32_t number = 0;
            filer->readUInt32(&number);
            // Numbers start at 0, so with 8 vertices 7 is the last valid one and 8 ends the read
            // with eEndOfData.
            if (number >= vertices.size()) {
                filer->setFilerStatus(Hosk::eEndOfData);
                break;
            }
            cycle.push_back(vertices[number]);
        }
        // Leaves before addFace, so a cycle that was cut short is never made into a face.
        if (filer->filerStatus() != Hosk::eOk)
            break;
        // addFace may answer null; the attributes are then dropped and reading goes on with the
        // next face.
        if (Moldex::Face* made = body.addFace(cycle))
            made->attributes() = attributes;
    }
    if (filer->filerStatus() != Hosk::eOk)
        return filer->filerStatus();
    // Runs once, after the last face has been added, and before the body is taken over.
    body.linkPartners();
    mBody = std::move(body);
    return Hosk::eOk;
}
