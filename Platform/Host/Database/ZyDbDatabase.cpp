/*
 * Keeps one drawing: it owns the id table with the objects, the undo controller and the
 * transaction manager, and forwards much of its interface to them. Each drawing registers itself
 * under a serial, which together with a handle makes up an object id. Construction registers the
 * drawing before it builds the standard content, then announces the stages to the event reactors;
 * destruction says goodbye to the reactors before the objects go. Objects enter through adopt, and
 * ZyDbDatabaseAccess::resolve leads from a handle back to the object, reading it on demand.
 */
#include "ZyDbDatabase.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbDictionary.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbRegenQueue.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyDbTransactionManager.h"
#include "ZyDbUndoController.h"
#include "ZyRxEventReactor.h"

#include "ZyRxClass.h"

ZYRX_DEFINE_MEMBERS(ZyDbDatabase, ZyRxObject, ZyRxClassSpec::shortForm());

namespace {

// Living drawings by serial. Serials are never reused, so a slot stays empty once its drawing is gone.
std::vector<ZyDbDatabase*>& serialRegistry()
{
    static std::vector<ZyDbDatabase*> registry{nullptr}; // serial 0 is never handed out
    return registry;
}

ZyDbDatabase::ReferenceLoader& referenceLoader()
{
    // One loader serves the whole process; while it is null, runOpeningStages skips the loading
    // step.
    static ZyDbDatabase::ReferenceLoader loader = nullptr;
    return loader;
}

constexpr const wchar_t* kLayerZero = L"0";
constexpr const wchar_t* kByBlock = L"ByBlock";
constexpr const wchar_t* kByLayer = L"ByLayer";
constexpr const wchar_t* kContinuous = L"Continuous";
constexpr const wchar_t* kStandard = L"Standard";
constexpr const wchar_t* kHostApplication = L"ZYDB";
constexpr const wchar_t* kStandardFont = L"txt";

// Adds a record to a table while the drawing is built, and closes it.
template <class Record>
ZyDbObjectId addStandardRecord(ZyDbObjectId tableId, const wchar_t* name, void (*setUp)(Record&) = nullptr)
{
    ZyDbObjectPointer<ZyDbSymbolTable> table(tableId, ZyDb::kForWrite);
    auto record = std::make_unique<Record>();
    static_cast<void>(record->setName(name));
    if (setUp != nullptr) {
        setUp(*record);
    }
    // The pointer is taken before add, which receives the unique_ptr itself and can empty it.
    // After a failed add it is not used, and whatever the unique_ptr still holds goes at the
    // return.
    Record* raw = record.get();
    ZyDbObjectId id;
    if (table->add(id, record) == Hosk::eOk) {
        static_cast<void>(raw->close());
    }
    return id;
}

} // namespace

ZyDbDatabase* ZyDbDatabase::fromSerial(std::uint32_t serial)
{
    const std::vector<ZyDbDatabase*>& registry = serialRegistry();
    // Serial 0, a serial not yet handed out and that of a destroyed drawing all give null.
    return serial < registry.size() ? registry[serial] : nullptr;
}

void ZyDbDatabase::setReferenceLoader(ReferenceLoader loader)
{
    referenceLoader() = loader;
}

ZyDbDatabase::ZyDbDatabase(bool buildDefault) : ZyDbDatabase(buildDefault, ZyDb::kEnglish, ZyDb::kUnitsInches) {}

ZyDbDatabase::ZyDbDatabase(ZyDb::MeasurementValue measurement)
    : ZyDbDatabase(true, measurement, measurement == ZyDb::kMetric ? ZyDb::kUnitsMillimeters : ZyDb::kUnitsInches)
{
}

