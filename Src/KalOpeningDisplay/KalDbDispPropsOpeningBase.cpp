/*
 * Keeps the custom blocks, the muntins blocks and the flag byte of opening display properties, and
 * passes the database operations on to both lists. A setter leaves early when there is nothing to
 * do, then asserts write access, records the parameter and only then alters the data. Scaling,
 * defaults, audit and copying run the base class first and the lists after it, while filing covers
 * just the custom blocks and the flags. A change inside a block is turned by parameterChanged into
 * a change of the list that holds it.
 */
#include "KalOpeningDisplay/KalDbDispPropsOpeningBase.h"

#include "App/QuintorAppDescription.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"

#include "Display/KalGsMarkerScopes.h"
#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"

#include "HoskString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
// The versions that records of these properties were written with; versions 1 and 2 hold no fields of theirs.
constexpr std::array<std::int16_t, 8> kKnownVersions = {1, 2, 20, 30, 40, 50, 60, 70};
constexpr std::int16_t kFirstVersionWithFields = 20;

// Keeps the earlier of two results. Both arguments are evaluated before the call, so a failed step
// does not stop the next one: with a failure first and eOk second, the second step has still run
// and the failure is returned.
Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsOpeningBase, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_OPENINGBASE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsOpeningBaseName, -1));

// The lists are members, so the parent pointer they get here stays valid for as long as they
// exist.
KalDbDispPropsOpeningBase::KalDbDispPropsOpeningBase()
{
    m_muntinsBlocks.setParent(static_cast<KalDbServices*>(this));
    m_customBlocks.setParent(static_cast<KalDbServices*>(this));
}

KalDbDispPropsOpeningBase::~KalDbDispPropsOpeningBase() = default;

std::uint8_t KalDbDispPropsOpeningBase::flags() const
{
    assertReadEnabled();
    return m_flags;
}

int KalDbDispPropsOpeningBase::customBlockCount() const
{
    assertReadEnabled();
    return m_customBlocks.count();
}

KalCustomOpeningBlock* KalDbDispPropsOpeningBase::customBlockAt(int index) const
{
    assertReadEnabled();
    return m_customBlocks.atAs<KalCustomOpeningBlock>(index);
}

