#include "KalUtilities/KalMvkEquipment.h"

#include "App/KalBaseServices.h"
#include "Dictionaries/KalRegularDictionary.h"
#include "Display/KalDbDispProps.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispRepMgr.h"
#include "Objects/KalDbObjectPointer.h"
#include "Utils/KalClassDisplayName.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalRxClassTreeImp.h"

#include "HoskString.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbEntity.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"

#include <algorithm>

namespace {

// What stands between an external reference's name and a record's own name in the names of its records.
constexpr wchar_t kXrefSeparator = L'|';

// The standard record of an external reference's table: the first whose name holds the bar and the standard
// name, in any letter case, since the reference's records are named after it ("plan|Standard").
Hosk::ErrorStatus xrefStandardRecordId(ZyDbObjectId tableId, ZyDbObjectId& id)
{
    const ZyDbObjectPointer<ZyDbSymbolTable> table(tableId, ZyDb::kForRead);
    if (!table) {
        return table.openStatus();
    }
    const std::wstring standard = ZyDbDictionary::fold(std::wstring(1, kXrefSeparator) + HoskString::standard);
    for (auto records = table->newIterator(true); !records->done(); records->step()) {
        ZyDbSymbolTableRecord* record = nullptr;
        if (records->getRecord(record, ZyDb::kForRead) != Hosk::eOk) {
            continue;
        }
        const bool isStandard = ZyDbDictionary::fold(record->getName()).find(standard) != std::wstring::npos;
        static_cast<void>(record->close());
        if (isStandard) {
            id = records->getRecordId();
            return Hosk::eOk;
        }
    }
    return Hosk::eKeyNotFound;
}

} // namespace

Hosk::ErrorStatus KalMvkEquipment::standardRecordId(const ZyRxClass* recordClass, SymbolTableOf table,
                                                    ZyDbDatabase* database, ZyDbObjectId& id)
{
    if (recordClass == nullptr || table == nullptr || database == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (isXref(database)) {
        return xrefStandardRecordId((database->*table)(), id);
    }
    ZyDbObjectId found;
    const Hosk::ErrorStatus status = Kal::nameToSymbolId(recordClass, HoskString::standard, database, found);
    if (status == Hosk::eOk) {
        id = found;
    }
    return status;
}

KalDbDispProps* KalMvkEquipment::getDisplayProperty(const ZyDbObject* object, const ZyRxClass* representationClass,
                                                    const ZyDbObject* second)
{
    if (object == nullptr || representationClass == nullptr) {
        return nullptr;
    }
    const KalDispRepMgr* manager = KalBaseServices::dispRepMgr(object->database());
    if (manager == nullptr) {
        return nullptr;
    }
    const ZyDbObjectId representationId = manager->getViewId(object->database(), representationClass);
    const KalDbObjectPointer<KalDbDispRep> representation(representationId, ZyDb::kForRead);
    if (representation.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    std::vector<ZyDbObjectId> path{object->objectId()};
    if (second != nullptr) {
        path.push_back(second->objectId());
    }
    KalDbDispProps* properties = nullptr;
    if (representation->getDisplayProps(path, properties) != Hosk::eOk) {
        return nullptr;
    }
    return properties;
}

Hosk::ErrorStatus KalMvkEquipment::getClassesFor(const ZyRxClass* cls, std::vector<const ZyRxClass*>& classes,
                                                 bool includeSelf)
{
    if (cls == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalRxClassTreeImp tree;
    tree.buildTree();
    std::vector<const ZyRxClass*> found;
    tree.getAllChildrenFor(cls, found);
    if (!includeSelf) {
        std::erase(found, cls);
    }
    classes.insert(classes.end(), found.begin(), found.end());
    return Hosk::eOk;
}

void KalMvkEquipment::convertToDisplayNames(const std::vector<const ZyRxClass*>& classes,
                                            std::vector<std::wstring>& names)
{
    std::ranges::transform(classes, std::back_inserter(names), Kal::classTypeToDisplayName);
}

bool KalMvkEquipment::isXref(const ZyDbDatabase* database)
{
    return database != nullptr && !database->xrefBlockId().isNull();
}

bool KalMvkEquipment::isRegularDictionaryInitialized(const std::wstring& name, ZyDbDatabase* database)
{
    return !Kal::getRegularDictionaryId(name, database, false).isNull();
}

bool KalMvkEquipment::isCurrentSpaceMember(const ZyDbEntity* entity)
{
    if (entity == nullptr) {
        return false;
    }
    ZyDbBlockTableRecord* space = nullptr;
    if (Kal::openCurrentSpaceBlock(entity->database(), ZyDb::kForRead, space) != Hosk::eOk) {
        return false;
    }
    const bool member = entity->ownerId() == space->objectId();
    static_cast<void>(space->close());
    return member;
}

void KalMvkEquipment::matchDispProps(const KalDispCompEnt* component, ZyDbEntity* entity, ZyDbObjectId fallbackLayer)
{
    if (component == nullptr || entity == nullptr) {
        return;
    }
    const ZyDbDatabase* drawing = component->database();
    if (drawing == nullptr) {
        drawing = zydbHostApplicationServices()->workingDatabase();
    }
    ZyDbObjectId layer = component->layer();
    if (drawing != nullptr && layer == drawing->layerZero() && !fallbackLayer.isNull()) {
        layer = fallbackLayer;
    }
    // A property that the entity refuses keeps its value; the others are still taken.
    if (!layer.isNull()) {
        static_cast<void>(entity->setLayer(layer));
    }
    static_cast<void>(entity->setColorIndex(component->colorIndex()));
    static_cast<void>(entity->setLinetype(component->linetype()));
    static_cast<void>(entity->setLinetypeScale(component->linetypeScale()));
    static_cast<void>(entity->setLineWeight(component->lineWeight()));
}
