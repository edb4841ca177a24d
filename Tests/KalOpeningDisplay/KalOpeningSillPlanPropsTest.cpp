// What the door threshold and window sill plan properties share: their stored record, current and older, read,
// written again to the same bytes and copied whole, their scaling and their components, each by its own class
// with its own starting switch and cut-plane components.
#include "KalComponentListRecord.h"

#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"

#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Props = KalDbDispPropsOpeningSillPlan;

struct SillPlanClass {
    const char* name;
    std::function<std::unique_ptr<Props>()> make;
    // What a new object starts with, and the flag byte the current record below stores: the other way round.
    bool respectsAtFirst;
    std::uint8_t storedFlags;
    // Whether the cut-plane components that an older record gets are shown.
    bool cutPlaneComponentsShown;
    std::wstring (*lastComponentName)();
};

const SillPlanClass kClasses[] = {
    {"door threshold", [] { return std::make_unique<KalDbDispPropsDoorThresholdPlan>(); }, false,
     Props::kRespectContainerCutPlane, false,
     &KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlaneDispCompName},
    {"window sill", [] { return std::make_unique<KalDbDispPropsWindowSillPlan>(); }, true, 0, true,
     &KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlaneDispCompName},
};

// What every stored form begins with: the display properties' fields, the version, both pieces and the four sizes
// 1, 2, 3 and 4.
void writeRecordStart(ZyDbPmfFiler& filer, std::int16_t version)
{
    const KalDbDispProps base;
    ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    const KalDispCompEnt component;
    ASSERT_EQ(Kal::writeObject(&filer, &component), Hosk::eOk);
    ASSERT_EQ(Kal::writeObject(&filer, &component), Hosk::eOk);
    for (const double size : {1.0, 2.0, 3.0, 4.0})
        filer.writeDouble(size);
}

TEST(KalOpeningSillPlanProps, TheCurrentRecordReadsWrittenAgainToItsBytesAndCopiesWhole)
{
    for (const SillPlanClass& sillPlan : kClasses) {
        SCOPED_TRACE(sillPlan.name);
        // Version 70: both pieces, the four sizes in the order extension A, extension B, depth A, depth B, both
        // cut-plane lists of two and the flag byte.
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        writeRecordStart(filer, 70);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE", 2);
        writeComponentList(filer, L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE", 2);
        filer.writeUInt8(sillPlan.storedFlags);
        filer.rewind();

        const std::unique_ptr<Props> properties = sillPlan.make();
        EXPECT_EQ(properties->respectContainerCutPlane(), sillPlan.respectsAtFirst);
        ASSERT_EQ(properties->pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_EQ(properties->respectContainerCutPlane(), !sillPlan.respectsAtFirst);
        EXPECT_EQ(properties->size(Props::kExtensionB), 2.0);
        EXPECT_EQ(properties->size(Props::kDepthA), 3.0);
        ZyDbPmfFiler written(ZyDb::kCopyFiler);
        ASSERT_EQ(properties->pmfOutFields(&written), Hosk::eOk);
        filer.rewind();
        EXPECT_EQ(written.bytes(), filer.bytes());

        const std::unique_ptr<Props> copy = sillPlan.make();
        ASSERT_EQ(copy->copyFrom(properties.get()), Hosk::eOk);
        EXPECT_EQ(copy->respectContainerCutPlane(), !sillPlan.respectsAtFirst);
        EXPECT_EQ(copy->size(Props::kExtensionA), 1.0);
        EXPECT_EQ(copy->size(Props::kDepthB), 4.0);
        EXPECT_NE(copy->pieceComponent(Props::kPieceBIndex, Props::kBelowCutPlane), nullptr);

        // Copies come only from properties of the same class.
        const KalDbDispPropsDoorNominal other;
        const std::unique_ptr<Props> untouched = sillPlan.make();
        ASSERT_EQ(untouched->copyFrom(&other), Hosk::eOk);
        EXPECT_EQ(untouched->size(Props::kDepthB), 0.0);
        const std::unique_ptr<Props> otherSillPlan = (&sillPlan == &kClasses[0] ? kClasses[1] : kClasses[0]).make();
        ASSERT_EQ(untouched->copyFrom(otherSillPlan.get()), Hosk::eOk);
        EXPECT_EQ(untouched->respectContainerCutPlane(), sillPlan.respectsAtFirst);
    }
}

TEST(KalOpeningSillPlanProps, OlderRecordsGetCutPlaneComponentsAndScaleByTheirSizes)
{
    for (const SillPlanClass& sillPlan : kClasses) {
        SCOPED_TRACE(sillPlan.name);
        // Version 30: the two pieces and the four sizes, nothing more.
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        writeRecordStart(filer, 30);
        filer.rewind();
        const std::unique_ptr<Props> properties = sillPlan.make();
        ASSERT_EQ(properties->pmfInFields(&filer), Hosk::eOk);
        EXPECT_TRUE(filer.atEnd());
        EXPECT_FALSE(properties->respectContainerCutPlane());
        EXPECT_EQ(properties->size(Props::kDepthB), 4.0);
        ASSERT_NE(properties->pieceComponent(Props::kPieceBIndex, Props::kBelowCutPlane), nullptr);
        ASSERT_NE(properties->pieceComponent(Props::kPieceAIndex, Props::kAboveCutPlane), nullptr);
        EXPECT_EQ(properties->pieceComponent(Props::kPieceAIndex, Props::kAboveCutPlane)->isVisible(),
                  sillPlan.cutPlaneComponentsShown);

        // Depths follow the scale across the wall and extensions the scale along it, each by its size.
        ZyGeMatrix3d scaling = ZyGeMatrix3d::kIdentity;
        scaling(0, 0) = -2.0;
        scaling(1, 1) = 3.0;
        ASSERT_EQ(properties->scaleBy(KalScaleInfo(scaling)), Hosk::eOk);
        EXPECT_EQ(properties->size(Props::kExtensionA), 2.0);
        EXPECT_EQ(properties->size(Props::kExtensionB), 4.0);
        EXPECT_EQ(properties->size(Props::kDepthA), 9.0);
        EXPECT_EQ(properties->size(Props::kDepthB), 12.0);

        // Six components, every one there, the set below the cut plane last.
        std::vector<std::wstring> names;
        std::vector<const KalImpObj*> components;
        properties->getDisplayComponents(names, components);
        ASSERT_EQ(names.size(), 6U);
        EXPECT_EQ(names[5], sillPlan.lastComponentName());
        for (const KalImpObj* each : components)
            EXPECT_NE(each, nullptr);
    }
}

} // namespace
