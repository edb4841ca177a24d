// Walls of drawings from before release 4: their priority overrides and modifiers that name style components
// get the identifiers of the components of that name once the drawing is read.
#include "KalScene.h"
#include "QuintorModule.h"

#include "App/QuintorApp.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Given to both overrides, so that the check at the end shows that the update carries the priority
// over to the overrides it makes.
constexpr std::int32_t kPriority = 350;

// Sets a component name and no identifier, which is the state that the update has to resolve. The
// end location is set so that its survival can be checked as well.
std::unique_ptr<KalWallStylePriorityOverride> priorityNaming(const wchar_t* name)
{
    auto priority = std::make_unique<KalWallStylePriorityOverride>();
    EXPECT_EQ(priority->setCompName(name), Hosk::eOk);
    EXPECT_EQ(priority->setPriority(kPriority), Hosk::eOk);
    EXPECT_EQ(priority->setPriorityLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
    return priority;
}

std::unique_ptr<KalWallModifier> modifierNaming(const wchar_t* name)
{
    auto modifier = std::make_unique<KalWallModifier>();
    EXPECT_EQ(modifier->setCompName(name), Hosk::eOk);
    return modifier;
}

// Names are matched without regard to case, and one name can stand for several components. With
// the components Brick, Stud and brick, the override for BRICK becomes two, with the first and
// third identifiers, and the one for Glass goes. The modifier for stud gets the second identifier,
// and the one for Air goes.
TEST(V4Walls, NamedComponentsBecomeTheIdentifiersOfEveryComponentOfThatName)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    std::vector<std::uint16_t> ids;
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& record) {
        for (const wchar_t* name : {L"Brick", L"Stud", L"brick"}) {
            auto component = std::make_unique<KalWallStyleComp>();
            EXPECT_EQ(component->setName(name), Hosk::eOk);
            ASSERT_EQ(record.addComponent(component), Hosk::eOk);
        }
        // The identifiers are read back from the style rather than assumed, in component order:
        // ids[0] Brick, ids[1] Stud, ids[2] brick.
        for (int index = 0; index < record.numComponents(); ++index) {
            ids.push_back(record.getComponentAt(index)->id());
        }
    });
    // Also catches a failed ASSERT in the lambda above, which would leave the list empty and the
    // indexing below out of range.
    ASSERT_EQ(ids.size(), 3U);
    const ZyDbObjectId wallId = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        ASSERT_EQ(wall.setStyleId(style), Hosk::eOk);
        for (const wchar_t* name : {L"BRICK", L"Glass"}) {
            // Declared with the base type, because a reference to a base unique_ptr does not bind
            // to a unique_ptr of the derived class.
            std::unique_ptr<KalWallStyleOverride> priority = priorityNaming(name);
            ASSERT_EQ(wall.addWallStyleOverride(priority), Hosk::eOk);
        }
        for (const wchar_t* name : {L"stud", L"Air"}) {
            std::unique_ptr<KalWallModifier> modifier = modifierNaming(name);
            ASSERT_EQ(wall.addWallModifier(modifier), Hosk::eOk);
        }
    });
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(packet, nullptr);
    // The wall was made in memory and not read from an old drawing, so the test puts it on the
    // list of walls to update itself.
    packet->appendV4WallUpdateRequired(wallId);

    std::vector<ZyDbObjectId> promoted;
    GetQuintorApp()->promoteDb(scene.database(), promoted);
    // The list must be empty afterwards, so that a later promotion does not handle the wall again.
    EXPECT_TRUE(packet->v4WallUpdateRequired().empty());

    auto wall = scene.read<KalDbWall>(wallId);
    std::set<std::uint16_t> overridden;
    // The count is 2 before the update as well, so it proves nothing alone. The set of identifiers
    // below shows that Glass went and BRICK was doubled.
    ASSERT_EQ(wall->wallStyleOverrideCount(), 2);
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        const auto* priority = KalWallStylePriorityOverride::cast(wall->getWallStyleOverrideAt(index));
        ASSERT_NE(priority, nullptr);
        EXPECT_EQ(priority->priority(), kPriority);
        EXPECT_EQ(priority->priorityLocation(), KalWallStyleOverride::kEnd);
        overridden.insert(priority->componentId());
    }
    EXPECT_EQ(overridden, (std::set<std::uint16_t>{ids[0], ids[2]}));
    ASSERT_EQ(wall->wallModifierCount(), 1);
    EXPECT_EQ(wall->getWallModifierAt(0)->componentId(), ids[1]);
}

} // namespace
