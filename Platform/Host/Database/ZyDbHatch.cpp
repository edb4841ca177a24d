#include "ZyDbHatch.h"

#include "ZyDbEntityFiling.h"
#include "ZyDbExtents.h"
#include "ZyRxRegistration.h"

#include "ZyGiDrawContext.h"
#include "ZyGiMeasure.h"

#include "HoskUtf.h"

#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(ZyDbHatch, ZyDbEntity,
                    ZyRxClassSpec::longForm(0, 0, 0, L"HATCH", L"ZYDB").withConstructor().withVersions(1, 1));

namespace {

constexpr std::size_t kMinLoopVertices = 3;

bool isValidLoop(const ZyGiHatchLoop& loop)
{
    return loop.vertices.size() >= kMinLoopVertices && loop.bulges.size() <= loop.vertices.size();
}

// A vector of the plane given by its coordinates along the graphics' axes of the normal.
struct PlaneAxes {
    ZyGeVector3d u;
    ZyGeVector3d v;

    explicit PlaneAxes(const ZyGeVector3d& normal) : u(normal.perpVector()), v(normal.crossProduct(u)) {}
    ZyGeVector3d vector(double alongU, double alongV) const { return u * alongU + v * alongV; }
};

ZyGeVector3d mapped(const ZyGeMatrix3d& transform, ZyGeVector3d vector)
{
    vector.transformBy(transform);
    return vector;
}

// Adds the points of a bulged edge's arc that lie farthest along each world axis.
void addArcExtents(const ZyGiArc& arc, ZyDbExtents& extents)
{
    const ZyGeVector3d startVector = arc.startVector;
    const ZyGeVector3d sideVector = arc.normal.crossProduct(startVector);
    for (const ZyGeVector3d& axis : {ZyGeVector3d(1, 0, 0), ZyGeVector3d(0, 1, 0), ZyGeVector3d(0, 0, 1)}) {
        const double angle = std::atan2(axis.dotProduct(sideVector), axis.dotProduct(startVector));
        for (double extreme : {angle, angle + std::numbers::pi}) {
            // The extreme's angle from the start, the way the arc runs.
            double along = std::fmod(arc.sweep >= 0.0 ? extreme : -extreme, 2.0 * std::numbers::pi);
            if (along < 0.0)
                along += 2.0 * std::numbers::pi;
            if (along <= std::abs(arc.sweep))
                extents.addPoint(arc.pointAt(arc.sweep >= 0.0 ? along : -along));
        }
    }
}

} // namespace

ZyDbHatch::ZyDbHatch() = default;

ZyDbHatch::ZyDbHatch(const ZyGiHatch& hatch) : mHatch(hatch)
{
    if (mHatch.normal.isZeroLength())
        mHatch.normal = ZyGeVector3d(0.0, 0.0, 1.0);
    else
        mHatch.normal = mHatch.normal.normal();
    std::erase_if(mHatch.loops, [](const ZyGiHatchLoop& loop) { return !isValidLoop(loop); });
}

ZyGeVector3d ZyDbHatch::normal() const
{
    assertReadEnabled();
    return mHatch.normal;
}

Hosk::ErrorStatus ZyDbHatch::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    return setProperty(mHatch.normal, normal.normal());
}

ZyGePoint3d ZyDbHatch::patternOrigin() const
{
    assertReadEnabled();
    return mHatch.patternOrigin;
}

Hosk::ErrorStatus ZyDbHatch::setPatternOrigin(const ZyGePoint3d& origin)
{
    return setProperty(mHatch.patternOrigin, origin);
}

const ZyGiHatchPattern& ZyDbHatch::pattern() const
{
    assertReadEnabled();
    return mHatch.pattern;
}

Hosk::ErrorStatus ZyDbHatch::setPattern(const ZyGiHatchPattern& pattern)
{
    return setProperty(mHatch.pattern, pattern);
}

const std::vector<ZyGiHatchLoop>& ZyDbHatch::loops() const
{
    assertReadEnabled();
    return mHatch.loops;
}

