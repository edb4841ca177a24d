// What a wall keeps between drawings: the graphics cache with its visible edges, dropped whenever the wall's
// geometry changes, the snap settings of wall editing and the filtered curve stream.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalStreamCurvesFiltered.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWall/KalWallOSnapSettings.h"

#include "ZyDbCircle.h"
#include "ZyDbLine.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <gtest/gtest.h>

namespace {

// An edge that counts its own deletion.
class CountedEdge : public KalWallVisibleEdge {
public:
    // The counter belongs to the test and is held by reference, so it must outlive the edge.
    explicit CountedEdge(int& deleted) : m_deleted(deleted) {}
    ~CountedEdge() override { ++m_deleted; }

private:
    int& m_deleted;
};

// Tests tell one list from another by its size, and the shared counter adds up the deletions of
// all of them.
std::unique_ptr<KalWallVisibleEdgeList> edges(int& deleted, int count)
{
    auto list = std::make_unique<KalWallVisibleEdgeList>();
    for (int index = 0; index < count; ++index) {
        list->push_back(std::make_unique<CountedEdge>(deleted));
    }
    return list;
}

ZyGeDoubleArray elevations(std::initializer_list<double> values)
{
    ZyGeDoubleArray array;
    for (const double value : values) {
        array.append(value);
    }
    return array;
}

} // namespace

TEST(KalWallCaches, TheVisibleEdgeKeyTakesEachSwitchAtItsBit)
{
    // The first two switches give 1 and 2, and the seventh gives 128, not 64: 1 + 2 + 128 = 131.
    EXPECT_EQ(KalWallGraphicsCacheData::visibleEdgeKey(true, true, false, false, false, false, true, false, false),
              131);
    // The eighth switch has the bit below the seventh: 2 + 64 = 66. The two are thus swapped
    // against the order of the parameters, which matters when a key is built or read by hand.
    EXPECT_EQ(KalWallGraphicsCacheData::visibleEdgeKey(false, true, false, false, false, false, false, true, false),
              66);
    // The ninth switch is back in step with its position, at bit 8.
    EXPECT_EQ(KalWallGraphicsCacheData::visibleEdgeKey(false, false, false, false, false, false, false, false, true),
              256);
}

