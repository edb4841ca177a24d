#include "KalWallStyles/KalWallCompOverride.h"

#include "KalWallModifier/KalWallModifier.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;

template <class T>
std::unique_ptr<T> deepCopy(const std::unique_ptr<T>& source)
{
    return source != nullptr ? std::make_unique<T>(*source) : nullptr;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallCompOverride, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallCompOverride::KalWallCompOverride()
    : m_xPosition(std::make_unique<KalAnchorToCurveX>()), m_yPosition(std::make_unique<KalAnchorToCurveY>()),
      m_startElevation(std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0)),
      m_endElevation(std::make_unique<KalWallElev>(KalWallElev::kFromTop, 0.0))
{
    // Across the curve the override measures from a face to the outline's nearer edge.
    m_yPosition->setOffsetType(KalCurveAnchor::kYFromLeft);
    m_yPosition->setMeasureTo(KalCurveAnchor::kMeasureToMinimum);
    adoptParts();
}

KalWallCompOverride::KalWallCompOverride(const KalWallCompOverride& other)
    : KalImpObj(other), m_faces(other.m_faces), m_xPosition(std::make_unique<KalAnchorToCurveX>(*other.m_xPosition)),
      m_yPosition(std::make_unique<KalAnchorToCurveY>(*other.m_yPosition)),
      m_startElevation(std::make_unique<KalWallElev>(*other.m_startElevation)),
      m_endElevation(std::make_unique<KalWallElev>(*other.m_endElevation)), m_componentId(other.m_componentId),
      m_extraValue(other.m_extraValue), m_pline(deepCopy(other.m_pline)), m_editedAtStart(other.m_editedAtStart),
      m_editedAtEnd(other.m_editedAtEnd), m_startPriority(other.m_startPriority),
      m_hasStartPriority(other.m_hasStartPriority), m_endPriority(other.m_endPriority),
      m_hasEndPriority(other.m_hasEndPriority), m_firstStoredPoint(other.m_firstStoredPoint), m_angle(other.m_angle),
      m_noCleanupAtStart(other.m_noCleanupAtStart), m_noCleanupAtEnd(other.m_noCleanupAtEnd), m_wcoId(other.m_wcoId),
      m_firstProfile(deepCopy(other.m_firstProfile)), m_secondProfile(deepCopy(other.m_secondProfile)),
      m_secondStoredPoint(other.m_secondStoredPoint)
{
    adoptParts();
}

KalWallCompOverride::~KalWallCompOverride() = default;

void KalWallCompOverride::adoptParts()
{
    m_xPosition->setParent(this);
    m_yPosition->setParent(this);
    m_startElevation->setParent(this);
    m_endElevation->setParent(this);
    for (KalImpObj* part : {static_cast<KalImpObj*>(m_pline.get()), static_cast<KalImpObj*>(m_firstProfile.get()),
                            static_cast<KalImpObj*>(m_secondProfile.get())}) {
        if (part != nullptr) {
            part->setParent(this);
        }
    }
}

void KalWallCompOverride::setComponentId(std::uint16_t id)
{
    assertParentWriteEnabled();
    m_componentId = id;
}

Hosk::ErrorStatus KalWallCompOverride::setAppliesToFaces(FaceType faces)
{
    if (faces < kLeftFace || faces > kBothFaces) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    m_faces = faces;
    return Hosk::eOk;
}

void KalWallCompOverride::setHasOverridePriority(bool has, bool atStart)
{
    assertParentWriteEnabled();
    (atStart ? m_hasStartPriority : m_hasEndPriority) = has;
}

Hosk::ErrorStatus KalWallCompOverride::getOverridePriority(std::int32_t& priority, bool atStart) const
{
    if (!hasOverridePriority(atStart)) {
        return Hosk::eKeyNotFound;
    }
    priority = atStart ? m_startPriority : m_endPriority;
    return Hosk::eOk;
}

void KalWallCompOverride::setOverridePriority(std::int32_t priority, bool atStart)
{
    assertParentWriteEnabled();
    (atStart ? m_startPriority : m_endPriority) = priority;
    setHasOverridePriority(true, atStart);
}

