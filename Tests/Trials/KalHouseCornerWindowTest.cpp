// The house's corner window, which turns the north-east corner from the east wall into the north wall: built
// with the house, and still a corner window of the same width once the saved drawing is opened again. Both
// cavity walls are 315 deep with their baselines on the inside, so their centre lines meet at
// (10157.5, 7157.5), and each leg of 1200 runs on by the half depth of the other wall, 157.5, to that corner.

#include "House.h"
#include "KalEveryClass.h"
#include "KalTempFolder.h"

#include "KalOpeningEndcaps/KalOesWallData.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "HoskDrawing.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Vertex.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNear = 1e-6;
// Volumes of a few hundred thousand cubic millimetres, summed over pieces.
constexpr double kVolumeNear = 1e-3;
// Both legs with the corner's extension on each wall.
constexpr double kCornerWindowWidth = 2 * (1200.0 + 157.5);

// The cavity walls' baselines are their inside faces, with the wall on the right.
constexpr double kCavityWallDepth = 315.0;

// Every component body of the wall, with its openings cut and wrapped, lies within the wall: across it and
// between its lowest and highest point.
void expectBodiesWithinTheWall(ZyDbObjectId wallId)
{
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    ASSERT_EQ(wall.openStatus(), Hosk::eOk);
    double lowest = 0.0;
    double highest = 0.0;
    wall->getMinAndMaxHeight(lowest, highest);
    KalWallBodySwitches switches;
    switches.cutOpenings = true;
    switches.applyOpeningEndcaps = true;
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    ASSERT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
    ASSERT_FALSE(bodies.empty());
    for (const auto& body : bodies) {
        ASSERT_NE(body, nullptr);
        for (const Moldex::Vertex* vertex = body->vertexList(); vertex != nullptr; vertex = vertex->next()) {
            EXPECT_GE(vertex->point().y, -kCavityWallDepth - kNear);
            EXPECT_LE(vertex->point().y, kNear);
            EXPECT_GE(vertex->point().z, lowest - kNear);
            EXPECT_LE(vertex->point().z, highest + kNear);
        }
    }
}

void expectTheCornerWindow(ZyDbDatabase& database)
{
    int corners = 0;
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForRead);
    ASSERT_EQ(space.openStatus(), Hosk::eOk);
    for (const ZyDbObjectId id : space->entityIds()) {
        ZyDbObjectPointer<KalDbWindow> window(id, ZyDb::kForRead);
        if (window.openStatus() != Hosk::eOk || !window->getCornerWindowFlag())
            continue;
        ++corners;
        const KalWindowWallCornerInfo* corner = nullptr;
        ASSERT_TRUE(window->isCornerWindow(corner));
        EXPECT_NEAR(window->width(), kCornerWindowWidth, kNear);
        // The corner is kept in the window's coordinates.
        ZyGeMatrix3d ecs;
        window->getEcs(ecs);
        const ZyGePoint3d cornerInWorld = ZyGePoint3d(corner->cornerPoint).transformBy(ecs);
        EXPECT_NEAR(cornerInWorld.x, 10157.5, kNear);
        EXPECT_NEAR(cornerInWorld.y, 7157.5, kNear);
        // Both walls wrap the window's edges where it stands in them, its outline turned round the corner in
        // the wall it turns onto.
        const ZyDbObjectId currentWall = corner->currentWallId;
        const ZyDbObjectId connectedWall = corner->connectedWallId;
        static_cast<void>(window.close());
        expectBodiesWithinTheWall(currentWall);
        expectBodiesWithinTheWall(connectedWall);
    }
    EXPECT_EQ(corners, 1);
}

TEST(HouseCornerWindow, TurnsTheNorthEastCornerAndStaysThereWhenOpenedAgain)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    KalTempFolder folder;
    const std::filesystem::path file = folder / "house.pmf";
    {
        House house;
        makeHouse(house);
        ASSERT_FALSE(house.failed);
        expectTheCornerWindow(house.database);
        ASSERT_EQ(house.database.saveAs(file), Hosk::eOk);
    }
    HoskDrawing drawing(file);
    expectTheCornerWindow(drawing.database());
}

// The house's cavity wall style round a corner of its own: an east wall running north into a north wall running
// west, the inside faces 3000 long, and a corner window like the house's round their inner corner.
struct CavityCorner {
    House house;
    ZyDbObjectId east;
    ZyDbObjectId north;

    // The north wall: of the east wall's style, or the house's stud partition, centred on the line where the
    // east wall ends.
    enum class North { kCavity, kPartition };

