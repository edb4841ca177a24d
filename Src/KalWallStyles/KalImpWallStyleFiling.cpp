// The wall style's stored forms, its standard values and defaults, audit, summary and scaling.
#include "KalWallStyles/KalImpWallStyle.h"

#include "App/QuintorApp.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalRecordNames.h"
#include "KalWallStyles/KalStyleAudit.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalDbServices.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Overrides/KalOverride.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

// Versions up to this one were read by the older reader, which knew one opening endcap style.
constexpr std::int16_t kLastSingleOpeningEndcapVersion = 30;
// The exterior sides are stored from this version on.
constexpr std::int16_t kExteriorSidesVersion = 50;

// The registry section of the style's defaults and its values, in inches and millimetres.
constexpr const wchar_t* kRegistrySection = L"WallStyle";
constexpr const wchar_t* kBaseHeightValue = L"DefaultBaseHeight";
constexpr const wchar_t* kWidthValue = L"DefaultWidth";
constexpr double kImperialBaseHeight = 96.0;
constexpr double kMetricBaseHeight = 2500.0;
constexpr double kImperialWidth = 6.0;
constexpr double kMetricWidth = 150.0;

// The standard component: as wide as the wall, from minus half its width, with dimension bits 0x05.
constexpr double kHalfWidthBackwards = -0.5;
constexpr std::uint8_t kStandardDimCharacteristic = 0x05;

// Labels of the summary, and the texts of the justification by type.
constexpr std::int32_t kCleanupEnabledLabel = 15269;
constexpr std::int32_t kCleanupGroupDefLabel = 15270;
constexpr std::int32_t kCleanupRadiusLabel = 15271;
constexpr std::int32_t kWallEndcapLabel = 15272;
constexpr std::int32_t kFloorlineLabel = 15273;
constexpr std::int32_t kDoorEndcapLabel = 15274;
constexpr std::int32_t kOpeningEndcapLabel = 15275;
constexpr std::int32_t kWinAssemblyEndcapLabel = 15276;
constexpr std::int32_t kWindowEndcapLabel = 15277;
constexpr std::int32_t kRooflineLabel = 15278;
constexpr std::int32_t kComponentCountLabel = 15279;
constexpr std::int32_t kBaseHeightLabel = 15325;
constexpr std::int32_t kJustificationLabel = 15326;
constexpr std::int32_t kWidthLabel = 15328;
constexpr int kJustificationTexts[] = {kJustifyLeft, kJustifyCenter, kJustifyRight, kJustifyBaseline};

std::wstring text(int number)
{
    return QuintorApp::sStringFromResource(number, 0).str();
}

// The defaults for new walls, as every version from the one after the components has them.
void readDefaults(ZyDbPmfFiler* filer, std::uint16_t& settings, double& width, double& baseHeight, double& roofline,
                  double& floorline, double& radius, bool& cleanup, ZyDbObjectId& group,
                  KalArch::WallJustifType& justification)
{
    std::uint8_t storedJustification = KalArch::kJustifyBaseline;
    filer->readUInt16(&settings);
    filer->readDouble(&width);
    filer->readDouble(&baseHeight);
    filer->readDouble(&roofline);
    filer->readDouble(&floorline);
    filer->readDouble(&radius);
    filer->readBoolean(&cleanup);
    filer->readHardPointerId(&group);
    filer->readUInt8(&storedJustification);
    justification = static_cast<KalArch::WallJustifType>(storedJustification);
}

} // namespace

