#include "KalWallStyles/KalImpWallStyle.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Objects/KalParamInfo.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 1;

// The defaults for new walls record no change: no wall follows them once it is made.
template <class T>
Hosk::ErrorStatus storeDefault(const KalImpWallStyle& style, T& field, const T& value)
{
    if (field != value) {
        style.assertParentWriteEnabled();
        field = value;
    }
    return Hosk::eOk;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallStyle, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpWallStyle::KalImpWallStyle()
{
    m_components.setParent(this);
}

KalImpWallStyle::KalImpWallStyle(const KalImpWallStyle& other)
    : KalImpDictRecord(other), m_components(other.m_components), m_wallEndcapStyle(other.m_wallEndcapStyle),
      m_openingEndcapStyle(other.m_openingEndcapStyle), m_windowEndcapStyle(other.m_windowEndcapStyle),
      m_doorEndcapStyle(other.m_doorEndcapStyle), m_winAssemblyEndcapStyle(other.m_winAssemblyEndcapStyle),
      m_shrinkwrapMaterial(other.m_shrinkwrapMaterial), m_defaultSettings(other.m_defaultSettings),
      m_defaultWidth(other.m_defaultWidth), m_defaultBaseHeight(other.m_defaultBaseHeight),
      m_defaultRooflineOffset(other.m_defaultRooflineOffset), m_defaultFloorlineOffset(other.m_defaultFloorlineOffset),
      m_defaultCleanupRadius(other.m_defaultCleanupRadius), m_defaultCleanupEnabled(other.m_defaultCleanupEnabled),
      m_cleanupGroupDef(other.m_cleanupGroupDef), m_defaultJustification(other.m_defaultJustification),
      m_positiveSideExterior(other.m_positiveSideExterior), m_negativeSideExterior(other.m_negativeSideExterior)
{
    m_components.setParent(this);
}

KalImpWallStyle::~KalImpWallStyle() = default;

KalWallStyleComp* KalImpWallStyle::getComponentAt(int index) const
{
    return m_components.atAs<KalWallStyleComp>(index);
}

void KalImpWallStyle::makeIdUnique(KalWallStyleComp& component) const
{
    int found = -1;
    if (component.id() != 0 && findComponent(component.id(), found)) {
        component.setId(0);
    }
    if (component.id() != 0) {
        return;
    }
    std::uint16_t id = kFirstComponentId;
    for (int index = 0; index < numComponents(); ++index) {
        const KalWallStyleComp* existing = getComponentAt(index);
        if (existing != nullptr && existing->id() >= id) {
            id = static_cast<std::uint16_t>(existing->id() + 1);
        }
    }
    component.setId(id);
}

Hosk::ErrorStatus KalImpWallStyle::addComponent(std::unique_ptr<KalWallStyleComp>& component)
{
    return insertComponentAt(numComponents(), component);
}

Hosk::ErrorStatus KalImpWallStyle::insertComponentAt(int index, std::unique_ptr<KalWallStyleComp>& component)
{
    if (component == nullptr) {
        return Hosk::eNullPointer;
    }
    if (index < 0 || index > numComponents()) {
        return Hosk::eBadIndex;
    }
    makeIdUnique(*component);
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, KalDbWallStyle::desc());
    std::unique_ptr<KalImpObj> element = std::move(component);
    const Hosk::ErrorStatus status = m_components.insertAt(index, element);
    if (status != Hosk::eOk) {
        component.reset(static_cast<KalWallStyleComp*>(element.release()));
    }
    return status;
}

Hosk::ErrorStatus KalImpWallStyle::removeComponentAt(int index)
{
    if (index < 0 || index >= numComponents()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, KalDbWallStyle::desc());
    return m_components.deleteAt(index);
}

Hosk::ErrorStatus KalImpWallStyle::swapComponentsAt(int first, int second)
{
    if (first < 0 || first >= numComponents() || second < 0 || second >= numComponents()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kComponentsParam, KalDbWallStyle::desc());
    return first == second ? Hosk::eOk : m_components.swap(first, second);
}

