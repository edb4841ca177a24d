// The transactions of one drawing. Objects got through a transaction stay open until the outermost
// transaction ends, which closes and so commits them in the order they were first got. Aborting a
// transaction restores, through its own undo records, every object that it changed, appended or erased,
// whether or not the drawing records undo. Transactions nest and mix with plain opens.
#pragma once

#include "ZyDb.h"
#include "ZyDbObjectId.h"

#include "HoskErrorStatus.h"

#include <memory>
#include <unordered_map>
#include <vector>

class ZyDbDatabase;
class ZyDbObject;

class ZyDbTransaction {
public:
    // The objects that this transaction got first, in that order.
    const std::vector<ZyDbObject*>& objects() const { return m_objects; }

private:
    friend class ZyDbTransactionManager;
    std::vector<ZyDbObject*> m_objects;
};

class ZyDbTransactionManager {
public:
    explicit ZyDbTransactionManager(ZyDbDatabase& database);
    ~ZyDbTransactionManager();
    ZyDbTransactionManager(const ZyDbTransactionManager&) = delete;
    ZyDbTransactionManager& operator=(const ZyDbTransactionManager&) = delete;

    ZyDbTransaction* startTransaction();
    // 250 when none is running.
    [[nodiscard]] Hosk::ErrorStatus endTransaction();
    [[nodiscard]] Hosk::ErrorStatus abortTransaction();
    int numActiveTransactions() const { return static_cast<int>(m_transactions.size()); }
    ZyDbTransaction* topTransaction() const { return m_transactions.empty() ? nullptr : m_transactions.back().get(); }

    // Opens the object in the running transaction, or hands it out again, upgraded when write is asked.
    [[nodiscard]] Hosk::ErrorStatus getObject(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                              bool openErased = false);
    // Takes an appended object, still open for write, into the running transaction.
    [[nodiscard]] Hosk::ErrorStatus addNewlyCreatedZyDbObject(ZyDbObject* object);

private:
    struct Resident {
        ZyDbObject* object = nullptr;
        std::size_t level = 0; // the transaction that got it first
        bool borrowed = false; // open for write by a plain open, which closes and commits it
    };

    // Opens an object that the transactions do not hold yet, sharing the open of a plain opener where the
    // open table would refuse a second one.
    [[nodiscard]] Hosk::ErrorStatus openForTransaction(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode,
                                                       bool openErased, bool& borrowed);

    void closeResidents(std::size_t fromLevel);

    ZyDbDatabase& m_database;
    std::vector<std::unique_ptr<ZyDbTransaction>> m_transactions;
    std::unordered_map<std::uint64_t, Resident> m_residents; // by handle
};
