// Components pushed on a stream: their appearance and name reach the picture, and a component that is not to
// be seen pushes nothing.
#include "Display/KalDispComp.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int16_t kRed = 1;
constexpr std::int16_t kBlue = 5;

TEST(KalDispComp, AComponentsAppearanceAndNameReachThePicture)
{
    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    stream.pushColor(ZyGiColorTable::color(kBlue));

    KalDispCompEnt boundary;
    ASSERT_EQ(boundary.setColorIndex(kRed), Hosk::eOk);
    ASSERT_EQ(boundary.setLineWeight(ZyDb::kLnWt050), Hosk::eOk);
    EXPECT_EQ(boundary.setColorIndex(300), Hosk::eOutOfRange);
    ASSERT_TRUE(stream.pushDisplayProps(&boundary, "Boundary"));
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    EXPECT_TRUE(stream.popDisplayProps());
    // A new component inherits the colour around it.
    const KalDispCompEnt plain;
    ASSERT_TRUE(stream.pushDisplayProps(&plain));
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    EXPECT_TRUE(stream.popDisplayProps());

    ASSERT_EQ(sink.size(), 2u);
    EXPECT_EQ(sink.records()[0].properties.color, ZyGiColorTable::color(kRed));
    EXPECT_EQ(sink.records()[0].properties.lineWeight, ZyDb::kLnWt050);
    EXPECT_EQ(sink.records()[0].properties.componentName, "Boundary");
    EXPECT_EQ(sink.records()[1].properties.color, ZyGiColorTable::color(kBlue));
}

TEST(KalDispComp, AHiddenInapplicableOrFrozenComponentPushesNothing)
{
    ZyDbDatabase drawing;
    ZyDbObjectId frozen;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"Frozen"), Hosk::eOk);
        layer->setIsFrozen(true);
        ASSERT_EQ(layers->add(frozen, layer), Hosk::eOk);
    }
    KalDispCompEnt hidden;
    ASSERT_EQ(hidden.setIsVisible(false), Hosk::eOk);
    KalDispCompEnt inapplicable;
    ASSERT_EQ(inapplicable.setIsApplicable(false), Hosk::eOk);
    KalDispCompEnt onFrozenLayer;
    ASSERT_EQ(onFrozenLayer.setLayer(frozen), Hosk::eOk);
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    const KalStreamHosk::Depths before = stream.depths();
    const std::vector<const KalDispCompEnt*> unseen{nullptr, &hidden, &inapplicable, &onFrozenLayer};
    for (const KalDispCompEnt* component : unseen)
        EXPECT_FALSE(stream.pushDisplayProps(component));
    EXPECT_EQ(stream.depths().properties, before.properties);
    stream.setFilterFrozenLayers(false);
    EXPECT_TRUE(stream.pushDisplayProps(&onFrozenLayer));
}

} // namespace
