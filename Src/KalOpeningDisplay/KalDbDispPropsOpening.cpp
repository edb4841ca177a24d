/*
 * Keeps how an opening is drawn: the outline in one list, and in a second list the length and
 * width lines, two diagonals and a hatch, with a hatch type that selects the hatched parts.
 * Whether the second list is in use depends on the owner: properties of a model display carry the
 * bit kOwnedByModel, and their details are neither listed nor stored. That bit is set from the
 * owner's class, by the setter or from a stored record, and the methods that list, delete and file
 * the details go by it. Records from before the details were stored have the bit worked out from
 * the owner and are noted for an update.
 */
#include "KalOpeningDisplay/KalDbDispPropsOpening.h"

#include "App/QuintorAppDescription.h"
#include "KalOpeningDisplay/KalDbDispRepOpeningModel.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/QuintorApp.h"
#include "Display/KalDispCompHatch.h"
#include "Objects/KalFiling.h"
#include "Registry/KalRegDefs.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
// From this version the flags, the plan components and the hatch type are stored.
constexpr std::int16_t kDetailVersion = 40;
// The section in which setToStandard looks for the HatchType value.
constexpr const wchar_t* kRegistrySection = L"Opening";
// The standard hatch fills the two triangles at the jambs.
constexpr std::int32_t kStandardHatchType =
    KalDbDispPropsOpening::kHatchEndJamb | KalDbDispPropsOpening::kHatchStartJamb;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsOpening, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_OPENING",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsOpeningName, -1));

// Builds both lists without a drawing, so the components have only their constructed values and a
// visibility. A read that finds no details in its record therefore starts from a filled m_details,
// which pmfInFields has to take into account.
KalDbDispPropsOpening::KalDbDispPropsOpening()
{
    m_components.setParent(static_cast<KalDbServices*>(this));
    m_details.setParent(static_cast<KalDbServices*>(this));
    std::unique_ptr<KalImpObj> outline = std::make_unique<KalDispCompEnt>();
    static_cast<void>(m_components.append(outline));
    for (int index = 0; index < kDetailCount; ++index) {
        std::unique_ptr<KalImpObj> component;
        // The hatch needs its own component type, since hatch() fetches this place as a
        // KalDispCompHatch.
        if (index == kHatchIndex) {
            component = std::make_unique<KalDispCompHatch>();
        } else {
            component = std::make_unique<KalDispCompEnt>();
        }
        // The diagonals and the hatch are off until the user turns them on.
        const bool visible = index == kLengthLinesIndex || index == kWidthLinesIndex;
        static_cast<void>(static_cast<KalDispCompEnt*>(component.get())->setIsVisible(visible));
        static_cast<void>(m_details.append(component));
    }
}

KalDbDispPropsOpening::~KalDbDispPropsOpening() = default;

KalDispCompEnt* KalDbDispPropsOpening::openingProps() const
{
    // The constructor puts only the outline into m_components, hence the fixed index.
    return m_components.atAs<KalDispCompEnt>(0);
}

// This getter and the four after it rely on a fixed order in m_details, the one in which
// makeDetailComponents appends. Once the details are deleted, as for a model's properties, there
// is nothing at these places, so callers have to test for null.
KalDispCompEnt* KalDbDispPropsOpening::lengthLines() const
{
    return m_details.atAs<KalDispCompEnt>(kLengthLinesIndex);
}

KalDispCompEnt* KalDbDispPropsOpening::widthLines() const
{
    return m_details.atAs<KalDispCompEnt>(kWidthLinesIndex);
}

KalDispCompEnt* KalDbDispPropsOpening::crossLineIncr() const
{
    return m_details.atAs<KalDispCompEnt>(kCrossLineIncrIndex);
}

KalDispCompEnt* KalDbDispPropsOpening::crossLineDecr() const
{
    return m_details.atAs<KalDispCompEnt>(kCrossLineDecrIndex);
}

KalDispCompHatch* KalDbDispPropsOpening::hatch() const
{
    return m_details.atAs<KalDispCompHatch>(kHatchIndex);
}

