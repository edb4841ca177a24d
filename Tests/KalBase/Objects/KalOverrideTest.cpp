// Overrides: the owner's list, the objects they own in the overrides dictionary, and the bound-spaces value
// of the base library's objects and of host entities.
#include "KalScene.h"
#include "KalTestClasses.h"

#include "Overrides/KalGenericDbObject.h"
#include "Overrides/KalOverride.h"

#include "ZyDbDictionary.h"
#include "ZyDbLine.h"
#include "ZyDbXrecord.h"

namespace {

// Adds a display-properties override whose properties object is an xrecord in the overrides dictionary.
ZyDbObjectId addDisplayOverride(KalScene& scene, ZyDbObjectId ownerId)
{
    // Filled by reference inside the lambda. ASSERT_EQ returns from the function around it, which
    // must be void, so the checks can stand in the lambda but not in this function, which returns
    // a value. A failed check ends the lambda only, and the id is still returned.
    ZyDbObjectId propertiesId;
    scene.edit<KalDbTestStyle>(ownerId, [&](KalDbTestStyle& owner) {
        std::unique_ptr<ZyDbObject> properties = std::make_unique<ZyDbXrecord>();
        ASSERT_EQ(KalOverride::addToOverrideExtDictAndClose(&owner, properties, propertiesId), Hosk::eOk);
        auto display = std::make_unique<KalOverrideDispProps>();
        display->setDisplayPropsId(propertiesId);
        // appendOverride is handed a pointer to the base class and empties it on success, which
        // the check after it confirms: the owner's list then holds the override.
        std::unique_ptr<KalOverride> added = std::move(display);
        ASSERT_EQ(owner.appendOverride(added), Hosk::eOk);
        EXPECT_EQ(added, nullptr);
    });
    return propertiesId;
}

} // namespace

TEST(KalOverride, PropertiesLieThreeOwnerStepsBelowTheirOwner)
{
    KalScene scene;
    const ZyDbObjectId ownerId = scene.add<KalDbTestStyle>();
    const ZyDbObjectId propertiesId = addDisplayOverride(scene, ownerId);
    ZyDbObjectId step = propertiesId;
    // Two containers lie between the xrecord and the style: the first two steps land on them, the
    // third on the style.
    for (int count = 0; count < 3; ++count) {
        step = scene.read<ZyDbObject>(step)->ownerId();
    }
    EXPECT_EQ(step, ownerId);

    scene.saveAndReopen();
    auto owner = scene.read<KalDbTestStyle>(ownerId);
    ASSERT_EQ(owner->overrideCount(), 1);
    const auto* display = KalOverrideDispProps::cast(owner->getOverrideAt(0));
    ASSERT_NE(display, nullptr);
    // The id was taken before the reopen, so it goes through scene.current before it is compared
    // with the one read back.
    EXPECT_EQ(display->displayPropsId(), scene.current(propertiesId));
}

TEST(KalOverride, RemovingHandsBackAndDeletingErasesTheProperties)
{
    KalScene scene;
    const ZyDbObjectId ownerId = scene.add<KalDbTestStyle>();
    const ZyDbObjectId kept = addDisplayOverride(scene, ownerId);
    const ZyDbObjectId erased = addDisplayOverride(scene, ownerId);
    scene.edit<KalDbTestStyle>(ownerId, [&](KalDbTestStyle& owner) {
        // The removed override now belongs to this pointer and dies with the lambda. Its
        // properties object outlives it, as the check on kept shows after the edit.
        std::unique_ptr<KalOverride> first = owner.removeOverrideAt(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->dbParent(), nullptr);
        // Removing index 0 moved the second override down to 0, so this call deletes the one whose
        // properties are in erased. The same call again finds an empty list and gets eBadIndex.
        EXPECT_EQ(owner.deleteOverrideAt(0), Hosk::eOk);
        EXPECT_EQ(owner.deleteOverrideAt(0), Hosk::eBadIndex);
        EXPECT_EQ(owner.overrideCount(), 0);
    });
    EXPECT_FALSE(kept.isErased());
    EXPECT_TRUE(erased.isErased());
}

TEST(KalOverrideCanBoundSpaces, BaseObjectsGetAnOverrideAndHostEntitiesExtendedData)
{
    KalScene scene;
    const ZyDbObjectId style = scene.add<KalDbTestStyle>();
    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0.0, 0.0, 0.0}, ZyGePoint3d{1.0, 0.0, 0.0});
    EXPECT_FALSE(KalOverrideCanBoundSpaces::overrideExists(scene.read<KalDbTestStyle>(style).object()));
    // The second round meets a value that is already set. It must reuse it: a second append would
    // make the count below 2.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(KalOverrideCanBoundSpaces::ensureBoundSpacesPropertyOnEntities(
                      {style, line}, KalOverrideCanBoundSpaces::kDoesNotBoundSpaces),
                  Hosk::eOk);
    }
    auto opened = scene.read<KalDbTestStyle>(style);
    EXPECT_EQ(opened->overrideCount(), 1);
    EXPECT_EQ(KalOverrideCanBoundSpaces::overrideIndex(opened.object()), 0);
    EXPECT_EQ(KalOverrideCanBoundSpaces::cast(opened->getOverrideAt(0))->value(),
              KalOverrideCanBoundSpaces::kDoesNotBoundSpaces);
    EXPECT_TRUE(KalOverrideCanBoundSpaces::entityHasBoundSpacesXData(scene.read<ZyDbLine>(line).object()));
    // The two ways of storing the value exclude each other here: the style has the override and no
    // extended data.
    EXPECT_FALSE(KalOverrideCanBoundSpaces::entityHasBoundSpacesXData(opened.object()));
}

TEST(KalGenericDbObject, WrapsRecordsAndEntitiesAndRefusesHostObjects)
{
    KalDbTestStyle record;
    ZyDbLine line;
    const KalGenericDbObject style(&record);
    const KalGenericDbObject host(&line);
    EXPECT_TRUE(style.isValid());
    EXPECT_FALSE(style.isEntity());
    EXPECT_FALSE(host.isValid());
    std::unique_ptr<KalOverride> bounds = std::make_unique<KalOverrideCanBoundSpaces>();
    // A refused append leaves the override with the caller, so the same object can be offered to
    // the style next.
    EXPECT_EQ(host.appendOverride(bounds), Hosk::eWrongClass);
    EXPECT_NE(bounds, nullptr);
    EXPECT_EQ(style.appendOverride(bounds), Hosk::eOk);
    EXPECT_EQ(style.overrideCount(), 1);
}
