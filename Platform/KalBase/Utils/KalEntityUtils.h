// Small utilities over entities and symbol references that the module calls everywhere.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDb.h"
#include "ZyDbObjectId.h"

#include <memory>
#include <string>

class ZyDbBlockTableRecord;
class ZyDbDatabase;
class ZyDbEntity;
class ZyDbObject;
class ZyRxClass;
class ZyRxObject;

namespace Kal {

// Append the entity to a block: the drawing's model space, its current space or the given block record. On
// success the drawing owns it and it stays open for write; on a failure it stays with the caller.
[[nodiscard]] Hosk::ErrorStatus addToBlockRec(std::unique_ptr<ZyDbEntity>& entity, ZyDbObjectId blockId,
                                              ZyDbObjectId& id);
[[nodiscard]] Hosk::ErrorStatus addToModelSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database,
                                                ZyDbObjectId& id);
[[nodiscard]] Hosk::ErrorStatus addToCurrentSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database,
                                                  ZyDbObjectId& id);

// Opens the block of the drawing's current space; eNoDatabaseOrParent without a drawing, else the open's
// status. The caller closes the block.
[[nodiscard]] Hosk::ErrorStatus openCurrentSpaceBlock(ZyDbDatabase* database, ZyDb::OpenMode mode,
                                                      ZyDbBlockTableRecord*& block);

// The id of the record of that name in the drawing's symbol table whose records are of the class (a layer, a
// text style, ...): eKeyNotFound when the table has none, eWrongClass for a class that is no kind of symbol
// table record, eNoDatabaseOrParent without a drawing.
[[nodiscard]] Hosk::ErrorStatus nameToSymbolId(const ZyRxClass* recordClass, const std::wstring& name,
                                               ZyDbDatabase* database, ZyDbObjectId& id);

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

// eOk when the object is of the class or derived from it, or no class is asked for; eWrongClass otherwise and
// eInvalidInput for no object.
[[nodiscard]] Hosk::ErrorStatus verifyClassType(const ZyRxObject* object, const ZyRxClass* cls);

// Whether a stored reference to an entity is sound, for audits and for checks before the entity is used: a null
// id is refused with eNullObjectId unless allowNull; otherwise the target is opened for read and must be of
// `cls` (any class without one). An erased target gives eWasErased unless allowErased, and a target that does
// not open gives the open's status. With sameDrawing, a target outside the referrer's drawing is refused with
// eOtherDatabase, since such a reference is kept with a path to the reference it lies in, never bare.
[[nodiscard]] Hosk::ErrorStatus verifyEntityReference(const ZyDbObject* referrer, ZyDbObjectId id, const ZyRxClass* cls,
                                                      bool allowNull, bool allowErased, bool sameDrawing);

} // namespace Kal
