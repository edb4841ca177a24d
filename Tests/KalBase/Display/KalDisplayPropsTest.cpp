// Display properties: the defaults a representation makes, overrides of the entity and of its style taken in
// that order, and where an override's properties live.
#include "KalDisplayTestObjects.h"
#include "KalScene.h"

#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"
#include "Overrides/KalOverride.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

namespace {

// The two cuts differ from each other, so a comparison shows whether the wall's or the style's
// override supplied the value.
constexpr double kStyleCut = 60.0;
constexpr double kWallCut = 48.0;

// The base is built before the members, so add can already use the drawing when it makes the
// style. The plan and the wall get their ids only in the constructor's body.
struct PropsScene : KalScene {
    ZyDbObjectId plan;
    ZyDbObjectId style = add<KalDbTestStyle>();
    ZyDbObjectId wall;

    // Registration comes before ensureDrawingRecords, so that the plan representation's class is
    // known when the records are made and getViewId can then find its id in this drawing.
    PropsScene()
    {
        KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
        EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(database()), Hosk::eOk);
        plan = KalDispRepMgr::instance().getViewId(database(), KalDbTestPlanRep::desc());
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(database()->modelSpaceId(), ZyDb::kForWrite);
        std::unique_ptr<ZyDbEntity> box = std::make_unique<KalDbTestBox>();
        EXPECT_EQ(space->appendObject(wall, box), Hosk::eOk);
    }
    // The registration is held by the manager and not by the drawing, so it is taken back here;
    // otherwise later tests would still meet the class.
    ~PropsScene() { KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc()); }
    // A copied scene would unregister the class a second time on destruction.
    PropsScene(const PropsScene&) = delete;
    PropsScene& operator=(const PropsScene&) = delete;

    // Gives the owner an override of the plan properties with the cut elevation; answers the properties' id.
    ZyDbObjectId overrideCut(ZyDbObjectId ownerId, double cut)
    {
        std::unique_ptr<KalDbDispProps> properties;
        {
            // The inner scope closes the representation again before the owner is opened for
            // writing.
            ZyDbObjectPointer<KalDbDispRep> representation(plan, ZyDb::kForRead);
            EXPECT_EQ(representation->createNewDispProps(properties), Hosk::eOk);
        }
        // The cast relies on KalDbTestPlanRep naming KalDbTestPlanProps as its properties class.
        KalDbTestPlanProps::cast(properties.get())->cutElevation = cut;
        ZyDbObjectPointer<ZyDbObject> owner(ownerId, ZyDb::kForWrite);
        // The call below takes a unique_ptr to ZyDbObject by reference, to which a unique_ptr to
        // KalDbDispProps cannot bind. Ownership therefore moves first, and properties is empty
        // from here on.
        std::unique_ptr<ZyDbObject> object = std::move(properties);
        ZyDbObjectId propertiesId;
        EXPECT_EQ(KalOverride::addToOverrideExtDictAndClose(owner.object(), object, propertiesId), Hosk::eOk);
        auto override = std::make_unique<KalOverrideDispProps>();
        // The override refers to its representation and its properties by id, so the properties
        // have to be in the drawing before this point.
        override->setViewId(plan);
        override->setDisplayPropsId(propertiesId);
        std::unique_ptr<KalOverride> general = std::move(override);
        // The owner is opened as a plain ZyDbObject so that one function serves both the wall and
        // the style; the cast reaches the override list through the KalDbServices base.
        EXPECT_EQ(dynamic_cast<KalDbServices*>(owner.object())->appendOverride(general), Hosk::eOk);
        return propertiesId;
    }
    void removeOverride(ZyDbObjectId ownerId)
    {
        ZyDbObjectPointer<ZyDbObject> owner(ownerId, ZyDb::kForWrite);
        // Index 0 is enough because the test gives each owner a single override.
        EXPECT_EQ(dynamic_cast<KalDbServices*>(owner.object())->deleteOverrideAt(0), Hosk::eOk);
    }
    // The properties come back open, so the value is copied out before they are closed. A failed
    // lookup gives 0.0, which matches neither 60 nor 48, so the caller's comparison fails instead
    // of a null pointer being used.
    double cut()
    {
        ZyDbObjectPointer<KalDbDispRep> representation(plan, ZyDb::kForRead);
        KalDbDispProps* properties = nullptr;
        EXPECT_EQ(representation->getDisplayProps({wall, style}, properties), Hosk::eOk);
        if (properties == nullptr)
            return 0.0;
        const double value = KalDbTestPlanProps::cast(properties)->cutElevation;
        EXPECT_EQ(properties->getOwningDispRep(), plan);
        EXPECT_EQ(properties->close(), Hosk::eOk);
        return value;
    }
};

// With both overrides present the cut is 48, without the wall's it is 60, and without either it is
// the default of the properties class.
TEST(KalDisplayProps, TheWallsOverrideComesBeforeTheStylesAndTheDefaultsLast)
{
    PropsScene scene;
    scene.overrideCut(scene.style, kStyleCut);
    const ZyDbObjectId wallProperties = scene.overrideCut(scene.wall, kWallCut);
    EXPECT_EQ(scene.cut(), kWallCut);
    scene.removeOverride(scene.wall);
    EXPECT_EQ(scene.cut(), kStyleCut);
    scene.removeOverride(scene.style);
    EXPECT_EQ(scene.cut(), KalDbTestPlanProps::kDefaultCutElevation);
    // The override's properties lay in the wall's overrides dictionary, three owner steps below the wall.
    ZyDbObjectId step = wallProperties;
    for (int up = 0; up < 3; ++up) {
        // The override was removed above, so its properties may be erased by now; the last
        // argument lets them be opened all the same. The status is asserted before the object is
        // used for its owner.
        ZyDbObjectPointer<ZyDbObject> object(step, ZyDb::kForRead, true);
        ASSERT_EQ(object.openStatus(), Hosk::eOk);
        step = object->ownerId();
    }
    EXPECT_EQ(step, scene.wall);
}

// After reopening, ensureDrawingRecords runs on a drawing that already has its records and must
// keep the same defaults. Ids noted before the save go through current, so that they can be
// compared with ids of the reopened drawing.
TEST(KalDisplayProps, TheDefaultsAreMadeOnceAndSurviveAFile)
{
    PropsScene scene;
    ZyDbObjectId defaults;
    {
        ZyDbObjectPointer<KalDbDispRep> representation(scene.plan, ZyDb::kForRead);
        defaults = representation->defaultDisplayProps();
    }
    ASSERT_FALSE(defaults.isNull());
    scene.saveAndReopen();
    EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(scene.database()), Hosk::eOk);
    ZyDbObjectPointer<KalDbDispRep> representation(scene.current(scene.plan), ZyDb::kForRead);
    EXPECT_EQ(representation->defaultDisplayProps(), scene.current(defaults));
    KalDbDispProps* properties = nullptr;
    ASSERT_EQ(representation->getDefaultDisplayProps(properties), Hosk::eOk);
    EXPECT_EQ(properties->objectId(), representation->defaultDisplayProps());
    EXPECT_TRUE(KalDbTestPlanProps::cast(properties) != nullptr);
    EXPECT_EQ(properties->getOwningDispRep(), representation->objectId());
    EXPECT_EQ(properties->close(), Hosk::eOk);
    // A representation names no places of its own for overrides.
    std::vector<ZyDbObjectId> ids;
    std::vector<std::wstring> names;
    representation->displayPropsLocations(representation.object(), ids, names);
    EXPECT_TRUE(ids.empty() && names.empty());
}

} // namespace
