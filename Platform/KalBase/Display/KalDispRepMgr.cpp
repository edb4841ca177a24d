/*
 * Keeps one process-wide table of registered classes and turns it into records in each drawing.
 * registerView fills the table and, when there is none yet, creates the reactor whose events call
 * ensureDrawingRecords. That call makes representations, then sets, then the configuration, and
 * the later steps look up by name what the earlier ones filed. The lookups open the
 * representations dictionary without creating it; for the current viewport they go from
 * configuration to set to representations. Failures come back as a status or, from the lookups
 * that return ids, as a null id or an empty list.
 */
#include "Display/KalDispRepMgr.h"

#include "Dictionaries/KalRegularDictionary.h"
#include "Display/KalDbDispProps.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepConfig.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalStreamHosk.h"
#include "Utils/KalNoUndoScope.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"
#include "ZyRxClass.h"
#include "ZyRxEventReactor.h"

#include <algorithm>

namespace {

// The standard sets in the order they are made, and where the standard configuration shows them.
const std::vector<std::wstring>& standardSetNames()
{
    static const std::vector<std::wstring> names{KalDictDispRepSet::kPlanName, KalDictDispRepSet::standardModelName(),
                                                 KalDictDispRepSet::standardModelHighDetailName(),
                                                 KalDictDispRepSet::kElevationName, KalDictDispRepSet::kReflectedName};
    return names;
}

// The four unit directions along X and Y that get the elevation set; the Z directions are left out
// because ensureConfiguration treats them apart.
const std::vector<ZyGeVector3d>& horizontalAxes()
{
    static const std::vector<ZyGeVector3d> axes{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    return axes;
}

} // namespace

// Gives drawings their records as they are created (when built with the standard records) or read.
class KalDispRepMgr::DrawingEvents : public ZyRxEventReactor {
public:
    // The reactor joins the event list by its own address, so it is held through a pointer and not
    // moved.
    explicit DrawingEvents(KalDispRepMgr& manager) : m_manager(manager) { zyrxEvent()->addReactor(this); }
    void databaseConstructed(ZyDbDatabase* database) override
    {
        // A drawing made empty for a file to be read into has no named objects yet; it is served once read.
        if (!database->namedObjectsDictionaryId().isNull())
            static_cast<void>(m_manager.ensureDrawingRecords(database));
    }
    // The event returns nothing, so a failure to make the records is dropped here and does not
    // stop the opening of the drawing.
    void initialPmfFileOpenComplete(ZyDbDatabase* database) override
    {
        static_cast<void>(m_manager.ensureDrawingRecords(database));
    }

private:
    KalDispRepMgr& m_manager;
};

// Defined here and not in the header because m_events points to DrawingEvents, which is a complete
// type only in this file.
KalDispRepMgr::KalDispRepMgr() = default;

KalDispRepMgr::~KalDispRepMgr()
{
    // The manager goes at process exit, after the event list it joined (made later, so gone first); the
    // reactor must not reach for that list then, so it is left to the end of the process.
    static_cast<void>(m_events.release());
}

KalDispRepMgr& KalDispRepMgr::instance()
{
    static KalDispRepMgr manager;
    return manager;
}

// Works on the shared instance, so it can be called before anything else has touched the manager.
// A null class is ignored, which lets the rest of the code use the registered classes without a
// check.
void KalDispRepMgr::registerView(const ZyRxClass* representationClass, const std::vector<std::wstring>& setNames)
{
    if (representationClass == nullptr)
        return;
    std::vector<Registration>& registrations = instance().m_registrations;
    auto found = std::find_if(registrations.begin(), registrations.end(), [&](const Registration& entry) {
        return entry.representationClass == representationClass;
    });
    // The insertion may move the vector's storage, so the iterator is taken from its result; the
    // old end iterator would no longer be valid.
    if (found == registrations.end())
        found = registrations.insert(registrations.end(), {representationClass, {}});
    if (instance().m_events == nullptr)
        instance().m_events = std::make_unique<DrawingEvents>(instance());
    // Names already listed are skipped, so registering a class with Plan and later with Plan and
    // Model leaves Plan once, followed by Model.
    for (const std::wstring& name : setNames)
        if (std::find(found->setNames.begin(), found->setNames.end(), name) == found->setNames.end())
            found->setNames.push_back(name);
}

// Only the table changes: records already made in drawings stay. When the last class goes the
// reactor goes too, and the next registerView makes a new one.
void KalDispRepMgr::unregisterView(const ZyRxClass* representationClass)
{
    std::vector<Registration>& registrations = instance().m_registrations;
    std::erase_if(registrations,
                  [&](const Registration& entry) { return entry.representationClass == representationClass; });
    if (registrations.empty())
        instance().m_events.reset();
}

void KalDispRepMgr::pushInitialization(bool enabled)
{
    // Every push counts, so that the pops pair with them; only a disabling one suspends.
    m_suspended += enabled ? 0 : 1;
    // The flag is kept so that the pop knows whether its own push raised the count. After
    // push(false) and push(true) the count is 1, so creation stays suspended; the first pop leaves
    // it at 1 and the second brings it to 0.
    m_pushes.push_back(enabled);
}

void KalDispRepMgr::popInitialization()
{
    // A pop without a push is ignored, so the count cannot fall below zero.
    if (m_pushes.empty())
        return;
    if (!m_pushes.back())
        --m_suspended;
    m_pushes.pop_back();
}

// The class name is the dictionary key, so two registered classes must not share a name. The class
// must not be null; callers check it or take it from the table.
std::wstring KalDispRepMgr::keyOf(const ZyRxClass* representationClass)
{
    return representationClass->name();
}

// Callers that file records pass true for create; lookups pass false, so that asking a question
// does not add a dictionary to the drawing.
ZyDbObjectId KalDispRepMgr::representationsDictionary(ZyDbDatabase* database, bool create) const
{
    return Kal::getRegularDictionaryId(kRepresentationsDictionary, database, create);
}

Hosk::ErrorStatus KalDispRepMgr::ensureDrawingRecords(ZyDbDatabase* database)
{
    if (database == nullptr)
        return Hosk::eNullPointer;
    // Suspension counts as success, so eOk does not prove that the records exist.
    if (m_suspended > 0)
        return Hosk::eOk;
    // The scope lasts until the function returns and so covers all three steps. Their order
    // matters: a set takes the ids of representations and the configuration takes the ids of sets,
    // so the first failure ends the work.
    const KalNoUndoScope noUndo(*database);
    Hosk::ErrorStatus status = ensureRepresentations(database);
    if (status == Hosk::eOk)
        status = ensureSets(database);
    if (status == Hosk::eOk)
        status = ensureConfiguration(database);
    return status;
}

Hosk::ErrorStatus KalDispRepMgr::ensureRepresentations(ZyDbDatabase* database)
{
    const ZyDbObjectId dictionaryId = representationsDictionary(database, true);
    if (dictionaryId.isNull())
        return Hosk::eNullObjectId;
    for (const Registration& registration : m_registrations) {
        // In a damaged drawing the entry can name an object that is no dictionary.
        ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForWrite);
        if (dictionary.openStatus() != Hosk::eOk)
            return dictionary.openStatus();
        // An entry under the class name is kept as it is, whatever settings it has by now.
        if (dictionary->has(keyOf(registration.representationClass)))
            continue;
        std::unique_ptr<ZyRxObject> made = registration.representationClass->create();
        // Guards the static cast below: a registered class may have no constructor to call, or may
        // make something that is not a representation.
        if (made == nullptr || KalDbDispRep::cast(made.get()) == nullptr)
            return Hosk::eWrongClass;
        std::unique_ptr<KalDbDispRep> representation(static_cast<KalDbDispRep*>(made.release()));
        KalDbDispRep* raw = representation.get();
        ZyDbObjectId id;
        Hosk::ErrorStatus status = dictionary->setAt(keyOf(registration.representationClass), representation, id);
        if (status != Hosk::eOk)
            return status;
        // The defaults are set only after filing, when the object is in the drawing. It is closed
        // before the status is tested, so that a failure does not leave it open.
        status = raw->subSetDatabaseDefaults(database);
        static_cast<void>(raw->close());
        if (status != Hosk::eOk)
            return status;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispRepMgr::createUserRepFrom(ZyDbObjectId templateRepresentation, const std::wstring& name,
                                                   ZyDbObjectId& representation, ZyDbObjectId& properties) const
{
    // Both results are cleared first, so that each early return leaves them null.
    representation = ZyDbObjectId::kNull;
    properties = ZyDbObjectId::kNull;
    if (name.empty())
        return Hosk::eInvalidInput;
    std::unique_ptr<KalDbDispRep> copy;
    ZyDbObjectId templateProperties;
    {
        // The inner block closes the template before the dictionary is opened for write; the clone
        // and the id of the template's properties are all that is carried out of it.
        ZyDbObjectPointer<KalDbDispRep> source(templateRepresentation, ZyDb::kForRead);
        if (source.openStatus() != Hosk::eOk)
            return source.openStatus();
        std::unique_ptr<ZyRxObject> cloned = source->clone();
        if (cloned == nullptr || KalDbDispRep::cast(cloned.get()) == nullptr)
            return Hosk::eWrongClass;
        copy.reset(static_cast<KalDbDispRep*>(cloned.release()));
        templateProperties = source->defaultDisplayProps();
    }
    ZyDbDatabase* database = templateRepresentation.database();
    ZyDbObjectPointer<ZyDbDictionary> dictionary(representationsDictionary(database, true), ZyDb::kForWrite);
    if (dictionary.openStatus() != Hosk::eOk)
        return dictionary.openStatus();
    if (dictionary->has(name))
        return Hosk::eDuplicateKey;
    // The copy makes properties of its own, then takes the template's settings into them.
    KalDbDispRep* raw = copy.get();
    ZyDbObjectId id;
    Hosk::ErrorStatus status = dictionary->setAt(name, copy, id);
    // The dictionary is closed as soon as the entry is filed, so it is not held open for write
    // while the copy makes its properties.
    dictionary.close();
    if (status != Hosk::eOk)
        return status;
    status = raw->subSetDatabaseDefaults(database);
    const ZyDbObjectId made = raw->defaultDisplayProps();
    static_cast<void>(raw->close());
    if (status == Hosk::eOk && !made.isNull() && !templateProperties.isNull()) {
        ZyDbObjectPointer<KalDbDispProps> source(templateProperties, ZyDb::kForRead);
        ZyDbObjectPointer<KalDbDispProps> target(made, ZyDb::kForWrite);
        if (source.openStatus() == Hosk::eOk && target.openStatus() == Hosk::eOk)
            status = target->copyFrom(source.object());
    }
    if (status != Hosk::eOk) {
        // Undoes a half-made copy, properties first and then the representation. An id that does
        // not open, such as null properties, is passed over.
        for (const ZyDbObjectId filed : {made, id}) {
            ZyDbObjectPointer<ZyDbObject> object(filed, ZyDb::kForWrite);
            if (object.openStatus() == Hosk::eOk)
                static_cast<void>(object->erase());
        }
        return status;
    }
    representation = id;
    properties = made;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispRepMgr::getViewIdFromXref(ZyDbObjectId representation, ZyDbDatabase* otherDrawing,
                                                   ZyDbObjectId& mapped) const
{
    mapped = ZyDbObjectId::kNull;
    if (otherDrawing == nullptr)
        return Hosk::eNullPointer;
    const ZyRxClass* representationClass = nullptr;
    {
        // The representation is opened before the drawings are compared, so an id that does not
        // open gives its status even when both drawings are the same.
        ZyDbObjectPointer<KalDbDispRep> source(representation, ZyDb::kForRead);
        if (source.openStatus() != Hosk::eOk)
            return source.openStatus();
        representationClass = source->isA();
    }
    if (representation.database() == otherDrawing) {
        mapped = representation;
        return Hosk::eOk;
    }
    std::wstring name;
    {
        // The name comes from the source drawing's dictionary, because a user copy is filed under
        // its own name and not under that of its class.
        ZyDbObjectPointer<ZyDbDictionary> own(representationsDictionary(representation.database(), false),
                                              ZyDb::kForRead);
        if (own.openStatus() != Hosk::eOk || own->nameAt(representation, name) != Hosk::eOk)
            return Hosk::eKeyNotFound;
    }
    ZyDbObjectPointer<ZyDbDictionary> other(representationsDictionary(otherDrawing, false), ZyDb::kForRead);
    ZyDbObjectId candidate;
    // The same name is not enough: a user copy called "A" of one class must not map to an "A" of
    // another. The classes are compared exactly, so a derived class does not match.
    if (other.openStatus() != Hosk::eOk || other->getAt(name, candidate) != Hosk::eOk ||
        candidate.objectClass() != representationClass)
        return Hosk::eKeyNotFound;
    mapped = candidate;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispRepMgr::ensureSets(ZyDbDatabase* database)
{
    KalDictDispRepSet sets(database);
    for (const std::wstring& name : standardSetNames()) {
        // An existing set is left untouched, so changes made to its members are kept; members are
        // added only to a set made in this call.
        if (sets.exists(name))
            continue;
        auto made = std::make_unique<KalDbDispRepSet>();
        // The dictionary leaves the new record open for write; it is filled and closed here.
        KalDbDispRepSet* set = made.get();
        std::unique_ptr<KalDbDictRecord> record = std::move(made);
        ZyDbObjectId setId;
        const Hosk::ErrorStatus status = sets.addNewRecord(name, record, setId);
        if (status != Hosk::eOk)
            return status;
        set->setStandardFlag(true);
        // The table alone decides membership.
        for (const Registration& registration : m_registrations) {
            if (std::find(registration.setNames.begin(), registration.setNames.end(), name) ==
                registration.setNames.end())
                continue;
            // A class without a representation in this drawing is left out of the set and does not
            // fail the whole.
            const ZyDbObjectId representation = getViewId(database, registration.representationClass);
            if (!representation.isNull())
                static_cast<void>(set->appendView(representation));
        }
        static_cast<void>(set->close());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDispRepMgr::ensureConfiguration(ZyDbDatabase* database)
{
    KalDictDispRepConfig configurations(database);
    // An existing configuration under this name is kept whole, including any changes to its
    // directions.
    if (configurations.has(kStandardConfiguration))
        return Hosk::eOk;
    KalDictDispRepSet sets(database);
    ZyDbObjectId plan;
    ZyDbObjectId model;
    ZyDbObjectId elevation;
    // A set that is not found leaves its id null, and that null is handed on to the configuration.
    static_cast<void>(sets.getAt(KalDictDispRepSet::kPlanName, plan));
    static_cast<void>(sets.getAt(KalDictDispRepSet::standardModelName(), model));
    static_cast<void>(sets.getAt(KalDictDispRepSet::kElevationName, elevation));
    auto made = std::make_unique<KalDbDispRepConfig>();
    // The dictionary leaves the new record open for write; it is set up and closed here.
    KalDbDispRepConfig* configuration = made.get();
    std::unique_ptr<KalDbDictRecord> record = std::move(made);
    ZyDbObjectId configurationId;
    const Hosk::ErrorStatus status = configurations.addNewRecord(kStandardConfiguration, record, configurationId);
    if (status != Hosk::eOk)
        return status;
    configuration->setIsViewDependent(true);
    // Only straight down the positive Z axis counts as plan. A view from below, {0, 0, -1}, is not
    // listed and so falls to the default set, as does a slanted {1, 1, 1}.
    static_cast<void>(configuration->setViewDepViewSet({0, 0, 1}, plan));
    for (const ZyGeVector3d& axis : horizontalAxes())
        static_cast<void>(configuration->setViewDepViewSet(axis, elevation));
    configuration->setDefViewDepViewSet(model);
    const Hosk::ErrorStatus defaults = configuration->subSetDatabaseDefaults(database);
    const Hosk::ErrorStatus closed = configuration->close();
    // The record is closed whatever the defaults gave; the earlier of the two failures is the one
    // reported.
    return defaults != Hosk::eOk ? defaults : closed;
}

ZyDbObjectId KalDispRepMgr::getViewId(ZyDbDatabase* database, const ZyRxClass* representationClass) const
{
    if (representationClass == nullptr)
        return ZyDbObjectId::kNull;
    const ZyDbObjectId dictionaryId = representationsDictionary(database, false);
    ZyDbObjectPointer<ZyDbDictionary> dictionary(dictionaryId, ZyDb::kForRead);
    ZyDbObjectId id;
    if (dictionary.openStatus() != Hosk::eOk || dictionary->getAt(keyOf(representationClass), id) != Hosk::eOk)
        return ZyDbObjectId::kNull;
    return id;
}

void KalDispRepMgr::getAllViewsFor(ZyDbDatabase* database, const ZyRxClass* entityClass,
                                   std::vector<ZyDbObjectId>& ids) const
{
    // The ids are gathered first and the dictionary closed, since getViewId opens it again for
    // each registered class.
    std::vector<ZyDbObjectId> filed;
    {
        ZyDbObjectPointer<ZyDbDictionary> dictionary(representationsDictionary(database, false), ZyDb::kForRead);
        if (dictionary.openStatus() == Hosk::eOk)
            for (auto iterator = dictionary->newIterator(); !iterator->done(); iterator->next())
                filed.push_back(iterator->objectId());
    }
    std::vector<ZyDbObjectId> registered;
    for (const Registration& registration : m_registrations) {
        const ZyDbObjectId own = getViewId(database, registration.representationClass);
        if (!own.isNull())
            registered.push_back(own);
        // Adds the user copies: same class, but not the entry under the class name. With A and B
        // registered and a copy "Z" of A filed, the order is A, Z, B. Entries of classes that are
        // not registered are left out.
        for (const ZyDbObjectId id : filed)
            if (id != own && id.objectClass() == registration.representationClass)
                registered.push_back(id);
    }
    const std::vector<ZyDbObjectId> serving = KalStreamHosk::representationsServing(registered, entityClass);
    // Appends after whatever the caller's vector already holds; it is not cleared.
    ids.insert(ids.end(), serving.begin(), serving.end());
}

ZyDbObjectId KalDispRepMgr::defaultViewConfigId(ZyDbDatabase* database) const
{
    if (database == nullptr)
        return ZyDbObjectId::kNull;
    KalDictDispRepConfig configurations(database);
    ZyDbObjectId id;
    return configurations.getAt(kStandardConfiguration, id) == Hosk::eOk ? id : ZyDbObjectId::kNull;
}

ZyDbObjectId KalDispRepMgr::viewConfigIdForCurrentVport(ZyDbDatabase* database) const
{
    if (database == nullptr)
        return ZyDbObjectId::kNull;
    // The viewport stores its configuration as a raw value, which is turned back into an id here;
    // null means the viewport has no choice of its own.
    const ZyDbObjectId current = ZyDbObjectId::fromRaw(database->currentViewport().displayConfiguration());
    return current.isNull() ? defaultViewConfigId(database) : current;
}

std::vector<ZyDbObjectId> KalDispRepMgr::getViewIdsUsedInCurrentVport(ZyDbDatabase* database,
                                                                      const ZyRxClass* entityClass) const
{
    // The configuration picks the set for the viewport's view direction, and the set picks the
    // members that draw the class. If either does not open, the list is empty.
    ZyDbObjectPointer<KalDbDispRepConfig> configuration(viewConfigIdForCurrentVport(database), ZyDb::kForRead);
    if (configuration.openStatus() != Hosk::eOk)
        return {};
    ZyDbObjectPointer<KalDbDispRepSet> set(configuration->resolveViewSet(database->currentViewport().viewDirection()),
                                           ZyDb::kForRead);
    if (set.openStatus() != Hosk::eOk)
        return {};
    return set->worksWith(entityClass);
}
