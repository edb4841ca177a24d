// Walls of the standard style (6 wide, centred) in the model space of a drawing of the loaded module, cleaned
// up as they close, with one-line builders of windows anchored in them and the measures of the corner checks.
#pragma once

#include "../KalWallSystem/KalWallSystemScene.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "Moldex/Body.h"
#include "Moldex/Vertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class KalCornerWindowScene : public KalWallSystemScene {
public:
    static constexpr double kWallHeight = 96.0;
    static constexpr double kTolerance = 1e-6;

    ZyDbObjectId wallOf(const ZyGePoint3d& start, const ZyGePoint3d& end)
    {
        const ZyDbObjectId id = wall(start, end);
        scene().edit<KalDbWall>(id, [](KalDbWall& made) { EXPECT_EQ(made.setBaseHeight(kWallHeight), Hosk::eOk); });
        return id;
    }

    // A window of the standard style, anchored `along` the wall from its start at the sill, set up further
    // by the function while it is still open.
    ZyDbObjectId window(ZyDbObjectId wallId, double along, double sill,
                        const std::function<void(KalDbWindow&)>& setup = {})
    {
        return scene().addWith<KalDbWindow>([&](KalDbWindow& made) {
            EXPECT_EQ(made.setToStandard(database()), Hosk::eOk);
            EXPECT_EQ(made.subSetDatabaseDefaults(database()), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            wallAnchor->setCurveId(wallId);
            wallAnchor->anchorX().setDistance(along);
            wallAnchor->anchorZ().setDistance(sill);
            EXPECT_EQ(made.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(made.updateFromAnchor(), Hosk::eOk);
            if (setup) {
                setup(made);
            }
        });
    }

    // A corner-flagged window of rough sizes, `width` by 60, with legs 18 and 18, its origin `along` the wall.
    ZyDbObjectId cornerWindow(ZyDbObjectId wallId, double along, double width, bool cornerAtWallStart,
                              std::int32_t measureType = KalImpWindow::kMeasureAddExtension)
    {
        return window(wallId, along, kSill, [&](KalDbWindow& made) {
            EXPECT_EQ(made.setStoringRoughDimensions(true), Hosk::eOk);
            EXPECT_EQ(made.setWidth(width), Hosk::eOk);
            EXPECT_EQ(made.setHeight(kWindowHeight), Hosk::eOk);
            made.setCornerWindowFlag(true);
            EXPECT_EQ(made.setCornerWindowLegWidths(kLeg, kLeg), Hosk::eOk);
            made.setIsCornerAtWallStart(cornerAtWallStart);
            made.setCornerWindowWidthMeasureType(measureType);
            // Its origin at `along` on the wall's baseline; the anchor centres the frame across the wall.
            EXPECT_EQ(made.setLocation(ZyGePoint3d(along, 0.0, kSill)), Hosk::eOk);
        });
    }

    // The corner of the window as it is now; null when it turns none.
    std::unique_ptr<KalWindowWallCornerInfo> corner(ZyDbObjectId windowId)
    {
        const auto window = scene().read<KalDbWindow>(windowId);
        const KalWindowWallCornerInfo* info = nullptr;
        return window->isCornerWindow(info) ? std::make_unique<KalWindowWallCornerInfo>(*info) : nullptr;
    }

    // The volume of the wall's bodies with its openings cut, plain.
    double wallVolume(ZyDbObjectId wallId)
    {
        KalWallBodySwitches switches;
        switches.cutOpenings = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        scene().edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        });
        double volume = 0.0;
        for (const auto& body : bodies) {
            volume += body != nullptr ? body->volume() : 0.0;
        }
        return volume;
    }

    // The box of a body's vertices.
    struct Box {
        ZyGePoint3d minimum{1e300, 1e300, 1e300};
        ZyGePoint3d maximum{-1e300, -1e300, -1e300};
    };
    static Box boxOf(const Moldex::Body& body)
    {
        Box box;
        for (const Moldex::Vertex* vertex = body.vertexList(); vertex != nullptr; vertex = vertex->next()) {
            const auto& point = vertex->point();
            box.minimum = ZyGePoint3d(std::min(box.minimum.x, point.x), std::min(box.minimum.y, point.y),
                                      std::min(box.minimum.z, point.z));
            box.maximum = ZyGePoint3d(std::max(box.maximum.x, point.x), std::max(box.maximum.y, point.y),
                                      std::max(box.maximum.z, point.z));
        }
        return box;
    }

    static constexpr double kSill = 24.0;
    static constexpr double kWindowHeight = 60.0;
    static constexpr double kLeg = 18.0;
};
