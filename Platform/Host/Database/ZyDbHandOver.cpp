// One object handing its identity over to another: the id table's entry changes object, and undo changes it back.
#include "ZyDbObject.h"

#include "ZyDbDatabase.h"
#include "ZyDbIdTable.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbUndoController.h"
#include "ZyDbUndoRecord.h"

namespace {

// The entry of `handle` holds `current`, and `retired` stood there before; applying it puts `retired` back.
class HandOverRecord : public ZyDbUndoRecord {
public:
    HandOverRecord(ZyDbObjectId id, ZyDbObject* current, ZyDbObject* retired)
        : m_id(id), m_current(current), m_retired(retired)
    {
    }
    ZyDbObjectId objectId() const override { return m_id; }
    std::unique_ptr<ZyDbUndoRecord> apply(ZyDbDatabase& database) override
    {
        ZyDbIdTable& table = ZyDbObjectAccess::table(database);
        // The entry is checked before the retired object is taken back: taken out of the retired list, it
        // would be deleted on a refusal, while callers that kept its address may still use it.
        ZyDbIdTable::Entry* entry = table.find(m_id.handle());
        if (entry == nullptr || entry->object.get() != m_current) {
            // Nothing to take back, as in a drawing emptied into a shell; the record stays as it is.
            return std::make_unique<HandOverRecord>(m_id, m_current, m_retired);
        }
        std::unique_ptr<ZyDbObject> back = table.takeRetired(m_retired);
        if (back == nullptr) {
            return std::make_unique<HandOverRecord>(m_id, m_current, m_retired);
        }
        // The object that leaves hears of it, as at the hand-over, so that what it keeps for its identity
        // goes along; undo cannot be refused, so its answer does not count here.
        static_cast<void>(ZyDbObjectAccess::runSubHandOverTo(*m_current, *back));
        // Owner, extension dictionary, extended data and persistent reactors are filed with each object: the
        // one coming back has just had its own read back from the step's snapshot, and the one leaving keeps
        // its own for a redo, so only the place passes.
        ZyDbObjectAccess::movePlace(*m_current, *back);
        static_cast<void>(table.replace(*entry, std::move(back)));
        return std::make_unique<HandOverRecord>(m_id, m_retired, m_current);
    }

private:
    ZyDbObjectId m_id;
    ZyDbObject* m_current;
    ZyDbObject* m_retired;
};

} // namespace

ZyDbObject* ZyDbIdTable::replace(Entry& entry, std::unique_ptr<ZyDbObject> object)
{
    ZyDbObject* leaving = entry.object.get();
    m_retired.push_back(std::move(entry.object));
    entry.objectClass = object->isA();
    entry.object = std::move(object);
    return leaving;
}

void ZyDbObjectAccess::moveIdentity(ZyDbObject& from, ZyDbObject& to)
{
    to.m_ownerId = from.m_ownerId;
    to.m_extensionDictionary = from.m_extensionDictionary;
    to.m_persistentReactors = from.m_persistentReactors;
    to.m_xdata.clear();
    for (const ZyDbObject::XDataGroup& group : from.m_xdata) {
        to.m_xdata.push_back(
            ZyDbObject::XDataGroup{group.appName, ZyDbResbuf::ChainPtr(ZyDbResbuf::duplicate(group.chain.get()))});
    }
    movePlace(from, to);
}

void ZyDbObjectAccess::movePlace(ZyDbObject& from, ZyDbObject& to)
{
    to.m_id = from.m_id;
    to.m_database = from.m_database;
    from.m_id = ZyDbObjectId::kNull;
    from.m_database = nullptr;
}

Hosk::ErrorStatus ZyDbObject::subHandOverTo(ZyDbObject*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::handOverTo(std::unique_ptr<ZyDbObject>& replacement)
{
    if (replacement == nullptr) {
        return Hosk::eNullArgument;
    }
    if (m_database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    if (replacement.get() == this || replacement->m_database != nullptr || m_transactionResident) {
        return Hosk::eInvalidInput;
    }
    if (m_erased) {
        return Hosk::eWasErased;
    }
    if (!m_writeOpen || m_phase != Phase::kIdle) {
        return Hosk::eNotOpenForWrite;
    }
    if (m_readOpens > 0 || m_notifyOpens > 0) {
        return Hosk::eWasOpenForRead; // readers hold this object, and would go on reading the one that left
    }
    ZyDbIdTable::Entry* entry = ZyDbObjectAccess::table(*m_database).find(handle());
    if (entry == nullptr || entry->object.get() != this) {
        return Hosk::eInvalidObject;
    }
    const Hosk::ErrorStatus allowed = subHandOverTo(replacement.get());
    if (allowed != Hosk::eOk) {
        return allowed;
    }
    assertWriteEnabled(); // the snapshot that undo reads back into this object before it puts it back
    ZyDbDatabase& database = *m_database;
    const ZyDbObjectId id = m_id;
    ZyDbObject& next = *replacement;
    ZyDbObjectAccess::moveIdentity(*this, next);
    next.m_writeOpen = true;
    next.m_newObject = m_newObject;
    next.m_modified = true;
    next.m_toldOpenedForModify = false;
    m_writeOpen = false;
    m_newObject = false;
    m_modified = false;
    m_graphicsModified = false;
    static_cast<void>(ZyDbObjectAccess::table(database).replace(*entry, std::move(replacement)));
    ZyDbObjectAccess::undo(database).record(std::make_unique<HandOverRecord>(id, &next, this));
    return Hosk::eOk;
}
