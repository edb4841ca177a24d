// Body modifiers of walls: the solid kept as a mass element in the wall's coordinates, what it does to its
// component, the stored forms of every version, the mass-element conversions, scaling and copying.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "MassElements/KalDbMassElem.h"
#include "Modeler/KalBrepFacets.h"
#include "Moldex/Body.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalParamInfo.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr double kTolerance = 1e-6;

// A box 10 long, 2 deep and 2 high inside a wall of the standard style, which is 6 wide about its baseline.
Moldex::Body innerBox()
{
    return Moldex::Body::box({10.0, -1.0, 0.0}, {10.0, 2.0, 2.0});
}

struct ModifiedWall {
    KalScene scene;
    ZyDbObjectId wall;
    std::uint16_t component = 0;

    // A straight wall 100 long from (x, 0, 0) along X.
    explicit ModifiedWall(double x = 0.0)
    {
        const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(scene.database());
        wall = scene.addWith<KalDbWall>([&](KalDbWall& created) {
            EXPECT_EQ(created.set(ZyGePoint3d(x, 0, 0), ZyGePoint3d(x + 100, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(created.wallImp()->setStyleId(style), Hosk::eOk);
        });
        const ZyDbObjectPointer<KalDbWallStyle> opened(style, ZyDb::kForRead);
        component = opened->getComponentAt(0)->id();
    }

    void add(const Moldex::Body& body, KalWallCustomGeometry::OperationType operation)
    {
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            auto record = std::make_unique<KalWallCustomGeometryBody>();
            record->setComponentId(component);
            record->setOperationType(operation);
            ASSERT_EQ(record->setBody(body, true), Hosk::eOk);
            std::unique_ptr<KalWallCustomGeometry> base = std::move(record);
            ASSERT_EQ(edited.addCustomGeometryComponent(base), Hosk::eOk);
        });
    }

    double volume(bool applyBodyModifiers)
    {
        double total = 0.0;
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            KalWallBodySwitches switches;
            switches.applyBodyModifiers = applyBodyModifiers;
            std::vector<std::unique_ptr<Moldex::Body>> bodies;
            ASSERT_EQ(edited.wallImp()->getComponentBodies(bodies, switches), Hosk::eOk);
            for (const auto& body : bodies) {
                total += body != nullptr ? body->volume() : 0.0;
            }
        });
        return total;
    }

    // The solid of the wall's record at the index, in the wall's coordinates; empty when it has none.
    Moldex::Body storedBody(int index)
    {
        Moldex::Body body;
        const auto opened = scene.read<KalDbWall>(wall);
        const auto* record = KalWallCustomGeometryBody::cast(opened->getCustomGeometryComponent(index));
        EXPECT_NE(record, nullptr);
        if (record != nullptr) {
            EXPECT_EQ(record->getBody(body), Hosk::eOk);
        }
        return body;
    }
};

// A stored body modifier of an older version: the common fields, the version, then the facets or nothing.
ZyDbPmfFiler storedOldRecord(std::int16_t version, const KalBrepFacets* facets)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    filer.writeInt16(version);
    filer.writeUInt16(1);
    filer.writeUInt16(KalWallCustomGeometry::kSubtractive);
    filer.writeInt16(version);
    EXPECT_EQ(Kal::writeObject(&filer, facets), Hosk::eOk);
    filer.rewind();
    return filer;
}

} // namespace

