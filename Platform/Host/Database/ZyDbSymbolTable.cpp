#include "ZyDbSymbolTable.h"

#include "ZyDbDatabase.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyDbUndoRecord.h"

#include <algorithm>
#include <cwctype>

ZYRX_DEFINE_MEMBERS(ZyDbSymbolTable, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"TABLE", L"ZyDb").withConstructor().withVersions(1, 1));

namespace {

constexpr std::int16_t kTableVersion = 1;

} // namespace

std::wstring ZyDbSymbolTable::fold(const std::wstring& name)
{
    std::wstring folded = name;
    for (wchar_t& c : folded) {
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
    return folded;
}

Hosk::ErrorStatus ZyDbSymbolTable::getAt(const std::wstring& name, ZyDbObjectId& id, bool getErased) const
{
    id = ZyDbObjectId::kNull;
    rebuildIndexIfStale();
    const auto [first, last] = m_byName.equal_range(fold(name));
    for (auto it = first; it != last; ++it) {
        if (!it->second.isErased()) {
            id = it->second;
            return Hosk::eOk;
        }
        if (getErased) {
            id = it->second;
        }
    }
    return id.isNull() ? Hosk::eKeyNotFound : Hosk::eOk;
}

bool ZyDbSymbolTable::has(const std::wstring& name) const
{
    ZyDbObjectId id;
    return getAt(name, id) == Hosk::eOk;
}

bool ZyDbSymbolTable::has(ZyDbObjectId id) const
{
    return !id.isErased() && std::find(m_records.begin(), m_records.end(), id) != m_records.end();
}

std::size_t ZyDbSymbolTable::numRecords() const
{
    return static_cast<std::size_t>(
        std::count_if(m_records.begin(), m_records.end(), [](ZyDbObjectId id) { return !id.isErased(); }));
}

Hosk::ErrorStatus ZyDbSymbolTable::addRecord(ZyDbObjectId& id, ZyDbSymbolTableRecord* record)
{
    id = ZyDbObjectId::kNull;
    if (record == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (database() == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    if (record->getName().empty()) {
        return Hosk::eEmptyName;
    }
    if (has(record->getName())) {
        return Hosk::eAlreadyExists;
    }
    ZyDbObjectAccess::setOwnerRaw(*record, objectId());
    std::unique_ptr<ZyDbObject> adopted(record);
    const Hosk::ErrorStatus added = database()->addZyDbObject(id, adopted);
    if (added != Hosk::eOk) {
        static_cast<void>(adopted.release()); // stays with the caller
        return added;
    }
    assertWriteEnabled(false, true);
    rebuildIndexIfStale();
    m_records.push_back(id);
    m_byName.emplace(fold(record->getName()), id);
    database()->recordUndo(std::make_unique<ZyDbMembershipRecord>(objectId(), record->getName(), ZyDbObjectId(), id));
    return Hosk::eOk;
}

void ZyDbSymbolTable::restoreMember(const std::wstring&, ZyDbObjectId member)
{
    // Undoing an add leaves the record in the table, erased by the undo of its append; redoing an add finds
    // it there. Only a record that is missing altogether comes back, at the end.
    if (member.isNull() || std::find(m_records.begin(), m_records.end(), member) != m_records.end()) {
        return;
    }
    m_records.push_back(member);
    markIndexStale();
}

void ZyDbSymbolTable::rebuildIndexIfStale() const
{
    if (!m_indexStale) {
        return;
    }
    m_indexStale = false;
    m_byName.clear();
    for (ZyDbObjectId id : m_records) {
        ZyDbObject* object = nullptr;
        if (database() == nullptr || ZyDbDatabaseAccess::resolve(*database(), id.handle(), object) != Hosk::eOk) {
            continue;
        }
        if (const auto* record = ZyDbSymbolTableRecord::cast(object)) {
            m_byName.emplace(fold(record->getName()), id);
        }
    }
}

std::unique_ptr<ZyDbSymbolTableIterator> ZyDbSymbolTable::newIterator(bool skipErased) const
{
    return std::make_unique<ZyDbSymbolTableIterator>(this, skipErased);
}

Hosk::ErrorStatus ZyDbSymbolTable::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    const bool living = filer->filerType() == ZyDb::kFileFiler;
    filer->writeInt16(kTableVersion);
    filer->writeInt32(m_kind);
    std::uint32_t count = 0;
    for (ZyDbObjectId id : m_records) {
        count += (living && id.isErased()) ? 0 : 1;
    }
    filer->writeUInt32(count);
    for (ZyDbObjectId id : m_records) {
        if (!(living && id.isErased())) {
            filer->writeHardOwnershipId(id);
        }
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbSymbolTable::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::int16_t version = 0;
    std::int32_t kind = 0;
    std::uint32_t count = 0;
    filer->readInt16(&version);
    if (filer->filerStatus() == Hosk::eOk && version > kTableVersion) {
        return Hosk::eVersionTooNew;
    }
    filer->readInt32(&kind);
    filer->readUInt32(&count);
    if (filer->filerStatus() == Hosk::eOk &&
        (count > filer->idsRemaining() || kind < 0 || kind >= ZyDb::kSymbolTableKindCount)) {
        filer->setFilerStatus(Hosk::eEndOfData);
    }
    std::vector<ZyDbObjectId> records;
    for (std::uint32_t i = 0; i < count && filer->filerStatus() == Hosk::eOk; ++i) {
        ZyDbObjectId id;
        filer->readHardOwnershipId(&id);
        if (!id.isNull()) {
            records.push_back(id);
        }
    }
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    m_kind = static_cast<ZyDb::SymbolTableKind>(kind);
    m_records = std::move(records);
    m_byName.clear();
    m_indexStale = true;
    return Hosk::eOk;
}

// ---- Iterator

ZyDbSymbolTableIterator::ZyDbSymbolTableIterator(const ZyDbSymbolTable* table, bool skipErased)
    : m_table(table), m_skipErased(skipErased)
{
    skip();
}

void ZyDbSymbolTableIterator::step()
{
    ++m_position;
    skip();
}

void ZyDbSymbolTableIterator::skip()
{
    while (m_skipErased && !done() && getRecordId().isErased()) {
        ++m_position;
    }
}
