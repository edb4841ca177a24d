#include "ZyDbTransactionManager.h"

#include "ZyDbDatabase.h"
#include "ZyDbObject.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbOpen.h"
#include "ZyDbUndoController.h"

ZyDbTransactionManager::ZyDbTransactionManager(ZyDbDatabase& database) : m_database(database) {}

ZyDbTransactionManager::~ZyDbTransactionManager() = default;

ZyDbTransaction* ZyDbTransactionManager::startTransaction()
{
    m_transactions.push_back(std::make_unique<ZyDbTransaction>());
    ZyDbObjectAccess::undo(m_database).beginTransaction();
    return m_transactions.back().get();
}

Hosk::ErrorStatus ZyDbTransactionManager::endTransaction()
{
    if (m_transactions.empty()) {
        return Hosk::eNoTransaction;
    }
    ZyDbObjectAccess::undo(m_database).endTransaction();
    if (m_transactions.size() == 1) {
        closeResidents(0);
        m_transactions.pop_back();
        return Hosk::eOk;
    }
    // The objects stay open and pass to the enclosing transaction.
    std::unique_ptr<ZyDbTransaction> ended = std::move(m_transactions.back());
    m_transactions.pop_back();
    const std::size_t outerLevel = m_transactions.size() - 1;
    for (ZyDbObject* object : ended->m_objects) {
        m_transactions.back()->m_objects.push_back(object);
        m_residents[object->handle().value()].level = outerLevel;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbTransactionManager::abortTransaction()
{
    if (m_transactions.empty()) {
        return Hosk::eNoTransaction;
    }
    ZyDbObjectAccess::undo(m_database).abortTransaction();
    closeResidents(m_transactions.size() - 1);
    m_transactions.pop_back();
    return Hosk::eOk;
}

void ZyDbTransactionManager::closeResidents(std::size_t fromLevel)
{
    for (std::size_t level = m_transactions.size(); level-- > fromLevel;) {
        for (ZyDbObject* object : m_transactions[level]->m_objects) {
            const auto found = m_residents.find(object->handle().value());
            const bool borrowed = found != m_residents.end() && found->second.borrowed;
            if (found != m_residents.end())
                m_residents.erase(found);
            ZyDbObjectAccess::setTransactionResident(*object, false);
            // A borrowed write open is its plain opener's to close, and commits then.
            if (!borrowed)
                static_cast<void>(object->close());
        }
        m_transactions[level]->m_objects.clear();
    }
}

Hosk::ErrorStatus ZyDbTransactionManager::openForTransaction(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                             bool openErased, bool& borrowed)
{
    borrowed = false;
    Hosk::ErrorStatus status = zydbOpenZyDbObject(object, id, mode, openErased);
    if (status == Hosk::eWasOpenForRead && mode == ZyDb::kForWrite) {
        // Plain readers hold it: the transaction reads it too and upgrades its own open, which succeeds
        // however many read opens there are; the readers keep theirs after the commit.
        status = zydbOpenZyDbObject(object, id, ZyDb::kForRead, openErased);
        if (status != Hosk::eOk)
            return status;
        status = object->upgradeOpen();
        if (status != Hosk::eOk) {
            static_cast<void>(object->close());
            object = nullptr;
        }
        return status;
    }
    if (status == Hosk::eWasOpenForWrite) {
        // A plain write open holds it: there is one write open, so the transaction shares it.
        ZyDbObject* held = ZyDbOpenDetail::residentObject(id);
        if (held == nullptr || !held->isWriteEnabled() || held->isNotifying() || (held->isErased() && !openErased))
            return status;
        object = held;
        borrowed = true;
        return Hosk::eOk;
    }
    return status;
}

Hosk::ErrorStatus ZyDbTransactionManager::getObject(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                    bool openErased)
{
    object = nullptr;
    if (m_transactions.empty()) {
        return Hosk::eNoTransaction;
    }
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (id.database() != &m_database) {
        return Hosk::eOtherDatabase;
    }
    if (const auto found = m_residents.find(id.handle().value()); found != m_residents.end()) {
        Resident& resident = found->second;
        if (resident.borrowed && !resident.object->isWriteEnabled()) {
            // Its plain opener has closed and committed it since: the transaction now opens it itself.
            const Hosk::ErrorStatus reopened =
                zydbOpenZyDbObject(object, id, mode == ZyDb::kForWrite ? mode : ZyDb::kForRead, openErased);
            if (reopened != Hosk::eOk)
                return reopened;
            resident.borrowed = false;
            ZyDbObjectAccess::setTransactionResident(*object, true);
            return Hosk::eOk;
        }
        if (resident.object->isErased() && !openErased) {
            return Hosk::eWasErased;
        }
        // Not write-open any more when it was downgraded since: the transaction upgrades it again.
        if (mode == ZyDb::kForWrite && !resident.object->isWriteEnabled()) {
            const Hosk::ErrorStatus upgraded = resident.object->upgradeOpen();
            if (upgraded != Hosk::eOk) {
                return upgraded;
            }
        }
        object = resident.object;
        return Hosk::eOk;
    }
    const ZyDb::OpenMode openMode = mode == ZyDb::kForNotify ? ZyDb::kForRead : mode;
    bool borrowed = false;
    const Hosk::ErrorStatus opened = openForTransaction(object, id, openMode, openErased, borrowed);
    if (opened != Hosk::eOk) {
        return opened;
    }
    const std::size_t level = m_transactions.size() - 1;
    m_residents[id.handle().value()] = Resident{object, level, borrowed};
    m_transactions.back()->m_objects.push_back(object);
    // A borrowed object stays its plain opener's, whose close commits it.
    ZyDbObjectAccess::setTransactionResident(*object, !borrowed);
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbTransactionManager::addNewlyCreatedZyDbObject(ZyDbObject* object)
{
    if (m_transactions.empty()) {
        return Hosk::eNoTransaction;
    }
    if (object == nullptr || object->database() != &m_database) {
        return Hosk::eInvalidInput;
    }
    const std::uint64_t handle = object->handle().value();
    if (m_residents.contains(handle)) {
        return Hosk::eAlreadyListed;
    }
    m_residents[handle] = Resident{object, m_transactions.size() - 1};
    m_transactions.back()->m_objects.push_back(object);
    ZyDbObjectAccess::setTransactionResident(*object, true);
    return Hosk::eOk;
}
