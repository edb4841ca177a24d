// One-line builders of what tests put in a drawing besides the module's objects: records of a dictionary of
// records, by name, an empty block reference in model space, and blocks.
#pragma once

#include "Dictionaries/KalDbDictRecord.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class ZyDbDatabase;

namespace KalSceneRecords {

// Adds a record of the dictionary's record class under each name.
template <class Dict>
void addRecords(ZyDbDatabase* database, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names) {
        Dict dictionary(database);
        std::unique_ptr<KalDbDictRecord> record = dictionary.newEntry();
        KalDbDictRecord* added = record.get();
        ZyDbObjectId id;
        EXPECT_EQ(dictionary.addNewRecord(name, record, id), Hosk::eOk);
        EXPECT_EQ(added->close(), Hosk::eOk);
    }
}

inline ZyDbObjectId addBlockReference(ZyDbDatabase* database)
{
    std::unique_ptr<ZyDbEntity> reference = std::make_unique<ZyDbBlockReference>();
    ZyDbEntity* added = reference.get();
    ZyDbObjectId id;
    EXPECT_EQ(Kal::addToModelSpace(reference, database, id), Hosk::eOk);
    EXPECT_EQ(added->close(), Hosk::eOk);
    return id;
}

// An empty block of that name.
inline ZyDbObjectId addBlock(ZyDbDatabase* database, const wchar_t* name)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(database->blockTableId(), ZyDb::kForWrite);
    auto record = std::make_unique<ZyDbBlockTableRecord>();
    EXPECT_EQ(record->setName(name), Hosk::eOk);
    ZyDbBlockTableRecord* added = record.get();
    ZyDbObjectId blockId;
    EXPECT_EQ(blocks->add(blockId, record), Hosk::eOk);
    EXPECT_EQ(added->close(), Hosk::eOk);
    return blockId;
}

// A block of that name holding the one line given.
inline ZyDbObjectId addLineBlock(ZyDbDatabase* database, const wchar_t* name, const ZyGePoint3d& start,
                                 const ZyGePoint3d& end)
{
    const ZyDbObjectId blockId = addBlock(database, name);
    ZyDbObjectPointer<ZyDbBlockTableRecord> record(blockId, ZyDb::kForWrite);
    std::unique_ptr<ZyDbEntity> line = std::make_unique<ZyDbLine>(start, end);
    ZyDbEntity* appended = line.get();
    ZyDbObjectId id;
    EXPECT_EQ(record->appendObject(id, line), Hosk::eOk);
    EXPECT_EQ(appended->close(), Hosk::eOk);
    return blockId;
}

} // namespace KalSceneRecords
