/*
 * Appends entities to blocks, assigns layers, finds symbol records by name and checks stored ids,
 * with every outcome given as a status. The two calls that append to a space only choose a block
 * id and leave the work to addToBlockRec. Of the two reference checks, the one for symbols judges
 * by the id alone, while the one for entities opens the target and passes it to verifyClassType.
 */
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbEntity.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyRxClass.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Kal {

Hosk::ErrorStatus addToBlockRec(std::unique_ptr<ZyDbEntity>& entity, ZyDbObjectId blockId, ZyDbObjectId& id)
{
    // Cleared before any check, so a caller that passed in an old id does not keep it when the
    // entity is missing or the block does not open.
    id = ZyDbObjectId::kNull;
    if (entity == nullptr) {
        return Hosk::eNullArgument;
    }
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
    if (!block) {
        return block.openStatus();
    }
    return block->appendObject(id, entity);
}

Hosk::ErrorStatus addToModelSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database, ZyDbObjectId& id)
{
    return database != nullptr ? addToBlockRec(entity, database->modelSpaceId(), id) : Hosk::eNoDatabaseOrParent;
}

Hosk::ErrorStatus addToCurrentSpace(std::unique_ptr<ZyDbEntity>& entity, ZyDbDatabase* database, ZyDbObjectId& id)
{
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    // A drawing with a null current space id gets the entity in its model space instead.
    const ZyDbObjectId space =
        database->currentSpaceId().isNull() ? database->modelSpaceId() : database->currentSpaceId();
    return addToBlockRec(entity, space, id);
}

Hosk::ErrorStatus setLayer(ZyDbEntity* entity, const std::wstring& layerKey, ZyDbDatabase* database)
{
    if (entity == nullptr) {
        return Hosk::eNullPointer;
    }
    if (layerKey.empty()) {
        return Hosk::eInvalidInput;
    }
    // The drawing passed in wins over the entity's own. An entity that is not yet in a drawing
    // needs it, because its own database is null.
    ZyDbDatabase* drawing = database != nullptr ? database : entity->database();
    if (drawing == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing->layerTableId(), ZyDb::kForRead);
    if (!layers) {
        return layers.openStatus();
    }
    ZyDbObjectId layer;
    const Hosk::ErrorStatus found = layers->getAt(layerKey, layer);
    if (found != Hosk::eOk) {
        return found;
    }
    return entity->setLayer(layer);
}

Hosk::ErrorStatus openCurrentSpaceBlock(ZyDbDatabase* database, ZyDb::OpenMode mode, ZyDbBlockTableRecord*& block)
{
    block = nullptr;
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    // There is no fallback to model space as in addToCurrentSpace: the current space id goes to
    // the open as it is, and a null one is left for the open to judge.
    return zydbOpenObject(block, database->currentSpaceId(), mode);
}

Hosk::ErrorStatus nameToSymbolId(const ZyRxClass* recordClass, const std::wstring& name, ZyDbDatabase* database,
                                 ZyDbObjectId& id)
{
    if (database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    // Pairs each record class with the kind of table that holds it. A new kind of symbol table
    // needs a row here, or its class gives eWrongClass.
    const std::pair<const ZyRxClass*, ZyDb::SymbolTableKind> tables[] = {
        {ZyDbBlockTableRecord::desc(), ZyDb::kBlockTable},
        {ZyDbLayerTableRecord::desc(), ZyDb::kLayerTable},
        {ZyDbLinetypeTableRecord::desc(), ZyDb::kLinetypeTable},
        {ZyDbTextStyleTableRecord::desc(), ZyDb::kTextStyleTable},
        {ZyDbDimStyleTableRecord::desc(), ZyDb::kDimStyleTable},
        {ZyDbRegAppTableRecord::desc(), ZyDb::kRegAppTable},
        {ZyDbViewTableRecord::desc(), ZyDb::kViewTable},
        {ZyDbUcsTableRecord::desc(), ZyDb::kUcsTable},
        {ZyDbViewportTableRecord::desc(), ZyDb::kViewportTable},
    };
    // The match is by derivation, so a class derived from the layer record finds the layer table,
    // while a base common to several record classes matches no row. A null class matches none
    // either.
    const auto table = std::ranges::find_if(tables, [recordClass](const auto& entry) {
        return recordClass != nullptr && recordClass->isDerivedFrom(entry.first);
    });
    if (table == std::end(tables)) {
        return Hosk::eWrongClass;
    }
    const ZyDbObjectPointer<ZyDbSymbolTable> symbols(database->symbolTableId(table->second), ZyDb::kForRead);
    if (!symbols) {
        return symbols.openStatus();
    }
    // The id is first handed on here; the returns above leave the caller's value as it was.
    return symbols->getAt(name, id);
}

Hosk::ErrorStatus verifySymbolReference(ZyDbObjectId id, const ZyRxClass* cls, bool allowNull, bool allowErased)
{
    if (id.isNull()) {
        return allowNull ? Hosk::eOk : Hosk::eNullObjectId;
    }
    // The class and the erased state are read from the id without opening the record, so a record
    // that is open elsewhere causes no open failure here.
    const ZyRxClass* stored = id.objectClass();
    if (stored == nullptr) {
        return Hosk::eInvalidObject;
    }
    if (cls != nullptr && !stored->isDerivedFrom(cls)) {
        return Hosk::eWrongClass;
    }
    // Tested after the class: an erased record of the wrong class gives eWrongClass, even with
    // allowErased.
    if (id.isErased() && !allowErased) {
        return Hosk::eWasErased;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus verifyClassType(const ZyRxObject* object, const ZyRxClass* cls)
{
    if (object == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The whole || expression is the condition of the ?:, so a null class gives eOk without asking
    // the object.
    return cls == nullptr || object->isKindOf(cls) ? Hosk::eOk : Hosk::eWrongClass;
}

Hosk::ErrorStatus verifyEntityReference(const ZyDbObject* referrer, ZyDbObjectId id, const ZyRxClass* cls,
                                        bool allowNull, bool allowErased, bool sameDrawing)
{
    if (id.isNull()) {
        return allowNull ? Hosk::eOk : Hosk::eNullObjectId;
    }
    // Without a referrer, or with one that is in no drawing yet, there is nothing to compare with
    // and the test is skipped.
    if (sameDrawing && referrer != nullptr && referrer->database() != nullptr &&
        id.database() != referrer->database()) {
        return Hosk::eOtherDatabase;
    }
    const ZyDbObjectPointer<ZyDbObject> target(id, ZyDb::kForRead);
    // Handled before the other open failures, because allowErased can turn it into success. The
    // class of an erased target is then not checked, unlike in verifySymbolReference.
    if (target.openStatus() == Hosk::eWasErased) {
        return allowErased ? Hosk::eOk : Hosk::eWasErased;
    }
    if (target.openStatus() != Hosk::eOk) {
        return target.openStatus();
    }
    return verifyClassType(target.object(), cls);
}

} // namespace Kal
