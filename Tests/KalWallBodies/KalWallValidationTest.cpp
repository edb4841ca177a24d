// The records that name style components follow a wall's new style, component by component, or go.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A style of components with the names given, and their identifiers.
ZyDbObjectId styleNamed(KalScene& scene, const std::vector<const wchar_t*>& names, std::vector<std::uint16_t>& ids)
{
    // The style is emptied first, so that whatever components it starts with can't shift the
    // indices. Identifiers are appended to the caller's vector, which must therefore arrive empty
    // if its positions are to match the names.
    return scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& style) {
        while (style.numComponents() > 0) {
            ASSERT_EQ(style.removeComponentAt(0), Hosk::eOk);
        }
        for (const wchar_t* name : names) {
            auto component = std::make_unique<KalWallStyleComp>();
            ASSERT_EQ(component->setName(name), Hosk::eOk);
            ASSERT_EQ(style.addComponent(component), Hosk::eOk);
        }
        // The identifiers are read back in a pass of their own once the component list is
        // complete, in the style's order.
        for (int index = 0; index < style.numComponents(); ++index) {
            ids.push_back(style.getComponentAt(index)->id());
        }
    });
}

// The components that the wall's priority overrides name, in their order, after the wall takes the new style.
std::vector<std::uint16_t> overridesAfterReplacing(const std::vector<const wchar_t*>& oldNames,
                                                   const std::vector<const wchar_t*>& newNames,
                                                   std::vector<std::uint16_t>& newIds)
{
    // The scene ends with this function; only identifiers, which are plain numbers, are handed
    // back.
    KalScene scene;
    std::vector<std::uint16_t> oldIds;
    const ZyDbObjectId oldStyle = styleNamed(scene, oldNames, oldIds);
    const ZyDbObjectId newStyle = styleNamed(scene, newNames, newIds);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(oldStyle), Hosk::eOk);
        // One override for each old component, added in order, so that entry i of the result tells
        // where the old component i went.
        for (const std::uint16_t component : oldIds) {
            auto priority = std::make_unique<KalWallStylePriorityOverride>();
            priority->setComponentId(component);
            std::unique_ptr<KalWallStyleOverride> added = std::move(priority);
            EXPECT_EQ(wall.addWallStyleOverride(added), Hosk::eOk);
        }
    });
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) {
        // The new style is set first and the records are validated after it, within one edit. The
        // check that follows the edit expects no previous style to remain on the wall.
        EXPECT_EQ(wall.wallImp()->setStyleId(newStyle), Hosk::eOk);
        wall.wallImp()->validateWallStyleSpecificData();
    });
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_TRUE(wall->wallImp()->previousStyleId().isNull());
    std::vector<std::uint16_t> named;
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        // The wall was given priority overrides only, so each record is cast to that type
        // directly.
        named.push_back(KalWallStylePriorityOverride::cast(wall->getWallStyleOverrideAt(index))->componentId());
    }
    return named;
}

TEST(KalWallValidation, ComponentsOfOtherNamesMapByTheirHalfOfTheStyle)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    struct Case {
        std::vector<const wchar_t*> oldNames;
        std::vector<const wchar_t*> newNames;
        std::vector<int> expected;
    };
    // Expected values are indices into the new names. The first half of the old components counts
    // from the start and the rest from the end, each staying within its half of the new style.
    // From three to five, A goes to 0 while B and C go to the last two, 3 and 4. From four to two,
    // each pair shares one component.
    const std::vector<Case> cases = {
        {{L"A", L"B", L"C", L"D"}, {L"P", L"Q"}, {0, 0, 1, 1}},
        {{L"A", L"B"}, {L"P", L"Q", L"R", L"S"}, {0, 3}},
        {{L"A", L"B", L"C"}, {L"P", L"Q", L"R", L"S", L"T"}, {0, 3, 4}},
        {{L"A"}, {L"P"}, {0}},
        // The same name, whatever the case, wins over the position.
        {{L"Brick", L"Stud"}, {L"STUD", L"Air", L"brick"}, {2, 0}},
    };
    for (const Case& row : cases) {
        // Declared inside the loop because the identifiers are appended: a vector kept from the
        // row before would shift each index.
        std::vector<std::uint16_t> newIds;
        const std::vector<std::uint16_t> named = overridesAfterReplacing(row.oldNames, row.newNames, newIds);
        std::vector<std::uint16_t> expected;
        for (const int index : row.expected) {
            // The identifiers are known only once the style exists, so the row's indices are
            // translated here.
            expected.push_back(newIds[static_cast<std::size_t>(index)]);
        }
        // Comparing whole vectors checks number and order too: two old components that map to the
        // same new one still keep a record each.
        EXPECT_EQ(named, expected) << row.oldNames.size() << " to " << row.newNames.size();
    }
}

TEST(KalWallValidation, AComponentThatTheEditedStyleNoLongerHasTakesItsRecordsAlong)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    std::vector<std::uint16_t> ids;
    const ZyDbObjectId style = styleNamed(scene, {L"A", L"B"}, ids);
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.wallImp()->setStyleId(style), Hosk::eOk);
        for (const std::uint16_t component : ids) {
            auto priority = std::make_unique<KalWallStylePriorityOverride>();
            priority->setComponentId(component);
            std::unique_ptr<KalWallStyleOverride> added = std::move(priority);
            EXPECT_EQ(wall.addWallStyleOverride(added), Hosk::eOk);
        }
        // This override is given no component, so the loss of one should leave it in place.
        std::unique_ptr<KalWallStyleOverride> radius = std::make_unique<KalWallCleanupRadiusOverride>();
        EXPECT_EQ(wall.addWallStyleOverride(radius), Hosk::eOk);
    });
    // The style is edited in place and the wall keeps it, so no replacement maps B to another
    // component.
    scene.edit<KalDbWallStyle>(style,
                               [](KalDbWallStyle& edited) { ASSERT_EQ(edited.removeComponentAt(1), Hosk::eOk); });
    scene.edit<KalDbWall>(id, [](KalDbWall& wall) {
        KalImpWall& imp = *wall.wallImp();
        imp.validateWallStyleSpecificData();
        // Three records become two: the one naming B goes, and A's priority and the radius close
        // up in their old order. The count is asserted before the records are read by index.
        ASSERT_EQ(imp.wallStyleOverrideCount(), 2);
        EXPECT_NE(KalWallStylePriorityOverride::cast(imp.getWallStyleOverrideAt(0)), nullptr);
        EXPECT_NE(KalWallCleanupRadiusOverride::cast(imp.getWallStyleOverrideAt(1)), nullptr);
    });
}

} // namespace
