// Endcap proxies and their cache, the assigners that give every edge its endcap, and the mitres at the joints.
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesEndcapAssigner.h"
#include "KalOpeningEndcaps/KalOesEndcapCache.h"
#include "KalOpeningEndcaps/KalOesMitre.h"
#include "KalOpeningEndcaps/KalOesProfile3d.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWallStyles/KalDbEndcapStyle.h"

#include "Profiles/KalGeRing.h"

#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"

#include <cmath>

namespace {

// Every component gets the same pointed cap, 1 deep and 2 wide. The return offset doubles as a
// mark by which a test can tell one style from another.
ZyDbObjectId addEndcap(KalScene& scene, double returnOffset, std::initializer_list<std::int32_t> components = {0})
{
    return scene.addWith<KalDbEndcapStyle>([&](KalDbEndcapStyle& style) {
        for (const std::int32_t component : components) {
            std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {1, 1}, {0, 2}});
            static_cast<void>(style.addCap(cap, component));
        }
        style.setReturnOffset(returnOffset);
    });
}

// The corners run anticlockwise from the origin, 4 wide and 2 high. This order fixes the edges as
// sill, end jamb, head and start jamb, and the expected lists below depend on it.
KalGeRing rectangle()
{
    KalGeRing ring;
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& point : {ZyGePoint2d(0, 0), ZyGePoint2d(4, 0), ZyGePoint2d(4, 2), ZyGePoint2d(0, 2)}) {
        points.append(point);
    }
    EXPECT_EQ(ring.addSegmentsFrom(points), Hosk::eOk);
    return ring;
}

// Each edge's endcap style, in the order of the edges: sill, end jamb, head, start jamb.
std::vector<ZyDbObjectId> assignedStyles(const KalOesProfile3d& profile)
{
    std::vector<ZyDbObjectId> ids;
    for (const auto& segment : profile.segments()) {
        // An edge without a proxy gives a null id, so a forgotten edge shows up as a difference in
        // the list and not as a crash.
        ids.push_back(segment->endcapProxy() != nullptr ? segment->endcapProxy()->endcapStyleId : ZyDbObjectId());
    }
    return ids;
}

// Empties the shared cache before and after a test, so that no proxy read from one drawing is met
// in the next. The tests declare it after their scene, and since locals are destroyed in reverse
// order, the cache goes while the drawing still exists.
class CacheScope {
public:
    CacheScope() { KalOesEndcapCache::deleteInstance(); }
    ~CacheScope() { KalOesEndcapCache::deleteInstance(); }
    // A copy would delete the shared cache when it ended, in the middle of the test that still
    // uses it.
    CacheScope(const CacheScope&) = delete;
    CacheScope& operator=(const CacheScope&) = delete;
};

} // namespace

TEST(KalOesEndcapProxy, ReadsEachComponentOnceAndLaysTheCapsOutAcrossTheWall)
{
    KalScene scene;
    // The component numbers leave a gap between 0 and 3, so caps must be found by their number and
    // not by a running index.
    const ZyDbObjectId id = addEndcap(scene, 2.5, {0, 3});
    const KalOesEndcapProxy proxy(id);
    EXPECT_DOUBLE_EQ(proxy.returnOffset, 2.5);
    ASSERT_EQ(proxy.caps().size(), 2u);
    ZyGePoint2d lowest;
    ZyGePoint2d highest;
    proxy.extents.getMinMaxPoints(lowest, highest);
    // From the origin, two caps 2 wide, each moved across by the widths up to and including it: 2..4 and 4..6.
    EXPECT_DOUBLE_EQ(lowest.y, 0.0);
    EXPECT_DOUBLE_EQ(highest.y, 6.0);
    // Only the widths add up. Along X both caps reach to the same peak at (1, 1).
    EXPECT_DOUBLE_EQ(highest.x, 1.0);

    KalOesCapMap caps;
    caps[3] = polylineThrough({{0, 0}, {0, 7}});
    proxy.getCaps(caps);
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_DOUBLE_EQ(KalOesEndcapProxy::ecPlineHeight(*caps[3]), 7.0);

    // A null id is allowed and gives a proxy with no caps and offset 0. The mitre test builds its
    // proxies this way and sets the offset by hand.
    const KalOesEndcapProxy missing{ZyDbObjectId()};
    EXPECT_TRUE(missing.caps().empty());
    EXPECT_DOUBLE_EQ(missing.returnOffset, 0.0);
}

