/*
 * Keeps a position, a normal and a thickness, and derives the entity's frame, extents and filed
 * form from them. Edits go through setProperty(), and transformBy() reuses the setters so that
 * their checks apply to it too. Filing puts the base class first, then a version, then the three
 * fields, and the reading and writing methods must keep the same order.
 */
#include "ZyDbPoint.h"

#include "ZyDbEntityFiling.h"
#include "ZyDbEntityFrame.h"
#include "ZyRxRegistration.h"

ZYRX_DEFINE_MEMBERS(ZyDbPoint, ZyDbEntity,
                    ZyRxClassSpec::longForm(0, 0, 0, L"POINT", L"ZYDB").withConstructor().withVersions(1, 1));

ZyDbPoint::ZyDbPoint() = default;

ZyDbPoint::ZyDbPoint(const ZyGePoint3d& position) : mPosition(position) {}

ZyGePoint3d ZyDbPoint::position() const
{
    assertReadEnabled();
    return mPosition;
}

Hosk::ErrorStatus ZyDbPoint::setPosition(const ZyGePoint3d& position)
{
    return setProperty(mPosition, position);
}

ZyGeVector3d ZyDbPoint::normal() const
{
    assertReadEnabled();
    return mNormal;
}

Hosk::ErrorStatus ZyDbPoint::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    // Stored at unit length, so that getGeomExtents() can multiply it by the thickness as a true
    // distance.
    return setProperty(mNormal, normal.normal());
}

double ZyDbPoint::thickness() const
{
    assertReadEnabled();
    return mThickness;
}

Hosk::ErrorStatus ZyDbPoint::setThickness(double thickness)
{
    return setProperty(mThickness, thickness);
}

void ZyDbPoint::getEcs(ZyGeMatrix3d& ecs) const
{
    assertReadEnabled();
    ecs = ZyDbEntityFrame(mNormal).planeToWorld();
}

Hosk::ErrorStatus ZyDbPoint::transformBy(const ZyGeMatrix3d& transform)
{
    ZyGePoint3d position = mPosition;
    ZyGeVector3d normal = mNormal;
    position.transformBy(transform);
    normal.transformBy(transform);
    Hosk::ErrorStatus status = setPosition(position);
    // A transform that flattens the normal to nothing leaves the old direction in place, where
    // setNormal() would return an error.
    if (status == Hosk::eOk && !normal.isZeroLength())
        status = setNormal(normal);
    return status;
}

Hosk::ErrorStatus ZyDbPoint::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    // From (1,1,0) with normal (0,0,1) and thickness 2, the second point is (1,1,2).
    extents.set(mPosition, mPosition + mNormal * mThickness);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbPoint::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    // The single results are ignored because the filer keeps the first failure, which the last
    // line returns.
    filer->readPoint3d(&mPosition);
    filer->readVector3d(&mNormal);
    filer->readDouble(&mThickness);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbPoint::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbEntity::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writePoint3d(mPosition);
    filer->writeVector3d(mNormal);
    filer->writeDouble(mThickness);
    return filer->filerStatus();
}
