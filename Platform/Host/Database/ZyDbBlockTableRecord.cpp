/*
 * Stores a block's ordered entity ids, appends new entities to the drawing and walks the list.
 * Appending makes the database take the object first and adds its id to the list only on success.
 * Erased ids stay in memory, so the iterator skips them and filing to a drawing file drops them.
 * Reading collects everything in locals and replaces the block's own fields only when the whole
 * record was read.
 */
#include "ZyDbBlockTableRecord.h"

#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"

#include <string_view>

ZYRX_DEFINE_MEMBERS(ZyDbBlockTableRecord, ZyDbSymbolTableRecord,
                    ZyRxClassSpec::longForm(0, 0, 0, L"BLOCK_RECORD", L"ZyDb").withConstructor().withVersions(1, 1));

namespace {

// Version 2 adds the fields of external references.
constexpr std::int16_t kBlockVersion = 2;
constexpr std::int16_t kFirstXrefVersion = 2;

} // namespace

bool ZyDbBlockTableRecord::isLayout() const
{
    const std::wstring_view name = getName();
    return name.starts_with(kModelSpace) || name.starts_with(kPaperSpace);
}

Hosk::ErrorStatus ZyDbBlockTableRecord::appendRaw(ZyDbObjectId& id, ZyDbObject* object)
{
    id = ZyDbObjectId::kNull;
    if (object == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (database() == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    // The owner is set before the database receives the object, so the object already knows its
    // block while it is being added. Failure resets it to null.
    ZyDbObjectAccess::setOwnerRaw(*object, objectId());
    std::unique_ptr<ZyDbObject> adopted(object);
    const Hosk::ErrorStatus added = database()->addZyDbObject(id, adopted);
    if (added != Hosk::eOk) {
        // Without this release, adopted would delete an object that the caller's unique_ptr still
        // holds.
        static_cast<void>(adopted.release()); // stays with the caller
        ZyDbObjectAccess::setOwnerRaw(*object, ZyDbObjectId::kNull);
        return added;
    }
    assertWriteEnabled(false, true);
    m_entities.push_back(id);
    return Hosk::eOk;
}

std::unique_ptr<ZyDbBlockTableRecordIterator> ZyDbBlockTableRecord::newIterator() const
{
    return std::make_unique<ZyDbBlockTableRecordIterator>(this);
}

Hosk::ErrorStatus ZyDbBlockTableRecord::pmfOutFields(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    // Only a drawing file omits erased entities; other filers, such as those for undo, keep their
    // ids so that an entity can come back in its old place.
    const bool living = filer->filerType() == ZyDb::kFileFiler;
    filer->writeInt16(kBlockVersion);
    filer->writePoint3d(m_origin);
    std::uint32_t count = 0;
    // The count must equal the number of ids written below, as the reader relies on it. With three
    // ids, one of them erased, a file gets 2 and any other filer 3.
    for (ZyDbObjectId id : m_entities) {
        count += (living && id.isErased()) ? 0 : 1;
    }
    filer->writeUInt32(count);
    for (ZyDbObjectId id : m_entities) {
        if (!(living && id.isErased())) {
            filer->writeHardOwnershipId(id);
        }
    }
    filer->writeString(m_xrefPath);
    filer->writeBool(m_xrefOverlaid);
    filer->writeBool(m_xrefUnloaded);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbBlockTableRecord::pmfInFields(ZyDbPmfFiler* filer)
{
    const Hosk::ErrorStatus base = ZyDbSymbolTableRecord::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::int16_t version = 0;
    filer->readInt16(&version);
    // Refused before any further read, because the layout of a later version is unknown here.
    if (filer->filerStatus() == Hosk::eOk && version > kBlockVersion) {
        return Hosk::eVersionTooNew;
    }
    ZyGePoint3d origin;
    std::uint32_t count = 0;
    filer->readPoint3d(&origin);
    filer->readUInt32(&count);
    // A damaged count is caught before it sizes the reserve and the loop: a count of 4,000,000
    // with 10 ids left becomes eEndOfData.
    if (filer->filerStatus() == Hosk::eOk && count > filer->idsRemaining()) {
        filer->setFilerStatus(Hosk::eEndOfData);
    }
    std::vector<ZyDbObjectId> entities;
    entities.reserve(filer->filerStatus() == Hosk::eOk ? count : 0);
    for (std::uint32_t i = 0; i < count && filer->filerStatus() == Hosk::eOk; ++i) {
        ZyDbObjectId id;
        filer->readHardOwnershipId(&id);
        if (!id.isNull()) {
            entities.push_back(id);
        }
    }
    std::wstring xrefPath;
    bool xrefOverlaid = false;
    bool xrefUnloaded = false;
    // Version 1 records end before these fields, so the defaults stand: an empty path, which makes
    // the block an ordinary one.
    if (version >= kFirstXrefVersion) {
        filer->readString(&xrefPath);
        filer->readBool(&xrefOverlaid);
        filer->readBool(&xrefUnloaded);
    }
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    // Nothing of this class changes before this point, so a failed read keeps the previous origin,
    // list and reference fields.
    m_origin = origin;
    m_entities = std::move(entities);
    m_xrefPath = std::move(xrefPath);
    m_xrefOverlaid = xrefOverlaid;
    m_xrefUnloaded = xrefUnloaded;
    return Hosk::eOk;
}

ZyDbBlockTableRecordIterator::ZyDbBlockTableRecordIterator(const ZyDbBlockTableRecord* block) : m_block(block)
{
    skip();
}

// Call only while done() is false. For the list [erased, B, erased] the constructor stops at B,
// and one step moves to position 3, the end.
void ZyDbBlockTableRecordIterator::step()
{
    ++m_position;
    skip();
}

void ZyDbBlockTableRecordIterator::skip()
{
    // done() must be tested first, as getEntityId indexes the list without a bounds check.
    while (!done() && getEntityId().isErased()) {
        ++m_position;
    }
}
