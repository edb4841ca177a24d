#include "Display/KalDispCompHatch.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include "HoskUtf.h"

#include <cmath>

namespace {

// Parameter numbers of the change records, after those of the entity component.
enum Parameter : std::int32_t {
    kPatternName = 21,
    kPatternAngle,
    kPatternScale,
};

} // namespace

KAL_DEFINE_MEMBERS(KalDispCompHatch, KalDispCompEnt,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

Hosk::ErrorStatus KalDispCompHatch::setPatternName(const std::string& name)
{
    setField(m_patternName, name, desc(), kPatternName);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::setPatternAngle(double angle)
{
    setField(m_patternAngle, angle, desc(), kPatternAngle);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::setPatternScale(double scale)
{
    if (!(scale > 0.0))
        return Hosk::eInvalidInput;
    setField(m_patternScale, scale, desc(), kPatternScale);
    return Hosk::eOk;
}

ZyGiHatchPattern KalDispCompHatch::pattern() const
{
    if (m_patternName == kSolidPatternName)
        return ZyGiHatchPattern::solid();
    return ZyGiHatchPattern::named(m_patternName, m_patternAngle, m_patternScale);
}

Hosk::ErrorStatus KalDispCompHatch::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::scaleBy(scale);
    if (status != Hosk::eOk)
        return status;
    const double factor = std::abs(scale.lengthFactor());
    return factor > 0.0 ? setPatternScale(m_patternScale * factor) : Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDispCompEnt>(this, filer, [&] {
        filer->writeString(Hosk::fromUtf8(m_patternName));
        filer->writeDouble(m_patternAngle);
        filer->writeDouble(m_patternScale);
    });
}

Hosk::ErrorStatus KalDispCompHatch::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDispCompEnt>(this, filer, [&](std::int16_t) {
        std::wstring name;
        filer->readString(&name);
        m_patternName = Hosk::toUtf8(name);
        filer->readDouble(&m_patternAngle);
        filer->readDouble(&m_patternScale);
    });
}
