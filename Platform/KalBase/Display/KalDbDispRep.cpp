/*
 * Supplies what a representation does unless its class says otherwise: it draws nothing, offers no
 * snaps, grips or stretch points, and has no properties class. Around these hooks run the fixed
 * parts. subSetDatabaseDefaults makes default properties through createNewDispProps, files them in
 * the drawing and keeps their id; getDisplayPropsId later searches the given objects for an
 * override and falls back to that id. Drawing code brackets a component with
 * pushSharableDisplayProps and popSharableDisplayProps. One flag for warning signs is shared by
 * all representations.
 */
#include "Display/KalDbDispRep.h"

#include "Display/KalDispCompPushPopData.h"
#include "Display/KalDisplaySettings.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalDispRepTData.h"
#include "Display/KalDisplayStrings.h"
#include "Display/KalDrawShapeDefectSign.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalDbServices.h"
#include "Objects/KalFiling.h"
#include "Overrides/KalOverride.h"

#include "Display/KalGiSharable.h"
#include "Display/KalStreamHosk.h"
#include "KalRmCString.h"
#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include "ZyRxClass.h"

#include <algorithm>
#include <iterator>

// The stored version is one above kCurrent because the record holds the default visibility;
// pmfInFields tests the version it is given against the same constant.
KAL_DEFINE_MEMBERS(KalDbDispRep, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DB_DISP_REP", L"")
                       .withVersions(KalDbDispRep::kStoredVersion, KalVersion::kCurrent));

KalDbDispRep::~KalDbDispRep() = default;

const ZyRxClass* KalDbDispRep::worksWith() const
{
    return nullptr;
}

const ZyRxClass* KalDbDispRep::transientDataType() const
{
    return KalDispRepTData::desc();
}

// The result is never null: a null class, one that makes nothing and one that makes something else
// all fall back to plain KalDispRepTData. A derived draw that casts the data to its own type must
// allow for that.
std::unique_ptr<KalDispRepTData> KalDbDispRep::createTransientData() const
{
    const ZyRxClass* type = transientDataType();
    std::unique_ptr<ZyRxObject> made = type != nullptr ? type->create() : nullptr;
    if (made == nullptr || KalDispRepTData::cast(made.get()) == nullptr)
        return std::make_unique<KalDispRepTData>();
    return std::unique_ptr<KalDispRepTData>(static_cast<KalDispRepTData*>(made.release()));
}

Hosk::ErrorStatus KalDbDispRep::preDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    return Hosk::eOk;
}

bool KalDbDispRep::draw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    return false;
}

void KalDbDispRep::postDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const {}

void KalDbDispRep::drawBrokenSymbol(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData*) const
{
    drawStandardBrokenSymbol(stream);
}

void KalDbDispRep::drawStandardBrokenSymbol(KalStreamHosk& stream, double size)
{
    // With the default size 10, half is 5 and the corners run from (-5, -5) round to (-5, 5);
    // joining corners 0 and 2, then 1 and 3, gives the diagonals.
    const double half = size / 2.0;
    const ZyGePoint3d corners[] = {{-half, -half, 0.0}, {half, -half, 0.0}, {half, half, 0.0}, {-half, half, 0.0}};
    stream.stream(corners, true, KalPointListType::kOutline);
    stream.stream(corners[0], corners[2]);
    stream.stream(corners[1], corners[3]);
}

const ZyRxClass* KalDbDispRep::displayPropsClass() const
{
    return nullptr;
}

