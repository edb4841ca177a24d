// Cutting a wall's openings out of its component bodies, plain and wrapped with endcaps, through the wall's
// own component bodies and through the cutter.
#include "../KalOpening/KalOpeningFixture.h"
#include "KalPolylineThrough.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalInstanceBasedValue.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "KalOpeningShapes/KalOpenShape.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "ZyGeCircArc3d.h"

#include <array>
#include <cmath>

using namespace KalOpeningTest;

namespace {

// An absolute tolerance on volumes in the tens of thousands, so roughly eleven digits have to
// agree. The wall far from the origin uses a wider one.
constexpr double kVolumeTolerance = 1e-6;

// Only the endcap switch varies, so any difference between two results of the same wall comes from
// the endcaps alone.
KalWallBodySwitches cutSwitches(bool endcaps)
{
    KalWallBodySwitches switches;
    switches.cutOpenings = true;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = endcaps;
    return switches;
}

// The result has one entry for each component, in order. A missing body counts as 0 instead of
// being left out, so the index still names the component. Bodies that exist must also be valid,
// since a broken body could happen to have the right volume.
std::vector<double> volumes(KalScene& scene, ZyDbObjectId wallId, bool endcaps, Hosk::ErrorStatus expected = Hosk::eOk)
{
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, cutSwitches(endcaps)), expected);
    });
    std::vector<double> result;
    for (const auto& body : bodies) {
        result.push_back(body != nullptr ? body->volume() : 0.0);
        if (body != nullptr) {
            EXPECT_TRUE(body->isValid());
        }
    }
    return result;
}

// A style of two layers, 4 and 2 wide, across the wall from its baseline.
ZyDbObjectId twoLayerStyle(KalScene& scene)
{
    return scene.addWith<KalDbWallStyle>([](KalDbWallStyle& style) {
        // The offset is where each layer's edge lies across the wall and moves on by the layer's
        // width: the first layer covers -3 to 1 and the second 1 to 3, together the wall's full
        // width of 6.
        double offset = -3.0;
        for (const double width : {4.0, 2.0}) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setWidth(KalInstanceBasedValue(width, 0.0, KalInstanceBasedValue::kAdd, false));
            component->position()->setEdgeOffset(
                KalInstanceBasedValue(offset, 0.0, KalInstanceBasedValue::kAdd, false));
            offset += width;
            EXPECT_EQ(style.wallStyleImp()->addComponent(component), Hosk::eOk);
        }
    });
}

// The cap is a triangle 6 along the wall's width and 3 deep, with an area of 6 x 3 / 2 = 9; the
// volumes expected below rest on that figure. Its height equals the width of the standard wall, so
// the 3 and the 9 hold there unscaled. The other three edges are straight.
ZyDbObjectId pointedStartJambStyle(KalScene& scene)
{
    const ZyDbObjectId pointed = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle& style) {
        std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {3, 3}, {0, 6}});
        EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
    });
    const ZyDbObjectId straight = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    return scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(pointed, straight, straight, straight), Hosk::eOk);
    });
}

// The fixture's wall 120 x 96 x 6 with the drawing's standard style: one component across the whole wall.
ZyDbObjectId styledWall(KalScene& scene)
{
    const ZyDbObjectId wallId = standardWall(scene);
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        EXPECT_EQ(wall.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
    return wallId;
}

// The style belongs to the anchor that ties the opening to the wall, not to the opening, so the
// anchor is what has to be opened for writing.
void setOpeningEndcapStyle(KalScene& scene, ZyDbObjectId openingId, ZyDbObjectId styleId)
{
    scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, openingId), [&](KalDbAnchorOpeningBaseToWall& anchor) {
        EXPECT_EQ(anchor.setOpeningEndcapStyleId(styleId), Hosk::eOk);
    });
}

} // namespace

// The hole is 36 x 48 in both layers. The layer 4 wide keeps 46080 - 6912 = 39168 and the layer 2
// wide keeps 23040 - 3456 = 19584. Wrapping must give the same figures as the plain cut here.
TEST(KalWallBodyOpeningCutter, PlainAndEndcapCutsTakeTheHoleOutOfEveryComponent)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    scene.edit<KalDbWall>(wallId,
                          [&](KalDbWall& wall) { EXPECT_EQ(wall.setStyleId(twoLayerStyle(scene)), Hosk::eOk); });
    anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    for (const bool endcaps : {false, true}) {
        SCOPED_TRACE(endcaps);
        const std::vector<double> cut = volumes(scene, wallId, endcaps);
        ASSERT_EQ(cut.size(), 2u);
        EXPECT_NEAR(cut[0], 39168.0, kVolumeTolerance);
        EXPECT_NEAR(cut[1], 19584.0, kVolumeTolerance);
    }
}

