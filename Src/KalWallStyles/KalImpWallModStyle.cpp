#include "KalWallStyles/KalImpWallModStyle.h"

#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyGeContext.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The summary's count of profile segments.
constexpr std::int32_t kSegmentCountLabel = 15268;
// The standard profile: a box of unit size below the x axis.
constexpr double kStandardSize = 1.0;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallModStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpWallModStyle::KalImpWallModStyle() = default;

KalImpWallModStyle::KalImpWallModStyle(const KalImpWallModStyle& other) : KalImpDictRecord(other)
{
    if (other.m_profile != nullptr) {
        m_profile = std::make_unique<KalGePolyline2d>(*other.m_profile);
        m_profile->setParent(this);
    }
}

KalImpWallModStyle::~KalImpWallModStyle() = default;

bool KalImpWallModStyle::drawSample(KalStreamHosk& stream, bool drawNothing) const
{
    if (!drawNothing && m_profile != nullptr) {
        m_profile->stream(stream);
    }
    return true;
}

bool KalImpWallModStyle::isValidProfile(const KalGePolyline2d& profile)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d start = profile.isEmpty() ? ZyGePoint2d::kOrigin : profile.startPoint();
    const ZyGePoint2d end = profile.isEmpty() ? ZyGePoint2d::kOrigin : profile.endPoint();
    return std::hypot(start.x, start.y) <= tolerance && std::fabs(end.y) <= tolerance && end.x > tolerance;
}

Hosk::ErrorStatus KalImpWallModStyle::setComponentModDef(std::unique_ptr<KalGePolyline2d>& profile)
{
    if (profile == nullptr || !isValidProfile(*profile)) {
        return Hosk::eInvalidInput;
    }
    // The assertion comes first, so that undo keeps the profile that is replaced.
    assertParentWriteEnabled();
    recordParameterChanged(kProfileParam, desc());
    m_profile = std::move(profile);
    m_profile->setParent(this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallModStyle::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpWallModStyle* style = cast(source);
    if (status != Hosk::eOk || style == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    if (style == this) {
        return Hosk::eOk;
    }
    m_profile.reset();
    if (style->m_profile != nullptr) {
        m_profile = std::make_unique<KalGePolyline2d>(*style->m_profile);
        m_profile->setParent(this);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallModStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] { return Kal::writeObject(filer, m_profile.get()); });
}

Hosk::ErrorStatus KalImpWallModStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpDictRecord>(
        this, filer, [&](std::int16_t) { return Kal::readObjectAs(filer, m_profile, KalOwner(this)); });
}

Hosk::ErrorStatus KalImpWallModStyle::audit(ZyDbAuditInfo* info)
{
    return KalImpDictRecord::audit(info);
}

Hosk::ErrorStatus KalImpWallModStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kSegmentCountLabel, std::int32_t{m_profile != nullptr ? m_profile->count() : 0});
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallModStyle::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyGePoint2dArray corners;
    corners.append(ZyGePoint2d::kOrigin);
    corners.append(ZyGePoint2d(0.0, -kStandardSize));
    corners.append(ZyGePoint2d(kStandardSize, -kStandardSize));
    corners.append(ZyGePoint2d(kStandardSize, 0.0));
    auto box = std::make_unique<KalGePolyline2d>();
    const Hosk::ErrorStatus added = box->addSegmentsFrom(corners);
    return added != Hosk::eOk ? added : setComponentModDef(box);
}

Hosk::ErrorStatus KalImpWallModStyle::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    if (status != Hosk::eOk || m_profile == nullptr) {
        return status;
    }
    m_profile->scaleBy(scale.lengthFactor());
    return Hosk::eOk;
}
