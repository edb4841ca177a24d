// Component overrides on their wall: placing a drawn outline, putting it back, and keeping it in place when
// the wall is reversed or mirrored.
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalImpWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbDatabaseReactor.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"

#include <functional>
#include <numbers>

namespace {

// Checks how a component override keeps its outline on a wall. The outline is stored in its own
// frame starting at (0,0), together with an x position along the wall and a y position measured
// from the face it applies to; asking for the anchored outline puts these together again. A
// fixture builds one wall with one such override, and each test edits that wall through the
// fixture, changes the wall or the override, and compares stored positions with the outline placed
// back. The last test watches the database to see that changes to an override reach its wall.
constexpr double kTolerance = 1e-9;

// A failed null check ends only this helper, not the calling test, but it does keep the lines
// below from using a null pointer.
void expectEnds(const KalGePolyline2d* placed, const ZyGePoint2d& start, const ZyGePoint2d& end)
{
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->startPoint().isEqualTo(start)) << placed->startPoint().x << ", " << placed->startPoint().y;
    EXPECT_TRUE(placed->endPoint().isEqualTo(end)) << placed->endPoint().x << ", " << placed->endPoint().y;
}

// The wall (0,0)-(100,0) of the drawing's standard style (6 wide, centred), with one override on the left face
// of its component drawn along (10,4)-(20,4).
struct OverriddenWall {
    // The fatal checks sit inside the lambda because they return from the enclosing function,
    // which a constructor does not allow.
    OverriddenWall()
    {
        wall = scene.addWith<KalDbWall>([&](KalDbWall& made) {
            // The style comes first, as it gives the wall the width of 6 and thus the left face at
            // y = 3 on which the outline is placed.
            ASSERT_EQ(made.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
            ASSERT_EQ(made.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            auto override = std::make_unique<KalWallCompOverride>();
            // Parented to the wall first, so that the drawn outline can be placed on it.
            override->setParent(made.wallImp());
            override->setComponentId(KalImpWallStyle::kFirstComponentId);
            EXPECT_EQ(override->setAppliesToFaces(KalWallCompOverride::kLeftFace), Hosk::eOk);
            // The points are given in the wall's frame; setPline turns them into a position and an
            // outline relative to the face.
            override->setPline(&made, polylineThrough({{10, 4}, {20, 4}}));
            ASSERT_EQ(made.addWallCompOverride(override), Hosk::eOk);
        });
    }

    // The edit sees the wall's own override, which the wall's edits carry along.
    template <class Edit>
    void edit(Edit editFunction)
    {
        scene.edit<KalDbWall>(wall, [&](KalDbWall& opened) {
            KalWallCompOverride* override = opened.getWallCompOverrideAt(0);
            ASSERT_NE(override, nullptr);
            editFunction(opened, *override);
        });
    }

    KalScene scene;
    ZyDbObjectId wall;
};

} // namespace

TEST(KalWallCompOverrideGeometry, ADrawnOutlineIsKeptRelativeToTheFace)
{
    OverriddenWall fixture;
    fixture.edit([](KalDbWall& wall, KalWallCompOverride& override) {
        // The outline starts at (10,4) and the left face lies at y = 3, so it is kept as 10 along
        // the wall and 4 - 3 = 1 off the face.
        EXPECT_NEAR(override.xPosition()->distance(), 10.0, kTolerance);
        EXPECT_NEAR(override.yPosition()->distance(), 1.0, kTolerance);
        EXPECT_NEAR(override.angle(), 0.0, kTolerance);
        expectEnds(override.pline(), {0, 0}, {10, 0});
        // False gives the outline in the wall's frame, true gives it measured from the face, so
        // the same line lies at y = 4 and at y = 1.
        expectEnds(override.getPlineAnchoredTo(&wall, false).get(), {10, 4}, {20, 4});
        expectEnds(override.getPlineAnchoredTo(&wall, true).get(), {10, 1}, {20, 1});
        const std::unique_ptr<KalGePolyline2d> marked = override.getPline(&wall, 1600);
        // The marker passed to getPline must arrive on the segments of the outline it returns.
        EXPECT_EQ(KalGeCompSegment::cast(marked->segmentAt(0))->gsMarker(), 1600);
        double start = 0.0;
        double end = 0.0;
        override.getOverrideParamsInCenterCurve(&wall, start, end);
        // The parameters are fractions of the centre curve, so they are multiplied by the wall's
        // length of 100: 0.1 gives 10 and 0.2 gives 20.
        EXPECT_NEAR(start * 100.0, 10.0, kTolerance);
        EXPECT_NEAR(end * 100.0, 20.0, kTolerance);
        EXPECT_EQ(override.componentIndex(&wall), 0);
    });
}

TEST(KalWallCompOverrideGeometry, AnOutlineDrawnBackwardsRunsAlongTheFace)
{
    OverriddenWall fixture;
    fixture.edit([](KalDbWall& wall, KalWallCompOverride& override) {
        // Drawn from x = 30 back to x = 20. It is turned round on the way in, so that the stored
        // start is always the end nearer the wall's start.
        override.setPline(&wall, polylineThrough({{30, 3}, {25, 5}, {20, 3}}));
        expectEnds(override.getPlineAnchoredTo(&wall, false).get(), {20, 3}, {30, 3});
        // Both ends lie on the face at y = 3, so the distance is 0 although the middle point rises
        // to 5.
        EXPECT_NEAR(override.yPosition()->distance(), 0.0, kTolerance);
    });
}

TEST(KalWallCompOverrideGeometry, ReversingTheWallMovesTheOutlineToTheOtherFaceInPlace)
{
    OverriddenWall fixture;
    fixture.edit([](KalDbWall& wall, KalWallCompOverride& override) {
        // Both marks are set so that either one getting lost in the reversal would show.
        override.setEditedAtStart(true);
        override.setEditedAtEnd(true);
        wall.reverseParams();
        EXPECT_EQ(override.appliesToFaces(), KalWallCompOverride::kRightFace);
        // The end at 20 is now the nearer one, 100 - 20 = 80 from the new start. The right face is
        // at y = -3, so the outline at -4 is -1 from it.
        EXPECT_NEAR(override.xPosition()->distance(), 80.0, kTolerance);
        EXPECT_NEAR(override.yPosition()->distance(), -1.0, kTolerance);
        // The reversed wall runs from (100,0) along -X: (80,-4)-(90,-4) in its frame is (20,4)-(10,4).
        expectEnds(override.getPlineAnchoredTo(&wall, false).get(), {80, -4}, {90, -4});
        EXPECT_TRUE(override.isEditedAtStart());
        EXPECT_TRUE(override.isEditedAtEnd());

        // A second reversal must restore every value, so no rounding or sign may be left over from
        // the first.
        wall.reverseParams();
        EXPECT_EQ(override.appliesToFaces(), KalWallCompOverride::kLeftFace);
        EXPECT_NEAR(override.xPosition()->distance(), 10.0, kTolerance);
        EXPECT_NEAR(override.yPosition()->distance(), 1.0, kTolerance);
        expectEnds(override.getPlineAnchoredTo(&wall, false).get(), {10, 4}, {20, 4});
        EXPECT_TRUE(override.isEditedAtStart());
        EXPECT_TRUE(override.isEditedAtEnd());
    });
}

TEST(KalWallCompOverrideGeometry, MirroringTheWallKeepsTheOutlineOnItsFace)
{
    OverriddenWall fixture;
    fixture.edit([](KalDbWall& wall, KalWallCompOverride& override) {
        // The priority is set with true as its second argument and read with false further down,
        // because mirroring swaps the two ends.
        override.setOverridePriority(3, true);
        // The plane goes through the origin with its normal along X, so x changes sign and y
        // stays.
        const ZyGeMatrix3d mirror = ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d::kOrigin, ZyGeVector3d::kXAxis));
        ASSERT_EQ(wall.transformBy(mirror), Hosk::eOk);
        // The wall now runs from (-100,0) to (0,0) and the outline, mirrored to (-20,4)-(-10,4), lies at 80 to 90
        // along it on the same, left face.
        EXPECT_EQ(override.appliesToFaces(), KalWallCompOverride::kLeftFace);
        EXPECT_NEAR(override.xPosition()->distance(), 80.0, kTolerance);
        EXPECT_NEAR(override.yPosition()->distance(), 1.0, kTolerance);
        expectEnds(override.getPlineAnchoredTo(&wall, false).get(), {80, 4}, {90, 4});
        // Starts at 0 so that a call which leaves the argument alone cannot pass for the expected
        // 3.
        std::int32_t priority = 0;
        EXPECT_EQ(override.getOverridePriority(priority, false), Hosk::eOk);
        EXPECT_EQ(priority, 3);
        EXPECT_TRUE(override.hasOverridePriority(true));
    });
}