    // The return offset is given to the standard endcap style, which closes the walls' free ends.
    explicit CavityCorner(double endcapReturnOffset = 0.0, North northWall = North::kCavity)
    {
        const HouseStyles styles = makeWallStyles(house);
        if (endcapReturnOffset != 0.0) {
            ZyDbObjectPointer<KalDbEndcapStyle> endcap(KalDictEndcapStyle::getStandardEndcapStyle(&house.database),
                                                       ZyDb::kForWrite);
            EXPECT_EQ(endcap.openStatus(), Hosk::eOk);
            endcap->setReturnOffset(endcapReturnOffset);
        }
        const ZyDbObjectId layer = house.layer(L"Walls", kWallColour);
        east = addStraightWall(house, styles.exterior, layer, {kCorner, 0.0, 0.0}, {kCorner, kCorner, 0.0});
        north = addStraightWall(house, northWall == North::kCavity ? styles.exterior : styles.partition, layer,
                                {kCorner, kCorner, 0.0}, {0.0, kCorner, 0.0});
        const ZyDbObjectId picture = makeWindowStyle(house, L"Corner picture", KalArch::kWindowPicture);
        addCornerWindow(house, east, layer, picture, {kCorner - kLeg, kSill, kLeg, kLeg, kLeg});
    }

    // One layer of the wall in world coordinates, with its openings cut and wrapped, inside the world box.
    Moldex::Body layerIn(ZyDbObjectId wallId, std::size_t layer, const ZyGePoint3d& low, const ZyGePoint3d& high)
    {
        ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
        EXPECT_EQ(wall.openStatus(), Hosk::eOk);
        KalWallBodySwitches switches;
        switches.cutOpenings = true;
        switches.applyOpeningEndcaps = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        EXPECT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        if (layer >= bodies.size() || bodies[layer] == nullptr) {
            ADD_FAILURE() << "no body for layer " << layer;
            return Moldex::Body();
        }
        ZyGeMatrix3d ecs;
        wall->getEcs(ecs);
        Moldex::Body inWorld = *bodies[layer];
        inWorld.transform(Moldex::toMoldex(ecs));
        inWorld *= Moldex::Body::box(Moldex::toMoldex(low), Moldex::toMoldex(high) - Moldex::toMoldex(low));
        return inWorld;
    }

    double volumeIn(ZyDbObjectId wallId, std::size_t layer, const ZyGePoint3d& low, const ZyGePoint3d& high)
    {
        return layerIn(wallId, layer, low, high).volume();
    }

    static constexpr double kCorner = 3000.0;
    static constexpr std::int16_t kWallColour = 7;
    static constexpr double kLeg = 1200.0;
    static constexpr double kSill = 900.0;
};

// The plaster of the cavity wall lies 12.5 deep on the block, which is 100 deep; round a reveal the block stops
// 12.5 short and the plaster covers its end. The window's frame, 50 wide, stands outside its opening, so the
// wall is cut from 850 to 2150.
constexpr std::size_t kPlaster = 0;
constexpr std::size_t kBlock = 1;
constexpr double kPlasterDepth = 12.5;
constexpr double kInnerLayersDepth = 112.5;
constexpr double kCutSill = 850.0;
constexpr double kCutHead = 2150.0;

// Beyond the inner corner the inner layers of the two walls meet on the mitre, in the square of 112.5 where
// each wall runs on past its end. Each wall wraps its own half of the square, so that there, as along each
// leg, the plaster covers the block at the sill and the head: the two walls' plaster fills the square 12.5
// deep, and below it the block and the plaster stand as they do in the rest of the wall.
void expectTheWrapInTheInnerCorner(CavityCorner& corner)
{
    constexpr double kCorner = CavityCorner::kCorner;
    // In plan the plaster of the two walls meets in the square of its own depth at the corner; the block takes
    // the rest.
    constexpr double kSquare = kInnerLayersDepth * kInnerLayersDepth;
    constexpr double kPlasterCorner = kPlasterDepth * kPlasterDepth;
    struct Band {
        const char* edge;
        double bottom;
        double top;
        double plaster; // of both walls together, in the square
        double block;
    };
    const Band bands[] = {
        {"under the sill's plaster", kCutSill - 2 * kPlasterDepth, kCutSill - kPlasterDepth,
         kPlasterCorner * kPlasterDepth, (kSquare - kPlasterCorner) * kPlasterDepth},
        {"the sill's plaster", kCutSill - kPlasterDepth, kCutSill, kSquare * kPlasterDepth, 0.0},
        {"the head's plaster", kCutHead, kCutHead + kPlasterDepth, kSquare * kPlasterDepth, 0.0},
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(band.edge);
        const ZyGePoint3d low(kCorner, kCorner, band.bottom);
        const ZyGePoint3d high(kCorner + kInnerLayersDepth, kCorner + kInnerLayersDepth, band.top);
        const double plaster =
            corner.volumeIn(corner.east, kPlaster, low, high) + corner.volumeIn(corner.north, kPlaster, low, high);
        const double block =
            corner.volumeIn(corner.east, kBlock, low, high) + corner.volumeIn(corner.north, kBlock, low, high);
        EXPECT_NEAR(plaster, band.plaster, kVolumeNear);
        EXPECT_NEAR(block, band.block, kVolumeNear);
    }
}

