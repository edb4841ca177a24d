/*
 * Keeps a drawing's dimension and annotation settings in one database record and moves them
 * between memory, drawing and registry. Callers reach the record through find or get, which start
 * from the id cached in the drawing's packet. Getters and setters check the open mode and work on
 * plain fields; the save methods pass the current value of a field to the user's registry section,
 * and setToStandard reads those values back. pmfInFields and pmfOutFields share one field order,
 * with version limits for older drawings. The prefixes depend on the same order in the
 * enumeration, the name table and the stored data.
 */
#include "KalDbVars/KalDbVarsBorvik.h"

#include "App/QuintorAppDescription.h"
#include "KalDbVars/KalVarsLookup.h"
#include "KalDbVars/KalVarsRegistry.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalUtilities/ZyDbFilerSupport.h"

#include "App/KalAppEditorServices.h"
#include "CHoskMemoryException.h"
#include "Objects/KalFiling.h"
#include "Utils/KalAppXdata.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include <algorithm>
#include <cwctype>
#include <new>

namespace {

// These numbers serve the class registration below and play no part in reading fields; the version
// limits used in pmfInFields are separate constants of the class.
constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 29202;
constexpr int kNoDescriptionResource = -1;

constexpr const wchar_t* kExchangeName = L"KAL_VARS_BORVIK";
// The application of the extended data in which older drawings kept the associativity of manual points.
constexpr const wchar_t* kManualPointsApplication = L"ManulPointsAssociative";
// The legacy number is inverted against what one would expect of a flag: 1 means off, so a stored
// 0 turns associativity on.
constexpr std::int32_t kManualPointsOff = 1;
constexpr std::int16_t kManualPointsTag = 0;
// Sizes in tags are shown in the drawing's own unit unless the registry names another.
constexpr std::int32_t kDrawingUnit = 0;

// The registry value names of the prefixes, in the order of KalDbVarsBorvik::Prefix.
using PrefixName = KalRmCString (*)();
// savePrefix and setToStandard index this table with the numeric value of a Prefix, so place 10
// must be the door width in both. Swapping two rows would still compile but save one prefix under
// the name of another. A missing row would leave a null function pointer at the end of the array,
// which fails when it is called.
constexpr std::array<PrefixName, KalDbVarsBorvik::kPrefixCount> kPrefixNames{
    &KalBorvikPreferences::sStrPrefixOpeningWidth,      &KalBorvikPreferences::sStrPrefixOpeningHeight,
    &KalBorvikPreferences::sStrPrefixOpeningSillHeight, &KalBorvikPreferences::sStrPrefixOpeningHeadHeight,
    &KalBorvikPreferences::sStrPrefixWindowWidth,       &KalBorvikPreferences::sStrPrefixWindowHeight,
    &KalBorvikPreferences::sStrPrefixWindowSillHeight,  &KalBorvikPreferences::sStrPrefixWindowHeadHeight,
    &KalBorvikPreferences::sStrPrefixWindowRoughWidth,  &KalBorvikPreferences::sStrPrefixWindowRoughHeight,
    &KalBorvikPreferences::sStrPrefixDoorWidth,         &KalBorvikPreferences::sStrPrefixDoorHeight,
    &KalBorvikPreferences::sStrPrefixDoorSillHeight,    &KalBorvikPreferences::sStrPrefixDoorHeadHeight,
    &KalBorvikPreferences::sStrPrefixDoorRoughWidth,    &KalBorvikPreferences::sStrPrefixDoorRoughHeight,
    &KalBorvikPreferences::sStrPrefixStairRiser,
};

// Filers that copy or translate ids; they get an empty style list, so that no copy shares the styles.
bool dropsStyleList(ZyDb::FilerType type)
{
    // Filer types not named here receive the full list. pmfOutFields still writes an empty list
    // for the named ones, because the reading side expects a list at this position.
    return type == ZyDb::kIdXlateFiler || type == ZyDb::kDeepCloneFiler || type == ZyDb::kIdFiler ||
           type == ZyDb::kWblockCloneFiler;
}

// Styles read while a drawing is inserted belong to the inserted drawing.
bool isInsertRunning()
{
    // The name is turned to upper case first, so that "insert" and "-Insert" match too. The whole
    // name is compared, so a command that merely contains INSERT doesn't count.
    std::wstring command = KalAppEditorServices::instance().commandName();
    std::transform(command.begin(), command.end(), command.begin(),
                   [](wchar_t letter) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(letter))); });
    return command == L"INSERT" || command == L"-INSERT";
}