std::uint8_t KalDbDispPropsOpening::hatchType() const
{
    assertReadEnabled();
    return m_hatchType;
}

// An unchanged type returns before the write assertion, so it needs no write access.
Hosk::ErrorStatus KalDbDispPropsOpening::setHatchType(std::uint8_t type)
{
    if (type == m_hatchType) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // A type above the limit raises an alert and is stored as 0, and the answer is still eOk. The
    // caller learns of the replacement from the alert or from hatchType(), not from the status.
    if (type > kMaxHatchType) {
        Kal::rxErrorAlert(Hosk::eInvalidInput);
        type = 0;
    }
    m_hatchType = type;
    return Hosk::eOk;
}

bool KalDbDispPropsOpening::ownedByModelDispRep() const
{
    assertReadEnabled();
    return (m_flags & kOwnedByModel) != 0;
}

// Changes the bit alone. The details stay in memory until
// deleteDetailDisplayComponentsNotApplicable removes them, although listing and filing pass over
// them from now on.
void KalDbDispPropsOpening::setOwnedByModelDispRep(bool owned)
{
    assertWriteEnabled();
    m_flags = static_cast<std::uint8_t>(owned ? m_flags | kOwnedByModel : m_flags & ~kOwnedByModel);
}

// Stands in for the flag byte that records before version 40 do not have. Without an owner there
// is nothing to go by, and the bit keeps its value.
void KalDbDispPropsOpening::setOwnerTypeForOldVersions()
{
    const ZyRxClass* owner = getOwningDispRepClass();
    if (owner == nullptr) {
        return;
    }
    const bool model = owner->isDerivedFrom(KalDbDispRepOpeningModel::desc());
    m_flags = static_cast<std::uint8_t>(model ? m_flags | kOwnedByModel : m_flags & ~kOwnedByModel);
}

// Replaces the whole list. The order of the appends, length lines, width lines, two diagonals,
// hatch, has to match the index constants that the getters use.
void KalDbDispPropsOpening::makeDetailComponents(ZyDbDatabase* database)
{
    m_details.deleteAll();
    for (int index = kLengthLinesIndex; index <= kWidthLinesIndex; ++index) {
        auto line = std::make_unique<KalDispCompEnt>();
        static_cast<void>(line->setToStandard(database));
        static_cast<void>(line->subSetDatabaseDefaults(database));
        std::unique_ptr<KalImpObj> element = std::move(line);
        static_cast<void>(m_details.append(element));
    }
    // The diagonals look like the outline.
    for (int index = kCrossLineIncrIndex; index <= kCrossLineDecrIndex; ++index) {
        std::unique_ptr<KalImpObj> cross;
        if (const KalDispCompEnt* outline = openingProps()) {
            std::unique_ptr<ZyRxObject> copy = outline->clone();
            // For a moment cross and copy hold the same object. Releasing copy once the cast has
            // succeeded leaves one owner; after a failed cast copy keeps the object and deletes it
            // at the end of the block.
            cross.reset(KalImpObj::cast(copy.get()));
            if (cross != nullptr) {
                static_cast<void>(copy.release());
            }
        }
        static_cast<void>(m_details.append(cross));
    }
    auto hatchComponent = std::make_unique<KalDispCompHatch>();
    static_cast<void>(hatchComponent->setToStandard(database));
    static_cast<void>(hatchComponent->subSetDatabaseDefaults(database));
    // Visibility and pattern come after setToStandard and subSetDatabaseDefaults, so that neither
    // call can replace them.
    static_cast<void>(hatchComponent->setIsVisible(false));
    // This is the component's own hatch type, the solid fill. It is not m_hatchType, which selects
    // the triangles to be filled.
    static_cast<void>(hatchComponent->setHatchType(kZyGiHatchSolid));
    std::unique_ptr<KalImpObj> element = std::move(hatchComponent);
    static_cast<void>(m_details.append(element));
}

