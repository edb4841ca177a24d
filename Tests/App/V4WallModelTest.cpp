// Wall display properties of the common wall class, as releases before 4 gave wall model views, become wall
// model display properties when an insert brings them in.
#include "KalScene.h"
#include "QuintorModule.h"

#include "App/QuintorApp.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Dictionaries/KalExtDict.h"
#include "Display/KalDispRepMgr.h"
#include "Overrides/KalOverride.h"
#include "ZyDbDictionary.h"
#include "ZyDbIdMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The two colours differ so that a converted object shows where it came from: 5 from the
// representation's defaults, 6 from the style's override.
constexpr std::int16_t kDefaultsColour = 5;
constexpr std::int16_t kOverrideColour = 6;

// Common wall display properties whose shrink-wrap body has the colour.
std::unique_ptr<KalDbDispPropsWall> commonWallProperties(std::int16_t colour)
{
    auto properties = std::make_unique<KalDbDispPropsWall>();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(properties->shrinkWrapBodyProps()->setColorIndex(colour), Hosk::eOk);
    return properties;
}

// Builds the older state in a fresh scene: the wall model representation has common wall
// properties as its defaults, and the standard wall style has one display override for that
// representation with such properties too. The ids of both old property objects are kept, so a
// test can tell "unchanged" from "replaced".
struct OlderWallModelScene : KalScene {
    // Both ids are looked up by member initializers, which run after the base scene is constructed
    // and before the constructor body that needs them.
    ZyDbObjectId representation = KalDispRepMgr::instance().getViewId(database(), KalDbDispRepWallModel::desc());
    ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(database());
    ZyDbObjectId oldDefaults;
    ZyDbObjectId oldOverride;

    OlderWallModelScene()
    {
        oldDefaults = addWith<KalDbDispPropsWall>([](KalDbDispPropsWall& made) {
            EXPECT_EQ(made.shrinkWrapBodyProps()->setColorIndex(kDefaultsColour), Hosk::eOk);
        });
        edit<KalDbDispRepWallModel>(representation,
                                    [&](KalDbDispRepWallModel& made) { made.setDefaultDisplayProps(oldDefaults); });
        edit<KalDbWallStyle>(style, [&](KalDbWallStyle& owner) {
            std::unique_ptr<ZyDbObject> properties = commonWallProperties(kOverrideColour);
            // A failed ASSERT inside this lambda leaves only the lambda, and the constructor
            // carries on. The test therefore checks the finished scene itself before it relies on
            // it.
            ASSERT_EQ(KalOverride::addToOverrideExtDictAndClose(&owner, properties, oldOverride), Hosk::eOk);
            auto override = std::make_unique<KalOverrideDispProps>();
            override->setViewId(representation);
            override->setDisplayPropsId(oldOverride);
            // The append takes the pointer as an lvalue of the base type, so the override is moved
            // into a base pointer once its two ids are set.
            std::unique_ptr<KalOverride> general = std::move(override);
            ASSERT_EQ(owner.appendOverride(general), Hosk::eOk);
        });
    }
    ZyDbObjectId defaults() const { return read<KalDbDispRepWallModel>(representation)->defaultDisplayProps(); }
    // Finds the properties by walking the style's overrides and taking the first display override
    // whose view has the representation's handle. Overrides of other classes fail the cast and are
    // skipped. Without a match the result is a null id.
    ZyDbObjectId overrideProperties() const
    {
        const auto owner = read<KalDbWallStyle>(style);
        for (int index = 0; index < owner->overrideCount(); ++index) {
            const auto* override = KalOverrideDispProps::cast(owner->getOverrideAt(index));
            if (override != nullptr && override->viewId().handle() == representation.handle()) {
                return override->displayPropsId();
            }
        }
        return ZyDbObjectId();
    }
    // The end of a clone of the context that brought the style and the representation in.
    void cloned(ZyDb::DeepCloneType context)
    {
        // Nothing is really cloned. Each id is paired with itself inside one database, and the
        // module's handler is called directly, so the context is the only thing that differs from
        // call to call.
        ZyDbIdMapping mapping(context, database(), database());
        for (const ZyDbObjectId id : {style, representation}) {
            mapping.assign(ZyDbIdPair(id, id, true));
        }
        std::vector<ZyDbObjectId> toUpdate;
        GetQuintorApp()->postEndDeepClone(mapping, toUpdate);
    }
};

