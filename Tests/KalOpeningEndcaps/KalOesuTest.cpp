// The naming and making of opening endcap styles from two wall endcap styles, and the tests on cap outlines.
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOes3dEcBldrImp.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"

namespace {

// The style gets no caps, because the naming test uses nothing of it but its name and its id.
ZyDbObjectId addNamedEndcap(KalScene& scene, const std::wstring& name)
{
    KalDictEndcapStyle dictionary(scene.database());
    EXPECT_TRUE(dictionary.isValid());
    std::unique_ptr<KalDbDictRecord> record = std::make_unique<KalDbEndcapStyle>();
    ZyDbObjectId id;
    EXPECT_EQ(dictionary.addNewRecord(name, record, id), Hosk::eOk);
    ZyDbObjectPointer<KalDbEndcapStyle> opened(id, ZyDb::kForWrite);
    EXPECT_EQ(opened->close(), Hosk::eOk);
    return id;
}

std::wstring nameOf(const KalScene& scene, ZyDbObjectId id)
{
    return scene.read<KalDbOpeningEndcapStyle>(id)->getName();
}

} // namespace

// The start endcap's name comes first and the end's second. Three calls with the same pair must
// make three separate styles, and since the first keeps the plain name the numbering begins at 2.
// Each style must also hold the two ids in the order they were passed.
TEST(KalOesu, NamesNewStylesAfterTheirJambsAndNumbersRepeats)
{
    KalScene scene;
    const ZyDbObjectId brick = addNamedEndcap(scene, L"Brick");
    const ZyDbObjectId block = addNamedEndcap(scene, L"Block");
    std::vector<std::wstring> names;
    for (int made = 0; made < 3; ++made) {
        ZyDbObjectId id;
        ASSERT_EQ(KalOesu::createFrameDefFromEndcaps(brick, block, scene.database(), id), Hosk::eOk);
        names.push_back(nameOf(scene, id));
        auto style = scene.read<KalDbOpeningEndcapStyle>(id);
        EXPECT_EQ(style->startingEndcapId(), brick);
        EXPECT_EQ(style->endingEndcapId(), block);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Brick-Block", L"Brick-Block(2)", L"Brick-Block(3)"}));

    // One endcap on both jambs is named once with a suffix, not as Brick-Brick.
    ZyDbObjectId same;
    ASSERT_EQ(KalOesu::createFrameDefFromEndcaps(brick, brick, scene.database(), same), Hosk::eOk);
    EXPECT_EQ(nameOf(scene, same), L"Brick(both jambs)");

    // A null id for either jamb leaves no name to build from; here the end jamb's is null and the
    // call is refused.
    ZyDbObjectId none;
    EXPECT_EQ(KalOesu::createFrameDefFromEndcaps(brick, ZyDbObjectId(), scene.database(), none), Hosk::eInvalidInput);
    // The check passes for the style's own class and fails for KalDbDictRecord, so a caller has to
    // name the concrete class.
    EXPECT_TRUE(KalOesu::typeCheck(same, KalDbOpeningEndcapStyle::desc()));
    EXPECT_FALSE(KalOesu::typeCheck(same, KalDbDictRecord::desc()));
}

// Counting segments would not do: two collinear lines are as unfit as one, and a closed outline is
// unfit although it bends.
TEST(KalOesu, OnlyACapThatBendsCanBeSwept)
{
    struct Case {
        const char* shape;
        std::initializer_list<ZyGePoint2d> points;
        bool applicable;
    };
    const Case cases[] = {
        {"one straight line", {{0, 0}, {0, 6}}, false},
        {"two collinear lines", {{0, 0}, {0, 2}, {0, 6}}, false},
        {"closed", {{0, 0}, {2, 3}, {0, 6}, {0, 0}}, false},
        {"pointed", {{0, 0}, {2, 3}, {0, 6}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::unique_ptr<KalGePolyline2d> cap = polylineThrough(c.points);
        EXPECT_EQ(KalOesu::isApplicableEndcapLine(cap.get()), c.applicable);
    }
    // A single arc through (1, 3) leaves its chord, so one segment is enough when it is curved. A
    // null outline is answered with false.
    KalGePolyline2d arc;
    std::unique_ptr<KalGeSegment2d> bow = std::make_unique<KalGeSegment2d>(
        std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0, 0), ZyGePoint2d(1, 3), ZyGePoint2d(0, 6)));
    ASSERT_EQ(arc.addSegment(bow), Hosk::eOk);
    EXPECT_TRUE(KalOesu::isApplicableEndcapLine(&arc));
    EXPECT_FALSE(KalOesu::isApplicableEndcapLine(nullptr));
}

// The chord runs from the first point to the last, so the direction of drawing counts. Going up
// from (0, 0) to (0, 1) the tip at x = 1 is on the right; the same points drawn downward put it on
// the left. The third cap passes from x = 1 to x = -1 and so crosses its chord at y = 0.5.
TEST(KalOesu, ACapIsWellFormedOnTheRightOfItsChordWithoutCrossingIt)
{
    EXPECT_TRUE(KalDbEndcapUtils::isWellFormedCap(*polylineThrough({{0, 0}, {1, 0.5}, {0, 1}})));
    EXPECT_FALSE(KalDbEndcapUtils::isWellFormedCap(*polylineThrough({{0, 1}, {1, 0.5}, {0, 0}})));
    EXPECT_FALSE(KalDbEndcapUtils::isWellFormedCap(*polylineThrough({{0, 0}, {1, 0.25}, {-1, 0.75}, {0, 1}})));

    // An empty map passes and a null entry is skipped, but one badly drawn cap fails the whole
    // map.
    KalOesCapMap caps;
    EXPECT_TRUE(KalOesu::isWellFormed(caps));
    caps[0] = polylineThrough({{0, 0}, {1, 0.5}, {0, 1}});
    caps[3] = nullptr;
    EXPECT_TRUE(KalOesu::isWellFormed(caps));
    caps[1] = polylineThrough({{0, 1}, {1, 0.5}, {0, 0}});
    EXPECT_FALSE(KalOesu::isWellFormed(caps));
}

TEST(KalOesu, TheLeftMostPointIsTheDeepestReachBackScaledToTheComponent)
{
    KalScene scene;
    auto style = scene.read<KalDbWallStyle>(KalDictWallStyle::getStandardWallStyle(scene.database()));
    KalOesCapMap caps;
    // A straight cap never leaves x = 0, so no scale can make it reach back.
    caps[0] = polylineThrough({{0, 0}, {0, 2}});
    EXPECT_DOUBLE_EQ(KalOesu::getLeftMostPnt(caps, *style.object(), 6.0), 0.0);
    // A cap 2 high reaching back to x = -1 on a component 6 wide reaches back 3; its return legs do not count.
    caps[0] = polylineThrough({{-4, 0}, {0, 0}, {-1, 1}, {0, 2}, {-4, 2}});
    // The scale is 6 / 2 = 3, so the tip at -1 becomes -3. Counting the legs out to x = -4 would
    // give -12.
    EXPECT_DOUBLE_EQ(KalOesu::getLeftMostPnt(caps, *style.object(), 6.0), -3.0);
    // This cap has no height to scale by; the answer must still be 0.
    caps[0] = polylineThrough({{0, 0}, {3, 0}});
    EXPECT_DOUBLE_EQ(KalOesu::getLeftMostPnt(caps, *style.object(), 6.0), 0.0);
}

// The second outline passes by its last leg, which keeps x = 2, and the third by its middle leg,
// which goes from x = 1 to x = -1. The last one does neither and is refused.
TEST(KalOesu, AnEndcapOutlineIsValidWhenItRunsUpOrCrossesTheWallLine)
{
    struct Case {
        const char* shape;
        std::initializer_list<ZyGePoint2d> points;
        bool valid;
    };
    const Case cases[] = {
        {"one straight line", {{0, 0}, {2, 3}}, true},
        {"a last leg up the axis", {{0, 0}, {2, 3}, {2, 6}}, true},
        {"a middle leg across the axis", {{2, 0}, {1, 1}, {-1, 2}, {1, 3}}, true},
        {"out and back on the same side", {{1, 0}, {2, 1}, {1, 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(KalOes3dEcBldrImp::isValidEndcapProfile(*polylineThrough(c.points)), c.valid);
    }
    // Both arguments are changed in place: the offset loses its sign and its size comes off the
    // width, 6 - 2 = 4.
    double offset = -2.0;
    double width = 6.0;
    KalOes3dEcBldrImp::adjustOffsetAndWidth(offset, width);
    EXPECT_DOUBLE_EQ(offset, 2.0);
    EXPECT_DOUBLE_EQ(width, 4.0);
}
