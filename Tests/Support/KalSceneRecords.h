// One-line builders of what tests put in a drawing besides the module's objects: records of a dictionary of
// records, by name, and an empty block reference in model space.
#pragma once

#include "Dictionaries/KalDbDictRecord.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockReference.h"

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

} // namespace KalSceneRecords