// Goes by the owner's class, so the owner has to be set first: no owner leaves no details, a model
// display sets the bit and leaves none, and any other owner gets a fresh set. Changes made earlier
// to the details are lost in each case.
void KalDbDispPropsOpening::addDetailDisplayComponents()
{
    assertWriteEnabled();
    const ZyRxClass* owner = getOwningDispRepClass();
    if (owner == nullptr) {
        m_details.deleteAll();
        return;
    }
    if (owner->isDerivedFrom(KalDbDispRepOpeningModel::desc())) {
        m_flags |= kOwnedByModel;
        m_details.deleteAll();
        return;
    }
    // Properties that are not yet in a drawing take their standard and defaults from the working
    // drawing.
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    makeDetailComponents(drawing);
}

// Goes by the stored bit and does not ask for the owner, so the bit must be up to date before the
// call. Write access is needed only if the bit is set.
void KalDbDispPropsOpening::deleteDetailDisplayComponentsNotApplicable()
{
    if ((m_flags & kOwnedByModel) != 0) {
        assertWriteEnabled();
        m_details.deleteAll();
    }
}

// Only puts the object's id on a list kept with the drawing's data and changes nothing here, so it
// can be const. If the drawing has no such data, nothing is noted.
void KalDbDispPropsOpening::appendDisplayPropsForUpgrade() const
{
    if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
        data->appendV4OpeningDispPropsUpdateRequired(objectId());
    }
}

// The text is fetched on the first call and kept until the program ends; each call answers a copy.
// The other name methods below work the same way.
std::wstring KalDbDispPropsOpening::openingDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kOpeningOutlineName);
    return name;
}

std::wstring KalDbDispPropsOpening::lengthLineDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kLengthLinesName);
    return name;
}

std::wstring KalDbDispPropsOpening::widthLineDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kWidthLinesName);
    return name;
}

std::wstring KalDbDispPropsOpening::crossLineIncrDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kCrossLineIncrName);
    return name;
}

std::wstring KalDbDispPropsOpening::crossLineDecrDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kCrossLineDecrName);
    return name;
}

std::wstring KalDbDispPropsOpening::hatchDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kHatchName);
    return name;
}

// Both vectors are appended to, never cleared, and each name is pushed together with its component
// so that the indexes stay paired. The outline is listed only for a model's properties; others
// list their details, or nothing of this level if they have none. The base's entries follow at the
// end.
void KalDbDispPropsOpening::getDisplayComponents(std::vector<std::wstring>& names,
                                                 std::vector<const KalImpObj*>& components) const
{
    if ((m_flags & kOwnedByModel) != 0) {
        names.push_back(openingDispCompName());
        components.push_back(openingProps());
    } else if (!m_details.isEmpty()) {
        names.push_back(lengthLineDispCompName());
        components.push_back(lengthLines());
        names.push_back(widthLineDispCompName());
        components.push_back(widthLines());
        names.push_back(crossLineIncrDispCompName());
        components.push_back(crossLineIncr());
        names.push_back(crossLineDecrDispCompName());
        components.push_back(crossLineDecr());
        // A list with fewer elements than kDetailCount has no hatch at its last place, so the
        // hatch is listed only when the count is complete.
        if (m_details.count() >= kDetailCount) {
            names.push_back(hatchDispCompName());
            components.push_back(hatch());
        }
    }
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsOpening::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    if (!isWriteEnabled()) {
        return Hosk::eOk;
    }
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::subSetDatabaseDefaults(database);
    // Both lists are handled before any status is compared, so a failing base does not keep the
    // components from their defaults. The base's failure is answered before the outline's, and
    // that before the details'.
    const Hosk::ErrorStatus components = m_components.subSetDatabaseDefaults(database);
    const Hosk::ErrorStatus details = m_details.subSetDatabaseDefaults(database);
    status = status != Hosk::eOk ? status : components;
    return status != Hosk::eOk ? status : details;
}