TEST(KalOesEndcapCache, KeepsEveryProxyOfARunAndHandsTheSameOneAgain)
{
    KalScene scene;
    const CacheScope scope;
    std::vector<ZyDbObjectId> ids;
    for (int index = 0; index < 30; ++index) {
        // The index serves as the return offset, so the eighth style must come back with 7.
        ids.push_back(addEndcap(scene, index));
    }
    KalOesEndcapCache& cache = KalOesEndcapCache::instance();
    // Plain pointers are kept across later lookups on purpose, to show that a growing cache
    // neither drops nor replaces a proxy already handed out. Segments hold proxies by pointer as
    // well, so they depend on this.
    std::vector<const KalOesEndcapProxy*> first;
    for (const ZyDbObjectId& id : ids) {
        first.push_back(cache[id]);
    }
    EXPECT_EQ(cache.size(), 30u);
    // The capacity has kept ahead of the 30 proxies, which is why none was dropped during the run.
    EXPECT_EQ(cache.capacity(), 34u);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        EXPECT_EQ(cache[ids[index]], first[index]);
    }
    EXPECT_DOUBLE_EQ(cache[ids[7]]->returnOffset, 7.0);
    // Lowering the capacity drops 20 of the 30 proxies at once. The pointers in first must not be
    // used from here on.
    cache.setCapacity(10);
    EXPECT_EQ(cache.size(), 10u);
}

TEST(KalOesEndcapAssigner, MirroringSwapsTheJambsOrTheSillAndHead)
{
    KalScene scene;
    const CacheScope scope;
    const ZyDbObjectId start = addEndcap(scene, 1);
    const ZyDbObjectId end = addEndcap(scene, 2);
    const ZyDbObjectId sill = addEndcap(scene, 3);
    const ZyDbObjectId head = addEndcap(scene, 4);
    KalDbOpeningEndcapStyle style;
    // The arguments go start, end, sill, head, while the expected lists below follow the edges:
    // sill, end, head, start.
    ASSERT_EQ(style.setAllEndcaps(start, end, sill, head), Hosk::eOk);
    struct Case {
        bool flipX;
        bool flipY;
        bool flipZ;
        std::vector<ZyDbObjectId> expected;
    };
    // Flipping X exchanges the second and fourth entries, the jambs, and flipping Z exchanges the
    // first and third, sill and head. Flipping Y gives the same list as no flip.
    const Case cases[] = {
        {false, false, false, {sill, end, head, start}},
        {true, false, false, {sill, start, head, end}},
        {false, true, false, {sill, end, head, start}},
        {false, false, true, {head, end, sill, start}},
    };
    for (const Case& c : cases) {
        // A new outline for each case, so that a proxy set by the case before cannot hide an edge
        // that was left out.
        KalOesProfile3d profile(rectangle());
        const auto assigner =
            KalOesEndcapAssignerFactory::assigner(KalOpenShape::kRect, &style, c.flipX, c.flipY, c.flipZ);
        ASSERT_EQ(assigner->assign(&profile), Hosk::eOk);
        EXPECT_EQ(assignedStyles(profile), c.expected);
        EXPECT_TRUE(KalOesEndcapAssigner::assignCheck(profile));
    }
}

TEST(KalOesEndcapAssigner, CustomShapesGoBySectorsWithTiesToTheHead)
{
    KalScene scene;
    const CacheScope scope;
    const ZyDbObjectId start = addEndcap(scene, 1);
    const ZyDbObjectId end = addEndcap(scene, 2);
    const ZyDbObjectId sill = addEndcap(scene, 3);
    const ZyDbObjectId head = addEndcap(scene, 4);
    KalDbOpeningEndcapStyle style;
    ASSERT_EQ(style.setAllEndcaps(start, end, sill, head), Hosk::eOk);
    // A square 4 x 4 whose top is split at the corner's diagonal: from (4, 4) to (2, 2) lies exactly on it.
    KalOesProfile3d profile;
    // Builds the outline from separate lines, so nothing comes from a ring: the closing and the
    // normal have to be supplied by hand after the last edge.
    const auto add = [&](ZyGePoint3d from, ZyGePoint3d to) {
        ASSERT_EQ(profile.append(std::make_shared<KalOesSegment3d>(std::make_unique<ZyGeLineSeg3d>(from, to))),
                  Hosk::eOk);
    };
    add({0, 0, 0}, {4, 0, 0});
    add({4, 0, 0}, {4, 4, 0});
    add({4, 4, 0}, {0, 4, 0});
    add({0, 4, 0}, {0, 0, 0});
    // The fourth line already ends at the first one's start, so closing adds no edge and the
    // expected list has four entries.
    profile.close();
    profile.setNormal(ZyGeVector3d::kZAxis);
    const auto assigner = KalOesEndcapAssignerFactory::assigner(KalOpenShape::kCustom, &style, false, false, false);
    ASSERT_EQ(assigner->assign(&profile), Hosk::eOk);
    EXPECT_EQ(assignedStyles(profile), (std::vector<ZyDbObjectId>{sill, end, head, start}));

    KalOesProfile3d diagonal;
    ASSERT_EQ(diagonal.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(4, 4, 0)))),
              Hosk::eOk);
    diagonal.setNormal(ZyGeVector3d::kZAxis);
    ASSERT_EQ(assigner->assign(&diagonal), Hosk::eOk);
    // A single line from (0, 0) to (4, 4) runs along the border of two sectors, so neither has the
    // greater share of it. The tie is settled in favour of the head.
    EXPECT_EQ(assignedStyles(diagonal), (std::vector<ZyDbObjectId>{head}));

    KalOesProfile3d lifted(rectangle());
    // Lifts the outline by 1 out of the plane z = 0. The same rectangle is accepted in that plane
    // in the test above, so both assigners need the outline brought there first.
    lifted.transformBy(ZyGeMatrix3d::translation(ZyGeVector3d(0, 0, 1)));
    EXPECT_EQ(assigner->assign(&lifted), Hosk::eInvalidInput);
    const auto byPosition = KalOesEndcapAssignerFactory::assigner(KalOpenShape::kRect, &style, false, false, false);
    // The refusal has a different code here than from the assigner by sectors, so a caller should
    // not test for just one of them.
    EXPECT_EQ(byPosition->assign(&lifted), Hosk::eGeometryFailed);
    // A shape number that matches no assigner is answered with kNone.
    EXPECT_EQ(KalOesEndcapAssignerFactory::convert(99), KalOesEndcapAssignerFactory::kNone);
    EXPECT_TRUE(KalOesEndcapAssignerFactory::needPreparations(KalOpenShape::kCustom));
}

