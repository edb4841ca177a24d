/*
 * Works out where a layer lies across and up a wall from four member objects: two values that can
 * follow the instance width and two elevations that follow the wall's heights. Queries pass the
 * wall's numbers down to the parts and combine the answers. Filing and scaling walk the parts
 * through storedParts, whose order is also the file order. A change made inside a part comes back
 * through parameterChanged, for which adoptParts sets the parent links.
 */
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "KalWall/KalDbWall.h"

#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalSummaryInfo.h"

#include "ZyGeContext.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The labels of the summary.
constexpr std::int32_t kEdgeOffsetLabel = 15318;
constexpr std::int32_t kTopElevationLabel = 15319;
constexpr std::int32_t kBottomElevationLabel = 15320;
constexpr std::int32_t kWidthLabel = 15343;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallStyleCompPos, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallStyleCompPos::KalWallStyleCompPos()
{
    adoptParts();
}

KalWallStyleCompPos::KalWallStyleCompPos(const KalWallStyleCompPos& other)
    : KalImpObj(other), m_edgeOffset(other.m_edgeOffset), m_width(other.m_width),
      m_bottomElevation(other.m_bottomElevation), m_topElevation(other.m_topElevation)
{
    adoptParts();
}

KalWallStyleCompPos& KalWallStyleCompPos::operator=(const KalWallStyleCompPos& other)
{
    KalImpObj::operator=(other);
    m_edgeOffset = other.m_edgeOffset;
    m_width = other.m_width;
    m_bottomElevation = other.m_bottomElevation;
    m_topElevation = other.m_topElevation;
    return *this;
}

// Each constructor must call this: the parts of a copy need the copy as their parent, or their
// changes would not be reported to it.
void KalWallStyleCompPos::adoptParts()
{
    m_edgeOffset.setParent(this);
    m_width.setParent(this);
    m_bottomElevation.setParent(this);
    m_topElevation.setParent(this);
}

std::array<KalImpObj*, 4> KalWallStyleCompPos::storedParts()
{
    // This is not the order of declaration. pmfOutFields and pmfInFields both walk the list, so
    // reordering it would make existing files read one part's data into another.
    return {&m_bottomElevation, &m_topElevation, &m_width, &m_edgeOffset};
}

std::array<const KalImpObj*, 4> KalWallStyleCompPos::storedParts() const
{
    return {&m_bottomElevation, &m_topElevation, &m_width, &m_edgeOffset};
}

void KalWallStyleCompPos::span(double instanceWidth, double& low, double& high) const
{
    // An edge of 100 with a width of 30 spans 100 to 130, with a width of -30 it spans 70 to 100.
    // A zero width gives low equal to high.
    const double edge = edgeOffset(instanceWidth);
    const double signedWidth = width(instanceWidth);
    low = signedWidth < 0.0 ? edge + signedWidth : edge;
    high = signedWidth < 0.0 ? edge : edge + signedWidth;
}

void KalWallStyleCompPos::setEdgeOffset(double edgeOffset)
{
    m_edgeOffset.setBaseValue(edgeOffset);
    // Setting the base value alone would not fix the number, since the instance width could still
    // enter the result.
    m_edgeOffset.setUseInstanceValue(false);
}

void KalWallStyleCompPos::setWidth(double width)
{
    m_width.setBaseValue(width);
    m_width.setUseInstanceValue(false);
}

void KalWallStyleCompPos::setEdgeOffset(const KalInstanceBasedValue& edgeOffset)
{
    if (m_edgeOffset == edgeOffset) {
        return;
    }
    // The write check and the record come before the assignment. The parameter number is the one
    // that parameterChanged gives to an edit made through the part itself.
    assertParentWriteEnabled();
    recordParameterChanged(kEdgeOffsetParam, desc());
    m_edgeOffset = edgeOffset;
}

void KalWallStyleCompPos::setWidth(const KalInstanceBasedValue& width)
{
    if (m_width == width) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kWidthParam, desc());
    m_width = width;
}

bool KalWallStyleCompPos::existsAtHeight(double z, const KalWallHeights& heights) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double bottom = m_bottomElevation.actualHeight(heights);
    const double top = m_topElevation.actualHeight(heights);
    // With a bottom of 0, a top of 2700 and a tolerance of 0.001, the heights 0 and -0.0005 are
    // in, 2700 and 2699.9995 are out. Where one component ends and the next begins, a cut thus
    // meets the upper one only. Both elevations are clamped, so a component wholly above the wall
    // has its bottom equal to its top and exists nowhere.
    return top > z && std::fabs(z - top) > tolerance && (std::fabs(z - bottom) <= tolerance || z > bottom);
}

bool KalWallStyleCompPos::existsAtHeight(double z, const KalDbWall* wall) const
{
    // Without a wall there are no heights to measure against, and the answer is false.
    return wall != nullptr && existsAtHeight(z, wall->wallImp()->heights());
}

bool KalWallStyleCompPos::dependsOnWallInstanceWidth() const
{
    return m_edgeOffset.dependsOnInstanceValue() || m_width.dependsOnInstanceValue();
}

Hosk::ErrorStatus KalWallStyleCompPos::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallStyleCompPos* position = cast(source);
    if (status != Hosk::eOk || position == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_edgeOffset = position->m_edgeOffset;
    m_width = position->m_width;
    m_bottomElevation = position->m_bottomElevation;
    m_topElevation = position->m_topElevation;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleCompPos::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        for (const KalImpObj* part : storedParts()) {
            // The parts are members and write themselves in place, so no null can occur; the first
            // failure stops the loop.
            const Hosk::ErrorStatus status = part->pmfOutFields(filer);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallStyleCompPos::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        for (KalImpObj* part : storedParts()) {
            const Hosk::ErrorStatus status = part->pmfInFields(filer);
            if (status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallStyleCompPos::audit(ZyDbAuditInfo* info)
{
    return KalImpObj::audit(info);
}

Hosk::ErrorStatus KalWallStyleCompPos::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpObj::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    std::wstring text;
    m_edgeOffset.getDescription(text);
    summary.add(kEdgeOffsetLabel, text);
    m_width.getDescription(text);
    summary.add(kWidthLabel, text);
    m_bottomElevation.getDescription(text);
    summary.add(kBottomElevationLabel, text);
    m_topElevation.getDescription(text);
    summary.add(kTopElevationLabel, text);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleCompPos::scaleBy(const KalScaleInfo& scale)
{
    // The base result seeds the loop: after a failure there no part is scaled, and a failing part
    // stops those behind it.
    Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    for (KalImpObj* part : storedParts()) {
        if (status != Hosk::eOk) {
            break;
        }
        status = part->scaleBy(scale);
    }
    return status;
}

void KalWallStyleCompPos::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    const ZyRxObject* changed = last != nullptr ? last->object() : nullptr;
    // The parts are told apart by address, because the two elevations share one class and the two
    // values another. A record from any other object, or no record, goes to the base.
    if (changed == &m_edgeOffset) {
        records.append(kEdgeOffsetParam, desc(), KalParam::kAllFlags, this);
    } else if (changed == &m_width) {
        records.append(kWidthParam, desc(), KalParam::kAllFlags, this);
    } else if (changed == &m_bottomElevation) {
        records.append(kBottomElevationParam, desc(), KalParam::kAllFlags, this);
    } else if (changed == &m_topElevation) {
        records.append(kTopElevationParam, desc(), KalParam::kAllFlags, this);
    } else {
        KalImpObj::parameterChanged(records);
    }
}
