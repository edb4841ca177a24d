#include "Relations/KalBlockRefTransform.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"

ZyGeMatrix3d Kal::modelToWorldTransform(const std::vector<ZyDbObjectId>& path)
{
    ZyGeMatrix3d transform;
    for (const ZyDbObjectId referenceId : path) {
        const ZyDbObjectPointer<ZyDbBlockReference> reference(referenceId, ZyDb::kForRead);
        if (reference.openStatus() != Hosk::eOk) {
            break;
        }
        const ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference->blockTableRecord(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk) {
            break;
        }
        // The block transform leaves the block's origin out.
        transform =
            transform * reference->blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - block->origin());
    }
    return transform;
}
