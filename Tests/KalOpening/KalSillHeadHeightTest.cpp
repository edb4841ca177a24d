// Sill and head heights: kept by the wall anchor or by the location, read, written and compared over a selection.
#include "KalOpeningFixture.h"

#include "KalOpening/KalSillHeadHeightUtility.h"

#include <cmath>
#include <limits>

using namespace KalOpeningTest;

namespace {

// Checks how sill and head heights are read, put and compared over several openings. An anchored
// opening takes a put through its wall anchor, and the vertical alignment decides which end stays
// when the height changes. A loose opening is measured from its location and refuses a put.
// Changes are made inside an edit and the heights are read after it has ended.
constexpr double kTight = 1e-9;

// Starts from -1, which no caller expects, so a call that writes nothing shows up as a wrong
// height. A bad status is reported without stopping the test.
double sillOf(KalScene& scene, ZyDbObjectId id)
{
    double sill = -1.0;
    EXPECT_EQ(KalSillHeadHeightUtility::getSillHeight(scene.read<KalDbOpening>(id).object(), sill), Hosk::eOk);
    return sill;
}

double headOf(KalScene& scene, ZyDbObjectId id)
{
    double head = -1.0;
    EXPECT_EQ(KalSillHeadHeightUtility::getHeadHeight(scene.read<KalDbOpening>(id).object(), head), Hosk::eOk);
    return head;
}

TEST(KalSillHeadHeight, AnchoredOpeningKeepsItsHeadWhenMeasuredToTheTop)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId id = anchoredOpening(scene, wallId, 20.0, 0.0, 36.0, 48.0);
    scene.edit<KalDbOpening>(id, [](KalDbOpening& opening) {
        // The opening is 48 high, so a sill at 30 puts the head at 78.
        EXPECT_EQ(KalSillHeadHeightUtility::putSillHeight(&opening, 30.0), Hosk::eOk);
    });
    EXPECT_NEAR(sillOf(scene, id), 30.0, kTight);
    EXPECT_NEAR(headOf(scene, id), 78.0, kTight);
    EXPECT_NEAR(scene.read<KalDbOpening>(id)->location().z, 30.0, kTight);

    scene.edit<KalDbOpening>(id, [](KalDbOpening& opening) {
        // The change of alignment must not move the opening: the anchor now measures to the head
        // at 78 and the sill still reads 30.
        EXPECT_EQ(KalSillHeadHeightUtility::putVerticalAlignment(&opening, KalCurveAnchor::kZToTop), Hosk::eOk);
        EXPECT_EQ(KalSillHeadHeightUtility::getVerticalAlignment(&opening), KalCurveAnchor::kZToTop);
    });
    EXPECT_NEAR(sillOf(scene, id), 30.0, kTight);
    // With the head held at 78, growing from 48 to 60 lowers the sill to 78 - 60 = 18.
    scene.edit<KalDbOpening>(id, [](KalDbOpening& opening) { EXPECT_EQ(opening.setHeight(60.0), Hosk::eOk); });
    EXPECT_NEAR(sillOf(scene, id), 18.0, kTight);
    EXPECT_NEAR(headOf(scene, id), 78.0, kTight);
}

TEST(KalSillHeadHeight, AnOpeningWithoutAnchorMeasuresItsLocationAndCannotBePut)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbOpening>(
        [](KalDbOpening& opening) { EXPECT_EQ(opening.setLocation(ZyGePoint3d(5, 5, 12)), Hosk::eOk); });
    EXPECT_NEAR(sillOf(scene, id), 12.0, kTight);
    EXPECT_NEAR(headOf(scene, id), 60.0, kTight);
    scene.edit<KalDbOpening>(id, [](KalDbOpening& opening) {
        // Reading works without an anchor, from 12 up to 12 + 48 = 60, but there is nothing that
        // could take a put height.
        EXPECT_EQ(KalSillHeadHeightUtility::putSillHeight(&opening, 30.0), Hosk::eInvalidInput);
        EXPECT_FALSE(KalSillHeadHeightUtility::isAnchored(&opening));
        EXPECT_EQ(KalSillHeadHeightUtility::getVerticalAlignment(&opening), KalCurveAnchor::kZToBottom);
    });
    EXPECT_NEAR(sillOf(scene, id), 12.0, kTight);
    double value = 0.0;
    EXPECT_EQ(KalSillHeadHeightUtility::getSillHeight(nullptr, value), Hosk::eInvalidInput);
}

TEST(KalSillHeadHeight, APutThatCannotReachTheAnchorSaysSoAndChangesNothing)
{
    KalScene scene;
    const ZyDbObjectId wallId = standardWall(scene);
    const ZyDbObjectId id = anchoredOpening(scene, wallId, 20.0, 0.0, 36.0, 48.0);
    const ZyDbObjectId anchorId = anchorOf(scene, id);
    scene.edit<KalDbOpening>(id, [&](KalDbOpening& opening) {
        // Held for write elsewhere, the anchor cannot be opened to take the height.
        KalDbAnchor* anchor = nullptr;
        ASSERT_EQ(KalDbAnchor::open(anchor, anchorId, ZyDb::kForWrite), Hosk::eOk);
        EXPECT_NE(KalSillHeadHeightUtility::putSillHeight(&opening, 30.0), Hosk::eOk);
        // The anchor must be closed again before the sill is read below, which has to find the old
        // height of 0.
        static_cast<void>(anchor->close());
    });
    EXPECT_NEAR(sillOf(scene, id), 0.0, kTight);
}

TEST(KalSillHeadHeight, SelectionsShareAHeightOnlyWhenAllHaveIt)
{
    KalScene scene;
    const auto at = [&](double z) {
        return scene.addWith<KalDbOpening>(
            [&](KalDbOpening& opening) { EXPECT_EQ(opening.setLocation(ZyGePoint3d(0, 0, z)), Hosk::eOk); });
    };
    const ZyDbObjectId a = at(30.0);
    const ZyDbObjectId b = at(30.0);
    const ZyDbObjectId c = at(30.0);
    const ZyDbObjectId d = at(31.0);
    // A wall has no sill height, so it stands for a selected object that cannot answer.
    const ZyDbObjectId missing = scene.add<KalDbWall>();
    struct Case {
        std::vector<ZyDbObjectId> ids;
        bool varies;
        double value;
    };
    // Equal heights give the shared value. Differing ones, or an object without a height in first
    // or last place, count as varying and leave the value at -1. An empty selection does not vary
    // and gives 0.
    const std::vector<Case> cases = {
        {{a, b, c}, false, 30.0},   {{a, b, d}, true, -1.0},    {{}, false, 0.0},
        {{missing, a}, true, -1.0}, {{a, missing}, true, -1.0},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        double value = -1.0;
        EXPECT_EQ(KalSillHeadHeightUtility::sillHeightVaries(cases[index].ids, value), cases[index].varies) << index;
        EXPECT_EQ(value, cases[index].value) << index;
    }
    double head = 0.0;
    EXPECT_FALSE(KalSillHeadHeightUtility::headHeightVaries({a, b}, head));
    EXPECT_EQ(head, 78.0);
}

} // namespace