// An opening down to the floor opens the wall's bottom face: 69120 less 36 x 84 x 6.
TEST(KalWallBodyOpeningCutter, AnOpeningAtTheFloorTakesItsHoleOutOfTheWallsFoot)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    anchoredOpening(scene, wallId, 42.0, 0.0, 36.0, 84.0);
    for (const bool endcaps : {false, true}) {
        SCOPED_TRACE(endcaps);
        const std::vector<double> cut = volumes(scene, wallId, endcaps);
        ASSERT_EQ(cut.size(), 1u);
        // The hole is 18144 in volume, and 69120 - 18144 = 50976.
        EXPECT_NEAR(cut[0], 50976.0, kVolumeTolerance);
    }
}

// The openings run from 42 to 78 and from 60 to 96, so together they take 54 x 48 x 6 = 15552 and
// leave 53568. Counting the shared 18 twice would leave only 48384. The order of adding is turned
// round because the openings may be cut one after the other, and the result must not depend on
// which comes first.
TEST(KalWallBodyOpeningCutter, OverlappingHolesLeaveTheWallOnceInEitherOrder)
{
    for (const bool reversed : {false, true}) {
        KalScene scene;
        const ZyDbObjectId wallId = styledWall(scene);
        if (reversed) {
            anchoredOpening(scene, wallId, 60.0, 24.0, 36.0, 48.0);
            anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
        } else {
            anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
            anchoredOpening(scene, wallId, 60.0, 24.0, 36.0, 48.0);
        }
        const std::vector<double> cut = volumes(scene, wallId, true);
        ASSERT_EQ(cut.size(), 1u);
        EXPECT_NEAR(cut[0], 53568.0, kVolumeTolerance);
    }
}

// Three amounts matter: the hole itself, 36 x 48 x 6 = 10368, the clearance cut beside it and the
// cap put back into that clearance. The net loss at the jamb is 18 - 9 = 9 over the height of 48,
// so 432 more than the plain cut.
TEST(KalWallBodyOpeningCutter, APointedJambTakesItsCapShapeOutOfTheWallEnd)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    setOpeningEndcapStyle(scene, opening, pointedStartJambStyle(scene));
    // The clearance takes 3 x 6 along the start jamb and the pointed cap gives 9 of it back, over 48.
    const std::vector<double> wrapped = volumes(scene, wallId, true);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_NEAR(wrapped[0], 69120.0 - 10368.0 - 9.0 * 48.0, kVolumeTolerance);
    // The anchor still names the pointed style, but with the endcap switch off it must have no
    // effect.
    const std::vector<double> plain = volumes(scene, wallId, false);
    EXPECT_NEAR(plain[0], 69120.0 - 10368.0, kVolumeTolerance);
}

