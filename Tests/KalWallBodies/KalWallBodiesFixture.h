// What the tests of wall bodies share: a wall of two components of different heights.
#pragma once

#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Moldex/Body.h"
#include "ZyGePoint2d.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <memory>

// Two adjacent components 3 wide on the wall (0,0)-(100,0); the left one stops at the absolute height 60.
inline ZyDbObjectId twoComponentWall(KalScene& scene)
{
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([](KalDbWallStyle& wallStyle) {
        while (wallStyle.numComponents() > 0) {
            ASSERT_EQ(wallStyle.removeComponentAt(0), Hosk::eOk);
        }
        for (const double edge : {-3.0, 0.0}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(edge);
            component->position()->setWidth(3.0);
            if (edge == 0.0) {
                ASSERT_EQ(component->position()->topElevation().setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
                component->position()->topElevation().setElevationOffset(60.0);
            }
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        }
    });
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
    });
}

// A custom geometry record whose solid is a box given in wall coordinates.
class BoxRecord : public KalWallCustomGeometry {
public:
    BoxRecord(std::uint16_t componentId, OperationType operation, Moldex::Point3d corner, Moldex::Vector3d size)
        : m_corner(corner), m_size(size)
    {
        setComponentId(componentId);
        setOperationType(operation);
    }
    Hosk::ErrorStatus getBody(Moldex::Body& body, const KalDbWall*, const KalDbWallStyle*) const override
    {
        body = Moldex::Body::box(m_corner, m_size);
        return Hosk::eOk;
    }

private:
    Moldex::Point3d m_corner;
    Moldex::Vector3d m_size;
};

// Gives the wall a roof or floor line through the points (distance from the start, height from the bottom).
inline void setCutLine(KalDbWall& wall, KalWallCutLine::CutLineType type, std::initializer_list<ZyGePoint2d> points)
{
    auto line = std::make_unique<KalWallCutLine>(type);
    while (line->numAnchors() > 0) {
        ASSERT_EQ(line->removeAnchorAt(0), Hosk::eOk);
    }
    for (const ZyGePoint2d vertex : points) {
        auto anchor = std::make_unique<KalWallCutLineAnchor>(vertex.x, KalWallCutLineAnchor::kFromStart, vertex.y,
                                                             KalWallCutLineAnchor::kFromBottom);
        ASSERT_EQ(line->addAnchor(anchor), Hosk::eOk);
    }
    ASSERT_EQ(type == KalWallCutLine::kRoofLine ? wall.wallImp()->setRoofLine(line)
                                                : wall.wallImp()->setFloorLine(line),
              Hosk::eOk);
    wall.wallImp()->updateMinMaxHeight();
}