TEST(KalWallCompOverrideGeometry, EqualOverridesCompareEqualOnTheirWall)
{
    OverriddenWall fixture;
    fixture.edit([](KalDbWall& wall, KalWallCompOverride& override) {
        // The copy is not added to the wall; the wall is handed to the comparison as an argument.
        KalWallCompOverride copy(override);
        EXPECT_TRUE(override.isEqualToWco(&copy, &wall));
        copy.setOverridePriority(2, false);
        EXPECT_FALSE(override.isEqualToWco(&copy, &wall));
        KalWallCompOverride moved(override);
        // Only the distance along the wall differs here, so position has to count in the
        // comparison as well as priority.
        moved.xPosition()->setDistance(30.0);
        EXPECT_FALSE(override.isEqualToWco(&moved, &wall));
        // Null is accepted and is simply not equal.
        EXPECT_FALSE(override.isEqualToWco(nullptr, &wall));
    });
}

namespace {

// Counts every modified object in the database, whichever it is, so a count of 1 also shows that
// no other object was touched.
class ModifiedCounter : public ZyDbDatabaseReactor {
public:
    void objectModified(const ZyDbDatabase*, const ZyDbObject*) override { ++count; }
    int count = 0;
};

} // namespace

TEST(KalWallCompOverrideGeometry, ChangingWhatTheOverrideEditsChangesItsWall)
{
    struct Case {
        const char* what;
        std::function<void(KalWallCompOverride&)> change;
    };
    // Each change goes to the override alone and gives a value other than the one the fixture set,
    // so the notice can only come by way of the override's wall.
    const Case cases[] = {
        {"component", [](KalWallCompOverride& override) { override.setComponentId(101); }},
        {"face",
         [](KalWallCompOverride& override) {
             EXPECT_EQ(override.setAppliesToFaces(KalWallCompOverride::kRightFace), Hosk::eOk);
         }},
        {"priority", [](KalWallCompOverride& override) { override.setOverridePriority(4, false); }},
        {"priority flag", [](KalWallCompOverride& override) { override.setHasOverridePriority(true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps one change from hiding or adding to the next.
        OverriddenWall fixture;
        ModifiedCounter modified;
        // Added only after the fixture is built, so that creating the wall is not counted.
        fixture.scene.database()->addReactor(&modified);
        fixture.edit([&](KalDbWall&, KalWallCompOverride& override) { c.change(override); });
        // The counter is declared after the fixture and destroyed before it; left registered, the
        // database would hold a pointer to a dead object while it closes.
        fixture.scene.database()->removeReactor(&modified);
        EXPECT_EQ(modified.count, 1);
    }
}