void KalWallCompOverride::setEditedAtStart(bool edited)
{
    assertParentWriteEnabled();
    m_editedAtStart = edited;
}

void KalWallCompOverride::setEditedAtEnd(bool edited)
{
    assertParentWriteEnabled();
    m_editedAtEnd = edited;
}

void KalWallCompOverride::setNoCleanupAt(bool noCleanup, bool atStart)
{
    assertParentWriteEnabled();
    (atStart ? m_noCleanupAtStart : m_noCleanupAtEnd) = noCleanup;
}

void KalWallCompOverride::setWcoId(std::int32_t id)
{
    assertParentWriteEnabled();
    m_wcoId = id;
}

void KalWallCompOverride::setFirstProfile(std::unique_ptr<KalGeProfile> profile)
{
    m_firstProfile = std::move(profile);
    if (m_firstProfile != nullptr) {
        m_firstProfile->setParent(this);
    }
}

void KalWallCompOverride::setSecondProfile(std::unique_ptr<KalGeProfile> profile)
{
    m_secondProfile = std::move(profile);
    if (m_secondProfile != nullptr) {
        m_secondProfile->setParent(this);
    }
}

bool KalWallCompOverride::existsAtElevation(const KalWallHeights& heights, double z) const
{
    const double lower = m_startElevation->actualHeight(heights);
    const double upper = m_endElevation->actualHeight(heights);
    if (!(lower < upper)) {
        return false;
    }
    if (std::fabs(z - lower) <= ZyGeContext::gTol.equalPoint()) {
        return true;
    }
    return lower < z && z < upper;
}

void KalWallCompOverride::exchangeEnds()
{
    // Exchanged, not inverted: an override edited at both ends stays edited at both.
    std::swap(m_editedAtStart, m_editedAtEnd);
    const bool hadStart = m_hasStartPriority;
    const bool hadEnd = m_hasEndPriority;
    const std::int32_t startPriority = m_startPriority;
    const std::int32_t endPriority = m_endPriority;
    if (hadStart) {
        setOverridePriority(startPriority, false);
    }
    if (hadEnd) {
        setOverridePriority(endPriority, true);
    }
}