// Whichever Boolean fails while the pointed jamb is wrapped, the wall keeps a whole answer: the opening wrapped,
// the opening cut without its endcaps when they could not be built, or the component given up and the failure
// said; never a hole with a groove where a ring is missing, nor a lost component reported as success.
TEST(KalWallBodyOpeningCutter, AFailedBooleanCutsTheOpeningPlainOrSaysTheComponentWasLost)
{
    constexpr double kWrapped = 69120.0 - 10368.0 - 9.0 * 48.0;
    constexpr double kPlain = 69120.0 - 10368.0;
    // Every run builds its own scene, so nothing a failed run leaves behind, such as a half-cut
    // wall, can reach the next one.
    const auto cut = [&](long failing, long& booleans) {
        KalScene scene;
        const ZyDbObjectId wallId = styledWall(scene);
        const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
        setOpeningEndcapStyle(scene, opening, pointedStartJambStyle(scene));
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        Hosk::ErrorStatus status = Hosk::eOk;
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            // The fault is armed only round the call under test, after the wall and opening are
            // made, so that Booleans used in the setup are not counted. The count has to be read
            // before the fault is disarmed again.
            Moldex::armBooleanFault(failing);
            status = wall.wallImp()->getComponentBodies(bodies, cutSwitches(true));
            booleans = Moldex::booleansSinceArmed();
            Moldex::armBooleanFault(0);
        });
        // A lost component shows up as volume 0, whether its body is null or the list has the
        // wrong length.
        const double volume = bodies.size() == 1 && bodies[0] != nullptr ? bodies[0]->volume() : 0.0;
        return std::pair{status, volume};
    };
    long booleans = 0;
    // The run without a fault gives the volume to expect and also the number of Booleans, which
    // sets how far the loop below has to go.
    const auto [status, volume] = cut(0, booleans);
    ASSERT_EQ(status, Hosk::eOk);
    EXPECT_NEAR(volume, kWrapped, kVolumeTolerance);
    ASSERT_GT(booleans, 0);
    int plainCuts = 0;
    for (long failing = 1; failing <= booleans; ++failing) {
        SCOPED_TRACE(failing);
        // The count of a failing run is dropped, because a fallback may ask for a different number
        // of Booleans and must not move the end of the loop.
        long ignored = 0;
        const auto [failedStatus, failedVolume] = cut(failing, ignored);
        // A reported failure is accepted only together with the loss of the component. A status of
        // failure with some volume left, or success with volume 0, fails the test.
        if (failedStatus != Hosk::eOk) {
            EXPECT_NEAR(failedVolume, 0.0, kVolumeTolerance);
        } else if (std::fabs(failedVolume - kPlain) <= kVolumeTolerance) {
            ++plainCuts;
        } else {
            // Anything that is neither a reported loss nor the plain cut must be the full wrapped
            // result; a volume in between would mean a ring was left out after its clearance had
            // been cut.
            EXPECT_NEAR(failedVolume, kWrapped, kVolumeTolerance);
        }
    }
    // The sweeps of the caps are among the Booleans, and each of their failures leaves the plain cut.
    EXPECT_GT(plainCuts, 0);
}

// A window whose anchor names no style takes the wall style's window default, not the bare opening's. The
// standard window style's rough opening is 2 larger on every side, 40 x 52, so the pointed jamb gives 9 x 52 back.
TEST(KalWallBodyOpeningCutter, AWindowTakesTheWallStylesWindowDefault)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    const ZyDbObjectId windowId = scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
        EXPECT_EQ(window.setStyleId(KalDictWindowStyle::getStandardWindowStyle(scene.database())), Hosk::eOk);
        EXPECT_EQ(window.setWidth(36.0), Hosk::eOk);
        EXPECT_EQ(window.setHeight(48.0), Hosk::eOk);
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        // This is a plain pointer into the object that the anchor variable owns. The curve and
        // distances are set through it before the anchor is handed to the window, and only then
        // can the window take its place from the anchor.
        auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        wallAnchor->setCurveId(wallId);
        wallAnchor->anchorX().setDistance(42.0);
        wallAnchor->anchorZ().setDistance(24.0);
        EXPECT_EQ(window.setAnchor(anchor), Hosk::eOk);
        EXPECT_EQ(window.updateFromAnchor(), Hosk::eOk);
    });
    ASSERT_FALSE(windowId.isNull());
    const ZyDbObjectId standardStyle = KalDictWallStyle::getStandardWallStyle(scene.database());
    const ZyDbObjectId pointed = pointedStartJambStyle(scene);
    // Before any default is changed the rough opening alone is missing: 69120 - 12480 = 56640.
    const double square = volumes(scene, wallId, true).at(0);
    EXPECT_NEAR(square, 69120.0 - 6.0 * 40.0 * 52.0, kVolumeTolerance);
    // The wall wears this same standard style, so the change reaches it without the wall being
    // edited. Setting the default for bare openings must leave the window's volume as it was.
    scene.edit<KalDbWallStyle>(standardStyle, [&](KalDbWallStyle& style) {
        EXPECT_EQ(style.setDefaultOpeningOpeningEndcapStyle(pointed), Hosk::eOk);
    });
    EXPECT_NEAR(volumes(scene, wallId, true).at(0), square, kVolumeTolerance);
    scene.edit<KalDbWallStyle>(standardStyle, [&](KalDbWallStyle& style) {
        EXPECT_EQ(style.setDefaultWindowOpeningEndcapStyle(pointed), Hosk::eOk);
    });
    // With the window default set, the jamb loses another 9 x 52 = 468, which leaves 56172.
    EXPECT_NEAR(volumes(scene, wallId, true).at(0), square - 9.0 * 52.0, kVolumeTolerance);
}

