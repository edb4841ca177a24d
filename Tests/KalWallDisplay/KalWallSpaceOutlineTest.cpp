// Walls as the boundaries of spaces: the outline at the plan display's cut elevation, in world curves, also
// through nested block references.
#include "KalWallDisplayScene.h"

#include "KalWallDisplay/KalAlgorithmWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Overrides/KalOverride.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbSymbolTable.h"
#include "ZyGiViewport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Absolute tolerance for the summed lengths; the cut elevations are compared exactly, since they
// should come back as they were set.
constexpr double kTight = 1e-9;

// Each helper opens what it needs and closes it again, so the tests pass object ids between calls
// rather than open objects.
struct OutlineScene : KalWallDisplayScene {
    // Gives the owner plan properties of its own with the cut elevation.
    void overrideCut(ZyDbObjectId ownerId, double cut)
    {
        const ZyDbObjectId plan = representation(KalDbDispRepWallPlan::desc());
        std::unique_ptr<KalDbDispProps> properties;
        ASSERT_EQ(read<KalDbDispRep>(plan)->createNewDispProps(properties), Hosk::eOk);
        ASSERT_EQ(KalDbDispPropsWallPlan::cast(properties.get())->setCutPlaneElevation(cut), Hosk::eOk);
        // An ASSERT that fails in here leaves just this lambda; the test itself goes on, with the
        // failure recorded.
        edit<ZyDbObject>(ownerId, [&](ZyDbObject& owner) {
            // The call takes a reference to a pointer of the base type, to which a pointer of the
            // derived type can't bind, hence the move; the override further down is moved for the
            // same reason.
            std::unique_ptr<ZyDbObject> object = std::move(properties);
            ZyDbObjectId propertiesId;
            ASSERT_EQ(KalOverride::addToOverrideExtDictAndClose(&owner, object, propertiesId), Hosk::eOk);
            auto override = std::make_unique<KalOverrideDispProps>();
            // The override names the plan representation and the id that the properties got on
            // being added, so they must be in the drawing first.
            override->setViewId(plan);
            override->setDisplayPropsId(propertiesId);
            std::unique_ptr<KalOverride> general = std::move(override);
            // The cast is to a reference: an owner that isn't a KalDbServices throws std::bad_cast
            // instead of giving null. The tests pass a wall and a wall style.
            ASSERT_EQ(dynamic_cast<KalDbServices&>(owner).appendOverride(general), Hosk::eOk);
        });
    }
    double cutOf(ZyDbObjectId id)
    {
        const auto wall = read<KalDbWall>(id);
        const auto style = read<KalDbWallStyle>(wall->styleId());
        // No test expects -1, so a call that leaves the cut unset can't pass for one that answers
        // 0.
        double cut = -1.0;
        KalAlgorithmWall::getWallCutPlane(wall.object(), style.object(), cut);
        return cut;
    }
    ZyDbObjectId addBlock(const wchar_t* name, const ZyGePoint3d& origin)
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database()->blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(name), Hosk::eOk);
        block->setOrigin(origin);
        // Kept because add takes the owning pointer by reference, so the record is closed through
        // this one. The checks are EXPECT, as ASSERT can't be used in a function that returns a
        // value.
        ZyDbBlockTableRecord* added = block.get();
        ZyDbObjectId id;
        EXPECT_EQ(blocks->add(id, block), Hosk::eOk);
        // The table leaves a new record open for write.
        EXPECT_EQ(added->close(), Hosk::eOk);
        return id;
    }
    template <class Entity>
    ZyDbObjectId append(ZyDbObjectId blockId, std::unique_ptr<Entity> entity)
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
        Entity* appended = entity.get();
        ZyDbObjectId id;
        EXPECT_EQ(block->appendObject(id, entity), Hosk::eOk);
        // The block leaves what it appends open for write.
        EXPECT_EQ(appended->close(), Hosk::eOk);
        return id;
    }
};

double totalLength(const KalAlgorithmWall::CurveList& curves)
{
    double length = 0.0;
    for (const auto& curve : curves)
        length += curve->length();
    return length;
}

} // namespace

