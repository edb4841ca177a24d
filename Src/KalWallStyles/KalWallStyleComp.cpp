/*
 * Holds the data of one wall layer and owns the position object that places it. The setters hand
 * their values to setField with a parameter number, while a change made inside the position
 * arrives through parameterChanged and is recorded as a change of the component. Copying,
 * auditing, scaling, filing and the summary handle the component's own fields and pass the rest on
 * to the position. They use m_position without a null test, so the constructors and the reader
 * must leave one there.
 */
#include "KalWallStyles/KalWallStyleComp.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalWallStyleStrings.h"

#include "KalWallStyles/KalRecordNames.h"
#include "KalWallStyles/KalStyleAudit.h"

#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalFiling.h"
#include "Objects/KalImpArray.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Utils/KalClassDisplayName.h"

#include "ZyDbPmfFiler.h"

#include <cwchar>

namespace {

constexpr std::int16_t kBirthVersion = 1;
// The identifier and the material are stored from this version on, the type and the dimension bits from the
// next; the identifier of an older component follows the count of the array that reads it.
constexpr std::int16_t kIdVersion = 40;
constexpr std::int16_t kTypeVersion = 50;
constexpr std::uint16_t kFirstLegacyId = 100;
// The labels of the summary.
constexpr std::int32_t kNameLabel = 15321;
constexpr std::int32_t kPriorityLabel = 15322;
constexpr std::int32_t kMaterialLabel = 14963;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallStyleComp, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallStyleComp::KalWallStyleComp()
    : m_name(QuintorApp::sStringFromResource(kUnnamedComponent, 0)), m_position(std::make_unique<KalWallStyleCompPos>())
{
    // Changes inside the position reach parameterChanged of this component through the parent
    // link.
    m_position->setParent(this);
}

// The copy gets a position of its own, cloned from the other's, so that editing one component
// leaves the other untouched. That clone must be parented to the copy, not to the source. The
// identifier is copied as well.
KalWallStyleComp::KalWallStyleComp(const KalWallStyleComp& other)
    : KalImpObj(other), m_name(other.m_name), m_position(std::make_unique<KalWallStyleCompPos>(*other.m_position)),
      m_priority(other.m_priority), m_id(other.m_id), m_materialId(other.m_materialId),
      m_componentType(other.m_componentType), m_dimCharacteristic(other.m_dimCharacteristic)
{
    m_position->setParent(this);
}

Hosk::ErrorStatus KalWallStyleComp::setName(const wchar_t* name)
{
    if (name == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The terminating zero is not counted: 255 characters pass, 256 are refused.
    if (std::wcslen(name) >= static_cast<std::size_t>(kMaxNameLength)) {
        return Hosk::eTextTooLong;
    }
    setField(m_name, KalRmCString(name), desc(), kNameParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleComp::setPriority(std::int32_t priority)
{
    // The stored field has 16 signed bits: a larger priority would read back negative and win every joint.
    if (priority < 0 || priority > kMaxPriority) {
        return Hosk::eInvalidInput;
    }
    setField(m_priority, priority, desc(), kPriorityParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleComp::setMaterialId(ZyDbObjectId materialId)
{
    if (materialId.isNull()) {
        return Hosk::eInvalidInput;
    }
    // setField tells whether the value changed; only then is the parent told that its references
    // did, so setting the same material again reports nothing.
    if (setField(m_materialId, materialId, desc(), kMaterialParam)) {
        recordParentReferencesModified();
    }
    return Hosk::eOk;
}

void KalWallStyleComp::setComponentType(ComponentType componentType)
{
    setField(m_componentType, componentType, desc(), kComponentTypeParam);
}

void KalWallStyleComp::setDimCharacteristic(std::uint8_t bits)
{
    setField(m_dimCharacteristic, bits, desc(), kDimCharacteristicParam);
}

void KalWallStyleComp::resetDimCharacteristic()
{
    // Spelled out instead of calling setField, so that a record is made even when the bits are
    // already 0. The write check and the record come before the assignment.
    assertParentWriteEnabled();
    recordParameterChanged(kDimCharacteristicParam, desc());
    m_dimCharacteristic = 0;
}

Hosk::ErrorStatus KalWallStyleComp::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalWallStyleComp* component = cast(source);
    if (status != Hosk::eOk || component == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_name = component->m_name;
    m_id = component->m_id;
    m_priority = component->m_priority;
    // Copies into the existing position instead of replacing it, so pointers handed out by
    // position() stay valid.
    const Hosk::ErrorStatus position = m_position->copyFrom(component->m_position.get());
    if (position != Hosk::eOk) {
        return position;
    }
    m_materialId = component->m_materialId;
    m_componentType = component->m_componentType;
    m_dimCharacteristic = component->m_dimCharacteristic;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleComp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeString(m_name.str());
        // setPriority admits at most 32767, so the cast keeps the value; 40000 would be stored as
        // -25536.
        filer->writeInt16(static_cast<std::int16_t>(m_priority));
        const Hosk::ErrorStatus position = Kal::writeObject(filer, m_position.get());
        if (position != Hosk::eOk) {
            return position;
        }
        // The identifier and the material form one version step in pmfInFields, the type and the
        // bits the next, so the order here must match both.
        filer->writeUInt16(m_id);
        filer->writeHardPointerId(m_materialId);
        filer->writeInt16(static_cast<std::int16_t>(m_componentType));
        filer->writeUInt8(m_dimCharacteristic);
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallStyleComp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t version) {
        std::wstring name;
        std::int16_t priority = 0;
        filer->readString(&name);
        filer->readInt16(&priority);
        m_name = KalRmCString(std::move(name));
        m_priority = priority;
        const Hosk::ErrorStatus position = Kal::readObjectAs(filer, m_position, KalOwner(this), true);
        // Tested before the status, so that even a failed read leaves a position for the methods
        // that use it without a null test.
        if (m_position == nullptr) {
            // A component always has a position: a stored null one is the default.
            m_position = std::make_unique<KalWallStyleCompPos>();
            m_position->setParent(this);
        }
        if (position != Hosk::eOk) {
            return position;
        }
        if (version >= kIdVersion) {
            filer->readUInt16(&m_id);
            filer->readHardPointerId(&m_materialId);
        } else {
            const KalImpArray* array = KalImpArray::cast(impParent());
            // With two components counted in the array the identifier is 102, without an array it
            // is 100. The count at the moment of reading decides, so the numbers differ only if
            // the array grows as its components are read.
            m_id = static_cast<std::uint16_t>(kFirstLegacyId + (array != nullptr ? array->count() : 0));
            // Components of these versions had no material of their own.
            if (ZyDbDatabase* drawing = database(); drawing != nullptr) {
                m_materialId = KalDictMaterialDef::getStandardMaterialDef(drawing);
            }
        }
        // Versions 40 to 49 hold an identifier and a material but no type or bits. Both are reset
        // first, so that an object read into a second time keeps no earlier values.
        m_componentType = kUntypedComponent;
        m_dimCharacteristic = 0;
        if (version >= kTypeVersion) {
            std::int16_t componentType = kStandardComponent;
            filer->readInt16(&componentType);
            filer->readUInt8(&m_dimCharacteristic);
            m_componentType = static_cast<ComponentType>(componentType);
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalWallStyleComp::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpObj::audit(info);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbDatabase* drawing = database();
    // The replacement is the drawing's standard material, so a component outside a drawing skips
    // this check. The repair goes through setMaterialId and is recorded like an edit. A failure
    // here ends the audit before the position's turn.
    if (dbParent() != nullptr && drawing != nullptr) {
        const Hosk::ErrorStatus material = Kal::auditStyleReference(
            info, Kal::classTypeToDisplayName(KalDbMaterialDef::desc()), m_materialId, KalDbMaterialDef::desc(),
            [drawing] { return KalDictMaterialDef::getStandardMaterialDef(drawing); },
            [this](ZyDbObjectId standard) { return setMaterialId(standard); });
        if (material != Hosk::eOk) {
            return material;
        }
    }
    return m_position->audit(info);
}

Hosk::ErrorStatus KalWallStyleComp::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpObj::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk || database == nullptr || !m_materialId.isNull()) {
        return status;
    }
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(database);
    // A drawing without a standard material is no error and leaves the id null. The test is needed
    // because setMaterialId answers eInvalidInput to a null id.
    return standard.isNull() ? Hosk::eOk : setMaterialId(standard);
}

Hosk::ErrorStatus KalWallStyleComp::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpObj::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kNameLabel, m_name.str());
    summary.add(kPriorityLabel, m_priority);
    const Hosk::ErrorStatus position = m_position->summaryInfo(summary);
    if (position != Hosk::eOk) {
        return position;
    }
    summary.add(kMaterialLabel, Kal::recordName(m_materialId));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallStyleComp::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    return status != Hosk::eOk ? status : m_position->scaleBy(scale);
}

void KalWallStyleComp::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    // When an elevation changes, the position has appended a record naming itself, so that one is
    // the last here. The component adds kPositionParam with itself as the object, on top of the
    // finer records.
    if (last != nullptr && last->object() == m_position.get()) {
        records.append(kPositionParam, desc(), KalParam::kAllFlags, this);
        return;
    }
    KalImpObj::parameterChanged(records);
}