// Runs a change that may allocate and turns a failed allocation into a status, so that callers of
// the list methods get eOutOfMemory instead of an exception. Exceptions of other types pass
// through.
template <class Change>
Hosk::ErrorStatus withMemoryGuard(Change change)
{
    try {
        change();
    } catch (const std::bad_alloc&) {
        return Hosk::eOutOfMemory;
    } catch (CHoskMemoryException* exception) {
        // This exception is thrown as a pointer, so the handler has to release it; Delete is the
        // exception's own way to do so.
        exception->Delete();
        return Hosk::eOutOfMemory;
    }
    return Hosk::eOk;
}

// Units and the mark mode are 32 bits wide in memory and 16 bits in the drawing. Reading through a
// local of the stored width keeps the filer from writing into half of the field. The local starts
// at 0, so a read that delivers nothing gives 0 and not a random number.
void readUnit(ZyDbPmfFiler* filer, std::int32_t& field)
{
    std::int16_t stored = 0;
    filer->readInt16(&stored);
    field = stored;
}

void writeUnit(ZyDbPmfFiler* filer, std::int32_t field)
{
    // The cast keeps the low 16 bits only, so the field must lie within -32768 to 32767 to survive
    // saving and loading.
    filer->writeInt16(static_cast<std::int16_t>(field));
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbVarsBorvik, KalDbVars,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, kExchangeName,
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kNoDescriptionResource));

KalDbVarsBorvik::KalDbVarsBorvik() : KalDbVars(true) {}

KalDbVarsBorvik::~KalDbVarsBorvik() = default;

// Answers the null id when there is neither a given nor a working drawing. The id cached in the
// packet spares the lookup by name; without a packet, or before an id is cached, the base class
// searches for the entry. Unlike get, this also works for a drawing that has no packet.
ZyDbObjectId KalDbVarsBorvik::find(ZyDbDatabase* database)
{
    database = KalVarsLookup::drawingOrWorking(database);
    if (database == nullptr) {
        return ZyDbObjectId::kNull;
    }
    const KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(database);
    if (packet != nullptr && !packet->cachedBorvikBaseVarsId().isNull()) {
        return packet->cachedBorvikBaseVarsId();
    }
    return KalDbVars::find(database, kEntryName);
}

KalDbVarsBorvik* KalDbVarsBorvik::get(ZyDb::OpenMode mode, ZyDbDatabase* database, bool retryAsNotify)
{
    database = KalVarsLookup::drawingOrWorking(database);
    if (database == nullptr) {
        return nullptr;
    }
    // The dimension services hand out the module's packet of the drawing; without the module there is none.
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(database);
    if (packet == nullptr) {
        return nullptr;
    }
    // Passes both the cached id and the setter for it, so that the shared lookup can work from the
    // cache and update it. The caller gets the record in the requested mode, or null, and has to
    // check for null before use.
    return KalVarsLookup::get<KalDbVarsBorvik>(database, packet, packet->cachedBorvikBaseVarsId(),
                                               &KalDatabaseDataQuintor::setCachedBorvikBaseVarsId, mode, retryAsNotify);
}

// The getters assert read access and the setters write access before they touch a field, so the
// record must be open in a fitting mode. The setters for single values always answer eOk; only the
// methods that grow or copy the style list can report eOutOfMemory.
bool KalDbVarsBorvik::leadingDecimalSeparator() const
{
    assertReadEnabled();
    return m_leadingDecimalSeparator;
}
Hosk::ErrorStatus KalDbVarsBorvik::setLeadingDecimalSeparator(bool leading)
{
    assertWriteEnabled();
    m_leadingDecimalSeparator = leading;
    return Hosk::eOk;
}