// Two cutters work on the same opening, one plain and one wrapping. The queries about edges answer
// only for openings that were wrapped, so the plain cutter must say no although it knows the wall
// has an opening.
TEST(KalWallBodyOpeningCutter, TheCutterAnswersForTheEdgesOfTheOpeningsItWrapped)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    const ZyDbObjectId style = pointedStartJambStyle(scene);
    setOpeningEndcapStyle(scene, opening, style);
    const ZyDbObjectId pointed = scene.read<KalDbOpeningEndcapStyle>(style)->startingEndcapId();

    auto wall = scene.read<KalDbWall>(wallId);
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    KalWallBodySwitches switches;
    ASSERT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
    KalWallBodyOpeningCutter plain(bodies, false, {opening}, wall.object(), nullptr, nullptr, nullptr, false, false);
    EXPECT_TRUE(plain.wallHasOpenings());
    ASSERT_EQ(plain.createWallOpenings(), Hosk::eOk);
    // The hole has been cut by now, and still there is no edge to report and no nearest opening.
    EXPECT_FALSE(plain.isOpeningInWall(opening));
    EXPECT_TRUE(plain.nearestOpening(ZyGePoint3d(40, -3, 40)).isNull());

    // The wrapping cutter gets a second set of bodies, so that it starts from the wall and not
    // from what the plain cutter has already worked on.
    std::vector<std::unique_ptr<Moldex::Body>> fresh;
    ASSERT_EQ(wall->wallImp()->getComponentBodies(fresh, switches), Hosk::eOk);
    KalWallBodyOpeningCutter wrapping(fresh, true, {opening}, wall.object(), nullptr, nullptr, nullptr, false, false);
    ASSERT_EQ(wrapping.createWallOpenings(), Hosk::eOk);
    EXPECT_TRUE(wrapping.isOpeningInWall(opening));
    EXPECT_EQ(wrapping.nearestOpening(ZyGePoint3d(40, -3, 40)), opening);
    // Near the start jamb, at x = 42 from 24 to 72.
    EXPECT_EQ(wrapping.nearestOpeningSegPos(opening, ZyGePoint3d(41, -3, 40)), 4);
    EXPECT_EQ(wrapping.nearestOpeningSegEndcap(opening, ZyGePoint3d(41, -3, 40)), pointed);
    // When the position is given, it decides and the point does not: the point lies beside the
    // pointed start jamb, but the answer is the sill's straight endcap.
    const int sill = 7;
    EXPECT_EQ(wrapping.nearestOpeningSegEndcap(opening, ZyGePoint3d(41, -3, 40), sill),
              KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
    // The caller owns the curve it gets back. It must run along the jamb itself, at x = 42, and
    // not through the query point at x = 41.
    const std::unique_ptr<ZyGeCurve3d> jamb = wrapping.nearestOpeningSeg(opening, ZyGePoint3d(41, -3, 40));
    ASSERT_NE(jamb, nullptr);
    EXPECT_NEAR(jamb->distanceTo(ZyGePoint3d(42, -3, 40)), 0.0, 1e-9);

    // The map is keyed by component, and the wall has one. The ring holds just the pointed cap, 9
    // x 48 = 432, since the three straight edges add no volume.
    KalWallBodyOpeningCutter::BodyMap rings;
    wrapping.endcapsBodiesForOpening(opening, rings);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0]->volume(), 9.0 * 48.0, kVolumeTolerance);
    // An id that is not one of the wrapped openings, here the wall's own, leaves the map empty.
    KalWallBodyOpeningCutter::BodyMap none;
    wrapping.endcapsBodiesForOpening(wallId, none);
    EXPECT_TRUE(none.empty());
}