Hosk::ErrorStatus ZyDbHatch::appendLoop(const ZyGiHatchLoop& loop)
{
    if (!isValidLoop(loop))
        return Hosk::eInvalidInput;
    std::vector<ZyGiHatchLoop> loops = mHatch.loops;
    loops.push_back(loop);
    return setProperty(mHatch.loops, loops);
}

Hosk::ErrorStatus ZyDbHatch::removeLoops()
{
    return setProperty(mHatch.loops, {});
}

ZyGiHatch ZyDbHatch::hatch() const
{
    assertReadEnabled();
    return mHatch;
}

bool ZyDbHatch::subWorldDraw(ZyGiDrawContext& context) const
{
    if (!mHatch.loops.empty())
        context.hatch(mHatch);
    return true;
}

Hosk::ErrorStatus ZyDbHatch::transformBy(const ZyGeMatrix3d& transform)
{
    if (!transform.isUniScaledOrtho())
        return Hosk::eInvalidInput;
    const bool mirrored = transform.det() < 0.0;
    const PlaneAxes oldAxes(mHatch.normal);
    ZyGiHatch moved = mHatch;
    const ZyGeVector3d newNormal = mapped(transform, mHatch.normal).normal();
    moved.normal = newNormal;
    const PlaneAxes newAxes(newNormal);
    moved.patternOrigin.transformBy(transform);
    for (ZyGiHatchLoop& loop : moved.loops) {
        for (ZyGePoint3d& vertex : loop.vertices)
            vertex.transformBy(transform);
        // A mirror turns counter-clockwise edges clockwise about the mapped normal.
        if (mirrored)
            for (double& bulge : loop.bulges)
                bulge = -bulge;
    }
    // Each family's direction and base point go through the map and are read again in the new plane's axes;
    // its spacing and dashes scale, and a mirror sends the next line to the other side.
    const double scale = mapped(transform, oldAxes.u).length();
    for (ZyGiHatchLineFamily& family : moved.pattern.lineFamilies) {
        const ZyGeVector3d direction =
            mapped(transform, oldAxes.vector(std::cos(family.angle), std::sin(family.angle)));
        family.angle = std::atan2(direction.dotProduct(newAxes.v), direction.dotProduct(newAxes.u));
        const ZyGeVector3d base = mapped(transform, oldAxes.vector(family.basePoint.x, family.basePoint.y));
        family.basePoint = ZyGePoint2d(base.dotProduct(newAxes.u), base.dotProduct(newAxes.v));
        family.offset = ZyGeVector2d(family.offset.x * scale, family.offset.y * (mirrored ? -scale : scale));
        for (double& dash : family.dashes)
            dash *= scale;
    }
    if (moved == mHatch)
        return Hosk::eOk;
    if (!isWriteEnabled())
        return Hosk::eNotOpenForWrite;
    recordGraphicsModified(true);
    mHatch = std::move(moved);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbHatch::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    extents = ZyDbExtents();
    for (const ZyGiHatchLoop& loop : mHatch.loops) {
        const std::size_t count = loop.vertices.size();
        for (std::size_t edge = 0; edge < count; ++edge) {
            const ZyGePoint3d& start = loop.vertices[edge];
            extents.addPoint(start);
            ZyGiArc arc;
            if (ZyGiMeasure::bulgeArc(start, loop.vertices[(edge + 1) % count], loop.bulgeAt(edge), mHatch.normal, arc))
                addArcExtents(arc, extents);
        }
    }
    return extents.isEmpty() ? Hosk::eNoExtents : Hosk::eOk;
}