KalRmCString KalDbVarsBorvik::prefix(Prefix which) const
{
    assertReadEnabled();
    // The checked access throws std::out_of_range for a value outside the enumeration's range,
    // such as a count used as an index, instead of reading past the array.
    return m_prefixes.at(static_cast<std::size_t>(which));
}
Hosk::ErrorStatus KalDbVarsBorvik::setPrefix(Prefix which, const KalRmCString& text)
{
    // A copy first: the caller may pass the record's own string.
    KalRmCString copy = text;
    assertWriteEnabled();
    m_prefixes.at(static_cast<std::size_t>(which)) = std::move(copy);
    return Hosk::eOk;
}

KalUnit::BuiltinUnits KalDbVarsBorvik::targetUnitOpening() const
{
    assertReadEnabled();
    // The field is a plain integer filled from the drawing or the registry, and the cast does no
    // range check. A number without a matching enumerator reaches the caller unchanged, so a
    // switch over the result needs a default branch.
    return static_cast<KalUnit::BuiltinUnits>(m_targetUnitOpening);
}
Hosk::ErrorStatus KalDbVarsBorvik::setTargetUnitOpening(KalUnit::BuiltinUnits unit)
{
    assertWriteEnabled();
    m_targetUnitOpening = unit;
    return Hosk::eOk;
}
KalUnit::BuiltinUnits KalDbVarsBorvik::targetUnitWindow() const
{
    assertReadEnabled();
    return static_cast<KalUnit::BuiltinUnits>(m_targetUnitWindow);
}
Hosk::ErrorStatus KalDbVarsBorvik::setTargetUnitWindow(KalUnit::BuiltinUnits unit)
{
    assertWriteEnabled();
    m_targetUnitWindow = unit;
    return Hosk::eOk;
}
KalUnit::BuiltinUnits KalDbVarsBorvik::targetUnitDoor() const
{
    assertReadEnabled();
    return static_cast<KalUnit::BuiltinUnits>(m_targetUnitDoor);
}
Hosk::ErrorStatus KalDbVarsBorvik::setTargetUnitDoor(KalUnit::BuiltinUnits unit)
{
    assertWriteEnabled();
    m_targetUnitDoor = unit;
    return Hosk::eOk;
}
KalUnit::BuiltinUnits KalDbVarsBorvik::targetUnitStair() const
{
    assertReadEnabled();
    return static_cast<KalUnit::BuiltinUnits>(m_targetUnitStair);
}
Hosk::ErrorStatus KalDbVarsBorvik::setTargetUnitStair(KalUnit::BuiltinUnits unit)
{
    assertWriteEnabled();
    m_targetUnitStair = unit;
    return Hosk::eOk;
}

bool KalDbVarsBorvik::immediateDimPointRemove() const
{
    assertReadEnabled();
    return m_immediateDimPointRemove;
}
Hosk::ErrorStatus KalDbVarsBorvik::setImmediateDimPointRemove(bool immediate)
{
    assertWriteEnabled();
    m_immediateDimPointRemove = immediate;
    return Hosk::eOk;
}
bool KalDbVarsBorvik::manualPointsAssociative() const
{
    assertReadEnabled();
    return m_manualPointsAssociative;
}
Hosk::ErrorStatus KalDbVarsBorvik::setManualPointsAssociative(bool associative)
{
    assertWriteEnabled();
    m_manualPointsAssociative = associative;
    return Hosk::eOk;
}
KalBorvikPreferences::KalDimTextOverrideMarkMode KalDbVarsBorvik::dimTextOverrideMarkMode() const
{
    assertReadEnabled();
    return static_cast<KalBorvikPreferences::KalDimTextOverrideMarkMode>(m_dimTextOverrideMarkMode);
}
Hosk::ErrorStatus KalDbVarsBorvik::setDimTextOverrideMarkMode(KalBorvikPreferences::KalDimTextOverrideMarkMode mode)
{
    assertWriteEnabled();
    m_dimTextOverrideMarkMode = mode;
    return Hosk::eOk;
}