// Takes the block through a pointer reference so that ownership can come back: whatever append
// leaves in the element is returned to the caller, who still holds the block if the list did not
// take it. The changes are recorded before the append, so they stand even when it fails.
Hosk::ErrorStatus KalDbDispPropsOpeningBase::addCustomBlock(std::unique_ptr<KalCustomOpeningBlock>& block)
{
    if (block == nullptr) {
        return Hosk::eNullArgument;
    }
    assertWriteEnabled();
    recordParameterChanged(kCustomBlocksParam, desc());
    // The number 1 means the component list only together with the base class descriptor; under
    // this class's own descriptor 1 is kDisableCustomBlocksParam. The two descriptors must not be
    // swapped.
    recordParameterChanged(kComponentsChangedParam, KalDbDispProps::desc());
    std::unique_ptr<KalImpObj> element = std::move(block);
    const Hosk::ErrorStatus status = m_customBlocks.append(element);
    block.reset(static_cast<KalCustomOpeningBlock*>(element.release()));
    // Custom blocks refer to block table records, so a change of this list also changes what
    // getReferencedObjects reports. The muntins methods make no such call.
    recordReferencesModified();
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::removeCustomBlockAt(int index)
{
    // Tested before write access is asserted, so a bad index records nothing. With three blocks, 0
    // to 2 pass and -1 and 3 are refused.
    if (index < 0 || index >= m_customBlocks.count()) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    recordParameterChanged(kCustomBlocksParam, desc());
    recordParameterChanged(kComponentsChangedParam, KalDbDispProps::desc());
    const Hosk::ErrorStatus status = m_customBlocks.deleteAt(index);
    recordReferencesModified();
    return status;
}

// Sets or clears one bit and leaves the other as it is. From the initial 0x02, disabling custom
// blocks gives 0x03, and then clearing the cut plane bit gives 0x01. Asking for the state a bit
// already has returns eOk without needing write access or recording a change.
Hosk::ErrorStatus KalDbDispPropsOpeningBase::setFlag(Flag flag, bool on, Parameter parameter, bool listChanges)
{
    if (((m_flags & flag) != 0) == on) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
    if (listChanges) {
        recordParameterChanged(kComponentsChangedParam, KalDbDispProps::desc());
    }
    m_flags = static_cast<std::uint8_t>(on ? m_flags | flag : m_flags & ~flag);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::setDisableCustomBlocks(bool disable)
{
    // The last argument also records a change of the component list, which the cut plane switch
    // below does not need.
    return setFlag(kCustomBlocksDisabled, disable, kDisableCustomBlocksParam, true);
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::setRespectContainerCutPlane(bool respect)
{
    return setFlag(kRespectContainerCutPlane, respect, kRespectCutPlaneParam, false);
}

int KalDbDispPropsOpeningBase::muntinsBlockCount() const
{
    assertReadEnabled();
    return m_muntinsBlocks.count();
}

KalMuntinsBlock* KalDbDispPropsOpeningBase::muntinsBlockAt(int index) const
{
    assertReadEnabled();
    return m_muntinsBlocks.atAs<KalMuntinsBlock>(index);
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::addMuntinsBlock(std::unique_ptr<KalMuntinsBlock>& block)
{
    if (block == nullptr) {
        return Hosk::eNullArgument;
    }
    assertWriteEnabled();
    recordParameterChanged(kMuntinsBlocksParam, desc());
    std::unique_ptr<KalImpObj> element = std::move(block);
    const Hosk::ErrorStatus status = m_muntinsBlocks.append(element);
    // Ownership returns as in addCustomBlock: the caller's pointer receives whatever append left
    // behind.
    block.reset(static_cast<KalMuntinsBlock*>(element.release()));
    return status;
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::removeMuntinsBlockAt(int index)
{
    if (index < 0 || index >= m_muntinsBlocks.count()) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    recordParameterChanged(kMuntinsBlocksParam, desc());
    return m_muntinsBlocks.deleteAt(index);
}

KalMuntinsBlock* KalDbDispPropsOpeningBase::getMuntinsBlock(const KalRmCString& name, int& index) const
{
    for (int position = 0; position < muntinsBlockCount(); ++position) {
        KalMuntinsBlock* block = m_muntinsBlocks.atAs<KalMuntinsBlock>(position);
        // Null entries are skipped but still counted, so the index handed back is the position in
        // the list itself and can go straight to removeMuntinsBlockAt.
        if (block != nullptr && block->blockName().str() == name.str()) {
            index = position;
            return block;
        }
    }
    return nullptr;
}

// Names and components grow in step, and entry n of one belongs to entry n of the other. A null
// block therefore still adds an entry to both instead of being passed over.
void KalDbDispPropsOpeningBase::getDisplayComponents(std::vector<std::wstring>& names,
                                                     std::vector<const KalImpObj*>& components) const
{
    // Custom blocks count as components only while a marker map is being built, named by their blocks.
    if (KalGsMarkerInfoMap::collectCustomBlockComponents()) {
        for (int index = 0; index < m_customBlocks.count(); ++index) {
            const KalCustomOpeningBlock* block = m_customBlocks.atAs<KalCustomOpeningBlock>(index);
            std::wstring name = HoskString::none;
            if (block != nullptr) {
                // The record is opened for read just to fetch its name; if that fails, the block
                // is listed under the name set above.
                const ZyDbObjectPointer<ZyDbBlockTableRecord> record(block->blockId(), ZyDb::kForRead);
                if (record.openStatus() == Hosk::eOk)
                    name = record->getName();
            }
            names.push_back(name);
            components.push_back(block);
        }
    }
    for (int index = 0; index < m_muntinsBlocks.count(); ++index) {
        const KalMuntinsBlock* block = m_muntinsBlocks.atAs<KalMuntinsBlock>(index);
        names.push_back(block != nullptr ? block->blockName().str() : std::wstring());
        components.push_back(block);
    }
}

// Looks only at the newest record to see which kind of block it came from. The list's own
// parameter is appended after it and the base handler is skipped; any other record goes to the
// base class.
void KalDbDispPropsOpeningBase::parameterChanged(KalParamContainer& records)
{
    const KalParamInfo* last = records.last();
    if (last != nullptr && last->comesFrom(KalCustomOpeningBlock::desc())) {
        records.append(kCustomBlocksParam, desc(), KalParam::kAllFlags, this);
        return;
    }
    if (last != nullptr && last->comesFrom(KalMuntinsBlock::desc())) {
        records.append(kMuntinsBlocksParam, desc(), KalParam::kAllFlags, this);
        return;
    }
    KalDbDispProps::parameterChanged(records);
}

void KalDbDispPropsOpeningBase::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalDbDispProps::getReferencedObjects(references);
    m_customBlocks.getReferencedObjects(references);
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::scaleBy(const KalScaleInfo& scale)
{
    // A failure in the base class returns before either list is scaled. Past that point both lists
    // are scaled, even if one of them fails.
    const Hosk::ErrorStatus status = KalDbDispProps::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    return firstFailure(m_customBlocks.scaleBy(scale), m_muntinsBlocks.scaleBy(scale));
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // Without write access nothing is touched, and the call still counts as a success.
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispProps::subSetDatabaseDefaults(database);
    status = firstFailure(status, m_customBlocks.subSetDatabaseDefaults(database));
    return firstFailure(status, m_muntinsBlocks.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    status = firstFailure(status, m_customBlocks.setToStandard(database));
    return firstFailure(status, m_muntinsBlocks.setToStandard(database));
}

// Runs every part whatever the others report and returns eOk regardless; findings can reach the
// caller only through the audit info.
Hosk::ErrorStatus KalDbDispPropsOpeningBase::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispProps::audit(info));
    static_cast<void>(m_customBlocks.audit(info));
    static_cast<void>(m_muntinsBlocks.audit(info));
    // References are verified only in an audit that may fix errors, and the info pointer may be
    // null.
    if (info != nullptr && info->fixErrors()) {
        static_cast<void>(m_customBlocks.verifyReferences(false));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    const KalDbDispPropsOpeningBase* other = cast(source);
    // A source of another class leaves only the base part copied, with the base's status returned.
    // Copying onto itself stops here too, before the lists would be copied from themselves.
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_flags = other->m_flags;
    return firstFailure(m_customBlocks.copyFrom(&other->m_customBlocks),
                        m_muntinsBlocks.copyFrom(&other->m_muntinsBlocks));
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] {
        // The list goes first and the flag byte second, and pmfInFields must read them in that
        // order.
        const Hosk::ErrorStatus status = m_customBlocks.pmfOutFields(filer);
        filer->writeUInt8(m_flags);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsOpeningBase::pmfInFields(ZyDbPmfFiler* filer)
{
    // Properties born in the oldest release, whose base was stored before this class existed, hold nothing of it.
    const auto hasLevel = [this] {
        // Both conditions must hold to skip the level. A record of version 2 whose object was born
        // in a later release still goes through the reader below.
        return !(readVersion() < kBirthVersion && objectBirthVersion() == ZyDb::kDwgVersion21);
    };
    return Kal::readFieldsIf<KalDbDispProps>(this, filer, hasLevel, [&](std::int16_t version) {
        // Membership is tested, not a range, so 25 is refused just like 80, before any field is
        // read. Version 2 passes but takes nothing from the filer, while 20 to 70 read the list
        // and the flags. A new version has to be added to the array before its records can be
        // read.
        if (std::find(kKnownVersions.begin(), kKnownVersions.end(), version) == kKnownVersions.end()) {
            return Hosk::eVersionTooNew;
        }
        if (version < kFirstVersionWithFields) {
            return Hosk::eOk;
        }
        const Hosk::ErrorStatus status = m_customBlocks.pmfInFields(filer);
        filer->readUInt8(&m_flags);
        return status;
    });
}
