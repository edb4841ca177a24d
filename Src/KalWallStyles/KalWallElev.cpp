/*
 * Turns an offset and a reference type into a height on a given wall, and stores, copies, scales
 * and describes that pair. The caller hands in the wall's heights at each query, so nothing
 * computed is kept and one record fits walls of different sizes. Edits go through setField, which
 * takes a parameter number for the change record; copying and reading assign the two fields
 * directly.
 */
#include "KalWallStyles/KalWallElev.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Utils/KalStringUtils.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The resource text that names what the offset of each type is measured from, by type.
constexpr int kTypeNames[] = {kElevationAbsolute, kElevationFromBaseHeight, kElevationFromTop, kElevationFromBottom};

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallElev, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalWallElev::setElevationType(ElevationType type)
{
    if (type < kAbsolute || type > kFromBottom) {
        return Hosk::eInvalidInput;
    }
    setField(m_type, type, desc(), kElevationTypeParam);
    return Hosk::eOk;
}

void KalWallElev::setElevationOffset(double offset)
{
    setField(m_offset, offset, desc(), kElevationOffsetParam,
             [](double current, double next) { return std::fabs(current - next) <= ZyGeContext::gTol.equalPoint(); });
}

double KalWallElev::actualHeight(double baseHeight, double lowest, double highest) const
{
    // A type number outside the four cases keeps this 0.0, which is then clamped like any other
    // height.
    double height = 0.0;
    switch (m_type) {
    case kAbsolute:
        height = m_offset;
        break;
    case kFromBaseHeight:
        height = baseHeight + m_offset;
        break;
    case kFromTop:
        height = highest + m_offset;
        break;
    case kFromBottom:
        height = lowest + m_offset;
        break;
    }
    // With lowest -200 and highest 3500, kFromTop with an offset of 100 gives 3600 and is cut to
    // 3500. The upper bound is applied last, so it wins if lowest should exceed highest.
    return std::min(highest, std::max(lowest, height));
}

void KalWallElev::getDescription(std::wstring& text) const
{
    // The type indexes kTypeNames, so its range is tested first; a number beyond the enumeration
    // is shown as digits.
    const bool known = m_type >= kAbsolute && m_type <= kFromBottom;
    const KalRmCString typeName =
        known ? QuintorApp::sStringFromResource(kTypeNames[m_type], 0) : KalRmCString(std::to_wstring(m_type));
    KalRmCString description;
    description.FormatMessage(QuintorApp::sStringFromResource(kElevationDescription, 0).str(),
                              Kal::doubleToStr(m_offset), typeName.str());
    text = description.str();
}

Hosk::ErrorStatus KalWallElev::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallElev* elevation = cast(source);
    if (status != Hosk::eOk || elevation == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_offset = elevation->m_offset;
    m_type = elevation->m_type;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallElev::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        // The offset comes first, then the type in 16 bits; pmfInFields depends on this order and
        // these widths.
        filer->writeDouble(m_offset);
        filer->writeUInt16(static_cast<std::uint16_t>(m_type));
    });
}

Hosk::ErrorStatus KalWallElev::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        std::uint16_t type = kFromBottom;
        filer->readDouble(&m_offset);
        filer->readUInt16(&type);
        m_type = static_cast<ElevationType>(type);
    });
}

Hosk::ErrorStatus KalWallElev::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // An offset of 3 with a z factor of -2 becomes 6, so mirroring in z does not turn the offset
    // around. The setter records the change and skips one within the tolerance.
    setElevationOffset(std::fabs(scale.zFactor()) * m_offset);
    return Hosk::eOk;
}