// Fills the caller's vector with a copy, replacing what it held. Later changes to the record don't
// show in it.
Hosk::ErrorStatus KalDbVarsBorvik::dimStylesToScale(std::vector<ZyDbObjectId>& styles) const
{
    assertReadEnabled();
    return withMemoryGuard([&] { styles = m_dimStylesToScale; });
}
Hosk::ErrorStatus KalDbVarsBorvik::setDimStylesToScale(const std::vector<ZyDbObjectId>& styles)
{
    assertWriteEnabled();
    // Takes the list as given, duplicates included; only addDimStyleToScale checks for them.
    return withMemoryGuard([&] { m_dimStylesToScale = styles; });
}
Hosk::ErrorStatus KalDbVarsBorvik::addDimStyleToScale(ZyDbObjectId style)
{
    // Searches with read access first and asks for write access only when the list will really
    // change. Adding a style that is already present is therefore a success without a write.
    assertReadEnabled();
    if (std::find(m_dimStylesToScale.begin(), m_dimStylesToScale.end(), style) != m_dimStylesToScale.end()) {
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // If push_back can't allocate, the list stays as it was and the caller gets eOutOfMemory.
    return withMemoryGuard([&] { m_dimStylesToScale.push_back(style); });
}
Hosk::ErrorStatus KalDbVarsBorvik::removeDimStyleToScale(ZyDbObjectId style)
{
    assertReadEnabled();
    const auto found = std::find(m_dimStylesToScale.begin(), m_dimStylesToScale.end(), style);
    if (found == m_dimStylesToScale.end()) {
        // An absent style counts as success, so callers need not check beforehand.
        return Hosk::eOk;
    }
    assertWriteEnabled();
    // Removes the first match only. A list set with duplicates, such as A, B, A, becomes B, A.
    m_dimStylesToScale.erase(found);
    return Hosk::eOk;
}

// Saving the user's defaults.

void KalDbVarsBorvik::saveBorvikPreferencesBool(const ZyDbDatabase* database, const KalRmCString& name, bool value)
{
    // The three helpers choose the user's section by drawing and differ only in the type written.
    // setToStandard must read each name with the same type as it is saved here.
    KalVarsRegistry::userSection(database).writeBool(name, value);
}
void KalDbVarsBorvik::saveBorvikPreferencesInt(const ZyDbDatabase* database, const KalRmCString& name,
                                               std::int32_t value)
{
    KalVarsRegistry::userSection(database).writeInt(name, value);
}
void KalDbVarsBorvik::saveBorvikPreferencesString(const ZyDbDatabase* database, const KalRmCString& name,
                                                  const KalRmCString& value)
{
    KalVarsRegistry::userSection(database).writeString(name, value);
}

// The save methods take the value through the getter, so the record has to be open for reading,
// and they save what it holds at that moment. To store a new default, set the field first and save
// afterwards.
void KalDbVarsBorvik::saveLeadingDecimalSeparator() const
{
    saveBorvikPreferencesBool(database(), KalBorvikPreferences::sStrLeadingDecimalSeparator(),
                              leadingDecimalSeparator());
}
void KalDbVarsBorvik::savePrefix(Prefix which) const
{
    // The second pair of parentheses calls the function taken from the table; the result is the
    // value name. The same index selects the text, which keeps name and text together.
    saveBorvikPreferencesString(database(), kPrefixNames.at(static_cast<std::size_t>(which))(), prefix(which));
}
void KalDbVarsBorvik::saveTargetUnitOpening() const
{
    saveBorvikPreferencesInt(database(), KalBorvikPreferences::sStrTargetUnitOpening(), targetUnitOpening());
}
void KalDbVarsBorvik::saveTargetUnitWindow() const
{
    saveBorvikPreferencesInt(database(), KalBorvikPreferences::sStrTargetUnitWindow(), targetUnitWindow());
}
void KalDbVarsBorvik::saveTargetUnitDoor() const
{
    saveBorvikPreferencesInt(database(), KalBorvikPreferences::sStrTargetUnitDoor(), targetUnitDoor());
}
void KalDbVarsBorvik::saveTargetUnitStair() const
{
    saveBorvikPreferencesInt(database(), KalBorvikPreferences::sStrTargetUnitStair(), targetUnitStair());
}
void KalDbVarsBorvik::saveImmediateDimPointRemove() const
{
    saveBorvikPreferencesBool(database(), KalBorvikPreferences::sStrImmediateDimPointRemove(),
                              immediateDimPointRemove());
}
void KalDbVarsBorvik::saveManualPointsAssociative() const
{
    saveBorvikPreferencesBool(database(), KalBorvikPreferences::sStrManualPointsAssociative(),
                              manualPointsAssociative());
}
void KalDbVarsBorvik::saveDimTextOverrideMarkMode() const
{
    saveBorvikPreferencesInt(database(), KalBorvikPreferences::sStrDimTextOverrideMarkMode(),
                             dimTextOverrideMarkMode());
}

// Fills the record from the user's defaults, with a fixed fallback for each value the registry
// lacks. The base class goes first, and if it fails, none of the fields of this class are touched.
Hosk::ErrorStatus KalDbVarsBorvik::setToStandard(ZyDbDatabase* database)
{
    if (const Hosk::ErrorStatus status = KalDbVars::setToStandard(database); status != Hosk::eOk) {
        return status;
    }
    using Names = KalBorvikPreferences;
    const KalVarsRegistry::StandardReader read(database);
    static_cast<void>(setLeadingDecimalSeparator(read.boolean(Names::sStrLeadingDecimalSeparator(), false)));
    // The loop visits the prefixes by number, which requires the enumeration to run from 0 to
    // kPrefixCount - 1 without gaps.
    for (int which = 0; which < kPrefixCount; ++which) {
        const PrefixName name = kPrefixNames.at(static_cast<std::size_t>(which));
        static_cast<void>(setPrefix(static_cast<Prefix>(which), read.text(name(), KalRmCString())));
    }
    const auto unit = [&](const KalRmCString& name) {
        // A missing entry gives 0, the drawing's own unit; a saved number is taken as it is.
        return static_cast<KalUnit::BuiltinUnits>(read.integer(name, kDrawingUnit));
    };
    static_cast<void>(setTargetUnitOpening(unit(Names::sStrTargetUnitOpening())));
    static_cast<void>(setTargetUnitWindow(unit(Names::sStrTargetUnitWindow())));
    static_cast<void>(setTargetUnitDoor(unit(Names::sStrTargetUnitDoor())));
    static_cast<void>(setTargetUnitStair(unit(Names::sStrTargetUnitStair())));
    static_cast<void>(setImmediateDimPointRemove(read.boolean(Names::sStrImmediateDimPointRemove(), false)));
    static_cast<void>(setManualPointsAssociative(read.boolean(Names::sStrManualPointsAssociative(), false)));
    // The style ids are specific to a drawing and have no default, so the list starts empty. This
    // is the one status passed on, since the setters above always answer eOk.
    return setDimStylesToScale({});
}

// Moves the associativity of manual points from extended data into the field and then deletes the
// extended data, so a second run finds nothing and answers eOk. The record must be open for
// writing, as both the field and the extended data change.
Hosk::ErrorStatus KalDbVarsBorvik::convertManualPointsExtendedData()
{
    ZyDbDatabase* drawing = KalVarsLookup::drawingOrWorking(database());
    // A record that belongs to no drawing falls back to the working one; only when that is absent
    // too does the conversion stop.
    if (drawing == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    KalAppXdata extendedData(kManualPointsApplication, drawing, true);
    extendedData.getXdata(this);
    if (extendedData.isEmpty()) {
        return Hosk::eOk;
    }
    std::int32_t stored = 0;
    // Data that exist but hold no integer under the tag are left in place, and the field keeps its
    // value.
    if (!extendedData.getInteger(kManualPointsTag, stored)) {
        return Hosk::eNoExtendedData;
    }
    // A stored 1 gives false; 0, 2 or any other number gives true.
    m_manualPointsAssociative = stored != kManualPointsOff;
    // Data without values removes the application's extended data.
    const KalAppXdata removal(kManualPointsApplication, drawing, true);
    return removal.setXdata(this);
}

void KalDbVarsBorvik::convertLegacyExtendData()
{
    // This entry point has no way to report a status, so a failed conversion passes silently. Code
    // that needs the result calls convertManualPointsExtendedData itself.
    static_cast<void>(convertManualPointsExtendedData());
}

// Reads the fields in the order in which pmfOutFields writes them and stops early for older
// versions. Fields beyond the stop keep the value they had, apart from the style list and the mark
// mode, which are reset at the start. A new field belongs at the end, behind its own version
// check, or older drawings would be read out of step.
Hosk::ErrorStatus KalDbVarsBorvik::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t version) -> Hosk::ErrorStatus {
        m_dimStylesToScale.clear();
        m_dimTextOverrideMarkMode = kNewMarkMode;
        // Old records began with two flags that now belong to the drawing's general settings. They
        // must be read in any case, to bring the filer to the next field, but they are passed on
        // only if reading succeeded and the record already belongs to a drawing.
        if (version <= kLastSuperScriptVersion) {
            bool superScript = false;
            bool zeroSuppression = false;
            filer->readBool(&superScript);
            filer->readBool(&zeroSuppression);
            if (filer->filerStatus() == Hosk::eOk && database() != nullptr) {
                static_cast<void>(KalDbVarsPmfSetup::setSuperScript(database(), superScript));
                static_cast<void>(KalDbVarsPmfSetup::setSuperScriptZeroSupression(database(), zeroSuppression));
            }
        }
        filer->readBool(&m_leadingDecimalSeparator);
        for (KalRmCString& prefixText : m_prefixes) {
            // The filer delivers a std::wstring, so each text goes through a local and is then
            // moved into the prefix. Every version stores all prefixes, so the loop needs no
            // version check.
            std::wstring text;
            filer->readString(&text);
            prefixText = KalRmCString(std::move(text));
        }
        if (version < kStylesVersion) {
            return Hosk::eOk;
        }
        filer->readBool(&m_immediateDimPointRemove);
        if (const Hosk::ErrorStatus status =
                ZyDbFilerSupport::pmfReadSoftPointerVector(filer, m_dimStylesToScale, true);
            status != Hosk::eOk) {
            return status;
        }
        if (isInsertRunning()) {
            // Clearing comes after the read, not instead of it: the list has to be consumed for
            // the following fields to be found.
            m_dimStylesToScale.clear();
        }
        if (version < kUnitsVersion) {
            return Hosk::eOk;
        }
        // The mark mode lies before the four units in the stored data, and the units follow in the
        // order opening, window, door, stair. The two loops here and in pmfOutFields must keep the
        // same sequence.
        readUnit(filer, m_dimTextOverrideMarkMode);
        for (std::int32_t* unit : {&m_targetUnitOpening, &m_targetUnitWindow, &m_targetUnitDoor, &m_targetUnitStair}) {
            readUnit(filer, *unit);
        }
        if (version >= kManualPointsVersion) {
            filer->readBool(&m_manualPointsAssociative);
        }
        return Hosk::eOk;
    });
}

