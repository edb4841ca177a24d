#include "Anchors/KalImpAnchor.h"

#include "Objects/KalFiling.h"

KAL_DEFINE_MEMBERS(KalImpAnchor, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));

ZyGeMatrix3d KalEcsData::matrix() const
{
    ZyGeMatrix3d ecs;
    ecs.setCoordSystem(origin, xAxis, yAxis, zAxis);
    return ecs;
}

Hosk::ErrorStatus KalImpAnchor::updateEcs(KalEcsData&) const
{
    return Hosk::eNotApplicable;
}

Hosk::ErrorStatus KalImpAnchor::setLocation(const ZyGePoint3d&, KalEcsData&)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchor::setRotation(double, KalEcsData&)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchor::transformBy(const ZyGeMatrix3d& transform, KalEcsData& data)
{
    ZyGePoint3d moved = data.origin;
    moved.transformBy(transform);
    return setLocation(moved, data);
}

Hosk::ErrorStatus KalImpAnchor::mirrorParams(bool, KalDbGeo*, const ZyGeMatrix3d&)
{
    return Hosk::eOk;
}

void KalImpAnchor::reverseParams() {}

Hosk::ErrorStatus KalImpAnchor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalImpAnchor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer);
}
