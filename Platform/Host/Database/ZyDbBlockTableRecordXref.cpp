// The parts of a block that concern external references and the references to the block.
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbXref.h"

#include <set>

namespace {

// The references to `block` among the entities of every block of its drawing.
void collectReferences(const ZyDbBlockTableRecord& block, std::vector<ZyDbObjectId>& ids)
{
    ZyDbDatabase* drawing = block.database();
    if (drawing == nullptr)
        return;
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(drawing->blockTableId(), ZyDb::kForRead);
    if (!blocks)
        return;
    const ZyRxClass* referenceClass = ZyDbBlockReference::desc();
    for (auto iterator = blocks->newIterator(); !iterator->done(); iterator->step()) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> owner(iterator->getRecordId(), ZyDb::kForRead);
        if (!owner)
            continue;
        for (const ZyDbObjectId entityId : owner->ownEntityIds()) {
            // The class is known without an open, so only references are opened.
            const ZyRxClass* cls = entityId.objectClass();
            if (cls == nullptr || !cls->isDerivedFrom(referenceClass) || entityId.isErased())
                continue;
            ZyDbObjectPointer<ZyDbBlockReference> reference(entityId, ZyDb::kForRead);
            if (reference && reference->blockTableRecord() == block.objectId())
                ids.push_back(entityId);
        }
    }
}

} // namespace

const std::vector<ZyDbObjectId>& ZyDbBlockTableRecord::entityIds() const
{
    if (ZyDbDatabase* reference = isFromExternalReference() ? xrefDatabase() : nullptr) {
        // Taken without an open, as iterators ask at every step; the model space lives as long as its drawing.
        const auto* space = ZyDbBlockTableRecord::cast(ZyDbOpenDetail::residentObject(reference->modelSpaceId()));
        if (space != nullptr)
            return space->ownEntityIds();
    }
    return m_entities;
}

ZyDbDatabase* ZyDbBlockTableRecord::xrefDatabase() const
{
    return isFromExternalReference() ? ZyDbXref::xrefDatabase(objectId()) : nullptr;
}

Hosk::ErrorStatus ZyDbBlockTableRecord::getBlockReferenceIds(std::vector<ZyDbObjectId>& ids, bool nested) const
{
    ids.clear();
    collectReferences(*this, ids);
    if (!nested)
        return Hosk::eOk;
    // Outward: each block that holds a reference is itself referenced; a block seen once is not walked again.
    std::set<ZyDbObjectId> walked{objectId()};
    for (std::size_t index = 0; index < ids.size(); ++index) {
        ZyDbObjectPointer<ZyDbBlockReference> reference(ids[index], ZyDb::kForRead);
        if (!reference)
            continue;
        const ZyDbObjectId ownerId = reference->blockId();
        if (!walked.insert(ownerId).second)
            continue;
        ZyDbObjectPointer<ZyDbBlockTableRecord> owner(ownerId, ZyDb::kForRead);
        if (owner && !owner->isLayout())
            collectReferences(*owner.object(), ids);
    }
    return Hosk::eOk;
}