TEST(KalWallCaches, VisibleEdgesAnswerOnlyTheirExactRequest)
{
    KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    int deleted = 0;
    const ZyGeDoubleArray cuts = elevations({10.0, 42.0});
    std::unique_ptr<KalWallVisibleEdgeList> first = edges(deleted, 2);
    // Without a cache the edges stay with the caller.
    wall.storeVisibleEdgeCache(first, cuts, 1, false, true, true, false, false, false, false, false, false);
    // The store takes the owning pointer by reference, and a refused store leaves it filled, so
    // the same list can be offered again below.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(wall.getCachedVisibleEdges(cuts, 1, false, true, true, false, false, false, false, false, false),
              nullptr);

    // The accessor returns the wall's own pointer by reference, so assigning to it gives the wall
    // a cache.
    wall.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
    wall.storeVisibleEdgeCache(first, cuts, 1, false, true, true, false, false, false, false, false, false);
    std::unique_ptr<KalWallVisibleEdgeList> second = edges(deleted, 3);
    // The same request is stored a second time, with three edges instead of two, so the size of
    // the answer tells which entry was found.
    wall.storeVisibleEdgeCache(second, cuts, 1, false, true, true, false, false, false, false, false, false);
    const KalWallVisibleEdgeList* found =
        wall.getCachedVisibleEdges(cuts, 1, false, true, true, false, false, false, false, false, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), 2u) << "the older entry answers";

    struct Miss {
        const char* what;
        ZyGeDoubleArray cuts;
        int cutIndex;
        bool trueBodyCut;
    };
    // Each row changes one thing in the stored request, which has elevations 10 and 42, cut index
    // 1 and no true body cut. Elevations are compared without a tolerance: a difference of 1e-9 is
    // already a miss.
    const Miss misses[] = {
        {"an elevation a rounding apart", elevations({10.0, 42.000000001}), 1, false},
        {"fewer elevations", elevations({10.0}), 1, false},
        {"another cut among the elevations", elevations({10.0, 42.0}), 0, false},
        {"the true body cut", elevations({10.0, 42.0}), 1, true},
    };
    for (const Miss& miss : misses) {
        EXPECT_EQ(wall.getCachedVisibleEdges(miss.cuts, miss.cutIndex, miss.trueBodyCut, true, true, false, false,
                                             false, false, false, false),
                  nullptr)
            << miss.what;
    }
    // Another switch is another request.
    EXPECT_EQ(wall.getCachedVisibleEdges(cuts, 1, false, true, false, false, false, false, false, false, false),
              nullptr);

    // A change of the wall's geometry drops the cache and everything in it.
    ASSERT_EQ(wall.set(ZyGePoint3d::kOrigin, ZyGePoint3d(50.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    // The whole cache is gone, not just its entries, so edges can't be stored again until the wall
    // is given a new one.
    EXPECT_EQ(wall.graphicsCache(), nullptr);
    // The 2 + 3 edges of both entries are deleted, so the newer list was kept in the cache
    // although the older one answered.
    EXPECT_EQ(deleted, 5);
}

TEST(KalWallCaches, ACacheSharedWithASectionLivesUntilItsLastHolderLetsGo)
{
    KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    int deleted = 0;
    wall.graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
    // This second holder is declared after the counter and so destroyed before it, which lets the
    // edge count its deletion while the counter still exists.
    const KalRefPtr<KalWallGraphicsCacheData> sectionsHold = wall.graphicsCache();
    std::unique_ptr<KalWallVisibleEdgeList> list = edges(deleted, 1);
    // The edges go in through the wall but land in the cache that both holders share.
    wall.storeVisibleEdgeCache(list, elevations({42.0}), 0, false, false, false, false, false, false, false, false,
                               false);
    wall.resetCachedData();
    EXPECT_EQ(wall.graphicsCache(), nullptr);
    // The reset gives up the wall's share and doesn't empty the cache, so the edge lives on with
    // the other holder.
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(sectionsHold->visibleEdgeEntryCount(), 1);
}

TEST(KalWallCaches, SnapSettingsHoldOneJustificationLineAndTheWallsBeingEdited)
{
    KalWallOSnapSettings settings;
    EXPECT_EQ(settings.updateJustificationDataForWall(nullptr), Hosk::eInvalidInput);
    KalDbWall straight;
    ASSERT_EQ(straight.set(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
    ASSERT_EQ(settings.updateJustificationDataForWall(&straight), Hosk::eOk);
    ASSERT_TRUE(settings.isStraight());
    EXPECT_TRUE(settings.linearWallCurve3d()->endPoint().isEqualTo(ZyGePoint3d(100.0, 0.0, 0.0)));

    KalDbWall curved;
    ASSERT_EQ(
        curved.set(ZyGeCircArc3d(ZyGePoint3d::kOrigin, ZyGePoint3d(50.0, 20.0, 0.0), ZyGePoint3d(100.0, 0.0, 0.0)),
                   ZyGeVector3d::kZAxis),
        Hosk::eOk);
    // The second wall replaces the first: the settings stop being straight and the line of the
    // earlier wall is no longer offered.
    ASSERT_EQ(settings.updateJustificationDataForWall(&curved), Hosk::eOk);
    EXPECT_FALSE(settings.isStraight());
    EXPECT_EQ(settings.linearWallCurve3d(), nullptr);
    KalStreamCurves drawn;
    settings.drawJustificationLineGraphics(&drawn);
    // The drawn curve has the length of the arc, so the arc itself is drawn and not its chord of
    // 100.
    EXPECT_NEAR(drawn.length(), curved.length(), 1e-9);

    const ZyDbObjectId id = ZyDbObjectId::makeStandIn(7);
    settings.addToEditingWallIds(id);
    // Adding an id twice counts once: the first removal takes it out and the second finds nothing.
    settings.addToEditingWallIds(id);
    EXPECT_TRUE(settings.isWallEditing(id));
    EXPECT_TRUE(settings.removeFromEditingWallIds(id));
    EXPECT_FALSE(settings.removeFromEditingWallIds(id));
}

TEST(KalWallCaches, TheFilteredStreamPassesOnlyTheChosenClasses)
{
    const ZyDbLine line(ZyGePoint3d::kOrigin, ZyGePoint3d(10.0, 0.0, 0.0));
    const ZyDbCircle circle(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, 1.0);
    // With no filter set, both classes pass.
    KalStreamCurvesFiltered everything;
    everything.stream(&line, false);
    everything.stream(&circle, false);
    EXPECT_EQ(everything.curves().size(), 2u);

    KalStreamCurvesFiltered linesOnly;
    linesOnly.setFilter({ZyDbLine::desc()});
    linesOnly.stream(&line, false);
    linesOnly.stream(&circle, false);
    ASSERT_EQ(linesOnly.curves().size(), 1u);
    // The length of 10 is the line's alone; the circle of radius 1 would have added about 6.28.
    EXPECT_DOUBLE_EQ(linesOnly.length(), 10.0);
}
