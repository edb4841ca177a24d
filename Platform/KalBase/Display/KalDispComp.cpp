/*
 * Changes and files the appearance switches of display components. Each setter checks its value
 * where a range applies, then hands field, value, class and parameter number to setField, which
 * the change records depend on. Filing is layered: each class handles its own fields in a lambda
 * and names its base class as the template argument of the shared helper. Values are filed without
 * names, so the write and read lambdas of a class must list the same fields in the same order.
 */
#include "Display/KalDispComp.h"

#include "Objects/KalFiling.h"

namespace {

// Both classes are defined with this spec, so a version change here affects both.
constexpr auto kSpec = ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

// Parameter numbers of the change records.
enum Parameter : std::int32_t {
    // The numbers run on by one to kByMaterialDisplay at 11, so an entry inserted in the middle
    // would renumber those after it. The hatch component starts its own at 21.
    kApplicable = 1,
    kInherited,
    kVisible,
    kColor,
    kLayer,
    kLinetype,
    kLinetypeScale,
    kLineWeight,
    kPlotStyle,
    kByMaterial,
    kByMaterialDisplay,
};

} // namespace

KAL_DEFINE_MEMBERS(KalDispComp, KalImpObj, kSpec);
KAL_DEFINE_MEMBERS(KalDispCompEnt, KalDispComp, kSpec);

Hosk::ErrorStatus KalDispComp::setIsApplicable(bool applicable)
{
    // The number is passed with the class that declares the field, also when the object is of a
    // subclass.
    setField(m_applicable, applicable, desc(), kApplicable);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispComp::setIsInherited(bool inherited)
{
    setField(m_inherited, inherited, desc(), kInherited);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispComp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeBool(m_applicable);
        filer->writeBool(m_inherited);
    });
}

Hosk::ErrorStatus KalDispComp::pmfInFields(ZyDbPmfFiler* filer)
{
    // The record's version is ignored because a single layout is read. A field added later would
    // have to test it, as the hatch component does.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readBool(&m_applicable);
        filer->readBool(&m_inherited);
    });
}

Hosk::ErrorStatus KalDispCompEnt::setIsVisible(bool visible)
{
    setField(m_visible, visible, desc(), kVisible);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setColorIndex(std::int16_t index)
{
    constexpr std::int16_t kLastPaletteIndex = 255;
    // Both ends are allowed: 0 and 255 pass, while -1 and 256 are refused and leave the colour as
    // it was.
    if (index < kInheritedColor || index > kLastPaletteIndex)
        return Hosk::eOutOfRange;
    setField(m_colorIndex, index, desc(), kColor);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setLayer(ZyDbObjectId layer)
{
    setField(m_layer, layer, desc(), kLayer);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setLinetype(ZyDbObjectId linetype)
{
    setField(m_linetype, linetype, desc(), kLinetype);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setLinetypeScale(double scale)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative scales.
    if (!(scale > 0.0))
        return Hosk::eInvalidInput;
    setField(m_linetypeScale, scale, desc(), kLinetypeScale);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setLineWeight(ZyDb::LineWeight weight)
{
    setField(m_lineWeight, weight, desc(), kLineWeight);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setPlotStyleName(const std::wstring& name)
{
    setField(m_plotStyleName, name, desc(), kPlotStyle);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setByMaterial(bool byMaterial)
{
    setField(m_byMaterial, byMaterial, desc(), kByMaterial);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::setByMaterialDisplay(bool byMaterial)
{
    setField(m_byMaterialDisplay, byMaterial, desc(), kByMaterialDisplay);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispCompEnt::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDispComp>(this, filer, [&] {
        filer->writeBool(m_visible);
        filer->writeInt16(m_colorIndex);
        filer->writeSoftPointerId(m_layer);
        filer->writeSoftPointerId(m_linetype);
        filer->writeDouble(m_linetypeScale);
        filer->writeInt16(m_lineWeight);
        filer->writeString(m_plotStyleName);
        filer->writeBool(m_byMaterial);
        filer->writeBool(m_byMaterialDisplay);
    });
}

Hosk::ErrorStatus KalDispCompEnt::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDispComp>(this, filer, [&](std::int16_t) {
        // The weight is filed as a 16-bit integer, so it is read into a local of that type and
        // converted afterwards.
        std::int16_t weight = ZyDb::kLnWtByBlock;
        filer->readBool(&m_visible);
        filer->readInt16(&m_colorIndex);
        filer->readSoftPointerId(&m_layer);
        filer->readSoftPointerId(&m_linetype);
        filer->readDouble(&m_linetypeScale);
        filer->readInt16(&weight);
        m_lineWeight = static_cast<ZyDb::LineWeight>(weight);
        filer->readString(&m_plotStyleName);
        filer->readBool(&m_byMaterial);
        filer->readBool(&m_byMaterialDisplay);
    });
}