Hosk::ErrorStatus KalDbDispRep::getLogicalOsnapPoints(const ZyDbEntity*, ZyDb::OsnapMode, std::int64_t,
                                                      const ZyGePoint3d&, const ZyGePoint3d&, const ZyGeMatrix3d&,
                                                      std::vector<ZyGePoint3d>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRep::getGripPoints(const ZyDbEntity*, std::vector<ZyGePoint3d>&, std::vector<int>&,
                                              std::vector<int>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRep::moveGripPointsAt(ZyDbEntity*, const std::vector<int>&, const ZyGeVector3d&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRep::getStretchPoints(const ZyDbEntity*, std::vector<ZyGePoint3d>&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRep::moveStretchPointsAt(ZyDbEntity*, const std::vector<int>&, const ZyGeVector3d&) const
{
    return Hosk::eOk;
}

void KalDbDispRep::setOverriddenDispPropsDefaults(KalDbDispProps*) const {}

void KalDbDispRep::setEnforcedOverridenDispPropsValues(KalDbDispProps*) const {}

Hosk::ErrorStatus KalDbDispRep::createNewDispProps(std::unique_ptr<KalDbDispProps>& properties) const
{
    // Emptied first, so that a failure leaves the caller with null. eNotApplicable means the
    // representation has no properties at all, which subSetDatabaseDefaults takes as success;
    // eWrongClass means the class named cannot serve.
    properties.reset();
    const ZyRxClass* type = displayPropsClass();
    if (type == nullptr)
        return Hosk::eNotApplicable;
    std::unique_ptr<ZyRxObject> made = type->create();
    if (made == nullptr || KalDbDispProps::cast(made.get()) == nullptr)
        return Hosk::eWrongClass;
    properties.reset(static_cast<KalDbDispProps*>(made.release()));
    // Without this id setDispRepDefaults could not find its way back to the representation's
    // hooks.
    properties->setOwningDispRep(objectId());
    return Hosk::eOk;
}

ZyDbObjectId KalDbDispRep::defaultDisplayProps() const
{
    assertReadEnabled();
    return m_defaultDisplayProps;
}

void KalDbDispRep::setDefaultDisplayProps(ZyDbObjectId properties)
{
    if (defaultDisplayProps() == properties)
        return;
    assertWriteEnabled();
    m_defaultDisplayProps = properties;
}

// The order of the objects is their precedence. An object that yields no KalDbServices is passed
// over, and so is an override without properties: if the entity's override holds a null id and its
// style's holds a real one, the style's is returned.
ZyDbObjectId KalDbDispRep::getDisplayPropsId(const std::vector<ZyDbObjectId>& objects) const
{
    const ZyDbObjectId self = objectId();
    for (const ZyDbObjectId id : objects) {
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        const auto* services = dynamic_cast<const KalDbServices*>(object.object());
        if (services == nullptr)
            continue;
        for (int index = 0; index < services->overrideCount(); ++index) {
            const auto* override = KalOverrideDispProps::cast(services->getOverrideAt(index));
            if (override != nullptr && override->viewId() == self && !override->displayPropsId().isNull())
                return override->displayPropsId();
        }
    }
    return defaultDisplayProps();
}

Hosk::ErrorStatus KalDbDispRep::getDefaultDisplayProps(KalDbDispProps*& properties) const
{
    return zydbOpenObject(properties, defaultDisplayProps(), ZyDb::kForRead);
}

void KalDbDispRep::displayPropsLocations(const ZyDbObject*, std::vector<ZyDbObjectId>&,
                                         std::vector<std::wstring>&) const
{
}

// What opens may be an override belonging to one object or the defaults shared by objects without
// one.
Hosk::ErrorStatus KalDbDispRep::getDisplayProps(const std::vector<ZyDbObjectId>& objects,
                                                KalDbDispProps*& properties) const
{
    return zydbOpenObject(properties, getDisplayPropsId(objects), ZyDb::kForRead);
}

Hosk::ErrorStatus KalDbDispRep::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // Existing defaults are left alone, so repeated calls make nothing twice.
    if (database == nullptr || !defaultDisplayProps().isNull())
        return Hosk::eOk;
    std::unique_ptr<KalDbDispProps> properties;
    Hosk::ErrorStatus status = createNewDispProps(properties);
    if (status == Hosk::eNotApplicable)
        return Hosk::eOk;
    if (status != Hosk::eOk)
        return status;
    status = properties->subSetDatabaseDefaults(database);
    if (status == Hosk::eOk)
        status = properties->setToStandard(database);
    if (status != Hosk::eOk)
        return status;
    // setAt is handed the unique_ptr itself, so the plain pointer is kept for the hooks and the
    // close that follow it.
    KalDbDispProps* raw = properties.get();
    ZyDbObjectId dictionaryId;
    {
        ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForWrite);
        if (named.openStatus() != Hosk::eOk)
            return named.openStatus();
        if (named->getAt(kDefaultsDictionary, dictionaryId) != Hosk::eOk) {
            auto dictionary = std::make_unique<ZyDbDictionary>();
            ZyDbDictionary* made = dictionary.get();
            status = named->setAt(kDefaultsDictionary, dictionary, dictionaryId);
            if (status != Hosk::eOk)
                return status;
            // The dictionary just added is still open; it is closed here so that it can be opened
            // for write by its id below.
            static_cast<void>(made->close());
        }
    }
    // In a damaged drawing the entry can name an object that is no dictionary.
    ZyDbObjectPointer<ZyDbDictionary> defaults(dictionaryId, ZyDb::kForWrite);
    if (defaults.openStatus() != Hosk::eOk)
        return defaults.openStatus();
    ZyDbObjectId propertiesId;
    // The key is the same for whichever representation runs this, so it is the id returned, not
    // the name, that links the properties to their representation.
    constexpr const wchar_t* kAnonymousKey = L"*A";
    status = defaults->setAt(kAnonymousKey, properties, propertiesId);
    if (status != Hosk::eOk)
        return status;
    // The representation's own hooks run once the properties know their drawing.
    raw->setDispRepDefaults();
    static_cast<void>(raw->close());
    // Set last: a failure further up leaves the id null, and a later call starts over, finding the
    // defaults dictionary if it was already made.
    setDefaultDisplayProps(propertiesId);
    return Hosk::eOk;
}

void KalDbDispRep::viewTypeDisplayName(KalRmCString& name) const
{
    name.Empty();
}

void KalDbDispRep::standardRepTypeName(int type, KalRmCString& name)
{
    static constexpr int kStandardTypes[] = {
        kRepTypePlan,      kRepTypeModel,   kRepTypeSchematic, kRepTypeReflectedCeiling,
        kRepTypeElevation, kRepTypePlan100, kRepTypePlan50,    kRepTypeNominal};
    name.Empty();
    // The number doubles as the id handed over with the module, so only listed numbers get that
    // far; 8, for one, leaves the name empty.
    if (std::find(std::begin(kStandardTypes), std::end(kStandardTypes), type) != std::end(kStandardTypes)) {
        name = KalRmCString(kKalBaseModule, type);
    }
}

int KalDbDispRep::materialGraphicsType() const
{
    return 0;
}

bool KalDbDispRep::useOSnapCache() const
{
    return true;
}

bool KalDbDispRep::doQuickSnap(const KalStreamHosk&, ZyDb::OsnapMode&, bool&)
{
    return false;
}

void KalDbDispRep::drawUnloadedEnhancedReferenceSymbol(const ZyDbEntity*, KalStreamHosk&) const {}

// Looks the name up backwards, from id to key, in the dictionary that owns the representation; an
// owner that does not open as a dictionary gives eKeyNotFound as well.
Hosk::ErrorStatus KalDbDispRep::findDisplayRepName(KalRmCString& name) const
{
    assertReadEnabled();
    name = KalRmCString();
    ZyDbObjectPointer<ZyDbDictionary> owner(ownerId(), ZyDb::kForRead);
    std::wstring key;
    if (owner.openStatus() != Hosk::eOk || owner->nameAt(objectId(), key) != Hosk::eOk)
        return Hosk::eKeyNotFound;
    name = KalRmCString(std::move(key));
    return Hosk::eOk;
}

// Replaces the whole list and skips empty names. For "A;;B" start goes 0, 2, 3: "A" is taken, the
// empty stretch at 2 is dropped, "B" is taken, and start 5 passes the size 4 and ends the loop.
void KalDbDispRep::setIsSimilarTo(const std::wstring& classNames)
{
    m_similarTo.clear();
    std::size_t start = 0;
    while (start <= classNames.size()) {
        // Without a further separator find gives npos, which min brings down to the size, so the
        // last name is taken too and end + 1 cannot overflow.
        const std::size_t end = std::min(classNames.find(L';', start), classNames.size());
        if (end > start)
            m_similarTo.push_back(classNames.substr(start, end - start));
        start = end + 1;
    }
}

// One way and by exact name: only this representation's own list counts, so two that resemble each
// other must each name the other.
bool KalDbDispRep::isSimilarTo(const ZyRxClass* representationClass) const
{
    return representationClass != nullptr &&
           std::find(m_similarTo.begin(), m_similarTo.end(), representationClass->name()) != m_similarTo.end();
}

bool KalDbDispRep::hasReliableGsMarkers() const
{
    return true;
}

bool KalDbDispRep::defaultVisibility() const
{
    assertReadEnabled();
    return m_defaultVisibility;
}

void KalDbDispRep::setDefaultVisibility(bool visible)
{
    if (defaultVisibility() == visible)
        return;
    assertWriteEnabled();
    m_defaultVisibility = visible;
}

Hosk::ErrorStatus KalDbDispRep::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbObject::copyFrom(source);
    if (status != Hosk::eOk)
        return status;
    const KalDbDispRep* other = KalDbDispRep::cast(source);
    if (other == nullptr)
        return Hosk::eWrongClass;
    setDefaultVisibility(other->defaultVisibility());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRep::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer, [&] {
        filer->writeSoftPointerId(m_defaultDisplayProps);
        filer->writeBool(m_defaultVisibility);
    });
}