// Writes the newest layout only: the two old flags at the front are left out, and no field depends
// on a version. Any change of order or width here needs a matching branch in pmfInFields.
Hosk::ErrorStatus KalDbVarsBorvik::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbVars>(this, filer, [&]() -> Hosk::ErrorStatus {
        filer->writeBool(m_leadingDecimalSeparator);
        for (const KalRmCString& prefixText : m_prefixes) {
            filer->writeString(prefixText.str());
        }
        filer->writeBool(m_immediateDimPointRemove);
        // Being a named const vector like the member seen from this const method, it lets the
        // choice below yield a reference, so the style list isn't copied for each write.
        const std::vector<ZyDbObjectId> noStyles;
        if (const Hosk::ErrorStatus status = ZyDbFilerSupport::pmfWriteSoftPointerVector(
                filer, dropsStyleList(filer->filerType()) ? noStyles : m_dimStylesToScale);
            status != Hosk::eOk) {
            return status;
        }
        writeUnit(filer, m_dimTextOverrideMarkMode);
        for (const std::int32_t unit : {m_targetUnitOpening, m_targetUnitWindow, m_targetUnitDoor, m_targetUnitStair}) {
            writeUnit(filer, unit);
        }
        // Last in the layout, because it is the newest field and is read behind the highest
        // version check.
        filer->writeBool(m_manualPointsAssociative);
        return Hosk::eOk;
    });
}