Hosk::ErrorStatus KalDbDispPropsOpening::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::setToStandard(database);
    const Hosk::ErrorStatus components = m_components.setToStandard(database);
    const Hosk::ErrorStatus details = m_details.setToStandard(database);
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection, false);
    constexpr std::int32_t kLowestByte = 0xFF;
    // The mask keeps the low eight bits of the configured number, so 0x105 becomes 0x05, and
    // setHatchType then checks the range. Its status can be dropped because it answers eOk on both
    // of its paths.
    static_cast<void>(
        setHatchType(static_cast<std::uint8_t>(defaults.getInt(L"HatchType", kStandardHatchType) & kLowestByte)));
    status = status != Hosk::eOk ? status : components;
    return status != Hosk::eOk ? status : details;
}

// Answers eOk whatever the base and the lists report; findings about the hatch type reach the
// caller through the counts in info. Without info only the base and the lists are audited.
Hosk::ErrorStatus KalDbDispPropsOpening::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsOpeningBase::audit(info));
    static_cast<void>(m_components.audit(info));
    static_cast<void>(m_details.audit(info));
    // setHatchType keeps to the limit, but pmfInFields corrects only records of version 40, so a
    // later record can bring in a value above it. It is reported and counted in any case and
    // replaced by 0 only when errors are to be fixed.
    if (info != nullptr && m_hatchType > kMaxHatchType) {
        info->printError(KalOpeningDisplay::text(kHatchTypeAuditLabel), std::to_wstring(m_hatchType),
                         KalOpeningDisplay::text(kValueOutOfRange), L"0");
        info->errorsFound(1);
        if (info->fixErrors()) {
            assertWriteEnabled();
            m_hatchType = 0;
            info->errorsFixed(1);
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsOpening::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::copyFrom(source);
    const KalDbDispPropsOpening* other = cast(source);
    // A source of another class has had its base part copied by then, and the base's status is
    // answered. Copying from itself stops here too, before the lists are touched.
    if (status != Hosk::eOk || other == nullptr || other == this) {
        return status;
    }
    m_hatchType = other->m_hatchType;
    m_flags = other->m_flags;
    // Both lists are copied before the statuses are compared, so a failure in the outline does not
    // leave the old details beside the new flags.
    const Hosk::ErrorStatus components = m_components.copyFrom(&other->m_components);
    const Hosk::ErrorStatus details = m_details.copyFrom(&other->m_details);
    return components != Hosk::eOk ? components : details;
}

Hosk::ErrorStatus KalDbDispPropsOpening::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        Hosk::ErrorStatus status = m_components.pmfOutFields(filer);
        // The flag byte must come before the details, since the reader learns from it whether
        // details and a hatch type follow. For a model's properties the record ends here.
        filer->writeUInt8(m_flags);
        if ((m_flags & kOwnedByModel) == 0) {
            const Hosk::ErrorStatus details = m_details.pmfOutFields(filer);
            status = status != Hosk::eOk ? status : details;
            filer->writeUInt8(m_hatchType);
        }
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsOpening::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        // A record of version 30 holds only the outline list at this level. Reading on would take
        // bytes that belong to what comes next.
        if (version < kDetailVersion) {
            setOwnerTypeForOldVersions();
            // Only a read from a drawing file notes the object for the update; other filers, such
            // as those for copying or undo, do not.
            if (filer->filerType() == ZyDb::kFileFiler) {
                appendDisplayPropsForUpgrade();
            }
            return status;
        }
        filer->readUInt8(&m_flags);
        if ((m_flags & kOwnedByModel) != 0) {
            // The constructor has filled m_details and the record has no details to replace them,
            // so they are removed here. The hatch type is not in the record either and keeps its
            // value.
            m_details.deleteAll();
            return status;
        }
        const Hosk::ErrorStatus details = m_details.pmfInFields(filer);
        status = status != Hosk::eOk ? status : details;
        filer->readUInt8(&m_hatchType);
        // Records of version 40 could hold a type that no hatch has.
        if (version == kDetailVersion && m_hatchType > kMaxHatchType) {
            m_hatchType = 0;
        }
        return status;
    });
}