// Runs three contexts over one scene: a plain copy changes nothing, an insert converts both
// property objects, and a second insert finds nothing left to convert.
TEST(V4WallModel, AnInsertGivesWallModelViewsAndStyleOverridesWallModelProperties)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    OlderWallModelScene scene;
    ASSERT_FALSE(scene.representation.isNull());
    // Without this check a failed setup could pass the copy step below, where a null override
    // would equal a null old override.
    ASSERT_FALSE(scene.overrideProperties().isNull());
    scene.cloned(ZyDb::kDcCopy);
    EXPECT_EQ(scene.defaults(), scene.oldDefaults);
    EXPECT_EQ(scene.overrideProperties(), scene.oldOverride);

    scene.cloned(ZyDb::kDcInsert);
    // The representation's new defaults keep the old components; their materials are allowed, not used.
    {
        // The read asks for the wall model class, so an object of the old class must not pass. The
        // null check comes before the first use of the result.
        const auto converted = scene.read<KalDbDispPropsWallModel>(scene.defaults());
        ASSERT_NE(converted.object(), nullptr);
        EXPECT_EQ(converted->shrinkWrapBodyProps()->colorIndex(), kDefaultsColour);
        EXPECT_TRUE(converted->componentBoundaryPropsAt(0)->byMaterial());
        EXPECT_FALSE(converted->componentBoundaryPropsAt(0)->byMaterialDisplay());
        EXPECT_FALSE(converted->warningComponentProps()->byMaterial());
    }
    // The style's override takes its materials, and its overrides dictionary holds the new properties in place
    // of the old ones.
    const ZyDbObjectId override = scene.overrideProperties();
    {
        const auto converted = scene.read<KalDbDispPropsWallModel>(override);
        ASSERT_NE(converted.object(), nullptr);
        EXPECT_EQ(converted->shrinkWrapBodyProps()->colorIndex(), kOverrideColour);
        // This is where the two conversions differ: the same component of the representation's
        // defaults has this flag off.
        EXPECT_TRUE(converted->componentBoundaryPropsAt(0)->byMaterialDisplay());
        EXPECT_FALSE(converted->warningComponentProps()->byMaterialDisplay());
    }
    {
        const auto style = scene.read<KalDbWallStyle>(scene.style);
        ZyDbDictionary* overrides = nullptr;
        // The dictionary comes back open through a raw pointer, so it is closed by hand after the
        // walk.
        ASSERT_EQ(
            Kal::openSubExtDict(style.object(), KalOverride::kOverridesDictionary, ZyDb::kForRead, false, overrides),
            Hosk::eOk);
        std::vector<ZyDbObjectId> held;
        for (auto entry = overrides->newIterator(); !entry->done(); entry->next()) {
            held.push_back(entry->objectId());
        }
        EXPECT_EQ(overrides->close(), Hosk::eOk);
        // Counting both ids proves a replacement: the new properties are held exactly once, and
        // the old ones are not left beside them.
        EXPECT_EQ(std::count(held.begin(), held.end(), override), 1);
        EXPECT_EQ(std::count(held.begin(), held.end(), scene.oldOverride), 0);
    }

    // What is converted already stays as it is.
    const ZyDbObjectId defaults = scene.defaults();
    scene.cloned(ZyDb::kDcInsertCopy);
    EXPECT_EQ(scene.defaults(), defaults);
    EXPECT_EQ(scene.overrideProperties(), override);
    // The override must also be found by the same lookup once the drawing has been written and
    // read again, still with colour 6.
    scene.saveAndReopen();
    EXPECT_EQ(scene.read<KalDbDispPropsWallModel>(scene.overrideProperties())->shrinkWrapBodyProps()->colorIndex(),
              kOverrideColour);
}

} // namespace