Hosk::ErrorStatus KalDbDispRep::pmfInFields(ZyDbPmfFiler* filer)
{
    // The fields are read in the order pmfOutFields writes them. The visibility comes last, so a
    // record of version kCurrent, which lacks it, still yields the id from its usual place.
    return Kal::readFields<KalDbObject>(this, filer, [&](std::int16_t version) {
        filer->readSoftPointerId(&m_defaultDisplayProps);
        // An older record keeps the visibility its class is made with.
        if (version >= kDefaultVisibilityVersion)
            filer->readBool(&m_defaultVisibility);
    });
}

namespace {

// One flag for the whole process, set up on first use; it is not filed with a drawing, so it
// starts out true in each session.
bool& warningSymbolsShown()
{
    static bool shown = true;
    return shown;
}

} // namespace

void KalDbDispRep::setWarningSymbolsVisibility(bool visible)
{
    warningSymbolsShown() = visible;
}

bool KalDbDispRep::warningSymbolsVisibility()
{
    return warningSymbolsShown();
}

void KalDbDispRep::drawWarnings(const ZyDbEntity* entity, KalStreamHosk& stream, double size)
{
    const auto* kalEntity = KalDbEntity::cast(entity);
    if (kalEntity == nullptr || !stream.streamEditorSymbolsAndMarkers() || !warningSymbolsVisibility())
        return;
    // Warnings of another path are passed over, so an entity reached through two block references
    // shows under each only the signs that arose there.
    for (const KalDbEntityWarningData* warning : kalEntity->warnings())
        if (warning->blockPath == stream.blockRefPath())
            KalDrawShapeDefectSign::draw(stream, warning->point, size);
}

