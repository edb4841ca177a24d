// One symbol table class for all nine kinds (blocks, layers, line types, text and dimension styles,
// applications, views, coordinate systems, viewports): named records in the order they were added.
//
// Names compare ignoring case. Erased records stay in the table, so that undo can bring them back, but
// getAt and the iterator pass over them unless asked. Adding records a small undo record, never a snapshot.
#pragma once

#include "ZyDb.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ZyDbSymbolTableIterator;
class ZyDbSymbolTableRecord;

class ZyDbSymbolTable : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbSymbolTable);

    ZyDbSymbolTable() = default;
    explicit ZyDbSymbolTable(ZyDb::SymbolTableKind kind) : m_kind(kind) {}

    ZyDb::SymbolTableKind kind() const { return m_kind; }

    bool has(const std::wstring& name) const;
    bool has(ZyDbObjectId id) const;
    // 22 when no record of that name exists (an erased one counts only with getErased).
    [[nodiscard]] Hosk::ErrorStatus getAt(const std::wstring& name, ZyDbObjectId& id, bool getErased = false) const;
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus getAt(const std::wstring& name, T*& record, ZyDb::OpenMode mode) const
    {
        record = nullptr;
        ZyDbObjectId id;
        const Hosk::ErrorStatus found = getAt(name, id);
        return found != Hosk::eOk ? found : zydbOpenObject(record, id, mode);
    }

    // Appends a record to the table's drawing and the table; it stays open for write. An empty name gives
    // 200, a name held by a living record 26. On failure the record stays with the caller.
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus add(ZyDbObjectId& id, std::unique_ptr<T>& record)
    {
        ZyDbSymbolTableRecord* raw = record.get();
        const Hosk::ErrorStatus status = addRecord(id, raw);
        if (status == Hosk::eOk) {
            static_cast<void>(record.release()); // the drawing owns it now
        }
        return status;
    }

    // Records that are not erased, in the order they were added.
    std::unique_ptr<ZyDbSymbolTableIterator> newIterator(bool skipErased = true) const;
    std::size_t numRecords() const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void restoreMember(const std::wstring& name, ZyDbObjectId member) override;

private:
    friend class ZyDbSymbolTableIterator;
    friend class ZyDbSymbolTableRecord;

    [[nodiscard]] Hosk::ErrorStatus addRecord(ZyDbObjectId& id, ZyDbSymbolTableRecord* record);
    // The name index is derived from the records, built on the first query after a change of names.
    void rebuildIndexIfStale() const;
    static std::wstring fold(const std::wstring& name);
    void markIndexStale() const { m_indexStale = true; }

    ZyDb::SymbolTableKind m_kind = ZyDb::kBlockTable;
    std::vector<ZyDbObjectId> m_records;
    // Folded name to record; erased records may share a name with a living one.
    mutable std::unordered_multimap<std::wstring, ZyDbObjectId> m_byName;
    mutable bool m_indexStale = false;
};

class ZyDbSymbolTableIterator {
public:
    ZyDbSymbolTableIterator(const ZyDbSymbolTable* table, bool skipErased);

    bool done() const { return m_position >= m_table->m_records.size(); }
    void step();
    ZyDbObjectId getRecordId() const { return m_table->m_records[m_position]; }
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus getRecord(T*& record, ZyDb::OpenMode mode, bool openErased = false) const
    {
        return zydbOpenObject(record, getRecordId(), mode, openErased);
    }

private:
    void skip();

    const ZyDbSymbolTable* m_table;
    bool m_skipErased;
    std::size_t m_position = 0;
};
