// The house's plastered reveals where the house itself has none: a window in a curved cavity wall, whichever
// way the wall turns, and a window at a free end whose endcap style stops the plaster short of the wall's end.
// The reveals' wraps belong to the wall's layers, so they stand where the wall does.

#include "House.h"
#include "KalEveryClass.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Profiles/KalGePolyline2d.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Vertex.h"

#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kVolumeNear = 1e-3;
constexpr double kSill = 900.0;
constexpr double kWindowWidth = 1000.0;
constexpr double kWindowHeight = 1200.0;
// The cavity wall's depth, from its baseline on the inside face to the brick's outer face.
constexpr double kCavityWallDepth = 315.0;

// The wall's component bodies in world coordinates, with the openings cut and wrapped or with none cut.
std::vector<Moldex::Body> bodiesOf(ZyDbObjectId wallId, bool cut)
{
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    EXPECT_EQ(wall.openStatus(), Hosk::eOk);
    KalWallBodySwitches switches;
    switches.cutOpenings = cut;
    switches.applyOpeningEndcaps = cut;
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    EXPECT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
    ZyGeMatrix3d ecs;
    wall->getEcs(ecs);
    std::vector<Moldex::Body> inWorld;
    for (const auto& body : bodies) {
        inWorld.push_back(body != nullptr ? *body : Moldex::Body());
        inWorld.back().transform(Moldex::toMoldex(ecs));
    }
    return inWorld;
}

// What each wrapped layer has outside the wall's bodies before any opening was cut.
std::vector<Moldex::Body> outsideTheWall(ZyDbObjectId wallId)
{
    Moldex::Body whole;
    for (const Moldex::Body& body : bodiesOf(wallId, false)) {
        whole += body;
    }
    std::vector<Moldex::Body> outside = bodiesOf(wallId, true);
    for (Moldex::Body& layer : outside) {
        layer -= whole;
    }
    return outside;
}

ZyDbObjectId pictureWindowStyle(House& house)
{
    return makeWindowStyle(house, L"Picture", KalArch::kWindowPicture);
}

} // namespace

// A curved cavity wall through (0, 3000), (-600, 1500) and (0, 0), or the other way round, with a window in
// its middle. Its baseline, the plaster's face, is the circle of radius 2175 about (1575, 1500), and the wall
// lies on the baseline's right: the brick's face is the circle of 2490 when the wall turns left, of 1860 when it
// turns right. The jambs' caps are laid out on the wall's circles in the plane of the cap, as straight
// lines across them, so on the convex face they may stand out by the sliver between a chord 12.5 long and its
// arc; nowhere more. Turning left, the wall has its brick on the side of its own right, outside its baseline's
// circle, and the brick's jamb wraps must keep within the brick's face beside the window there too.
TEST(HouseReveals, TheJambsOfAWindowInACurvedWallAreWrappedWithinTheWallWhicheverWayItTurns)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kCentreX = 1575.0;
    constexpr double kCentreY = 1500.0;
    constexpr double kBaselineRadius = 2175.0;
    constexpr double kSliver = 5.0;
    for (const bool turningLeft : {true, false}) {
        SCOPED_TRACE(turningLeft ? "turning left" : "turning right");
        const double innerRadius = turningLeft ? kBaselineRadius : kBaselineRadius - kCavityWallDepth;
        const double outerRadius = innerRadius + kCavityWallDepth;
        House house;
        const HouseStyles styles = makeWallStyles(house);
        const ZyDbObjectId layer = house.layer(L"Walls", 7);
        const ZyGePoint3d north(0.0, 3000.0, 0.0);
        const ZyGePoint3d south(0.0, 0.0, 0.0);
        const ZyDbObjectId wall = addWall(house, styles.exterior, layer, [&](KalDbWall& made) {
            const ZyGeCircArc3d arc(turningLeft ? north : south, ZyGePoint3d(-600.0, 1500.0, 0.0),
                                    turningLeft ? south : north);
            return made.set(arc, ZyGeVector3d::kZAxis);
        });
        addWindow(house, wall, layer, pictureWindowStyle(house), {1000.0, kSill, kWindowWidth, kWindowHeight});
        ASSERT_FALSE(house.failed);
        double farthest = 0.0;
        for (const Moldex::Body& outside : outsideTheWall(wall)) {
            for (const Moldex::Vertex* vertex = outside.vertexList(); vertex != nullptr; vertex = vertex->next()) {
                const double radius = std::hypot(vertex->point().x - kCentreX, vertex->point().y - kCentreY);
                farthest = std::max({farthest, radius - outerRadius, innerRadius - radius});
            }
        }
        EXPECT_LT(farthest, kSliver);
    }
}

// The standard endcap style, which closes the cavity wall's free ends, here stops the plaster 50 short of each
// end. A window whose frame's outside stands 10 from the wall's end wraps its reveals as it does anywhere, but
// within those 50 the sill's and the head's plaster wrap keeps to where the wall is: it covers the block and
// stands nowhere in the depth of the plaster that the endcap leaves out.
TEST(HouseReveals, AWindowAtAFreeEndThatRecessesThePlasterWrapsNothingWhereThePlasterStops)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    House house;
    const HouseStyles styles = makeWallStyles(house);
    {
        ZyDbObjectPointer<KalDbEndcapStyle> endcap(KalDictEndcapStyle::getStandardEndcapStyle(&house.database),
                                                   ZyDb::kForWrite);
        ASSERT_EQ(endcap.openStatus(), Hosk::eOk);
        // In the plaster's width: back 4 widths, 50, across, and out to the end again.
        ZyGePoint2dArray vertices;
        for (const ZyGePoint2d& point :
             {ZyGePoint2d(0.0, 0.0), ZyGePoint2d(-4.0, 0.0), ZyGePoint2d(-4.0, 1.0), ZyGePoint2d(0.0, 1.0)}) {
            vertices.append(point);
        }
        auto recess = std::make_unique<KalGePolyline2d>();
        ASSERT_EQ(recess->addSegmentsFrom(vertices), Hosk::eOk);
        ASSERT_EQ(endcap->endcapStyleImp()->removeCapAt(0), Hosk::eOk);
        ASSERT_EQ(endcap->addCap(recess, 0), Hosk::eOk);
    }
    const ZyDbObjectId layer = house.layer(L"Walls", 7);
    const ZyDbObjectId wall = addStraightWall(house, styles.exterior, layer, {3000.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
    // The frame is 50 wide outside the window.
    addWindow(house, wall, layer, pictureWindowStyle(house),
              {3000.0 - 60.0 - kWindowWidth, kSill, kWindowWidth, kWindowHeight});
    ASSERT_FALSE(house.failed);
    for (const Moldex::Body& outside : outsideTheWall(wall)) {
        EXPECT_NEAR(outside.volume(), 0.0, kVolumeNear);
    }
}