Hosk::ErrorStatus KalImpWallStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        filer->writeHardPointerId(m_wallEndcapStyle);
        filer->writeHardPointerId(m_openingEndcapStyle);
        filer->writeHardPointerId(m_windowEndcapStyle);
        filer->writeHardPointerId(m_doorEndcapStyle);
        filer->writeHardPointerId(m_winAssemblyEndcapStyle);
        filer->writeHardPointerId(m_shrinkwrapMaterial);
        const Hosk::ErrorStatus components = m_components.pmfOutFields(filer);
        if (components != Hosk::eOk) {
            return components;
        }
        filer->writeUInt16(m_defaultSettings);
        filer->writeDouble(m_defaultWidth);
        filer->writeDouble(m_defaultBaseHeight);
        filer->writeDouble(m_defaultRooflineOffset);
        filer->writeDouble(m_defaultFloorlineOffset);
        filer->writeDouble(m_defaultCleanupRadius);
        filer->writeBoolean(m_defaultCleanupEnabled);
        filer->writeHardPointerId(m_cleanupGroupDef);
        filer->writeUInt8(static_cast<std::uint8_t>(m_defaultJustification));
        filer->writeBoolean(m_positiveSideExterior);
        filer->writeBoolean(m_negativeSideExterior);
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalImpWallStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
        const Hosk::ErrorStatus status =
            version > kLastSingleOpeningEndcapVersion ? pmfInVandry(filer) : pmfInTobrask(filer, version);
        if (status != Hosk::eOk) {
            return status;
        }
        if (version < kExteriorSidesVersion) {
            m_positiveSideExterior = false;
            m_negativeSideExterior = false;
            return Hosk::eOk;
        }
        filer->readBoolean(&m_positiveSideExterior);
        filer->readBoolean(&m_negativeSideExterior);
        return filer->filerStatus();
    });
}

