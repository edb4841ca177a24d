// Components pushed on a stream: their appearance and name reach the picture, and a component that is not to
// be seen pushes nothing.
#include "Display/KalDispComp.h"
#include "Display/KalDispCompHatch.h"
#include "Display/KalStreamZyGi.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyGeMatrix3d.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The two indices differ so that a component's own colour can be told from the colour around it.
constexpr std::int16_t kRed = 1;
constexpr std::int16_t kBlue = 5;

TEST(KalDispComp, AComponentsAppearanceAndNameReachThePicture)
{
    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    // This blue lies under everything that follows and is what a component without a colour of its
    // own has to show.
    stream.pushColor(ZyGiColorTable::color(kBlue));

    KalDispCompEnt boundary;
    ASSERT_EQ(boundary.setColorIndex(kRed), Hosk::eOk);
    ASSERT_EQ(boundary.setLineWeight(ZyDb::kLnWt050), Hosk::eOk);
    // The index is out of range and the call is refused; the first line still comes out red, so
    // the refusal left the earlier colour in place.
    EXPECT_EQ(boundary.setColorIndex(300), Hosk::eOutOfRange);
    ASSERT_TRUE(stream.pushDisplayProps(&boundary, "Boundary"));
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    // The pop takes the red and the line weight off again. Without it the next component would
    // inherit red instead of blue and the last check would fail.
    EXPECT_TRUE(stream.popDisplayProps());
    // A new component inherits the colour around it.
    const KalDispCompEnt plain;
    ASSERT_TRUE(stream.pushDisplayProps(&plain));
    stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
    EXPECT_TRUE(stream.popDisplayProps());

    // One record for each line drawn, in drawing order: index 0 belongs to the boundary and index
    // 1 to the plain component.
    ASSERT_EQ(sink.size(), 2u);
    EXPECT_EQ(sink.records()[0].properties.color, ZyGiColorTable::color(kRed));
    EXPECT_EQ(sink.records()[0].properties.lineWeight, ZyDb::kLnWt050);
    EXPECT_EQ(sink.records()[0].properties.componentName, "Boundary");
    EXPECT_EQ(sink.records()[1].properties.color, ZyGiColorTable::color(kBlue));
}

