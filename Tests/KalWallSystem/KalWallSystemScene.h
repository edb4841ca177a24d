// A drawing of the loaded module whose walls reach the wall system manager as they close, with the plan
// measures of the cleanup checks.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"
#include "KalWallPlanMeasures.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include "Dictionaries/KalDbDictRecord.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class KalWallSystemScene {
public:
    // The module is loaded before the drawing is made, so that the drawing gets the module's packet.
    KalWallSystemScene() : m_loaded(QuintorModule::loaded()), m_scene(std::make_unique<KalScene>())
    {
        EXPECT_EQ(m_loaded, Hosk::eOk);
    }

    KalScene& scene() { return *m_scene; }
    ZyDbDatabase* database() const { return m_scene->database(); }
    KalWsm* wsm() const { return QuintorServices::wsm(m_scene->database()); }

    // A wall of the standard style between the points in model space, closed as one edit; the cleanup group
    // is the standard one unless given.
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double cleanupRadius = 0.0,
                      ZyDbObjectId cleanupGroup = ZyDbObjectId())
    {
        return wallIn(*m_scene, start, end, cleanupRadius, cleanupGroup);
    }
    static ZyDbObjectId wallIn(KalScene& scene, const ZyGePoint3d& start, const ZyGePoint3d& end,
                               double cleanupRadius = 0.0, ZyDbObjectId cleanupGroup = ZyDbObjectId())
    {
        ZyDbDatabase* database = scene.database();
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(database);
        database->beginUndoStep();
        auto made = std::make_unique<KalDbWall>();
        KalDbWall* wall = made.get();
        ZyDbObjectId id;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(database->modelSpaceId(), ZyDb::kForWrite);
            EXPECT_EQ(modelSpace->appendObject(id, made), Hosk::eOk);
        }
        EXPECT_EQ(wall->set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall->wallImp()->setStyleId(style), Hosk::eOk);
        EXPECT_EQ(wall->wallImp()->setCleanupRadius(cleanupRadius), Hosk::eOk);
        if (!cleanupGroup.isNull()) {
            EXPECT_EQ(wall->setCleanupGroupDefId(cleanupGroup), Hosk::eOk);
        }
        EXPECT_EQ(wall->close(), Hosk::eOk);
        database->endUndoStep();
        return id;
    }

    // A door of the standard door style, of the width and height, anchored to the wall at the distance along it.
    static ZyDbObjectId doorIn(KalScene& scene, ZyDbObjectId wall, double width, double height, double along)
    {
        return scene.addToModelSpaceWith<KalDbDoor>([&](KalDbDoor& door) {
            EXPECT_EQ(door.setStyleId(KalDictDoorStyle::getStandardDoorStyle(scene.database())), Hosk::eOk);
            EXPECT_EQ(door.setWidth(width), Hosk::eOk);
            EXPECT_EQ(door.setHeight(height), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            inWall->setCurveId(wall);
            inWall->anchorX().setDistance(along);
            EXPECT_EQ(door.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(door.updateFromAnchor(), Hosk::eOk);
        });
    }

    // A cleanup group definition of the name.
    static ZyDbObjectId cleanupGroupIn(KalScene& scene, const std::wstring& name, bool crossXrefBoundaries)
    {
        KalDictCleanupGroupDef groups(scene.database());
        std::unique_ptr<KalDbDictRecord> record = groups.newEntry();
        auto* group = static_cast<KalDbCleanupGroupDef*>(record.get());
        ZyDbObjectId id;
        EXPECT_EQ(groups.addNewRecord(name, record, id), Hosk::eOk);
        EXPECT_EQ(group->setCrossXrefBoundaries(crossXrefBoundaries), Hosk::eOk);
        EXPECT_EQ(group->close(), Hosk::eOk);
        return id;
    }

    void erase(ZyDbObjectId id)
    {
        m_scene->edit<KalDbWall>(id, [](KalDbWall& wall) { EXPECT_EQ(wall.erase(), Hosk::eOk); });
    }

    double planArea(ZyDbObjectId id) { return KalWallPlanMeasures::area(*KalWallPlanMeasures::plan(*m_scene, id)); }
    double unitedArea(const std::vector<ZyDbObjectId>& ids) { return KalWallPlanMeasures::unitedArea(*m_scene, ids); }
    double visibleLength(ZyDbObjectId id) { return KalWallPlanMeasures::visibleLength(*m_scene, id); }

    // The sections of all graphs and their joints.
    int sectionCount() const
    {
        int count = 0;
        for (int index = 0; index < wsm()->graphCount(); ++index) {
            count += wsm()->graphAt(index)->sectionCount();
        }
        return count;
    }
    int jointCount() const
    {
        int count = 0;
        for (int index = 0; index < wsm()->graphCount(); ++index) {
            count += wsm()->graphAt(index)->jointCount();
        }
        return count;
    }

private:
    Hosk::ErrorStatus m_loaded;
    std::unique_ptr<KalScene> m_scene;
};
