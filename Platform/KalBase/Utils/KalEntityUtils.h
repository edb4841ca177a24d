// Small utilities over entities and symbol references that the module calls everywhere.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <memory>
#include <string>

class ZyDbDatabase;
class ZyDbEntity;
class ZyRxClass;

namespace Kal {

// Append the entity to a block: the drawing's model space, its current space or the given block record. On
// success the drawing owns it and it stays open for write; on a failure it stays with the caller.
[[nodiscard]] Hosk::ErrorStatus addToBlockRec(std::unique_ptr<ZyDbEntity>& entity, ZyDbObjectId blockId,
                                              ZyDbObjectId& id);
[[nodiscard]] Hosk::ErrorStatus addToModelSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database,
                                                ZyDbObjectId& id);
[[nodiscard]] Hosk::ErrorStatus addToCurrentSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database,
                                                  ZyDbObjectId& id);

// Puts the entity on the layer of its layer key: the layer of that name in the given drawing, else in the
// entity's own. eKeyNotFound when the drawing has no such layer and eInvalidInput for an empty key, both
// leaving the entity on its layer; eNoDatabaseOrParent without a drawing. The entity need not be resident.
[[nodiscard]] Hosk::ErrorStatus setLayer(ZyDbEntity* entity, const std::wstring& layerKey,
                                         ZyDbDatabase* database = nullptr);

// Whether a stored reference to a symbol or record is sound: a null id is refused with eNullObjectId unless
// allowNull, an erased target with eWasErased unless allowErased, and a target of another class than `cls`
// with eWrongClass.
[[nodiscard]] Hosk::ErrorStatus verifySymbolReference(ZyDbObjectId id, const ZyRxClass* cls, bool allowNull,
                                                      bool allowErased);

} // namespace Kal
