/*
 * Adds to the entity component how a region is filled, and turns those settings into the pattern
 * that is drawn. The setters keep scale and spacing positive and the type one of three known
 * values, and scaleBy goes through them so that scaling obeys the same rules. pattern() picks the
 * settings that matter for the type and ignores the rest, which stay stored for a later change of
 * type. Filing follows the base class's scheme, with a version test for older records.
 */
#include "Display/KalDispCompHatch.h"

#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include "HoskUtf.h"

#include <cmath>

namespace {

// Parameter numbers of the change records, after those of the entity component.
enum Parameter : std::int32_t {
    // Starts well above the entity component's last number, 11, so the two ranges do not overlap.
    kPatternName = 21,
    kPatternAngle,
    kPatternScale,
    kHatchType,
    kSpacing,
    kDoubleHatch,
    kUseAngleOfObject,
};

} // namespace

KAL_DEFINE_MEMBERS(KalDispCompHatch, KalDispCompEnt,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalDispCompHatch::kHatchTypeVersion, KalVersion::kCurrent));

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

Hosk::ErrorStatus KalDispCompHatch::setHatchType(ZyGiHatchType type)
{
    // An enum variable can hold a number that names no enumerator, so the known types are listed
    // one by one.
    if (type != kZyGiHatchLines && type != kZyGiHatchNamed && type != kZyGiHatchSolid)
        return Hosk::eInvalidInput;
    setField(m_hatchType, type, desc(), kHatchType);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::setSpacing(double spacing)
{
    if (!(spacing > 0.0))
        return Hosk::eInvalidInput;
    setField(m_spacing, spacing, desc(), kSpacing);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::setIsDoubleHatch(bool isDouble)
{
    setField(m_isDoubleHatch, isDouble, desc(), kDoubleHatch);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompHatch::setUseAngleOfObject(bool use)
{
    setField(m_useAngleOfObject, use, desc(), kUseAngleOfObject);
    return Hosk::eOk;
}

ZyGiHatchPattern KalDispCompHatch::pattern() const
{
    // Angle and spacing shape a hatch of lines, whereas a named pattern takes angle and scale. The
    // named case leaves the switch for the name test below.
    switch (m_hatchType) {
    case kZyGiHatchLines:
        return ZyGiHatchPattern::lines(m_patternAngle, m_spacing, m_isDoubleHatch);
    case kZyGiHatchSolid:
        return ZyGiHatchPattern::solid();
    case kZyGiHatchNamed:
        break;
    }
    // The comparison is exact, so only the upper-case spelling gives a solid fill here.
    if (m_patternName == kSolidPatternName)
        return ZyGiHatchPattern::solid();
    return ZyGiHatchPattern::named(m_patternName, m_patternAngle, m_patternScale);
}

Hosk::ErrorStatus KalDispCompHatch::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::scaleBy(scale);
    if (status != Hosk::eOk)
        return status;
    // A negative factor counts by its size: with -2, scale 1 and spacing 1 both become 2.
    const double factor = std::abs(scale.lengthFactor());
    // Zero or NaN would be refused by the setters, so the hatch keeps its size and the call still
    // succeeds.
    if (!(factor > 0.0))
        return Hosk::eOk;
    const Hosk::ErrorStatus scaled = setPatternScale(m_patternScale * factor);
    return scaled != Hosk::eOk ? scaled : setSpacing(m_spacing * factor);
}

Hosk::ErrorStatus KalDispCompHatch::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDispCompEnt>(this, filer, [&] {
        // The name is held as UTF-8 but filed as a wide string; reading converts it back.
        filer->writeString(Hosk::fromUtf8(m_patternName));
        filer->writeDouble(m_patternAngle);
        filer->writeDouble(m_patternScale);
        filer->writeInt32(m_hatchType);
        filer->writeDouble(m_spacing);
        filer->writeBool(m_isDoubleHatch);
        filer->writeBool(m_useAngleOfObject);
    });
}

Hosk::ErrorStatus KalDispCompHatch::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDispCompEnt>(this, filer, [&](std::int16_t version) -> Hosk::ErrorStatus {
        std::wstring name;
        filer->readString(&name);
        m_patternName = Hosk::toUtf8(name);
        filer->readDouble(&m_patternAngle);
        filer->readDouble(&m_patternScale);
        // An older record ends after the pattern scale. Reading on would take values that belong
        // to whatever follows, so the remaining members are left as they are.
        if (version < kHatchTypeVersion)
            return Hosk::eOk;
        // Read as a plain integer, so that an unknown number is replaced before it reaches the
        // member.
        std::int32_t type = kZyGiHatchNamed;
        filer->readInt32(&type);
        filer->readDouble(&m_spacing);
        filer->readBool(&m_isDoubleHatch);
        filer->readBool(&m_useAngleOfObject);
        // A damaged record names no type: it fills by its pattern's name, as a new hatch does.
        m_hatchType =
            type == kZyGiHatchLines || type == kZyGiHatchSolid ? static_cast<ZyGiHatchType>(type) : kZyGiHatchNamed;
        return Hosk::eOk;
    });
}