TEST(HouseCornerWindow, TheWrapOfSillAndHeadRunsIntoTheInnerCornerOfTheMitre)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    CavityCorner corner;
    ASSERT_FALSE(corner.house.failed);
    expectTheWrapInTheInnerCorner(corner);
}

// The return offset of the endcap style that closes a wall's free end lengthens the planes that trim the wrap at
// both ends, but a joined end has no endcap: there the wrap still stops where the wall's own body does, on the
// mitre, and neither wall's wrap reaches into the other's half of the square.
TEST(HouseCornerWindow, TheReturnOffsetOfTheFreeEndsLeavesTheWrapInTheInnerCornerAsItIs)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kReturnOffset = 50.0;
    CavityCorner corner(kReturnOffset);
    ASSERT_FALSE(corner.house.failed);
    expectTheWrapInTheInnerCorner(corner);
}

// A stud partition, 100 thick and centred on the line where the east wall ends, turns the corner instead. Its
// board, of the plaster's priority, meets the east wall's plaster on a mitre from (3000, 2950) to
// (3012.5, 2962.5): the cleanup cuts the plaster back 50 short of the wall's end, while the block runs on to it.
// Along the last 50 of the leg the sill's and the head's plaster wrap stays within the east wall's own body:
// within the plaster's depth it keeps to the half of the mitre square that is left of the plaster, and it
// stands nowhere in the partition's board. Nearer the window's middle it covers the plaster's depth whole.
TEST(HouseCornerWindow, TheWrapStaysWithinTheWallWhereTheCleanupCutsALayerBack)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    CavityCorner corner(0.0, CavityCorner::North::kPartition);
    ASSERT_FALSE(corner.house.failed);
    constexpr double kCorner = CavityCorner::kCorner;
    constexpr double kCutBack = 50.0;
    constexpr double kPartitionBoard = 0;
    // The plaster left of the mitre, and of the board, in each band 12.5 high.
    constexpr double kMitreHalf = kPlasterDepth * kPlasterDepth / 2.0 * kPlasterDepth;
    struct Band {
        const char* edge;
        double bottom;
    };
    const Band bands[] = {
        {"under the sill's plaster", kCutSill - 2 * kPlasterDepth},
        {"the sill's plaster", kCutSill - kPlasterDepth},
        {"the head's plaster", kCutHead},
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(band.edge);
        const double top = band.bottom + kPlasterDepth;
        const ZyGePoint3d low(kCorner, kCorner - kCutBack, band.bottom);
        const ZyGePoint3d high(kCorner + kPlasterDepth, kCorner, top);
        const Moldex::Body plaster = corner.layerIn(corner.east, kPlaster, low, high);
        EXPECT_NEAR(plaster.volume(), kMitreHalf, kVolumeNear);
        Moldex::Body shared = plaster;
        shared *= corner.layerIn(corner.north, kPartitionBoard, low, high);
        EXPECT_NEAR(shared.volume(), 0.0, kVolumeNear);
        // The 100 of the leg before the cut-back part.
        const ZyGePoint3d lowBefore(kCorner, kCorner - kCutBack - 100.0, band.bottom);
        const ZyGePoint3d highBefore(kCorner + kPlasterDepth, kCorner - kCutBack, top);
        EXPECT_NEAR(corner.volumeIn(corner.east, kPlaster, lowBefore, highBefore),
                    kPlasterDepth * 100.0 * kPlasterDepth, kVolumeNear);
    }
}