TEST(KalDispComp, AHiddenInapplicableOrFrozenComponentIsNotVisibleAndPushesNothing)
{
    ZyDbDatabase drawing;
    ZyDbObjectId frozen;
    {
        // The table is open for writing just for this block, so the layer is filed and released
        // before a stream looks at it.
        ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        ASSERT_EQ(layer->setName(L"Frozen"), Hosk::eOk);
        layer->setIsFrozen(true);
        // The id of the new layer is written to the variable outside the block, where a component
        // can refer to it.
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
    // The depth is noted first because a refused push must leave nothing behind: the loop below
    // pops nothing, so a stray entry would show as a greater depth.
    const KalStreamHosk::Depths before = stream.depths();
    // A null component belongs to the list too: it counts as not visible and is not an error.
    const std::vector<const KalDispCompEnt*> unseen{nullptr, &hidden, &inapplicable, &onFrozenLayer};
    for (const KalDispCompEnt* component : unseen) {
        EXPECT_FALSE(stream.isVisible(component));
        EXPECT_FALSE(stream.pushDisplayProps(component));
    }
    EXPECT_EQ(stream.depths().properties, before.properties);
    // With the filter off the same component is drawn, which shows that its frozen layer alone
    // kept it out before.
    stream.setFilterFrozenLayers(false);
    EXPECT_TRUE(stream.isVisible(&onFrozenLayer));
    EXPECT_TRUE(stream.pushDisplayProps(&onFrozenLayer));
}

TEST(KalDispComp, ALineTypeReachesThePictureWithItsDashes)
{
    ZyDbDatabase drawing;
    const std::vector<double> dashes{0.5, -0.25};
    ZyDbObjectId dashed;
    {
        // The line type is filed first, because the layer made below stores its id.
        ZyDbObjectPointer<ZyDbSymbolTable> linetypes(drawing.linetypeTableId(), ZyDb::kForWrite);
        auto record = std::make_unique<ZyDbLinetypeTableRecord>();
        ASSERT_EQ(record->setName(L"Dashed"), Hosk::eOk);
        ASSERT_EQ(record->setDashes(dashes), Hosk::eOk);
        ASSERT_EQ(linetypes->add(dashed, record), Hosk::eOk);
    }
    ZyDbObjectId hiddenLayer;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
        auto layer = std::make_unique<ZyDbLayerTableRecord>();
        // The layer has this name but nothing here hides it; it serves to lend its line type to a
        // component.
        ASSERT_EQ(layer->setName(L"Hidden"), Hosk::eOk);
        layer->setLinetypeObjectId(dashed);
        ASSERT_EQ(layers->add(hiddenLayer, layer), Hosk::eOk);
    }
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    // Draws a line with the properties in force at the moment of the call and returns the dashes
    // it was recorded with. The sink keeps every earlier line, so the last record is the one to
    // look at.
    const auto drawnDashes = [&] {
        stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        return sink.records().back().properties.lineType.dashes;
    };
    // By name, from the drawing's table; a name it lacks is continuous.
    stream.pushLinetype("Dashed");
    EXPECT_EQ(drawnDashes(), dashes);
    stream.pushLinetype("Nowhere");
    EXPECT_TRUE(drawnDashes().empty());
    // A name the table lacks is pushed like any other, so two pops are needed to get back to the
    // start.
    ASSERT_TRUE(stream.popProperties());
    ASSERT_TRUE(stream.popProperties());
    // Around a continuous line: a component's own line type, and its layer's when by layer, give the dashes;
    // one by block keeps the line around it.
    KalDispCompEnt own;
    ASSERT_EQ(own.setLinetype(dashed), Hosk::eOk);
    KalDispCompEnt byLayer;
    ASSERT_EQ(byLayer.setLinetype(drawing.byLayerLinetype()), Hosk::eOk);
    ASSERT_EQ(byLayer.setLayer(hiddenLayer), Hosk::eOk);
    KalDispCompEnt byBlock;
    ASSERT_EQ(byBlock.setLinetype(drawing.byBlockLinetype()), Hosk::eOk);
    for (const KalDispCompEnt* component : {&own, &byLayer}) {
        ASSERT_TRUE(stream.pushDisplayProps(component));
        EXPECT_EQ(drawnDashes(), dashes);
        // The pop restores the continuous line between the two components; otherwise the second
        // could pass with dashes left by the first.
        ASSERT_TRUE(stream.popDisplayProps());
    }
    ASSERT_TRUE(stream.pushDisplayProps(&byBlock));
    // The component is pushed twice, first inside a continuous line and then inside a dashed one.
    // The different results show that its line type is settled at the push from what surrounds it.
    EXPECT_TRUE(drawnDashes().empty());
    ASSERT_TRUE(stream.popDisplayProps());
    stream.pushLinetype("Dashed");
    ASSERT_TRUE(stream.pushDisplayProps(&byBlock));
    EXPECT_EQ(drawnDashes(), dashes);
}

TEST(KalDispComp, AHatchFillsByItsTypeAndItsPatternsName)
{
    // 0.5 has an exact binary form, as do the other numbers used here, so the values can be
    // compared without a tolerance.
    constexpr double kQuarter = 0.5;
    KalDispCompHatch hatch;
    ASSERT_EQ(hatch.setPatternName("ANSI31"), Hosk::eOk);
    ASSERT_EQ(hatch.setPatternAngle(kQuarter), Hosk::eOk);
    ASSERT_EQ(hatch.setSpacing(4.0), Hosk::eOk);
    // No type has been set yet. A new hatch is solid, as the last line of the test shows, so
    // giving it a pattern name is enough to make it fill by name.
    EXPECT_EQ(hatch.pattern().type, kZyGiHatchNamed);
    EXPECT_EQ(hatch.pattern().name, "ANSI31");
    // Neither 2 as a type nor 0.0 as a spacing is accepted, and the spacing of 4.0 set before is
    // still the one the line families show below.
    EXPECT_EQ(hatch.setHatchType(static_cast<ZyGiHatchType>(2)), Hosk::eInvalidInput);
    EXPECT_EQ(hatch.setSpacing(0.0), Hosk::eInvalidInput);

    ASSERT_EQ(hatch.setHatchType(kZyGiHatchLines), Hosk::eOk);
    for (const bool isDouble : {false, true}) {
        ASSERT_EQ(hatch.setIsDoubleHatch(isDouble), Hosk::eOk);
        const ZyGiHatchPattern lines = hatch.pattern();
        EXPECT_EQ(lines.type, kZyGiHatchLines);
        // Double hatching adds a second family of lines and leaves the first with its angle and
        // spacing, so the checks on family 0 hold in both passes.
        ASSERT_EQ(lines.lineFamilies.size(), isDouble ? 2u : 1u);
        EXPECT_EQ(lines.lineFamilies[0].angle, kQuarter);
        // The sign of the offset is left open; the distance between the lines is what counts.
        EXPECT_EQ(std::abs(lines.lineFamilies[0].offset.y), 4.0);
    }
    // Scaling, a mirror included, widens the spacing with the pattern.
    ASSERT_EQ(hatch.scaleBy(KalScaleInfo(ZyGeMatrix3d::scaling(2.0) * ZyGeMatrix3d::mirroring(ZyGePoint3d::kOrigin))),
              Hosk::eOk);
    // The spacing goes from 4.0 to 8.0 and the pattern scale becomes 2.0. The mirror turns neither
    // of them negative.
    EXPECT_EQ(hatch.spacing(), 8.0);
    EXPECT_EQ(hatch.patternScale(), 2.0);
    ASSERT_EQ(hatch.setHatchType(kZyGiHatchSolid), Hosk::eOk);
    EXPECT_TRUE(hatch.pattern().isSolid());
    EXPECT_TRUE(KalDispCompHatch().pattern().isSolid());
}

