// A drawing with a test wall and the two standard sets a viewport shows it through: the plan from above and
// the model from any other direction, by a view-dependent configuration that the current viewport names.
#pragma once

#include "KalDisplayTestObjects.h"
#include "KalScene.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepConfig.h"
#include "Display/KalDictDispRepSet.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

// Members are initialised in the order of their declaration, and that order matters: the sets take
// the ids of the representations, and addConfiguration reads planSet and modelSet. A member moved
// above one that it depends on would be built from an id not yet set.
struct KalDisplaySetScene : KalScene {
    ZyDbObjectId planRep = add<KalDbTestPlanRep>();
    ZyDbObjectId modelRep = add<KalDbTestModelRep>();
    ZyDbObjectId planSet = addSet(KalDictDispRepSet::kPlanName, planRep);
    ZyDbObjectId modelSet = addSet(KalDictDispRepSet::standardModelName(), modelRep);
    ZyDbObjectId configuration = addConfiguration();
    ZyDbObjectId wall;

    KalDisplaySetScene()
    {
        // The journal is one static object shared between tests, so what an earlier test left in
        // it is cleared before this one draws.
        KalDisplayJournal::reset();
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(database()->modelSpaceId(), ZyDb::kForWrite);
        std::unique_ptr<ZyDbEntity> box =
            std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120));
        // The append is given the unique_ptr itself, so a plain pointer is kept beforehand to
        // close the entity, which is still open afterwards.
        ZyDbEntity* raw = box.get();
        EXPECT_EQ(space->appendObject(wall, box), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
    }

    ZyDbObjectId addSet(const wchar_t* name, ZyDbObjectId representation)
    {
        KalDictDispRepSet sets(database());
        std::unique_ptr<KalDbDictRecord> record = std::make_unique<KalDbDispRepSet>();
        ZyDbObjectId id;
        EXPECT_EQ(sets.addNewRecord(name, record, id), Hosk::eOk);
        // The record was handed to the dictionary as its base type, so it is opened again by id as
        // a set to receive its member.
        ZyDbObjectPointer<KalDbDispRepSet> set(id, ZyDb::kForWrite);
        EXPECT_EQ(set->appendView(representation), Hosk::eOk);
        set->setStandardFlag(true);
        return id;
    }

    // The set refuses a representation it already holds, and a null id, so each call needs one
    // that is new to the set.
    void appendToSet(ZyDbObjectId setId, ZyDbObjectId representation)
    {
        ZyDbObjectPointer<KalDbDispRepSet> set(setId, ZyDb::kForWrite);
        EXPECT_EQ(set->appendView(representation), Hosk::eOk);
    }

    // View dependent: a plan from above, the model from any other direction.
    ZyDbObjectId addConfiguration()
    {
        KalDictDispRepConfig configurations(database());
        std::unique_ptr<KalDbDictRecord> record = std::make_unique<KalDbDispRepConfig>();
        ZyDbObjectId id;
        EXPECT_EQ(configurations.addNewRecord(L"Standard", record, id), Hosk::eOk);
        ZyDbObjectPointer<KalDbDispRepConfig> configuration(id, ZyDb::kForWrite);
        configuration->setIsViewDependent(true);
        // The direction counts and not its length: {0, 0, 5} also resolves to the plan set, while
        // {0, 0, -1} falls back to the model set.
        EXPECT_EQ(configuration->setViewDepViewSet({0, 0, 1}, planSet), Hosk::eOk);
        configuration->setDefViewDepViewSet(modelSet);
        database()->currentViewport().setDisplayConfiguration(id.asRaw());
        return id;
    }
};
