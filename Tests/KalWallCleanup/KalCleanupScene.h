// A drawing whose walls go straight into one cleanup graph, as the wall system manager will put them, and
// the plan of each wall after the graph's cleanup pass.
#pragma once

#include "KalLayeredStyle.h"
#include "KalScene.h"
#include "KalWallPlanMeasures.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGePlane.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class KalCleanupScene {
public:
    // The plan cut of the checks.
    static constexpr double kCutElevation = KalWallPlanMeasures::kCutElevation;
    // Half the width of the standard wall.
    static constexpr double kHalfWidth = 3.0;

    KalCleanupScene()
        : m_graph(std::make_unique<KalWallSystemGraph>(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis),
                                                       m_scene.database(), ZyDbObjectId(), ZyDbObjectId(),
                                                       ZyDbObjectId()))
    {
    }

    KalScene& scene() { return m_scene; }
    KalWallSystemGraph& graph() { return *m_graph; }

    // A style of one component 6 wide, centred, of the given cleanup priority.
    ZyDbObjectId style(int priority)
    {
        return m_scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& wallStyle) {
            while (wallStyle.numComponents() > 0) {
                ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
            }
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(-kHalfWidth);
            component->position()->setWidth(2.0 * kHalfWidth);
            ASSERT_EQ(component->setPriority(priority), Hosk::eOk);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        });
    }

    // One component of a layered style: its edge's offset from the baseline, its width and its priority.
    using Layer = KalStyleLayer;
    ZyDbObjectId layeredStyle(const std::vector<Layer>& layers) { return addLayeredStyle(m_scene, layers); }

    // A wall of the standard style between the points, added to the graph.
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double cleanupRadius = 0.0,
                      double height = KalImpWall::kDefaultBaseHeight)
    {
        return wall(KalDictWallStyle::getStandardWallStyle(m_scene.database()), start, end, cleanupRadius, height);
    }

    // A wall of the style between the points, added to the graph.
    ZyDbObjectId wall(ZyDbObjectId style, const ZyGePoint3d& start, const ZyGePoint3d& end, double cleanupRadius = 0.0,
                      double height = KalImpWall::kDefaultBaseHeight,
                      const std::function<void(KalDbWall&)>& shape = nullptr)
    {
        const ZyDbObjectId id = m_scene.addWith<KalDbWall>([&](KalDbWall& wall) {
            EXPECT_EQ(wall.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
            EXPECT_EQ(wall.wallImp()->setCleanupRadius(cleanupRadius), Hosk::eOk);
            EXPECT_EQ(wall.setBaseHeight(height), Hosk::eOk);
            if (shape) {
                shape(wall);
            }
            wall.wallImp()->updateMinMaxHeight();
            // The scene's graph holds the wall, not the drawing's wall system manager.
            wall.setOneTimeNoWsmUpdate(true);
        });
        add(id);
        return id;
    }

    void add(ZyDbObjectId id)
    {
        auto wall = m_scene.read<KalDbWall>(id);
        const auto style = m_scene.read<KalDbWallStyle>(wall->wallImp()->styleId());
        m_graph->addWallToGraph(*wall.object(), *style.object());
        wall->setWallSystemGraph(m_graph.get());
    }

    void cleanup() { m_graph->cleanupDirtyJoints(false, false); }

    // Takes the wall out of the graph, as erasing it does, and cleans up what that changed.
    void remove(ZyDbObjectId id)
    {
        auto wall = m_scene.read<KalDbWall>(id);
        static_cast<void>(m_graph->removeWallFromGraph(*wall.object(), true));
        wall->setWallSystemGraph(nullptr);
        cleanup();
    }

    // The plan of the wall at the cut, uncached, and its measures (KalWallPlanMeasures.h).
    std::unique_ptr<KalWallPlanSection> plan(ZyDbObjectId id, double elevation = kCutElevation)
    {
        return KalWallPlanMeasures::plan(m_scene, id, elevation);
    }
    static double area(const KalWallPlanSection& section) { return KalWallPlanMeasures::area(section); }
    double planArea(ZyDbObjectId id) { return area(*plan(id)); }
    double unitedArea(const std::vector<ZyDbObjectId>& ids) { return KalWallPlanMeasures::unitedArea(m_scene, ids); }
    double visibleLength(ZyDbObjectId id, double elevation = kCutElevation)
    {
        return KalWallPlanMeasures::visibleLength(m_scene, id, elevation);
    }

    // Whether some ring of the wall's plan, in world coordinates, has a vertex at the point.
    bool planHasVertexAt(ZyDbObjectId id, const ZyGePoint2d& point)
    {
        constexpr double kTolerance = 1e-3;
        const std::unique_ptr<KalWallPlanSection> section = plan(id);
        ZyGeMatrix3d ecs;
        m_scene.read<KalDbWall>(id)->wallImp()->getEcs(ecs);
        for (int index = 0; index < section->componentProfileCount(); ++index) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(index, component));
            placed.transformBy(ecs);
            for (const auto& ring : placed.rings()) {
                for (int segment = 0; segment < ring->count(); ++segment) {
                    if (ring->segmentAt(segment)->startPoint().distanceTo(point) < kTolerance) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

private:
    KalScene m_scene;
    // Destroyed before the drawing: its sections take themselves out of their walls.
    std::unique_ptr<KalWallSystemGraph> m_graph;
};
