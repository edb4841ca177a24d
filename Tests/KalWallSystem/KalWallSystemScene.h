// A drawing of the loaded module whose walls reach the wall system manager as they close, with the plan
// measures of the cleanup checks.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"
#include "KalWallPlanMeasures.h"

#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include <gtest/gtest.h>

#include <memory>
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

    // A wall of the standard style between the points, closed as one edit.
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double cleanupRadius = 0.0,
                      double height = KalImpWall::kDefaultBaseHeight)
    {
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(database());
        return m_scene->addWith<KalDbWall>([&](KalDbWall& wall) {
            EXPECT_EQ(wall.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setCleanupRadius(cleanupRadius), Hosk::eOk);
            EXPECT_EQ(wall.setBaseHeight(height), Hosk::eOk);
        });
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
