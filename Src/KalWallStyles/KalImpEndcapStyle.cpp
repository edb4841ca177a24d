#include "KalWallStyles/KalImpEndcapStyle.h"

#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"
#include "ZyGePmfIO.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The resource texts of the summary: a capped component, and the return offset.
constexpr std::int32_t kCapComponentText = 15045;
constexpr std::int32_t kReturnOffsetText = 15046;
// The standard cap: straight across the whole component, of unit width.
constexpr std::int32_t kStandardComponent = 0;
constexpr double kStandardCapWidth = 1.0;

// The outline's extent with both corners starting at the origin, which every cap touches.
void capExtent(const KalGePolyline2d& outline, ZyGePoint2d& minimum, ZyGePoint2d& maximum)
{
    outline.extent(minimum, maximum);
    minimum.set(std::min(minimum.x, 0.0), std::min(minimum.y, 0.0));
    maximum.set(std::max(maximum.x, 0.0), std::max(maximum.y, 0.0));
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpEndcapStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpEndcapStyle::KalImpEndcapStyle()
{
    m_caps.setParent(this);
}

KalImpEndcapStyle::KalImpEndcapStyle(const KalImpEndcapStyle& other)
    : KalImpDictRecord(other), m_caps(other.m_caps), m_componentIndices(other.m_componentIndices),
      m_returnOffset(other.m_returnOffset)
{
    m_caps.setParent(this);
}

KalImpEndcapStyle::~KalImpEndcapStyle() = default;

bool KalImpEndcapStyle::isValidCap(const KalGePolyline2d& outline)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGePoint2d start = outline.startPoint();
    const ZyGePoint2d end = outline.endPoint();
    return outline.count() > 0 && std::hypot(start.x, start.y) <= tolerance && std::fabs(end.x) <= tolerance &&
           end.y > tolerance;
}

Hosk::ErrorStatus KalImpEndcapStyle::addCap(std::unique_ptr<KalGePolyline2d>& outline, std::int32_t component)
{
    return insertCapAt(numCaps(), outline, component);
}

Hosk::ErrorStatus KalImpEndcapStyle::insertCapAt(int position, std::unique_ptr<KalGePolyline2d>& outline,
                                                 std::int32_t component)
{
    if (outline == nullptr || !isValidCap(*outline) || m_componentIndices.contains(component) || position < 0 ||
        position > numCaps()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kCapsParam, desc());
    std::unique_ptr<KalImpObj> element = std::move(outline);
    const Hosk::ErrorStatus status = m_caps.insertAt(position, element);
    if (status != Hosk::eOk) {
        outline.reset(static_cast<KalGePolyline2d*>(element.release()));
        return status;
    }
    m_componentIndices.insertAt(position, component);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpEndcapStyle::removeCapAt(int position)
{
    if (position < 0 || position >= numCaps()) {
        return Hosk::eBadIndex;
    }
    // Removal is a change like any other: without the assertion undo could not bring the cap back.
    assertParentWriteEnabled();
    recordParameterChanged(kCapsParam, desc());
    static_cast<void>(m_caps.deleteAt(position));
    m_componentIndices.removeAt(position);
    return Hosk::eOk;
}

KalGePolyline2d* KalImpEndcapStyle::getCapAt(int position) const
{
    return m_caps.atAs<KalGePolyline2d>(position);
}

bool KalImpEndcapStyle::findCapIndexForComponent(std::int32_t component, int& position) const
{
    int found = -1;
    if (!m_componentIndices.find(component, found) || found >= numCaps()) {
        return false;
    }
    position = found;
    return true;
}

std::int32_t KalImpEndcapStyle::componentIndex(int position) const
{
    return position >= 0 && position < m_componentIndices.length() ? m_componentIndices[position] : -1;
}

double KalImpEndcapStyle::capLengthAt(int position) const
{
    const KalGePolyline2d* outline = getCapAt(position);
    if (outline == nullptr) {
        return kMissingCapSize;
    }
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    capExtent(*outline, minimum, maximum);
    return maximum.x;
}

double KalImpEndcapStyle::capWidthAt(int position) const
{
    const KalGePolyline2d* outline = getCapAt(position);
    if (outline == nullptr) {
        return kMissingCapSize;
    }
    const KalGeSegment2d* last = outline->lastSegment();
    return last != nullptr ? last->endPoint().y : 0.0;
}

void KalImpEndcapStyle::setReturnOffset(double offset)
{
    setField(m_returnOffset, offset, desc(), kReturnOffsetParam,
             [](double current, double next) { return std::fabs(current - next) <= ZyGeContext::gTol.equalPoint(); });
}

bool KalImpEndcapStyle::drawSample(KalStreamHosk& stream, bool drawNothing) const
{
    if (drawNothing) {
        return true;
    }
    int pushed = 0;
    double previousLowest = 0.0;
    for (int position = 0; position < numCaps(); ++position) {
        const KalGePolyline2d* outline = getCapAt(position);
        if (outline == nullptr) {
            continue;
        }
        ZyGePoint2d minimum;
        ZyGePoint2d maximum;
        outline->extent(minimum, maximum);
        // The pushes nest: each moves the next cap's top down onto the bottom of the one before.
        stream.pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(0.0, previousLowest - maximum.y, 0.0)));
        ++pushed;
        outline->stream(stream);
        previousLowest = minimum.y;
    }
    for (; pushed > 0; --pushed) {
        static_cast<void>(stream.popXform());
    }
    return true;
}

Hosk::ErrorStatus KalImpEndcapStyle::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpEndcapStyle* style = cast(source);
    if (status != Hosk::eOk || style == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus caps = m_caps.copyFrom(&style->m_caps);
    if (caps != Hosk::eOk) {
        return caps;
    }
    m_returnOffset = style->m_returnOffset;
    m_componentIndices = style->m_componentIndices;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpEndcapStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writeDouble(m_returnOffset);
        const Hosk::ErrorStatus caps = m_caps.pmfOutFields(filer);
        return caps != Hosk::eOk ? caps : ZyGePmfIO::outFields(filer, m_componentIndices);
    });
}

Hosk::ErrorStatus KalImpEndcapStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same fields.
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_returnOffset);
        const Hosk::ErrorStatus caps = m_caps.pmfInFields(filer);
        return caps != Hosk::eOk ? caps : ZyGePmfIO::inFields(filer, m_componentIndices);
    });
}

Hosk::ErrorStatus KalImpEndcapStyle::audit(ZyDbAuditInfo* info)
{
    return KalImpDictRecord::audit(info);
}

Hosk::ErrorStatus KalImpEndcapStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    // Components are numbered from 1 for the reader.
    for (int position = 0; position < m_componentIndices.length(); ++position) {
        summary.add(kCapComponentText, std::int32_t{m_componentIndices[position] + 1});
    }
    summary.add(kReturnOffsetText, m_returnOffset);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpEndcapStyle::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    auto square = std::make_unique<KalGePolyline2d>();
    std::unique_ptr<KalGeSegment2d> across =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d::kOrigin, ZyGePoint2d(0.0, kStandardCapWidth));
    const Hosk::ErrorStatus added = square->addSegment(across);
    return added != Hosk::eOk ? added : addCap(square, kStandardComponent);
}

Hosk::ErrorStatus KalImpEndcapStyle::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    for (int position = 0; position < numCaps(); ++position) {
        if (KalGePolyline2d* outline = getCapAt(position)) {
            outline->scaleBy(scale.lengthFactor());
        }
    }
    setReturnOffset(m_returnOffset * scale.lengthFactor());
    return Hosk::eOk;
}