namespace {

// A quarter circle of radius 100 about the origin, 96 high and 6 wide, with the standard style.
ZyDbObjectId curvedWall(KalScene& scene)
{
    // The centre line is 100 x pi / 2, about 157 long, which leaves room for both openings of the
    // test that uses this wall, at 20 to 44 and at 90 to 120.
    return scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        const ZyGeCircArc3d quarter(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 100.0, 0.0,
                                    M_PI / 2.0);
        EXPECT_EQ(wall.set(quarter, ZyGeVector3d::kZAxis), Hosk::eOk);
        EXPECT_EQ(wall.setBaseHeight(kWallHeight), Hosk::eOk);
        EXPECT_EQ(wall.setInstanceWidth(kWallWidth), Hosk::eOk);
        EXPECT_EQ(wall.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
}

// All four edges get the same cap, only 1 deep, so the material removed round a rectangle does not
// depend on which edge is which.
ZyDbObjectId pointedEverywhereStyle(KalScene& scene)
{
    const ZyDbObjectId pointed = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle& style) {
        std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {1, 3}, {0, 6}});
        EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
    });
    return scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(pointed, pointed, pointed, pointed), Hosk::eOk);
    });
}

} // namespace

// The round opening names the pointed style, yet its wrapped and plain volumes must agree, because
// its endcaps are left out in a curved wall.
TEST(KalWallBodyOpeningCutter, InACurvedWallOnlyRectangularOpeningsGetEndcaps)
{
    KalScene scene;
    const ZyDbObjectId wallId = curvedWall(scene);
    const ZyDbObjectId style = pointedEverywhereStyle(scene);
    const ZyDbObjectId round = anchoredOpening(scene, wallId, 20.0, 24.0, 24.0, 24.0);
    scene.edit<KalDbOpening>(
        round, [](KalDbOpening& opening) { EXPECT_EQ(opening.setShapeType(KalOpenShape::kRound), Hosk::eOk); });
    setOpeningEndcapStyle(scene, round, style);
    const std::vector<double> plain = volumes(scene, wallId, false);
    const std::vector<double> wrapped = volumes(scene, wallId, true);
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_NEAR(wrapped[0], plain[0], kVolumeTolerance);

    // A rectangle in the same wall is wrapped: its pointed caps take material out of the wall ends round it.
    const ZyDbObjectId rectangle = anchoredOpening(scene, wallId, 90.0, 24.0, 30.0, 48.0);
    setOpeningEndcapStyle(scene, rectangle, style);
    const std::vector<double> bothPlain = volumes(scene, wallId, false);
    const std::vector<double> bothWrapped = volumes(scene, wallId, true);
    // The loss in a curved wall is not worked out here, so the test asks only for more than 1, far
    // above the tolerance. The round opening is in both volumes and cancels out, so the difference
    // comes from the rectangle; the round one beside it must not keep it from being wrapped.
    EXPECT_LT(bothWrapped[0], bothPlain[0] - 1.0);
}

// The four caps have the same shape, so volumes could not show a mix-up of edges; only the ids
// tell the endcaps apart.
TEST(KalWallBodyOpeningCutter, TheJambNearerTheWallStartKeepsTheStartStyleUnderEveryFlip)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    std::array<ZyDbObjectId, 4> endcaps;
    for (ZyDbObjectId& endcap : endcaps) {
        endcap = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle& style) {
            std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {1, 3}, {0, 6}});
            EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
        });
    }
    const ZyDbObjectId style = scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& created) {
        EXPECT_EQ(created.setAllEndcaps(endcaps[0], endcaps[1], endcaps[2], endcaps[3]), Hosk::eOk);
    });
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    setOpeningEndcapStyle(scene, opening, style);
    // The three low bits stand for the X, Y and Z flips, so the numbers 0 to 7 go through every
    // combination, with 0 as the unflipped case.
    for (int flips = 0; flips < 8; ++flips) {
        SCOPED_TRACE(flips);
        scene.edit<KalDbAnchorOpeningBaseToWall>(anchorOf(scene, opening), [&](KalDbAnchorOpeningBaseToWall& anchor) {
            anchor.setFlipX((flips & 1) != 0);
            anchor.setFlipY((flips & 2) != 0);
            anchor.setFlipZ((flips & 4) != 0);
        });
        // Changing the anchor is not enough: the opening has to be updated from it before the
        // cutter reads the opening, or the flips would not be tested.
        scene.edit<KalDbOpening>(opening, [](KalDbOpening& moved) { EXPECT_EQ(moved.updateFromAnchor(), Hosk::eOk); });
        auto wall = scene.read<KalDbWall>(wallId);
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        ASSERT_EQ(wall->wallImp()->getComponentBodies(bodies, KalWallBodySwitches()), Hosk::eOk);
        KalWallBodyOpeningCutter cutter(bodies, true, {opening}, wall.object(), nullptr, nullptr, nullptr, false,
                                        false);
        ASSERT_EQ(cutter.createWallOpenings(), Hosk::eOk);
        // The query points stay fixed in the world while the opening is flipped. The first is 1
        // before the jamb at x = 42 and halfway up; the second is 1 below the sill at 24, between
        // the jambs. Start and sill must therefore follow the place in the wall, not the opening's
        // own directions.
        EXPECT_EQ(cutter.nearestOpeningSegEndcap(opening, ZyGePoint3d(41, -3, 48)), endcaps[0]);
        EXPECT_EQ(cutter.nearestOpeningSegEndcap(opening, ZyGePoint3d(60, -3, 23)), endcaps[2]);
    }
}

