// Properties of one component: the component is found by name, survives a file and copies across drawings
// without the representation's id.
#include "KalScene.h"

#include "Display/KalDbDispPropsEnt.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int16_t kGreen = 3;

TEST(KalDispPropsEnt, TheComponentSurvivesAFileAndACopyKeepsItsOwnRepresentation)
{
    KalScene scene;
    // The object merely supplies an id of this drawing to point to; its class plays no part in the
    // test.
    const ZyDbObjectId representation = scene.add<KalDbDispPropsEnt>();
    const ZyDbObjectId id = scene.addWith<KalDbDispPropsEnt>([&](KalDbDispPropsEnt& properties) {
        properties.setOwningDispRep(representation);
        EXPECT_EQ(properties.componentForWrite().setColorIndex(kGreen), Hosk::eOk);
        // Both settings are read back after the file, so losing either one would show.
        EXPECT_EQ(properties.componentForWrite().setIsVisible(false), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto properties = scene.read<KalDbDispPropsEnt>(id);
    EXPECT_EQ(properties->component().colorIndex(), kGreen);
    EXPECT_FALSE(properties->component().isVisible());
    EXPECT_EQ(properties->findDispCompName(KalDbDispPropsEnt::kComponentName), 0);
    // A found component gives its index, here 0, and an unknown name gives -1.
    EXPECT_EQ(properties->findDispCompName(L"Hatch"), -1);

    KalDbDispPropsEnt copy;
    EXPECT_EQ(copy.copyFrom(properties.object()), Hosk::eOk);
    EXPECT_EQ(copy.component().colorIndex(), kGreen);
    // The source has a representation set and the copy has none, while the colour did come across:
    // an id belongs to its own drawing.
    EXPECT_TRUE(copy.getOwningDispRep().isNull());
}

} // namespace
