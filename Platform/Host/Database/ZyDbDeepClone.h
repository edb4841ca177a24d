// Deep cloning: copies of objects together with all that they own, within a drawing or into another.
//
// Phase one copies each object through the deep-clone filer (within a drawing) or the clone filer of another
// drawing, follows its hard ownership ids, and for a clone into another drawing also its hard pointers: a
// symbol table record or a record of a named dictionary is found in the destination by name, and copied
// there when it is missing. Every clone is in its drawing, with its id, from the moment it is read.
//
// Phase two writes and reads each clone once more through the id translation filer, which replaces every id
// by its clone. An id that was not cloned stays on the original within a drawing and becomes null in another
// drawing. Only then are the clones closed, new and modified, so that no object acts on untranslated ids.
// The event reactors hear beginDeepClone (they may add ids to mapping.cloneSet()), beginDeepCloneXlation,
// endDeepClone and postEndDeepClone, or abortDeepClone after a failure.
#pragma once

#include "ZyDbIdMapping.h"
#include "ZyDbObjectId.h"

#include "HoskErrorStatus.h"

#include <vector>

class ZyDbObject;

namespace ZyDbDeepClone {

// Clones `ids` within their drawing, appending the clones to `owner` (a block, a dictionary or any object).
// The mapping's drawings are set to that drawing.
[[nodiscard]] Hosk::ErrorStatus deepCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                 ZyDbIdMapping& mapping);

// Clones `ids` of one drawing into `owner`, an object of the mapping's destination drawing.
[[nodiscard]] Hosk::ErrorStatus wblockCloneObjects(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId owner,
                                                   ZyDbIdMapping& mapping);

// The copy of one object that subDeepClone and subWblockClone make by default: a new object of its class
// in the owner's drawing, filled through the clone filer, its pair entered in the running mapping, and
// everything it owns cloned after it. `clone` is the new object, still open for write; null when the source
// was cloned already.
[[nodiscard]] Hosk::ErrorStatus cloneObject(const ZyDbObject& source, ZyDbObject* owner, ZyDbObject*& clone,
                                            ZyDbIdMapping& mapping, bool isPrimary);

} // namespace ZyDbDeepClone
