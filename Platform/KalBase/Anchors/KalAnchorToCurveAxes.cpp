#include "Anchors/KalAnchorToCurveAxes.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr auto kAxisSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

} // namespace

KAL_DEFINE_MEMBERS(KalAnchorToCurveAxis, KalImpObj, kAxisSpec);
KAL_DEFINE_MEMBERS(KalAnchorToCurveX, KalAnchorToCurveAxis, kAxisSpec);
KAL_DEFINE_MEMBERS(KalAnchorToCurveY, KalAnchorToCurveAxis, kAxisSpec);
KAL_DEFINE_MEMBERS(KalAnchorToCurveZ, KalAnchorToCurveAxis, kAxisSpec);

Hosk::ErrorStatus KalAnchorToCurveAxis::copyFrom(const ZyRxObject* source)
{
    const KalAnchorToCurveAxis* axis = cast(source);
    if (axis == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_from = axis->m_from;
    m_to = axis->m_to;
    m_distance = axis->m_distance;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalAnchorToCurveAxis::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeInt32(m_from);
        filer->writeInt32(m_to);
        filer->writeDouble(m_distance);
    });
}

Hosk::ErrorStatus KalAnchorToCurveAxis::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readInt32(&m_from);
        filer->readInt32(&m_to);
        filer->readDouble(&m_distance);
    });
}

void KalAnchorToCurveX::reverseParams()
{
    const KalCurveAnchor::XParams back = KalCurveAnchor::reversed(params());
    setOffsetType(back.offsetType);
    setMeasureTo(back.measureTo);
    setDistance(back.distance);
}
