// The parts of a block that concern external references and the references to the block.
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbXref.h"

#include <set>

namespace {

// The living references of a block's back index: an erased reference stays listed, so that undoing
// the erase needs no update.
void collectReferences(const std::set<ZyDbObjectId>& index, std::vector<ZyDbObjectId>& ids)
{
    for (const ZyDbObjectId id : index) {
        if (!id.isErased())
            ids.push_back(id);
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
    collectReferences(m_referenceIds, ids);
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
            collectReferences(owner->m_referenceIds, ids);
    }
    return Hosk::eOk;
}