Hosk::ErrorStatus ZyDbHatch::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    ZyGiHatch read;
    std::int32_t type = kZyGiHatchNamed;
    std::wstring name;
    filer->readVector3d(&read.normal);
    filer->readPoint3d(&read.patternOrigin);
    filer->readInt32(&type);
    filer->readString(&name);
    read.pattern.type =
        type == kZyGiHatchLines || type == kZyGiHatchSolid ? static_cast<ZyGiHatchType>(type) : kZyGiHatchNamed;
    read.pattern.name = Hosk::toUtf8(name);
    // Counts come from the file: items are read one at a time, so a damaged count ends at the filer's error
    // instead of asking for memory it does not hold.
    std::int32_t familyCount = 0;
    filer->readInt32(&familyCount);
    for (std::int32_t index = 0; index < familyCount && filer->filerStatus() == Hosk::eOk; ++index) {
        ZyGiHatchLineFamily family;
        std::int32_t dashCount = 0;
        filer->readDouble(&family.angle);
        filer->readDouble(&family.basePoint.x);
        filer->readDouble(&family.basePoint.y);
        filer->readDouble(&family.offset.x);
        filer->readDouble(&family.offset.y);
        filer->readInt32(&dashCount);
        for (std::int32_t dash = 0; dash < dashCount && filer->filerStatus() == Hosk::eOk; ++dash) {
            double length = 0.0;
            filer->readDouble(&length);
            family.dashes.push_back(length);
        }
        read.pattern.lineFamilies.push_back(std::move(family));
    }
    std::int32_t loopCount = 0;
    filer->readInt32(&loopCount);
    for (std::int32_t index = 0; index < loopCount && filer->filerStatus() == Hosk::eOk; ++index) {
        ZyGiHatchLoop loop;
        std::int32_t vertexCount = 0;
        filer->readInt32(&vertexCount);
        for (std::int32_t vertex = 0; vertex < vertexCount && filer->filerStatus() == Hosk::eOk; ++vertex) {
            ZyGePoint3d point;
            filer->readPoint3d(&point);
            loop.vertices.push_back(point);
        }
        std::int32_t bulgeCount = 0;
        filer->readInt32(&bulgeCount);
        for (std::int32_t bulge = 0; bulge < bulgeCount && filer->filerStatus() == Hosk::eOk; ++bulge) {
            double value = 0.0;
            filer->readDouble(&value);
            loop.bulges.push_back(value);
        }
        read.loops.push_back(std::move(loop));
    }
    if (filer->filerStatus() != Hosk::eOk)
        return filer->filerStatus();
    // A loop that no hatch could have written is left out rather than drawn wrong.
    std::erase_if(read.loops, [](const ZyGiHatchLoop& loop) { return !isValidLoop(loop); });
    read.normal = read.normal.isZeroLength() ? ZyGeVector3d(0.0, 0.0, 1.0) : read.normal.normal();
    mHatch = std::move(read);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbHatch::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writeVector3d(mHatch.normal);
    filer->writePoint3d(mHatch.patternOrigin);
    filer->writeInt32(mHatch.pattern.type);
    filer->writeString(Hosk::fromUtf8(mHatch.pattern.name));
    filer->writeInt32(static_cast<std::int32_t>(mHatch.pattern.lineFamilies.size()));
    for (const ZyGiHatchLineFamily& family : mHatch.pattern.lineFamilies) {
        filer->writeDouble(family.angle);
        filer->writeDouble(family.basePoint.x);
        filer->writeDouble(family.basePoint.y);
        filer->writeDouble(family.offset.x);
        filer->writeDouble(family.offset.y);
        filer->writeInt32(static_cast<std::int32_t>(family.dashes.size()));
        for (double dash : family.dashes)
            filer->writeDouble(dash);
    }
    filer->writeInt32(static_cast<std::int32_t>(mHatch.loops.size()));
    for (const ZyGiHatchLoop& loop : mHatch.loops) {
        filer->writeInt32(static_cast<std::int32_t>(loop.vertices.size()));
        for (const ZyGePoint3d& vertex : loop.vertices)
            filer->writePoint3d(vertex);
        filer->writeInt32(static_cast<std::int32_t>(loop.bulges.size()));
        for (double bulge : loop.bulges)
            filer->writeDouble(bulge);
    }
    return filer->filerStatus();
}