TEST(KalWallCustomGeometryBody, AddsToOrCutsItsComponentAndMovesWithTheWallThroughSavingAndUndo)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    // A box beside the wall adds its volume; one inside it cuts it away.
    const Moldex::Body beside = Moldex::Body::box({10.0, 3.0, 0.0}, {10.0, 2.0, 2.0});
    const struct {
        Moldex::Body body;
        KalWallCustomGeometry::OperationType operation;
        double change;
    } rows[] = {{beside, KalWallCustomGeometry::kAdditive, 40.0},
                {innerBox(), KalWallCustomGeometry::kSubtractive, -40.0},
                {beside, KalWallCustomGeometry::kAdditiveCutByOpenings, 40.0}};
    for (const auto& row : rows) {
        ModifiedWall modified;
        const double plain = modified.volume(false);
        modified.add(row.body, row.operation);
        EXPECT_NEAR(modified.volume(true) - plain, row.change, kTolerance) << row.operation;
        EXPECT_NEAR(modified.volume(false), plain, kTolerance);

        modified.scene.saveAndReopen();
        EXPECT_NEAR(modified.volume(true) - plain, row.change, kTolerance);
        // The solid stands in the wall's coordinates: moving the wall moves it too.
        modified.scene.edit<KalDbWall>(modified.wall, [](KalDbWall& wall) {
            ZyGeMatrix3d move;
            move.setToTranslation(ZyGeVector3d(500, 200, 0));
            ASSERT_EQ(wall.transformBy(move), Hosk::eOk);
        });
        EXPECT_NEAR(modified.storedBody(0).interval().lower.x, row.body.interval().lower.x, kTolerance);
        EXPECT_NEAR(modified.volume(true) - plain, row.change, kTolerance);
    }
    ModifiedWall undone;
    const double plain = undone.volume(false);
    undone.add(innerBox(), KalWallCustomGeometry::kSubtractive);
    undone.scene.undo();
    EXPECT_NEAR(undone.volume(true), plain, kTolerance);
    undone.scene.redo();
    EXPECT_NEAR(undone.volume(true) - plain, -40.0, kTolerance);
}

TEST(KalWallCustomGeometryBody, WithoutAMassElementItHasNoBodyAndOlderRecordsReadTheirFacets)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalWallCustomGeometryBody empty;
    Moldex::Body body;
    EXPECT_EQ(empty.getBody(body), Hosk::eInvalidInput);
    EXPECT_EQ(empty.transformBy(ZyGeMatrix3d::kIdentity), Hosk::eInvalidInput);
    std::unique_ptr<KalDbMassElem> entity;
    EXPECT_EQ(empty.getBodyAsMassElement(entity), Hosk::eInvalidInput);
    EXPECT_EQ(entity, nullptr);
    EXPECT_EQ(empty.copyFrom(nullptr), Hosk::eInvalidInput);

    // A record of version 30 without its facets ends with no mass element.
    ZyDbPmfFiler none = storedOldRecord(30, nullptr);
    KalWallCustomGeometryBody withoutFacets;
    ASSERT_EQ(withoutFacets.pmfInFields(&none), Hosk::eOk);
    EXPECT_EQ(withoutFacets.massElement(), nullptr);
    EXPECT_EQ(withoutFacets.getBody(body), Hosk::eInvalidInput);

    // With facets, their body becomes the solid, and its faces are marked for materials.
    const KalBrepFacets facets(innerBox());
    ZyDbPmfFiler stored = storedOldRecord(35, &facets);
    KalWallCustomGeometryBody withFacets;
    ASSERT_EQ(withFacets.pmfInFields(&stored), Hosk::eOk);
    ASSERT_EQ(withFacets.getBody(body), Hosk::eOk);
    EXPECT_NEAR(body.volume(), 40.0, kTolerance);
    EXPECT_EQ(withFacets.operationType(), KalWallCustomGeometry::kSubtractive);

    // A newer version than this program knows is refused.
    ZyDbPmfFiler newer = storedOldRecord(71, nullptr);
    KalWallCustomGeometryBody refused;
    EXPECT_EQ(refused.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalWallCustomGeometryBody, TakesAMassElementIntoTheWallsCoordinatesAndGivesItBack)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ModifiedWall modified(1000.0);
    const ZyDbObjectId style = KalDictWallStyle::getStandardWallStyle(modified.scene.database());
    // A mass element standing at world x 1010 to 1020, with a style (any record serves here).
    KalDbMassElem placed;
    ASSERT_EQ(KalImpMassElemBRep::cast(placed.massElemImp())
                  ->setBody(Moldex::Body::box({0.0, -1.0, 0.0}, {10.0, 2.0, 2.0}), KalImpMassElemBRep::kLocalBody),
              Hosk::eOk);
    ZyGeMatrix3d there;
    there.setToTranslation(ZyGeVector3d(1010, 0, 0));
    ASSERT_EQ(placed.transformBy(there), Hosk::eOk);
    ASSERT_EQ(placed.setStyleId(style), Hosk::eOk);

    KalWallCustomGeometryBody record;
    const ZyGeMatrix3d wallEcs = modified.scene.read<KalDbWall>(modified.wall)->ecs();
    ASSERT_EQ(record.setBodyFromMassElement(placed, wallEcs.inverse()), Hosk::eOk);
    Moldex::Body body;
    ASSERT_EQ(record.getBody(body), Hosk::eOk);
    EXPECT_NEAR(body.interval().lower.x, 10.0, kTolerance); // 10 along the wall, which starts at 1000
    EXPECT_NEAR(body.interval().upper.x, 20.0, kTolerance);
    EXPECT_EQ(record.massElement()->styleId(), style);

    std::unique_ptr<KalDbMassElem> back;
    ASSERT_EQ(record.getBodyAsMassElement(back), Hosk::eOk);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->styleId(), style);
    Moldex::Body given;
    ASSERT_EQ(back->getBody(given), Hosk::eOk);
    EXPECT_NEAR(given.volume(), 40.0, kTolerance);
    EXPECT_NEAR(given.interval().lower.x, 10.0, kTolerance);

    // A copy holds a mass element of its own.
    KalWallCustomGeometryBody copy;
    ASSERT_EQ(copy.copyFrom(&record), Hosk::eOk);
    ASSERT_NE(copy.massElement(), nullptr);
    EXPECT_NE(copy.massElement(), record.massElement());
    ZyGeMatrix3d shift;
    shift.setToTranslation(ZyGeVector3d(5, 0, 0));
    ASSERT_EQ(copy.transformBy(shift), Hosk::eOk);
    ASSERT_EQ(record.getBody(body), Hosk::eOk);
    EXPECT_NEAR(body.interval().lower.x, 10.0, kTolerance);
    ASSERT_EQ(copy.getBody(body), Hosk::eOk);
    EXPECT_NEAR(body.interval().lower.x, 15.0, kTolerance);
}