// The cap is reached from the wall only through the anchor, the opening endcap style and the
// endcap style. Nothing on the wall, the opening or the anchor is edited, so the change has to
// travel up that whole chain for the cached bodies to be dropped.
TEST(KalWallBodyOpeningCutter, AChangedCapReachesTheWallsCachedBodies)
{
    KalScene scene;
    const ZyDbObjectId wallId = styledWall(scene);
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    const ZyDbObjectId style = pointedStartJambStyle(scene);
    setOpeningEndcapStyle(scene, opening, style);
    KalWallBodySwitches switches = cutSwitches(true);
    switches.useCache = true;
    // Both calls use the same switches with the cache on, so the second would return the first
    // result if the cache had not been told of the change.
    const auto cachedVolume = [&] {
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            EXPECT_EQ(wall.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        });
        return bodies.size() == 1 && bodies[0] != nullptr ? bodies[0]->volume() : 0.0;
    };
    // This call fills the cache with the pointed result, 69120 - 10368 - 432 = 58320.
    EXPECT_NEAR(cachedVolume(), 58320.0, kVolumeTolerance);
    const ZyDbObjectId pointed = scene.read<KalDbOpeningEndcapStyle>(style)->startingEndcapId();
    scene.edit<KalDbEndcapStyle>(pointed, [](KalDbEndcapStyle& endcap) {
        // The pointed cap goes first and a straight one takes its place for the same component, so
        // the wall should lose the bare hole only, which leaves 58752. Getting 58320 again would
        // mean stale bodies.
        EXPECT_EQ(endcap.removeCapAt(0), Hosk::eOk);
        std::unique_ptr<KalGePolyline2d> straight = polylineThrough({{0, 0}, {0, 6}});
        EXPECT_EQ(endcap.addCap(straight, 0), Hosk::eOk);
    });
    EXPECT_NEAR(cachedVolume(), 58752.0, kVolumeTolerance);
}

// Openings are placed along the wall, so turning and moving the wall must not change what is cut.
// A mix-up of world and wall coordinates would go unnoticed on a wall that lies along an axis near
// the origin, but not here.
TEST(KalWallBodyOpeningCutter, ATurnedWallFarFromTheOriginIsCutAlike)
{
    KalScene scene;
    const double angle = 0.7;
    const ZyGePoint3d start(5000.0, -3000.0, 10.0);
    const ZyGePoint3d end = start + ZyGeVector3d(std::cos(angle), std::sin(angle), 0.0) * kWallLength;
    const ZyDbObjectId wallId = wall(scene, start, end);
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& created) {
        EXPECT_EQ(created.setStyleId(KalDictWallStyle::getStandardWallStyle(scene.database())), Hosk::eOk);
    });
    const ZyDbObjectId opening = anchoredOpening(scene, wallId, 42.0, 24.0, 36.0, 48.0);
    setOpeningEndcapStyle(scene, opening, pointedStartJambStyle(scene));
    const std::vector<double> plain = volumes(scene, wallId, false);
    const std::vector<double> wrapped = volumes(scene, wallId, true);
    ASSERT_EQ(wrapped.size(), 1u);
    // The tolerance is a hundred times wider than elsewhere in these tests, because coordinates in
    // the thousands leave fewer digits for the small differences that make up the volume.
    EXPECT_NEAR(plain[0], 69120.0 - 10368.0, 1e-4);
    EXPECT_NEAR(wrapped[0], 69120.0 - 10368.0 - 9.0 * 48.0, 1e-4);
}