// Should the modeler fail on any Boolean of the trims at the joined end, the wrap is cut at the end planes
// alone, as at a free end, and kept. A box stands where the wrap of the sill does over the plaster and the
// block, from 100 before the east wall's end to 112.5 beyond it, 12.5 high; in the wall's own coordinates the
// wall runs along x to its end at 3000 with the plaster and the block at y -112.5 to 0. Cut at the end plane
// it keeps 100 x 112.5. Trimmed at the cavity corner it keeps as well the half of the square beyond the end
// that the wall's own body fills up to the mitre; at the partition it loses the plaster's depth between the
// mitre and the end, 50 x 12.5 less the half of the mitre square left to the plaster, and keeps the block's run
// on to the partition's outer face, 100 x 50 beyond the end. Where only the wall's own body cannot be made, the
// wrap is cut at the end plane there and the plaster's cut-back still comes off; where only the cut-back cannot,
// the wrap keeps the plaster's depth up to the end and the block's run-on.
TEST(HouseCornerWindow, AFailedBooleanOfTheTrimsAtAJointCutsTheWrapAtTheEndPlanes)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kEnd = CavityCorner::kCorner;
    constexpr double kHigh = kPlasterDepth;
    constexpr double kPlaneCut = 100.0 * kInnerLayersDepth * kHigh;
    constexpr double kPlasterCutBack = (50.0 * kPlasterDepth - kPlasterDepth * kPlasterDepth / 2.0) * kHigh;
    constexpr double kBlockRunOn = 50.0 * (kInnerLayersDepth - kPlasterDepth) * kHigh;
    struct Joint {
        const char* north;
        CavityCorner::North wall;
        double trimmed;
        // What a failure may leave besides the cut at the end planes alone.
        std::vector<double> alsoSound;
    };
    const Joint joints[] = {
        {"cavity", CavityCorner::North::kCavity, kPlaneCut + kInnerLayersDepth * kInnerLayersDepth / 2.0 * kHigh, {}},
        {"partition",
         CavityCorner::North::kPartition,
         kPlaneCut - kPlasterCutBack + kBlockRunOn,
         {kPlaneCut - kPlasterCutBack, kPlaneCut + kBlockRunOn}},
    };
    for (const Joint& joint : joints) {
        SCOPED_TRACE(joint.north);
        CavityCorner corner(0.0, joint.wall);
        ASSERT_FALSE(corner.house.failed);
        ZyDbObjectPointer<KalDbWall> wall(corner.east, ZyDb::kForWrite);
        ASSERT_EQ(wall.openStatus(), Hosk::eOk);
        KalWallBodySwitches switches;
        KalOesWallData::ComponentBodies bodies;
        ASSERT_EQ(wall->wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
        const Moldex::Body wrap = Moldex::Body::box({kEnd - 100.0, -kInnerLayersDepth, kCutSill - kPlasterDepth},
                                                    {100.0 + kInnerLayersDepth, kInnerLayersDepth, kHigh});
        // The trims' bodies are made on first use, so every run starts from new wall data.
        const auto clipped = [&](long failing) {
            const KalOesWallData data(bodies, true, wall.object(), nullptr, nullptr, nullptr, false);
            Moldex::Body body = wrap;
            Moldex::armBooleanFault(failing);
            try {
                data.clipBody(body);
            } catch (const Moldex::ErrorCode&) {
                ADD_FAILURE() << "the wrap was lost when Boolean " << failing << " failed";
                body.init();
            }
            Moldex::armBooleanFault(0);
            return body.volume();
        };
        EXPECT_NEAR(clipped(0), joint.trimmed, kVolumeNear);
        Moldex::armBooleanFault(0);
        const KalOesWallData counting(bodies, true, wall.object(), nullptr, nullptr, nullptr, false);
        Moldex::Body counted = wrap;
        counting.clipBody(counted);
        const long booleans = Moldex::booleansSinceArmed();
        ASSERT_GT(booleans, 2);
        // The first Boolean trims the wrap to the wall's height and thickness, before any trim at the joint.
        for (long failing = 2; failing <= booleans; ++failing) {
            SCOPED_TRACE(failing);
            const double volume = clipped(failing);
            // Where nothing was cut back, a failure in finding what was leaves the trim at the end as it is.
            const bool alsoSound = std::any_of(joint.alsoSound.begin(), joint.alsoSound.end(),
                                               [&](double sound) { return std::fabs(volume - sound) <= kVolumeNear; });
            if (std::fabs(volume - joint.trimmed) > kVolumeNear && !alsoSound) {
                EXPECT_NEAR(volume, kPlaneCut, kVolumeNear);
            }
        }
        EXPECT_NEAR(clipped(2), kPlaneCut, kVolumeNear);
    }
}

} // namespace