bool KalImpWallStyle::findComponent(const wchar_t* name, int& index) const
{
    if (name == nullptr) {
        return false;
    }
    for (int candidate = 0; candidate < numComponents(); ++candidate) {
        const KalWallStyleComp* component = getComponentAt(candidate);
        if (component != nullptr && component->name().CompareNoCase(name) == 0) {
            index = candidate;
            return true;
        }
    }
    return false;
}

bool KalImpWallStyle::findComponent(std::uint16_t id, int& index) const
{
    for (int candidate = 0; candidate < numComponents(); ++candidate) {
        const KalWallStyleComp* component = getComponentAt(candidate);
        if (component != nullptr && component->id() == id) {
            index = candidate;
            return true;
        }
    }
    return false;
}

KalWallStyleComp* KalImpWallStyle::getComponent(std::uint16_t id) const
{
    int index = -1;
    return findComponent(id, index) ? getComponentAt(index) : nullptr;
}

Hosk::ErrorStatus KalImpWallStyle::setComponentTypeAt(int index, KalWallStyleComp::ComponentType type)
{
    KalWallStyleComp* component = getComponentAt(index);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    component->setComponentType(type);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::setComponentType(std::uint16_t id, KalWallStyleComp::ComponentType type)
{
    int index = -1;
    return findComponent(id, index) ? setComponentTypeAt(index, type) : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpWallStyle::setComponentDimCharacteristicAt(int index, std::uint8_t bits)
{
    KalWallStyleComp* component = getComponentAt(index);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    component->setDimCharacteristic(bits);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::setComponentDimCharacteristic(std::uint16_t id, std::uint8_t bits)
{
    int index = -1;
    return findComponent(id, index) ? setComponentDimCharacteristicAt(index, bits) : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpWallStyle::setReference(ZyDbObjectId& field, ZyDbObjectId id, Parameter parameter)
{
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (setField(field, id, KalDbWallStyle::desc(), parameter)) {
        recordParentReferencesModified();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultWallEndcapStyle(ZyDbObjectId id)
{
    return setReference(m_wallEndcapStyle, id, kWallEndcapStyleParam);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultOpeningOpeningEndcapStyle(ZyDbObjectId id)
{
    return setReference(m_openingEndcapStyle, id, kOpeningOpeningEndcapStyleParam);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultWindowOpeningEndcapStyle(ZyDbObjectId id)
{
    return setReference(m_windowEndcapStyle, id, kWindowOpeningEndcapStyleParam);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultDoorOpeningEndcapStyle(ZyDbObjectId id)
{
    return setReference(m_doorEndcapStyle, id, kDoorOpeningEndcapStyleParam);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultWinAssemblyOpeningEndcapStyle(ZyDbObjectId id)
{
    return setReference(m_winAssemblyEndcapStyle, id, kWinAssemblyOpeningEndcapStyleParam);
}

Hosk::ErrorStatus KalImpWallStyle::setShrinkwrapBodyMaterialId(ZyDbObjectId id)
{
    return setReference(m_shrinkwrapMaterial, id, kShrinkwrapMaterialParam);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultCleanupGroupDefId(ZyDbObjectId id)
{
    if (id == m_cleanupGroupDef) {
        return Hosk::eOk;
    }
    // Only the references change: no listener reads the default cleanup group of a style.
    assertParentWriteEnabled();
    m_cleanupGroupDef = id;
    recordParentReferencesModified();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::setNotNegative(double& field, double value)
{
    return value < 0.0 ? Hosk::eInvalidInput : storeDefault(*this, field, value);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultBaseHeight(double height)
{
    return setNotNegative(m_defaultBaseHeight, height);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultWidth(double width)
{
    return setNotNegative(m_defaultWidth, width);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultCleanupRadius(double radius)
{
    return setNotNegative(m_defaultCleanupRadius, radius);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultRooflineOffset(double offset)
{
    return storeDefault(*this, m_defaultRooflineOffset, offset);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultFloorlineOffset(double offset)
{
    return storeDefault(*this, m_defaultFloorlineOffset, offset);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultCleanupEnabled(bool enabled)
{
    return storeDefault(*this, m_defaultCleanupEnabled, enabled);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultJustificationType(KalArch::WallJustifType type)
{
    return storeDefault(*this, m_defaultJustification, type);
}

Hosk::ErrorStatus KalImpWallStyle::setDefaultSettings(std::uint16_t settings)
{
    return storeDefault(*this, m_defaultSettings, settings);
}

Hosk::ErrorStatus KalImpWallStyle::setPositiveSideAsExterior(bool exterior)
{
    setField(m_positiveSideExterior, exterior, KalDbWallStyle::desc(), kExteriorSideParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::setNegativeSideAsExterior(bool exterior)
{
    setField(m_negativeSideExterior, exterior, KalDbWallStyle::desc(), kExteriorSideParam);
    return Hosk::eOk;
}

ZyDbObjectId KalImpWallStyle::getMaterialId(std::int32_t key) const
{
    return key == kShrinkwrapMaterialKey ? m_shrinkwrapMaterial : ZyDbObjectId::kNull;
}

void KalImpWallStyle::getMaterialIds(std::int32_t kind, std::vector<std::uint16_t>& ids,
                                     std::vector<ZyDbObjectId>& materials) const
{
    if (kind != kComponentMaterialsKind) {
        return;
    }
    for (int index = 0; index < numComponents(); ++index) {
        if (const KalWallStyleComp* component = getComponentAt(index)) {
            ids.push_back(component->id());
            materials.push_back(component->materialId());
        }
    }
}

void KalImpWallStyle::getMaterialComponents(std::vector<std::int32_t>& ids, std::vector<std::wstring>& names,
                                            std::vector<ZyDbObjectId>& materials) const
{
    for (int index = 0; index < numComponents(); ++index) {
        if (const KalWallStyleComp* component = getComponentAt(index)) {
            ids.push_back(component->id());
            names.push_back(component->name().str());
            materials.push_back(component->materialId());
        }
    }
    ids.push_back(kShrinkwrapMaterialKey);
    names.push_back(QuintorApp::sStringFromResource(kShrinkWrapMaterial, 0).str());
    materials.push_back(m_shrinkwrapMaterial);
}

Hosk::ErrorStatus KalImpWallStyle::setMaterialComponents(const std::vector<std::int32_t>& ids,
                                                         const std::vector<ZyDbObjectId>& materials)
{
    const std::size_t pairs = std::min(ids.size(), materials.size());
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        if (ids[pair] == kShrinkwrapMaterialKey) {
            static_cast<void>(setShrinkwrapBodyMaterialId(materials[pair]));
        } else if (KalWallStyleComp* component = getComponent(static_cast<std::uint16_t>(ids[pair]))) {
            static_cast<void>(component->setMaterialId(materials[pair]));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpWallStyle* style = cast(source);
    if (status != Hosk::eOk || style == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    if (style == this) {
        return Hosk::eOk;
    }
    m_wallEndcapStyle = style->m_wallEndcapStyle;
    m_openingEndcapStyle = style->m_openingEndcapStyle;
    m_windowEndcapStyle = style->m_windowEndcapStyle;
    m_doorEndcapStyle = style->m_doorEndcapStyle;
    m_winAssemblyEndcapStyle = style->m_winAssemblyEndcapStyle;
    m_shrinkwrapMaterial = style->m_shrinkwrapMaterial;
    const Hosk::ErrorStatus components = m_components.copyFrom(&style->m_components);
    if (components != Hosk::eOk) {
        return components;
    }
    m_defaultSettings = style->m_defaultSettings;
    m_defaultWidth = style->m_defaultWidth;
    m_defaultBaseHeight = style->m_defaultBaseHeight;
    m_defaultRooflineOffset = style->m_defaultRooflineOffset;
    m_defaultFloorlineOffset = style->m_defaultFloorlineOffset;
    m_defaultCleanupRadius = style->m_defaultCleanupRadius;
    m_defaultCleanupEnabled = style->m_defaultCleanupEnabled;
    m_cleanupGroupDef = style->m_cleanupGroupDef;
    m_defaultJustification = style->m_defaultJustification;
    m_positiveSideExterior = style->m_positiveSideExterior;
    m_negativeSideExterior = style->m_negativeSideExterior;
    return Hosk::eOk;
}

void KalImpWallStyle::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    if (last != nullptr && last->comesFrom(KalWallStyleComp::desc())) {
        records.append(kComponentsParam, KalDbWallStyle::desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpDictRecord::parameterChanged(records);
}
