// An L of two standard walls for playing the joint cleanup editor, as its tests share it. Standard walls are
// 6 wide and centred; the first wall runs along +X to the joint at (100, 0), the second leaves it along +Y.
// Cleaned up, the two meet in a mitre from the outer corner (103, -3) to the inner one (97, 3).
#pragma once

#include "../KalWallSystem/KalWallSystemScene.h"

#include "KalJointEditor/KalDbWallCleanupEditor.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// The working drawing for the scope.
class Working {
public:
    explicit Working(ZyDbDatabase* database) { zydbHostApplicationServices()->setWorkingDatabase(database); }
    ~Working() { zydbHostApplicationServices()->setWorkingDatabase(nullptr); }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
};

struct LScene : KalWallSystemScene {
    ZyDbObjectId first = wall(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    ZyDbObjectId second = wall(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0));
    Working working{database()};
    ZyDbObjectId editorId;

    // Starts the edit of the joint at (100, 0) on the first wall.
    Hosk::ErrorStatus start(const ZyGePoint2d& joint = ZyGePoint2d(100, 0))
    {
        auto editor = std::make_unique<KalDbWallCleanupEditor>();
        {
            const auto wall = scene().read<KalDbWall>(first);
            editor->setWallGraph(wall->wallSystemGraph());
        }
        editor->setWallJointLocation(joint);
        editor->setCutElevation(KalWallPlanMeasures::kCutElevation);
        editor->setFirstSelectedWallId(first);
        std::unique_ptr<KalDbInplaceEditor> base(editor.release());
        database()->beginUndoStep();
        const Hosk::ErrorStatus status = KalInplaceEditor::start(base, first, editorId);
        database()->endUndoStep();
        return status;
    }

    // Runs the function on the editor, open for write, as one command.
    template <class Function>
    void withEditor(Function function)
    {
        scene().edit<KalDbWallCleanupEditor>(editorId, function);
    }

    // The component's edit entity.
    ZyDbObjectId editEntity(int index)
    {
        ZyDbObjectId id;
        const auto editor = scene().read<KalDbWallCleanupEditor>(editorId);
        if (const KalInplaceEditorComponent* component =
                editor->wallCleanupEditorImp()->getInplaceEditorComponentAt(index)) {
            id = component->inplaceEditEntityId();
        }
        return id;
    }

    // The user moves vertices of the component's outline, each from the first point to the second, in one
    // edit of the component. Outlines are in the component's wall coordinates.
    using Move = std::pair<ZyGePoint2d, ZyGePoint2d>;
    void dragVertices(int index, const std::vector<Move>& moves)
    {
        withEditor([&](KalDbWallCleanupEditor& editor) { editor.recordComponentEditing(index); });
        scene().edit<KalDbEditInPlaceProfile>(editEntity(index), [&](KalDbEditInPlaceProfile& entity) {
            KalGeProfile profile(*entity.baseProfilePtr());
            KalGeRing* ring = profile.ringAt(0);
            ASSERT_NE(ring, nullptr);
            for (const auto& [from, to] : moves) {
                for (KalGeSegment2d* segment : ring->segments()) {
                    if (segment->startPoint().isEqualTo(from)) {
                        EXPECT_EQ(segment->setStartPoint(to), Hosk::eOk);
                    }
                    if (segment->endPoint().isEqualTo(from)) {
                        EXPECT_EQ(segment->setEndPoint(to), Hosk::eOk);
                    }
                }
            }
            entity.setBaseProfile(profile);
        });
        withEditor([&](KalDbWallCleanupEditor& editor) { EXPECT_TRUE(editor.cleanup(index)); });
    }
    void dragVertex(int index, const ZyGePoint2d& from, const ZyGePoint2d& to) { dragVertices(index, {{from, to}}); }

    // Whether the joint at (100, 0) of the first wall's graph reports component overrides, which is what
    // the graph display's override marker asks.
    bool jointHasOverrides()
    {
        const auto wall = scene().read<KalDbWall>(first);
        const KalWallSystemGraph* graph = wall->wallSystemGraph();
        std::vector<KalWallJoint*> joints;
        if (graph != nullptr) {
            graph->jointsNear(ZyGePoint2d(99, -1), ZyGePoint2d(101, 1), joints);
        }
        EXPECT_EQ(joints.size(), 1U);
        return joints.size() == 1 && joints.front()->hasWallCleanupOverrides();
    }

    int overrideCount(ZyDbObjectId wallId) { return scene().read<KalDbWall>(wallId)->wallCompOverrideCount(); }
    double volume(ZyDbObjectId wallId)
    {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        scene().edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, KalWallBodySwitches{}), Hosk::eOk);
        });
        double total = 0.0;
        for (const auto& body : bodies) {
            total += body != nullptr ? body->volume() : 0.0;
        }
        return total;
    }
};