Hosk::ErrorStatus KalImpWallStyle::pmfInVandry(ZyDbPmfFiler* filer)
{
    filer->readHardPointerId(&m_wallEndcapStyle);
    filer->readHardPointerId(&m_openingEndcapStyle);
    filer->readHardPointerId(&m_windowEndcapStyle);
    filer->readHardPointerId(&m_doorEndcapStyle);
    filer->readHardPointerId(&m_winAssemblyEndcapStyle);
    filer->readHardPointerId(&m_shrinkwrapMaterial);
    const Hosk::ErrorStatus components = m_components.pmfInFields(filer);
    if (components != Hosk::eOk) {
        return components;
    }
    readDefaults(filer, m_defaultSettings, m_defaultWidth, m_defaultBaseHeight, m_defaultRooflineOffset,
                 m_defaultFloorlineOffset, m_defaultCleanupRadius, m_defaultCleanupEnabled, m_cleanupGroupDef,
                 m_defaultJustification);
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpWallStyle::pmfInTobrask(ZyDbPmfFiler* filer, std::int16_t version)
{
    // Styles of these versions knew one opening endcap style for every kind of opening. It belongs to the
    // opening endcap styles' migration, which takes it up once the drawing is read; the style itself keeps none.
    ZyDbObjectId legacyOpeningEndcap;
    filer->readHardPointerId(&m_wallEndcapStyle);
    filer->readHardPointerId(&legacyOpeningEndcap);
    if (filer->filerType() == ZyDb::kFileFiler && dbParent() != nullptr && filer->database() != nullptr) {
        KalOesMigrationCache::instance()
            .pmfValue(filer->database())
            .insert(*dbParent(), legacyOpeningEndcap, legacyOpeningEndcap);
    }
    const Hosk::ErrorStatus components = m_components.pmfInFields(filer);
    if (components != Hosk::eOk) {
        return components;
    }
    if (version == kLastSingleOpeningEndcapVersion) {
        readDefaults(filer, m_defaultSettings, m_defaultWidth, m_defaultBaseHeight, m_defaultRooflineOffset,
                     m_defaultFloorlineOffset, m_defaultCleanupRadius, m_defaultCleanupEnabled, m_cleanupGroupDef,
                     m_defaultJustification);
    } else {
        readRegistryDefaults(filer->database());
    }
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    if (filer->filerType() == ZyDb::kFileFiler && filer->database() != nullptr) {
        if (m_cleanupGroupDef.isNull()) {
            static_cast<void>(
                setDefaultCleanupGroupDefId(KalDictCleanupGroupDef::getStandardCleanupGroupDef(filer->database())));
        }
        // Styles of these versions had no shrink-wrap material.
        if (m_shrinkwrapMaterial.isNull()) {
            static_cast<void>(
                setShrinkwrapBodyMaterialId(KalDictMaterialDef::getStandardMaterialDef(filer->database())));
        }
    }
    return filer->filerStatus();
}

void KalImpWallStyle::readRegistryDefaults(ZyDbDatabase* database)
{
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    const double baseHeight =
        defaults.getUnitDependentDouble(kBaseHeightValue, imperial ? kImperialBaseHeight : kMetricBaseHeight, true);
    const double width = defaults.getUnitDependentDouble(kWidthValue, imperial ? kImperialWidth : kMetricWidth, true);
    // Negative values in the registry are not taken.
    static_cast<void>(setDefaultBaseHeight(baseHeight));
    static_cast<void>(setDefaultWidth(width));
}

Hosk::ErrorStatus KalImpWallStyle::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    if (!m_components.isEmpty()) {
        assertParentWriteEnabled();
        recordParameterChanged(kComponentsParam, KalDbWallStyle::desc());
        m_components.deleteAll();
    }
    auto component = std::make_unique<KalWallStyleComp>();
    const Hosk::ErrorStatus defaults = component->subSetDatabaseDefaults(database);
    if (defaults != Hosk::eOk) {
        return defaults;
    }
    component->position()->setWidth(KalInstanceBasedValue(0.0, 0.0, KalInstanceBasedValue::kAdd, true));
    component->position()->setEdgeOffset(
        KalInstanceBasedValue(0.0, kHalfWidthBackwards, KalInstanceBasedValue::kMultiply, true));
    component->setDimCharacteristic(kStandardDimCharacteristic);
    const Hosk::ErrorStatus added = addComponent(component);
    if (added != Hosk::eOk) {
        return added;
    }
    m_defaultJustification = KalArch::kJustifyBaseline;
    m_defaultCleanupEnabled = true;
    readRegistryDefaults(database);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk || database == nullptr) {
        return status;
    }
    if (m_wallEndcapStyle.isNull()) {
        static_cast<void>(setDefaultWallEndcapStyle(KalDictEndcapStyle::getStandardEndcapStyle(database)));
    }
    if (m_cleanupGroupDef.isNull()) {
        static_cast<void>(setDefaultCleanupGroupDefId(KalDictCleanupGroupDef::getStandardCleanupGroupDef(database)));
    }
    if (m_shrinkwrapMaterial.isNull()) {
        static_cast<void>(setShrinkwrapBodyMaterialId(KalDictMaterialDef::getStandardMaterialDef(database)));
    }
    if (const Hosk::ErrorStatus components = m_components.subSetDatabaseDefaults(database); components != Hosk::eOk) {
        return components;
    }
    KalDbServices* services = dbServices();
    if (services != nullptr && KalDbDictRecord::cast(services->hostObject()) != nullptr) {
        return ensureBoundsSpacesOverride(*services);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::ensureBoundsSpacesOverride(KalDbServices& record)
{
    if (KalOverrideCanBoundSpaces::overrideExists(record.hostObject())) {
        return Hosk::eOk;
    }
    auto boundsSpaces = std::make_unique<KalOverrideCanBoundSpaces>();
    boundsSpaces->setValue(KalOverrideCanBoundSpaces::kBoundsSpaces);
    std::unique_ptr<KalOverride> override = std::move(boundsSpaces);
    return record.appendOverride(override);
}

Hosk::ErrorStatus KalImpWallStyle::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::audit(info);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbDatabase* drawing = database();
    if (dbParent() != nullptr && drawing != nullptr) {
        static_cast<void>(Kal::auditStyleReference(
            info, text(kAuditWallEndcapStyle), m_wallEndcapStyle, KalDbEndcapStyle::desc(),
            [drawing] { return KalDictEndcapStyle::getStandardEndcapStyle(drawing); },
            [this](ZyDbObjectId standard) { return setDefaultWallEndcapStyle(standard); }));
        // The opening defaults start unset, and the setters cannot unset them, so an unset one is sound: the
        // opening then keeps to its own endcap style or none.
        constexpr bool kAllowNull = true;
        using Setter = Hosk::ErrorStatus (KalImpWallStyle::*)(ZyDbObjectId);
        const struct {
            KalWallStyleString label;
            ZyDbObjectId reference;
            Setter set;
        } openingDefaults[] = {
            {kAuditOpeningEndcapStyle, m_openingEndcapStyle, &KalImpWallStyle::setDefaultOpeningOpeningEndcapStyle},
            {kAuditWindowEndcapStyle, m_windowEndcapStyle, &KalImpWallStyle::setDefaultWindowOpeningEndcapStyle},
            {kAuditDoorEndcapStyle, m_doorEndcapStyle, &KalImpWallStyle::setDefaultDoorOpeningEndcapStyle},
            {kAuditWinAssemblyEndcapStyle, m_winAssemblyEndcapStyle,
             &KalImpWallStyle::setDefaultWinAssemblyOpeningEndcapStyle},
        };
        for (const auto& openingDefault : openingDefaults) {
            static_cast<void>(Kal::auditStyleReference(
                info, text(openingDefault.label), openingDefault.reference, KalDbOpeningEndcapStyle::desc(),
                [drawing] { return KalDictOpeningEndcapStyle::getStandardOes(drawing); },
                [this, set = openingDefault.set](ZyDbObjectId standard) { return (this->*set)(standard); },
                kAllowNull));
        }
    }
    return m_components.audit(info);
}

