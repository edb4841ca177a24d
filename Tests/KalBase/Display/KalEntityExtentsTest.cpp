// An entity's extents: what it draws under the Model set, else under the current viewport's set, kept until
// the entity closes modified, its regeneration cache is dropped, or the display settings change.
#include "KalDisplaySetScene.h"

#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"

#include "ZyDbExtents.h"

#include <gtest/gtest.h>

namespace {

struct ExtentsScene : KalScene {
    ExtentsScene()
    {
        KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
        KalDispRepMgr::registerView(KalDbTestModelRep::desc(), {KalDictDispRepSet::standardModelName()});
        EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(database()), Hosk::eOk);
    }
    ~ExtentsScene()
    {
        KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc());
        KalDispRepMgr::unregisterView(KalDbTestModelRep::desc());
    }
    ExtentsScene(const ExtentsScene&) = delete;
    ExtentsScene& operator=(const ExtentsScene&) = delete;

    // The entity's extents as the host asks for them, or the empty box for none.
    template <class T>
    ZyDbExtents extentsOf(ZyDbObjectId id) const
    {
        ZyDbExtents extents;
        const Hosk::ErrorStatus status = read<T>(id)->getGeomExtents(extents);
        EXPECT_TRUE(status == Hosk::eOk || status == Hosk::eNoExtents);
        return status == Hosk::eOk ? extents : ZyDbExtents();
    }
};

void expectBox(const ZyDbExtents& extents, const ZyGePoint3d& low, const ZyGePoint3d& high)
{
    ASSERT_FALSE(extents.isEmpty());
    EXPECT_TRUE(extents.minPoint().isEqualTo(low)) << extents.minPoint().x << " " << extents.minPoint().z;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(high)) << extents.maxPoint().x << " " << extents.maxPoint().z;
}

TEST(KalEntityExtents, AnEntitysExtentsAreWhatItDrawsUnderTheModelSet)
{
    ExtentsScene scene;
    // The viewport looks down, so that its set is Plan; a box's extents are still its model body, 120 high.
    const ZyDbObjectId box = scene.add<KalDbTestBox>(ZyGePoint3d(100, 0, 0), ZyGeVector3d(120, 6, 120));
    expectBox(scene.extentsOf<KalDbTestBox>(box), {100, 0, 0}, {220, 6, 120});
}

TEST(KalEntityExtents, KeptExtentsLastUntilAModifiedCloseAClearedCacheOrNewDisplaySettings)
{
    ExtentsScene scene;
    const ZyDbObjectId box = scene.add<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 10, 10));
    expectBox(scene.extentsOf<KalDbTestBox>(box), {0, 0, 0}, {10, 10, 10});
    // A change that no close reports leaves the kept extents as they were, until the cache is dropped.
    scene.read<KalDbTestBox>(box)->size = ZyGeVector3d(20, 10, 10);
    expectBox(scene.extentsOf<KalDbTestBox>(box), {0, 0, 0}, {10, 10, 10});
    scene.read<KalDbTestBox>(box)->clearRegenCache();
    expectBox(scene.extentsOf<KalDbTestBox>(box), {0, 0, 0}, {20, 10, 10});
    // A modified close drops them.
    scene.edit<KalDbTestBox>(box, [](KalDbTestBox& made) {
        made.assertWriteEnabled();
        made.size = ZyGeVector3d(30, 10, 10);
    });
    expectBox(scene.extentsOf<KalDbTestBox>(box), {0, 0, 0}, {30, 10, 10});
    // Taking the model representation out of the Model set changes the display settings: the box is measured
    // again, and as the Model set has nothing for it now, by the viewport's set, the plan, flat.
    const ZyDbObjectId model =
        KalDictDispRepSet(scene.database()).getStandardViewSet(KalDictDispRepSet::standardModelName());
    scene.edit<KalDbDispRepSet>(model, [&](KalDbDispRepSet& set) {
        const int index =
            set.findView(KalDispRepMgr::instance().getViewId(scene.database(), KalDbTestModelRep::desc()));
        ASSERT_GE(index, 0);
        EXPECT_EQ(set.removeViewAt(index), Hosk::eOk);
    });
    expectBox(scene.extentsOf<KalDbTestBox>(box), {0, 0, 0}, {30, 10, 0});
}

TEST(KalEntityExtents, WithoutTheModelSetTheViewportsSetDrawsThemAsSeenFromItsDirection)
{
    KalDisplaySetScene scene;
    {
        ZyDbObjectPointer<KalDbDispRepSet> model(scene.modelSet, ZyDb::kForWrite);
        ASSERT_EQ(model->removeViewAt(0), Hosk::eOk);
    }
    const ZyDbObjectId other = scene.addSet(L"Other", scene.modelRep);
    {
        ZyDbObjectPointer<KalDbDispRepConfig> configuration(scene.configuration, ZyDb::kForWrite);
        configuration->setDefViewDepViewSet(other);
    }
    const auto extents = [&scene] {
        ZyDbExtents measured;
        EXPECT_EQ(scene.read<KalDbTestBox>(scene.wall)->getGeomExtents(measured), Hosk::eOk);
        return measured;
    };
    // From above the plan's flat footprint; from elsewhere the other set's box.
    expectBox(extents(), {0, 0, 0}, {120, 6, 0});
    static_cast<void>(scene.database()->currentViewport().setViewDirection({1, 1, 1}));
    expectBox(extents(), {0, 0, 0}, {120, 6, 120});
}

} // namespace