TEST(KalOesMitre, StandardMitresBisectTheBendOrMeetTheShiftedTangents)
{
    KalScene scene;
    const CacheScope scope;
    // An L from (0, 0) along +X to (4, 0), then along +Y to (4, 4), in the plane z = 0.
    KalOesProfile3d profile;
    ASSERT_EQ(profile.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(4, 0, 0)))),
              Hosk::eOk);
    ASSERT_EQ(profile.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(4, 0, 0), ZyGePoint3d(4, 4, 0)))),
              Hosk::eOk);
    const KalOesSegment3d& first = *profile.segments()[0];
    KalOesSegment3d& second = *profile.segments()[1];
    // Its offset is 0, so the joint is first mitred on the bare tangents. The segments keep its
    // address, so it has to live as long as they are used.
    KalOesEndcapProxy flat{ZyDbObjectId()};
    profile.segments()[0]->setEndcapProxy(&flat);
    second.setEndcapProxy(&flat);
    const ZyGePlane plane(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis);

    ZyGePlane end;
    ASSERT_EQ(KalOesMitreFactory::endMitre(&first, plane, KalOesMitreFactory::kStandard)->getMitrePlane(end),
              Hosk::eOk);
    // The directions +X and +Y add up to (1, 1, 0), and the plane goes through the corner at (4,
    // 0, 0).
    EXPECT_TRUE(end.normal().isEqualTo(ZyGeVector3d(1, 1, 0).normal()));
    EXPECT_NEAR(end.signedDistanceTo(ZyGePoint3d(4, 0, 0)), 0.0, 1e-12);
    ZyGePlane start;
    ASSERT_EQ(KalOesMitreFactory::startMitre(&second, plane, KalOesMitreFactory::kStandard)->getMitrePlane(start),
              Hosk::eOk);
    // Both segments are cut by the same plane, with each normal pointing out of its own segment:
    // forward at the end of the first, backward at the start of the second.
    EXPECT_TRUE(start.normal().isEqualTo(-end.normal()));

    // Offsets 0 and 2: the second tangent line moves 2 to its right seen from the normal, to x = 2.
    KalOesEndcapProxy standingOut{ZyDbObjectId()};
    standingOut.returnOffset = 2.0;
    second.setEndcapProxy(&standingOut);
    ASSERT_EQ(KalOesMitreFactory::endMitre(&first, plane, KalOesMitreFactory::kStandard)->getMitrePlane(end),
              Hosk::eOk);
    // The first tangent stays on y = 0 and meets x = 2 at (2, 0, 0). A plane still going through
    // (4, 0, 0) would be about 1.41 away from that point. Only the position moves, the direction
    // of the cut stays the same.
    EXPECT_NEAR(end.signedDistanceTo(ZyGePoint3d(2, 0, 0)), 0.0, 1e-12);
    EXPECT_TRUE(end.normal().isEqualTo(ZyGeVector3d(1, 1, 0).normal()));
    // An unknown kind of mitre gives a null pointer, so a kind that is not fixed in the code must
    // be checked before the result is used.
    EXPECT_EQ(KalOesMitreFactory::endMitre(&first, plane, 4), nullptr);

    // A joint without a bend is cut square.
    KalOesProfile3d straight;
    ASSERT_EQ(straight.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(2, 0, 0)))),
              Hosk::eOk);
    ASSERT_EQ(straight.append(std::make_shared<KalOesSegment3d>(
                  std::make_unique<ZyGeLineSeg3d>(ZyGePoint3d(2, 0, 0), ZyGePoint3d(5, 0, 0)))),
              Hosk::eOk);
    ASSERT_EQ(KalOesMitreFactory::endMitre(straight.segments()[0].get(), plane, KalOesMitreFactory::kStandard)
                  ->getMitrePlane(end),
              Hosk::eOk);
    // Both tangents run along the same line and have no single meeting point, so the normal is the
    // tangent itself. These segments have no endcap proxy, and the mitre works without one.
    EXPECT_TRUE(end.normal().isEqualTo(ZyGeVector3d::kXAxis));
}
