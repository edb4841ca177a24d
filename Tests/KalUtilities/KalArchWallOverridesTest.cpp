// The endcap style and the cleanup radius that one end of a wall sets for itself, and equal anchor heights of
// roof and floor lines.
#include "KalUtilities/KalArch.h"

#include "KalScene.h"
#include "KalSceneRecords.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "ZyDbDictionary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr auto kStart = KalWallStyleOverride::kStart;
constexpr auto kEnd = KalWallStyleOverride::kEnd;

// A drawing with the endcap styles "Square" and "Pointed" and one wall.
struct EndcapScene {
    EndcapScene()
    {
        KalSceneRecords::addRecords<KalDictEndcapStyle>(scene.database(), {L"Square", L"Pointed"});
        wall = scene.add<KalDbWall>();
    }
    template <class Override>
    int overridesOf() const
    {
        auto opened = scene.read<KalDbWall>(wall);
        int count = 0;
        for (int index = 0; index < opened->wallStyleOverrideCount(); ++index) {
            count += Override::cast(opened->getWallStyleOverrideAt(index)) != nullptr ? 1 : 0;
        }
        return count;
    }

    KalScene scene;
    ZyDbObjectId wall;
};

TEST(KalArchWallOverrides, AnEndcapChosenByNameReplacesTheOneAtThatEndOnly)
{
    EndcapScene drawing;
    EXPECT_EQ(KalArch::GetEndcapName(drawing.wall, kStart), L"By Style");
    EXPECT_EQ(KalArch::GetEndcapName(ZyDbObjectId(), kStart), L"By Style");

    EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"Square", kStart));
    EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"Pointed", kStart));
    // Style names match as the dictionary's keys do.
    EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"sQUARE", kEnd));
    EXPECT_EQ(KalArch::GetEndcapName(drawing.wall, kStart), L"Pointed");
    EXPECT_EQ(KalArch::GetEndcapName(drawing.wall, kEnd), L"Square");
    EXPECT_EQ(drawing.overridesOf<KalWallStyleEndcapOverride>(), 2);

    // The by-style name in another case, or a name that no style has, brings back the style's endcap.
    EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"BY STYLE", kStart));
    EXPECT_EQ(KalArch::GetEndcapName(drawing.wall, kStart), L"By Style");
    EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"Rounded", kEnd));
    EXPECT_EQ(KalArch::GetEndcapName(drawing.wall, kEnd), L"By Style");
    EXPECT_EQ(drawing.overridesOf<KalWallStyleEndcapOverride>(), 0);

    drawing.scene.saveAndReopen();
    EXPECT_TRUE(KalArch::SetEndcap(drawing.scene.current(drawing.wall), L"Square", kEnd));
    drawing.scene.saveAndReopen();
    EXPECT_EQ(KalArch::GetEndcapName(drawing.scene.current(drawing.wall), kEnd), L"Square");

    drawing.scene.edit<KalDbWall>(drawing.wall, [](KalDbWall& wall) {
        EXPECT_FALSE(KalArch::SetEndcap(&wall, nullptr, L"Pointed", kEnd));
        EXPECT_EQ(KalArch::GetEndcapName(&wall, kEnd), L"Square");
    });
}

TEST(KalArchWallOverrides, AnEndcapIsLeftAloneWhenTheDrawingsEndcapStylesCannotBeHad)
{
    EndcapScene drawing;
    ASSERT_TRUE(KalArch::SetEndcap(drawing.wall, L"Square", kStart));
    {
        // While the named objects are open for write elsewhere, the endcap styles cannot be looked up.
        ZyDbObjectPointer<ZyDbDictionary> namedObjects(drawing.scene.database()->namedObjectsDictionaryId(),
                                                       ZyDb::kForWrite);
        ASSERT_EQ(namedObjects.openStatus(), Hosk::eOk);
        EXPECT_FALSE(KalArch::SetEndcap(drawing.wall, L"Pointed", kStart));
        EXPECT_EQ(drawing.overridesOf<KalWallStyleEndcapOverride>(), 1);
        // The by-style name needs no lookup.
        EXPECT_TRUE(KalArch::SetEndcap(drawing.wall, L"By Style", kStart));
        EXPECT_EQ(drawing.overridesOf<KalWallStyleEndcapOverride>(), 0);
    }
}

TEST(KalArchWallOverrides, ACleanupRadiusOfItsOwnIsSwitchedOnAndOffPerJoint)
{
    EndcapScene drawing;
    EXPECT_FALSE(KalArch::GetOverrideCleanupRadiusState(drawing.wall, kStart));
    KalArch::SetOverrideCleanupRadiusState(drawing.wall, true, kEnd);
    KalArch::SetOverrideCleanupRadiusState(drawing.wall, true, kEnd);
    EXPECT_TRUE(KalArch::GetOverrideCleanupRadiusState(drawing.wall, kEnd));
    EXPECT_FALSE(KalArch::GetOverrideCleanupRadiusState(drawing.wall, kStart));
    EXPECT_EQ(drawing.overridesOf<KalWallCleanupRadiusOverride>(), 1);
    {
        auto wall = drawing.scene.read<KalDbWall>(drawing.wall);
        const auto* radius = KalWallCleanupRadiusOverride::cast(wall->getWallStyleOverrideAt(0));
        ASSERT_NE(radius, nullptr);
        EXPECT_EQ(radius->cleanupRadius(), 0.0);
    }
    KalArch::SetOverrideCleanupRadiusState(drawing.wall, false, kStart);
    EXPECT_EQ(drawing.overridesOf<KalWallCleanupRadiusOverride>(), 1);
    KalArch::SetOverrideCleanupRadiusState(drawing.wall, false, kEnd);
    EXPECT_FALSE(KalArch::GetOverrideCleanupRadiusState(drawing.wall, kEnd));
    EXPECT_EQ(drawing.overridesOf<KalWallCleanupRadiusOverride>(), 0);
    EXPECT_FALSE(KalArch::GetOverrideCleanupRadiusState(static_cast<const KalDbWall*>(nullptr), kEnd));
}

TEST(KalArchWallOverrides, AnchorHeightsAreTheSameOnlyWhenExactlyEqual)
{
    auto lineOf = [](std::initializer_list<double> heights) {
        // A new line has its two anchors at the wall's top; these make way for the heights given.
        auto line = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        while (line->numAnchors() > 0) {
            EXPECT_EQ(line->removeAnchorAt(0), Hosk::eOk);
        }
        double distance = 0.0;
        for (const double height : heights) {
            auto anchor = std::make_unique<KalWallCutLineAnchor>(distance, KalWallCutLineAnchor::kFromStart, height,
                                                                 KalWallCutLineAnchor::kFromTop);
            EXPECT_EQ(line->addAnchor(anchor), Hosk::eOk);
            distance += 10.0;
        }
        return line;
    };
    EXPECT_TRUE(KalArch::areCutLineAnchorHeightsTheSame(nullptr));
    EXPECT_TRUE(KalArch::areCutLineAnchorHeightsTheSame(std::make_unique<KalWallCutLine>().get()));
    EXPECT_TRUE(KalArch::areCutLineAnchorHeightsTheSame(lineOf({5.0}).get()));
    EXPECT_TRUE(KalArch::areCutLineAnchorHeightsTheSame(lineOf({5.0, 5.0, 5.0}).get()));
    EXPECT_FALSE(KalArch::areCutLineAnchorHeightsTheSame(lineOf({0.0, 1e-12}).get()));
    EXPECT_FALSE(KalArch::areCutLineAnchorHeightsTheSame(lineOf({5.0, 5.0, 4.0}).get()));
}

} // namespace