Hosk::ErrorStatus KalWallCompOverride::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallCompOverride* override = cast(source);
    if (status != Hosk::eOk || override == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    if (override == this) {
        return Hosk::eOk;
    }
    for (const auto& [target, from] :
         {std::pair<KalImpObj*, const KalImpObj*>{m_xPosition.get(), override->m_xPosition.get()},
          {m_yPosition.get(), override->m_yPosition.get()},
          {m_startElevation.get(), override->m_startElevation.get()},
          {m_endElevation.get(), override->m_endElevation.get()}}) {
        const Hosk::ErrorStatus copied = target->copyFrom(from);
        if (copied != Hosk::eOk) {
            return copied;
        }
    }
    m_faces = override->m_faces;
    m_componentId = override->m_componentId;
    m_extraValue = override->m_extraValue;
    m_pline = deepCopy(override->m_pline);
    m_editedAtStart = override->m_editedAtStart;
    m_editedAtEnd = override->m_editedAtEnd;
    m_startPriority = override->m_startPriority;
    m_hasStartPriority = override->m_hasStartPriority;
    m_endPriority = override->m_endPriority;
    m_hasEndPriority = override->m_hasEndPriority;
    m_firstStoredPoint = override->m_firstStoredPoint;
    m_angle = override->m_angle;
    m_noCleanupAtStart = override->m_noCleanupAtStart;
    m_noCleanupAtEnd = override->m_noCleanupAtEnd;
    m_wcoId = override->m_wcoId;
    m_firstProfile = deepCopy(override->m_firstProfile);
    m_secondProfile = deepCopy(override->m_secondProfile);
    m_secondStoredPoint = override->m_secondStoredPoint;
    adoptParts();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCompOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeUInt16(m_componentId);
        filer->writeUInt16(static_cast<std::uint16_t>(m_faces));
        filer->writeUInt16(static_cast<std::uint16_t>(m_extraValue));
        filer->writeBoolean(m_hasStartPriority);
        filer->writeBoolean(m_hasEndPriority);
        filer->writeInt32(m_startPriority);
        filer->writeInt32(m_endPriority);
        filer->writePoint2d(m_firstStoredPoint);
        filer->writeDouble(m_angle);
        filer->writeBoolean(m_editedAtStart);
        filer->writeBoolean(m_editedAtEnd);
        filer->writeBoolean(m_noCleanupAtStart);
        filer->writeBoolean(m_noCleanupAtEnd);
        filer->writeInt32(m_wcoId);
        filer->writePoint2d(m_secondStoredPoint);
        for (const KalImpObj* part :
             {static_cast<const KalImpObj*>(m_xPosition.get()), static_cast<const KalImpObj*>(m_yPosition.get()),
              static_cast<const KalImpObj*>(m_startElevation.get()),
              static_cast<const KalImpObj*>(m_endElevation.get()), static_cast<const KalImpObj*>(m_pline.get()),
              static_cast<const KalImpObj*>(m_firstProfile.get()),
              static_cast<const KalImpObj*>(m_secondProfile.get())}) {
            const Hosk::ErrorStatus status = Kal::writeObject(filer, part);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallCompOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        std::uint16_t faces = kRightFace;
        std::uint16_t extraValue = 0;
        filer->readUInt16(&m_componentId);
        filer->readUInt16(&faces);
        filer->readUInt16(&extraValue);
        filer->readBoolean(&m_hasStartPriority);
        filer->readBoolean(&m_hasEndPriority);
        filer->readInt32(&m_startPriority);
        filer->readInt32(&m_endPriority);
        filer->readPoint2d(&m_firstStoredPoint);
        filer->readDouble(&m_angle);
        filer->readBoolean(&m_editedAtStart);
        filer->readBoolean(&m_editedAtEnd);
        filer->readBoolean(&m_noCleanupAtStart);
        filer->readBoolean(&m_noCleanupAtEnd);
        filer->readInt32(&m_wcoId);
        filer->readPoint2d(&m_secondStoredPoint);
        m_faces = static_cast<FaceType>(faces);
        m_extraValue = extraValue;
        const KalOwner owner(this);
        Hosk::ErrorStatus status = Kal::readObjectAs(filer, m_xPosition, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_yPosition, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_startElevation, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_endElevation, owner, true);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_pline, owner);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_firstProfile, owner);
        status = status != Hosk::eOk ? status : Kal::readObjectAs(filer, m_secondProfile, owner);
        // The anchors and elevations always exist: a damaged record that stored none gets new ones.
        if (m_xPosition == nullptr) {
            m_xPosition = std::make_unique<KalAnchorToCurveX>();
        }
        if (m_yPosition == nullptr) {
            m_yPosition = std::make_unique<KalAnchorToCurveY>();
        }
        if (m_startElevation == nullptr) {
            m_startElevation = std::make_unique<KalWallElev>(KalWallElev::kFromBottom, 0.0);
        }
        if (m_endElevation == nullptr) {
            m_endElevation = std::make_unique<KalWallElev>(KalWallElev::kFromTop, 0.0);
        }
        adoptParts();
        return status;
    });
}

Hosk::ErrorStatus KalWallCompOverride::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpObj::audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallCompOverride::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    m_xPosition->setDistance(m_xPosition->distance() * std::fabs(scale.xFactor()));
    m_yPosition->setDistance(m_yPosition->distance() * std::fabs(scale.yFactor()));
    status = m_startElevation->scaleBy(scale);
    status = status != Hosk::eOk ? status : m_endElevation->scaleBy(scale);
    if (status == Hosk::eOk && m_pline != nullptr) {
        m_pline->scale(std::fabs(scale.xFactor()), std::fabs(scale.yFactor()));
    }
    return status;
}

void KalWallCompOverride::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    if (last != nullptr && last->comesFrom(KalWallElev::desc())) {
        records.append(KalWallModifier::kElevationParam, KalWallModifier::desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpObj::parameterChanged(records);
}