TEST(KalDispComp, AHatchKeepsItsTypeThroughAFileAndAnOlderRecordFillsByName)
{
    KalDispCompHatch written;
    // These values differ from what a record without the newer fields reads back as (named, 1.0,
    // false, false), so a field lost on the way would be noticed.
    ASSERT_EQ(written.setHatchType(kZyGiHatchLines), Hosk::eOk);
    ASSERT_EQ(written.setSpacing(2.5), Hosk::eOk);
    ASSERT_EQ(written.setIsDoubleHatch(true), Hosk::eOk);
    ASSERT_EQ(written.setUseAngleOfObject(true), Hosk::eOk);
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(written.pmfOutFields(&filer), Hosk::eOk);
    // Writing leaves the filer at its end, and reading has to begin with the first field.
    filer.rewind();
    KalDispCompHatch read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(read.hatchType(), kZyGiHatchLines);
    EXPECT_EQ(read.spacing(), 2.5);
    EXPECT_TRUE(read.isDoubleHatch());
    EXPECT_TRUE(read.useAngleOfObject());

    // Records as stored, after the entity component's fields: the version, the name, the angle and the scale,
    // and from version 71 the type, the spacing, the double hatching and whether the angle follows the object.
    struct Stored {
        // Printed with a failed check, to tell which row it came from.
        const char* what;
        std::int16_t version;
        // The number as it lies in the record. The row for version 70 has a 0 that is not written,
        // because that version has no such field.
        std::int32_t type;
        ZyGiHatchType readType;
        double spacing;
        // One value serves both the double hatching and the angle that follows the object.
        bool switches;
    };
    const Stored records[] = {
        {"before the type was stored", 70, 0, kZyGiHatchNamed, 1.0, false},
        {"lines by spacing, crossed", 71, 0, kZyGiHatchLines, 2.5, true},
        {"the special pattern", 71, 3, kZyGiHatchSolid, 2.5, false},
        {"a type that is none", 71, 2, kZyGiHatchNamed, 2.5, false},
    };
    for (const Stored& stored : records) {
        ZyDbPmfFiler bytes(ZyDb::kCopyFiler);
        // The qualified call writes the entity component's part and leaves out the hatch's own
        // fields, which are then written by hand in the order the reader expects.
        ASSERT_EQ(KalDispCompHatch().KalDispCompEnt::pmfOutFields(&bytes), Hosk::eOk);
        bytes.writeInt16(stored.version);
        bytes.writeString(L"ANSI31");
        bytes.writeDouble(0.25);
        bytes.writeDouble(3.0);
        // A record of version 70 ends after the scale, so its reader must not go on to fields that
        // are not there. It then gets spacing 1.0 and not the 2.5 written for the others.
        if (stored.version >= 71) {
            bytes.writeInt32(stored.type);
            bytes.writeDouble(2.5);
            bytes.writeBool(stored.switches);
            bytes.writeBool(stored.switches);
        }
        bytes.rewind();
        KalDispCompHatch read;
        ASSERT_EQ(read.pmfInFields(&bytes), Hosk::eOk) << stored.what;
        // A stored 3 reads as solid although a pattern name is present, and 2, which is no type,
        // falls back to filling by name without failing the read.
        EXPECT_EQ(read.hatchType(), stored.readType) << stored.what;
        EXPECT_EQ(read.patternName(), "ANSI31") << stored.what;
        EXPECT_EQ(read.patternAngle(), 0.25) << stored.what;
        EXPECT_EQ(read.patternScale(), 3.0) << stored.what;
        EXPECT_EQ(read.spacing(), stored.spacing) << stored.what;
        EXPECT_EQ(read.isDoubleHatch(), stored.switches) << stored.what;
        EXPECT_EQ(read.useAngleOfObject(), stored.switches) << stored.what;
    }
}

} // namespace