KalGiDispRepSharable* KalDbDispRep::getDispRepSharable(KalDispRepTData*) const
{
    return nullptr;
}

KalGiDispCompSharable* KalDbDispRep::getDispCompSharable(const KalRmCString&, KalDispRepTData*) const
{
    return nullptr;
}

void KalDbDispRep::recordComponentSharable(KalStreamHosk& stream, KalDispRepTData* data,
                                           const std::string& componentName) const
{
    if (stream.isGeometryShareEnabled()) {
        // Each char becomes one wide character without decoding, which suits plain ASCII names.
        const KalRmCString name(std::wstring(componentName.begin(), componentName.end()));
        if (const KalGiDispCompSharable* sharable = getDispCompSharable(name, data)) {
            stream.recordSharable(*sharable);
        }
    }
}

bool KalDbDispRep::pushSharableDisplayProps(KalStreamHosk& stream, KalDispRepTData* data,
                                            const KalDispCompEnt* component, const std::string& componentName) const
{
    recordComponentSharable(stream, data, componentName);
    return stream.pushDisplayProps(component, componentName);
}

bool KalDbDispRep::pushSharableDisplayProps(KalStreamHosk& stream, KalDispRepTData* data,
                                            const KalDispCompPushPopData& pushPopData) const
{
    recordComponentSharable(stream, data, pushPopData.name());
    return stream.pushDisplayProps(pushPopData);
}

bool KalDbDispRep::popSharableDisplayProps(KalStreamHosk& stream)
{
    return stream.popDisplayProps();
}

void KalDbDispRep::subClose()
{
    // The notice goes out before the base class's part of closing, in the same order as in
    // KalDbDispProps.
    KalDisplaySettings::noteClose(*this);
    KalDbObject::subClose();
}