void KalImpWallStyle::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpDictRecord::getReferencedObjects(references);
    for (const ZyDbObjectId& id : {m_wallEndcapStyle, m_openingEndcapStyle, m_windowEndcapStyle, m_doorEndcapStyle,
                                   m_winAssemblyEndcapStyle, m_cleanupGroupDef, m_shrinkwrapMaterial}) {
        if (!id.isNull()) {
            references.add(id);
        }
    }
    for (int index = 0; index < numComponents(); ++index) {
        const KalWallStyleComp* component = getComponentAt(index);
        if (component != nullptr && !component->materialId().isNull()) {
            references.add(component->materialId());
        }
    }
}

Hosk::ErrorStatus KalImpWallStyle::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpDictRecord::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kWallEndcapLabel, Kal::recordName(m_wallEndcapStyle));
    summary.add(kOpeningEndcapLabel, Kal::recordName(m_openingEndcapStyle));
    summary.add(kWindowEndcapLabel, Kal::recordName(m_windowEndcapStyle));
    summary.add(kDoorEndcapLabel, Kal::recordName(m_doorEndcapStyle));
    summary.add(kWinAssemblyEndcapLabel, Kal::recordName(m_winAssemblyEndcapStyle));
    const auto uses = [this](DefaultSetting setting) { return (m_defaultSettings & setting) != 0; };
    if (uses(kUseDefaultCleanupGroupDef)) {
        summary.add(kCleanupGroupDefLabel, Kal::recordName(m_cleanupGroupDef));
    }
    if (uses(kUseDefaultBaseHeight)) {
        summary.add(kBaseHeightLabel, m_defaultBaseHeight);
    }
    if (uses(kUseDefaultWidth)) {
        summary.add(kWidthLabel, m_defaultWidth);
    }
    if (uses(kUseDefaultJustification)) {
        const bool known =
            m_defaultJustification >= KalArch::kJustifyLeft && m_defaultJustification <= KalArch::kJustifyBaseline;
        summary.add(kJustificationLabel, text(known ? kJustificationTexts[m_defaultJustification] : kJustifyCenter));
    }
    if (uses(kUseDefaultCleanupEnabled)) {
        summary.add(kCleanupEnabledLabel, text(m_defaultCleanupEnabled ? kCleanupOn : kCleanupOff));
    }
    if (uses(kUseDefaultCleanupRadius)) {
        summary.add(kCleanupRadiusLabel, m_defaultCleanupRadius);
    }
    if (uses(kUseDefaultRooflineOffset)) {
        summary.add(kRooflineLabel, m_defaultRooflineOffset);
    }
    if (uses(kUseDefaultFloorlineOffset)) {
        summary.add(kFloorlineLabel, m_defaultFloorlineOffset);
    }
    summary.add(kComponentCountLabel, std::int32_t{numComponents()});
    for (int index = 0; index < numComponents(); ++index) {
        if (const KalWallStyleComp* component = getComponentAt(index)) {
            const Hosk::ErrorStatus componentStatus = component->summaryInfo(summary);
            if (componentStatus != Hosk::eOk) {
                return componentStatus;
            }
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallStyle::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    const double sx = std::fabs(scale.xFactor());
    const double sy = std::fabs(scale.yFactor());
    const double sz = std::fabs(scale.zFactor());
    static_cast<void>(setDefaultBaseHeight(m_defaultBaseHeight * sz));
    static_cast<void>(setDefaultWidth(m_defaultWidth * sy));
    static_cast<void>(setDefaultCleanupRadius(m_defaultCleanupRadius * sx));
    static_cast<void>(setDefaultRooflineOffset(m_defaultRooflineOffset * sz));
    static_cast<void>(setDefaultFloorlineOffset(m_defaultFloorlineOffset * sz));
    return m_components.scaleBy(scale);
}