TEST(KalWallCustomGeometryBody, ScalesUniformlyByTheFirstFactorAndPassesOnChangesOfItsMassElement)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalWallCustomGeometryBody record;
    ASSERT_EQ(record.setBody(innerBox(), false), Hosk::eOk);
    ZyGeMatrix3d stretch;
    stretch.entry[0][0] = 2.0;
    stretch.entry[1][1] = 3.0;
    stretch.entry[2][2] = 4.0;
    ASSERT_EQ(record.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
    Moldex::Body body;
    ASSERT_EQ(record.getBody(body), Hosk::eOk);
    EXPECT_NEAR(body.volume(), 40.0 * 8.0, 1e-6);
    EXPECT_NEAR(body.interval().lower.x, 20.0, kTolerance); // the box grew about the wall's origin
    EXPECT_NEAR(body.interval().upper.z, 4.0, kTolerance);

    KalParamContainer fromElement;
    fromElement.append(KalImpMassElemBRep::kBodyParam, KalImpMassElemBRep::desc(), 0, record.massElement());
    record.parameterChanged(fromElement);
    ASSERT_EQ(fromElement.count(), 2U);
    EXPECT_TRUE(
        fromElement.last()->is(KalWallCustomGeometryBody::desc(), KalWallCustomGeometryBody::kMassElementParam));
    KalParamContainer fromElsewhere;
    fromElsewhere.append(0, KalWallStyleComp::desc(), 0, nullptr);
    record.parameterChanged(fromElsewhere);
    EXPECT_EQ(fromElsewhere.count(), 1U);
}