TEST(KalWallSpaceOutline, TheCutComesFromTheWallThenItsStyleThenTheDefaults)
{
    OutlineScene scene;
    const ZyDbObjectId id = scene.wall({0, 0, 0}, {120, 0, 0});
    EXPECT_EQ(scene.cutOf(id), 42.0);
    scene.overrideCut(scene.read<KalDbWall>(id)->styleId(), 60.0);
    EXPECT_EQ(scene.cutOf(id), 60.0);
    // The style keeps its 60, so 48 shows that the wall's own properties win over it.
    scene.overrideCut(id, 48.0);
    EXPECT_EQ(scene.cutOf(id), 48.0);
    // Looking from the side, the viewport shows walls without a plan representation.
    ASSERT_TRUE(scene.database()->currentViewport().setViewDirection(ZyGeVector3d(-1, -1, 1)));
    // The wall's override of 48 is still there, but does not count in this view.
    EXPECT_EQ(scene.cutOf(id), 0.0);
}

TEST(KalWallSpaceOutline, AWallGivesItsVisibleOutlineUnlessItStandsOnItsSide)
{
    OutlineScene scene;
    const ZyDbObjectId id = scene.wall({10, 0, 0}, {130, 0, 0});
    const auto wall = scene.read<KalDbWall>(id);
    KalAlgorithmWall::CurveList curves;
    KalAlgorithmWall::streamWallToUpdateSpaceGraph(*wall.object(), false, ZyGeMatrix3d(), ZyGeVector3d::kZAxis, curves);
    EXPECT_EQ(curves.size(), 4U);
    // Two sides of 120 and two ends of 6: 240 + 12 = 252. The start at x = 10 changes nothing in
    // the length.
    EXPECT_NEAR(totalLength(curves), 252.0, kTight);
    // Emptied so that the last check sees what the second call adds and nothing from the first.
    curves.clear();
    // The X axis lies at right angles to the wall's upright Z, so the wall counts as on its side
    // and gives no curves.
    KalAlgorithmWall::streamWallToUpdateSpaceGraph(*wall.object(), false, ZyGeMatrix3d(), ZyGeVector3d::kXAxis, curves);
    EXPECT_TRUE(curves.empty());
}

TEST(KalWallSpaceOutline, WallsTwoReferencesDeepArePlacedByBothLessTheBlockOrigin)
{
    OutlineScene scene;
    // Just this block has an origin away from zero, so a result 20 too far along x would mean that
    // it was not subtracted.
    const ZyDbObjectId inner = scene.addBlock(L"INNER", ZyGePoint3d(20, 0, 0));
    const ZyDbObjectId outer = scene.addBlock(L"OUTER", ZyGePoint3d::kOrigin);
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
    // Set up before it is appended, so that it closes as a whole wall.
    auto wall = std::make_unique<KalDbWall>();
    ASSERT_EQ(wall->set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    ASSERT_EQ(wall->wallImp()->setStyleId(style), Hosk::eOk);
    scene.append(inner, std::move(wall));
    scene.append(outer, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 10, 0), inner));
    const ZyDbObjectId top = scene.append(scene.database()->modelSpaceId(),
                                          std::make_unique<ZyDbBlockReference>(ZyGePoint3d(100, 0, 5), outer));
    KalAlgorithmWall::CurveList curves;
    KalAlgorithmWall::streamWallsInBlockReference(*scene.read<ZyDbBlockReference>(top).object(), ZyGeMatrix3d(),
                                                  ZyGeVector3d::kZAxis, curves);
    // Stops here on a wrong count; with no curves the box below would keep its starting values.
    ASSERT_EQ(curves.size(), 4U);
    // The corners start inside out, low at 1e9 and high at -1e9, so that the first point replaces
    // both.
    ZyGePoint3d low(1e9, 1e9, 1e9);
    ZyGePoint3d high(-1e9, -1e9, -1e9);
    for (const auto& curve : curves) {
        ZyGePoint3d start;
        ZyGePoint3d end;
        ASSERT_TRUE(curve->hasStartPoint(start) && curve->hasEndPoint(end));
        for (const ZyGePoint3d& point : {start, end}) {
            low.set(std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z));
            high.set(std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z));
        }
    }
    // The wall from 0 to 120, less the inner origin at 20, then by (0, 10, 0) and (100, 0, 5).
    EXPECT_TRUE(low.isEqualTo(ZyGePoint3d(80, 7, 5))) << low.x << " " << low.y << " " << low.z;
    // For x, 120 - 20 + 0 + 100 = 200; for y, half the width of 6 beside the baseline, 3 + 10 + 0
    // = 13; for z, 0 + 0 + 5 = 5.
    EXPECT_TRUE(high.isEqualTo(ZyGePoint3d(200, 13, 5))) << high.x << " " << high.y << " " << high.z;
}