ZyDbDatabase::ZyDbDatabase(bool buildDefault, ZyDb::MeasurementValue measurement, ZyDb::UnitsValue units)
    : m_table(std::make_unique<ZyDbIdTable>()), m_undo(std::make_unique<ZyDbUndoController>(*this)),
      m_transactions(std::make_unique<ZyDbTransactionManager>(*this)), m_measurement(measurement), m_insunits(units)
{
    std::vector<ZyDbDatabase*>& registry = serialRegistry();
    // The serial is the index of the slot about to be filled: the first drawing gets 1, as slot 0
    // is taken. Registration must precede buildDefaultDrawing, which opens the tables again from
    // their ids alone.
    m_serial = static_cast<std::uint32_t>(registry.size());
    registry.push_back(this);
    if (buildDefault) {
        buildDefaultDrawing();
    }
    zyrxEvent()->notify([this](ZyRxEventReactor* reactor) { reactor->databaseConstructed(this); });
    // A drawing made without default content announces its construction only; the opening stages
    // are not run for it here.
    if (buildDefault) {
        runOpeningStages();
    }
}

ZyDbDatabase::~ZyDbDatabase()
{
    // The event reactors hear of the end first, while the objects, the drawing's own reactors and
    // its registry slot are still in place.
    zyrxEvent()->notify([this](ZyRxEventReactor* reactor) { reactor->databaseToBeDestroyed(this); });
    m_destroying = true;
    m_reactors.notify([this](ZyDbDatabaseReactor* reactor) { reactor->goodbye(this); });
    // Works on a copy of the list, since removeReactor changes the original. Unlinking also takes
    // this drawing out of the reactor's own list, which would otherwise keep a dangling pointer.
    for (ZyDbDatabaseReactor* reactor : std::vector<ZyDbDatabaseReactor*>(m_reactors.items())) {
        removeReactor(reactor);
    }
    // The objects are destroyed explicitly, ahead of the members, so that the drawing can still be
    // found by its serial and its undo controller still exists while they go.
    m_table->destroyAll();
    // The queue is kept by serial for the whole process: a drawing's own goes with it, or every drawing ever
    // opened would leave its queue behind.
    ZyDbRegenQueue::clear(this);
    // The slot is emptied rather than erased: erasing would shift the later drawings away from
    // their serials.
    serialRegistry()[m_serial] = nullptr;
    if (zydbHostApplicationServices()->workingDatabase() == this) {
        zydbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
}

void ZyDbDatabase::runOpeningStages()
{
    zyrxEvent()->notify([this](ZyRxEventReactor* reactor) { reactor->initialPmfFileOpenComplete(this); });
    // References are loaded between the two notifications, so a reactor that waits for
    // databaseOpened is called after the loader has run.
    if (referenceLoader() != nullptr) {
        referenceLoader()(*this);
    }
    const std::wstring name = m_fileName.wstring();
    zyrxEvent()->notify([this, &name](ZyRxEventReactor* reactor) { reactor->databaseOpened(this, name); });
    zyrxEvent()->notify([this](ZyRxEventReactor* reactor) { reactor->buildingModelComplete(this); });
}

void ZyDbDatabase::buildDefaultDrawing()
{
    if (!hasIdSpace()) {
        return; // it stays empty: nothing in it could be given an id
    }
    // Building the standard content is no user step. Recording is switched off for its duration,
    // then put back to its former setting, and the history is cleared so that undo cannot take the
    // tables away.
    const bool recording = m_undo->recording();
    m_undo->setRecording(false);

    auto appendClosed = [this](std::unique_ptr<ZyDbObject> object) {
        ZyDbObject* raw = object.get();
        ZyDbObjectId id;
        static_cast<void>(adopt(id, raw));
        static_cast<void>(object.release()); // the id table owns it now
        // adopt leaves an object open for write; without this close, addStandardRecord could not
        // open the tables for its records.
        static_cast<void>(raw->close());
        return id;
    };
    m_namedObjectsDictionary = appendClosed(std::make_unique<ZyDbDictionary>());
    // The kind doubles as the index into m_symbolTables, so the enumeration has to run from 0
    // without gaps. All tables must exist before the first record is added.
    for (int kind = 0; kind < ZyDb::kSymbolTableKindCount; ++kind) {
        m_symbolTables[kind] =
            appendClosed(std::make_unique<ZyDbSymbolTable>(static_cast<ZyDb::SymbolTableKind>(kind)));
    }
    m_modelSpace = addStandardRecord<ZyDbBlockTableRecord>(blockTableId(), ZyDbBlockTableRecord::kModelSpace);
    m_paperSpace = addStandardRecord<ZyDbBlockTableRecord>(blockTableId(), ZyDbBlockTableRecord::kPaperSpace);
    m_byBlockLinetype = addStandardRecord<ZyDbLinetypeTableRecord>(linetypeTableId(), kByBlock);
    m_byLayerLinetype = addStandardRecord<ZyDbLinetypeTableRecord>(linetypeTableId(), kByLayer);
    m_continuousLinetype = addStandardRecord<ZyDbLinetypeTableRecord>(
        linetypeTableId(), kContinuous, [](ZyDbLinetypeTableRecord& record) { record.setComments(L"Solid line"); });
    const ZyDbObjectId continuous = m_continuousLinetype;
    m_layerZero = addStandardRecord<ZyDbLayerTableRecord>(layerTableId(), kLayerZero);
    {
        // The set-up argument is a plain function pointer and cannot capture the linetype id, so
        // the layer is opened a second time to receive it. The inner scope ends that opening at
        // once.
        ZyDbObjectPointer<ZyDbLayerTableRecord> layer(m_layerZero, ZyDb::kForWrite);
        layer->setLinetypeObjectId(continuous);
    }
    m_textStyleStandard = addStandardRecord<ZyDbTextStyleTableRecord>(
        textStyleTableId(), kStandard, [](ZyDbTextStyleTableRecord& record) { record.setFileName(kStandardFont); });
    m_dimStyleStandard = addStandardRecord<ZyDbDimStyleTableRecord>(dimStyleTableId(), kStandard);
    addStandardRecord<ZyDbRegAppTableRecord>(regAppTableId(), kHostApplication);
    m_currentSpace = m_modelSpace;
    m_currentLayer = m_layerZero;

    m_undo->setRecording(recording);
    m_undo->clear();
}

// ---- Objects

Hosk::ErrorStatus ZyDbDatabase::adopt(ZyDbObjectId& id, ZyDbObject* object)
{
    // On success the id table owns the object, which stays open for write until the caller closes
    // it. Every refusal comes before the table is touched: the id is then null and the object
    // still belongs to the caller.
    id = ZyDbObjectId::kNull;
    if (object == nullptr) {
        return Hosk::eNullPointer;
    }
    // An object that already belongs to a drawing, this one or another, is refused; two tables
    // would otherwise own it.
    if (object->database() != nullptr) {
        return Hosk::eAlreadyExists;
    }
    ZyRxClass* cls = object->isA();
    if (cls == nullptr) {
        return Hosk::eClassNotRegistered;
    }
    if (!hasIdSpace()) {
        return Hosk::eOutOfRange;
    }
    const ZyDbHandle handle = m_table->nextHandle();
    // The handle is checked against the largest value an id can hold before an entry is made for
    // it.
    if (handle.value() > ZyDbObjectId::kMaxHandle) {
        return Hosk::eOutOfRange;
    }
    ZyDbIdTable::Entry& entry = m_table->add(handle);
    entry.object.reset(object);
    entry.objectClass = cls;
    id = ZyDbObjectId::fromParts(m_serial, handle);
    // Identity and state are set before undo and the reactors see the object, so that they find
    // its id and drawing in place. The entry is not used from here on, since a reactor may append
    // further objects and so move the table's storage.
    ZyDbObjectAccess::setIdentity(*object, id, this);
    ZyDbObjectAccess::setNewAndModified(*object, true, true);
    ZyDbObjectAccess::setWriteOpen(*object, true);
    m_undo->recordAppend(*object);
    m_reactors.notify([this, object](ZyDbDatabaseReactor* reactor) { reactor->objectAppended(this, object); });
    ZyDbObjectAccess::runSubAppend(*object);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbDatabase::getZyDbObjectId(ZyDbObjectId& id, ZyDbHandle handle) const
{
    id = ZyDbObjectId::kNull;
    // Only the presence of the handle is tested; an entry that is still waiting to be read is not
    // read for this.
    if (m_table->find(handle) == nullptr) {
        return Hosk::eKeyNotFound;
    }
    id = ZyDbObjectId::fromParts(m_serial, handle);
    return Hosk::eOk;
}

ZyDbHandle ZyDbDatabase::nextHandle() const
{
    return m_table->nextHandle();
}

std::vector<ZyDbObjectId> ZyDbDatabase::objectIds() const
{
    std::vector<ZyDbObjectId> ids;
    ids.reserve(m_table->count());
    m_table->forEachInOrder([this, &ids](std::uint64_t handle, ZyDbIdTable::Entry&) {
        ids.push_back(ZyDbObjectId::fromParts(m_serial, ZyDbHandle(handle)));
    });
    return ids;
}

std::size_t ZyDbDatabase::objectCount() const
{
    return m_table->count();
}

void ZyDbDatabase::setUcs(const ZyGePoint3d& origin, const ZyGeVector3d& xDir, const ZyGeVector3d& yDir)
{
    m_ucsOrigin = origin;
    m_ucsXDir = xDir;
    m_ucsYDir = yDir;
}

// ---- Reactors

void ZyDbDatabase::addReactor(ZyDbDatabaseReactor* reactor)
{
    // The link is kept on both sides, and the reactor's side is written only when add reports
    // success, so the two lists stay in step.
    if (m_reactors.add(reactor)) {
        reactor->m_databases.push_back(this);
    }
}

void ZyDbDatabase::removeReactor(ZyDbDatabaseReactor* reactor)
{
    if (m_reactors.remove(reactor)) {
        std::erase(reactor->m_databases, this);
    }
}

// ---- Undo and transactions

bool ZyDbDatabase::undoRecording() const
{
    return m_undo->recording();
}

void ZyDbDatabase::disableUndoRecording(bool disable)
{
    // The sense is reversed: passing true stops the recording.
    m_undo->setRecording(!disable);
}

void ZyDbDatabase::beginUndoStep()
{
    m_undo->beginStep();
}

void ZyDbDatabase::endUndoStep()
{
    m_undo->endStep();
}

bool ZyDbDatabase::hasUndo() const
{
    return m_undo->hasUndo();
}

std::size_t ZyDbDatabase::numUndoSteps() const
{
    return m_undo->numSteps();
}

bool ZyDbDatabase::hasRedo() const
{
    return m_undo->hasRedo();
}

Hosk::ErrorStatus ZyDbDatabase::undo()
{
    return m_undo->undo();
}

Hosk::ErrorStatus ZyDbDatabase::redo()
{
    return m_undo->redo();
}

ZyDbObject* ZyDbDatabase::currentObjectForUndo() const
{
    return m_undo->current();
}

void ZyDbDatabase::recordUndo(std::unique_ptr<ZyDbUndoRecord> record)
{
    // The record passes to the undo controller, and the caller's pointer is empty afterwards.
    m_undo->record(std::move(record));
}

bool ZyDbDatabase::isUndoRecordingActive() const
{
    return m_undo->isActive();
}

ZyDbTransactionManager& ZyDbDatabase::transactionManager()
{
    return *m_transactions;
}

// ---- Resolving ids

Hosk::ErrorStatus ZyDbDatabaseAccess::resolve(ZyDbDatabase& database, ZyDbHandle handle, ZyDbObject*& object)
{
    // The result is null for an unknown handle, whatever the caller's pointer held before.
    object = nullptr;
    ZyDbIdTable::Entry* entry = database.m_table->find(handle);
    if (entry == nullptr) {
        return Hosk::eInvalidObject;
    }
    // An entry with a reader still set is read now, at the first request for it. The entry can be
    // gone after the reading, which is reported like an unknown handle.
    if (entry->pendingReader != nullptr) {
        readPending(*entry);
        entry = database.m_table->find(handle); // reading may have moved the table's storage
        if (entry == nullptr) {
            return Hosk::eInvalidObject;
        }
    }
    // The table remains the owner; the caller gets a plain pointer and must not delete it.
    object = entry->object.get();
    return Hosk::eOk;
}
