#include "Objects/KalImpGeo.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

KAL_DEFINE_MEMBERS(
    KalImpGeo, KalImpEnt,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

bool sameVector(const ZyGeVector3d& a, const ZyGeVector3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

ZyGeMatrix3d KalImpGeo::ecs() const
{
    ZyGeMatrix3d matrix;
    matrix.setCoordSystem(m_origin, m_xAxis, m_yAxis, m_zAxis);
    return matrix;
}

ZyGeMatrix3d KalImpGeo::getEcsInverse() const
{
    return ecs().inverse();
}

Hosk::ErrorStatus KalImpGeo::setEcs(const ZyGeMatrix3d& matrix)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    matrix.getCoordSystem(origin, xAxis, yAxis, zAxis);
    const double tolerance = ZyGeContext::gTol.equalVector();
    if (xAxis.length() <= tolerance || yAxis.length() <= tolerance || zAxis.length() <= tolerance) {
        return Hosk::eInvalidInput;
    }
    changeSystem(origin, xAxis.normal(), yAxis.normal(), zAxis.normal(), kEcsParam);
    return Hosk::eOk;
}

void KalImpGeo::setLocation(const ZyGePoint3d& location)
{
    changeSystem(location, m_xAxis, m_yAxis, m_zAxis, kLocationParam);
}

double KalImpGeo::rotation() const
{
    const double angle = std::atan2(m_xAxis.y, m_xAxis.x);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

void KalImpGeo::translateBy(const ZyGeVector3d& offset)
{
    changeSystem(m_origin + offset, m_xAxis, m_yAxis, m_zAxis, kLocationParam);
}

Hosk::ErrorStatus KalImpGeo::transformBy(const ZyGeMatrix3d& transform)
{
    ZyGePoint3d origin = m_origin;
    origin.transformBy(transform);
    ZyGeVector3d axes[] = {m_xAxis, m_yAxis, m_zAxis};
    double factors[std::size(axes)] = {};
    const double tolerance = ZyGeContext::gTol.equalVector();
    for (std::size_t index = 0; index < std::size(axes); ++index) {
        axes[index].transformBy(transform);
        factors[index] = axes[index].length();
        if (factors[index] <= tolerance) {
            return Hosk::eInvalidInput;
        }
        axes[index] *= 1.0 / factors[index];
    }
    changeSystem(origin, axes[0], axes[1], axes[2], kEcsParam);
    const double scaleTolerance = ZyGeContext::gTol.equalPoint();
    const bool scaled = std::fabs(factors[0] - 1.0) > scaleTolerance || std::fabs(factors[1] - 1.0) > scaleTolerance ||
                        std::fabs(factors[2] - 1.0) > scaleTolerance;
    if (!scaled) {
        return Hosk::eOk;
    }
    // The scale as factors along the entity's own axes, applied about its origin.
    ZyGeMatrix3d ownScale;
    for (std::size_t axis = 0; axis < std::size(factors); ++axis) {
        ownScale.entry[axis][axis] = factors[axis];
    }
    return scaleBy(KalScaleInfo(ownScale));
}

Hosk::ErrorStatus KalImpGeo::setStyleId(ZyDbObjectId styleId)
{
    if (styleId == m_styleId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    m_styleId = styleId;
    recordParentReferencesModified();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpGeo::getMaterialLocations(std::vector<std::int32_t>&, std::vector<ZyDbObjectId>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpGeo::getUsageBody(Moldex::Body&) const
{
    return Hosk::eNotApplicable;
}

void KalImpGeo::changeSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                             const ZyGeVector3d& zAxis, std::int32_t parameter)
{
    const bool unchanged = origin.x == m_origin.x && origin.y == m_origin.y && origin.z == m_origin.z &&
                           sameVector(xAxis, m_xAxis) && sameVector(yAxis, m_yAxis) && sameVector(zAxis, m_zAxis);
    if (unchanged) {
        return;
    }
    assertParentWriteEnabled();
    // The placement parameters are the entity's, which is what listeners ask for.
    recordParameterChanged(parameter, KalDbGeo::desc());
    m_origin = origin;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_zAxis = zAxis;
    onEcsModified();
}

void KalImpGeo::onEcsModified() {}

Hosk::ErrorStatus KalImpGeo::copyFrom(const ZyRxObject* source)
{
    const KalImpGeo* geo = cast(source);
    if (geo == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_origin = geo->m_origin;
    m_xAxis = geo->m_xAxis;
    m_yAxis = geo->m_yAxis;
    m_zAxis = geo->m_zAxis;
    m_styleId = geo->m_styleId;
    m_anchorId = geo->m_anchorId;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalImpGeo::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpEnt>(this, filer, [&] {
        filer->writePoint3d(m_origin);
        filer->writeVector3d(m_xAxis);
        filer->writeVector3d(m_yAxis);
        filer->writeVector3d(m_zAxis);
        filer->writeHardPointerId(m_styleId);
        filer->writeHardOwnershipId(m_anchorId);
    });
}

Hosk::ErrorStatus KalImpGeo::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpEnt>(this, filer, [&](std::int16_t) {
        filer->readPoint3d(&m_origin);
        filer->readVector3d(&m_xAxis);
        filer->readVector3d(&m_yAxis);
        filer->readVector3d(&m_zAxis);
        filer->readHardPointerId(&m_styleId);
        filer->readHardOwnershipId(&m_anchorId);
    });
}

void KalImpGeo::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(m_styleId, KalRelation::kPlain);
}
