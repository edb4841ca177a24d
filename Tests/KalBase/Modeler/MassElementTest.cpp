// Mass elements: a solid in the element's own coordinates, placed by its coordinate system, given in either
// set of coordinates, scaled about the element's origin, and filed as a sub-object.
#include "MassElements/KalDbMassElem.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "Moldex/Body.h"

#include "ZyDbExtents.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-9;

} // namespace

TEST(MassElement, KeepsItsSolidInItsOwnCoordinatesAndFilesIt)
{
    KalImpMassElemBRep element;
    ZyGeMatrix3d there;
    there.setToTranslation(ZyGeVector3d(100, 0, 0));
    ASSERT_EQ(element.transformBy(there), Hosk::eOk);
    // Given where the element stands, the box is kept 10 along its own X; given locally, it is kept as it is.
    ASSERT_EQ(element.setBody(Moldex::Body::box({110, 0, 0}, {5, 4, 2}), KalImpMassElemBRep::kPlacedBody), Hosk::eOk);
    Moldex::Body local;
    ASSERT_EQ(element.getLocalBody(local), Hosk::eOk);
    EXPECT_NEAR(local.interval().lower.x, 10.0, kTolerance);
    Moldex::Body placed;
    ASSERT_EQ(element.getBody(placed), Hosk::eOk);
    EXPECT_NEAR(placed.interval().lower.x, 110.0, kTolerance);
    EXPECT_EQ(element.setBody(local, 7), Hosk::eInvalidInput);

    // A scale along the element's axes grows the solid about its origin.
    ZyGeMatrix3d doubled;
    doubled.setToScaling(2.0);
    ASSERT_EQ(element.scaleBy(KalScaleInfo(doubled)), Hosk::eOk);
    ASSERT_EQ(element.getLocalBody(local), Hosk::eOk);
    EXPECT_NEAR(local.volume(), 40.0 * 8.0, 1e-6);
    EXPECT_NEAR(local.interval().lower.x, 20.0, kTolerance);

    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(Kal::writeObject(&filer, &element), Hosk::eOk);
    filer.rewind();
    std::unique_ptr<KalImpMassElem> read;
    ASSERT_EQ(Kal::readObjectAs(&filer, read, KalOwner()), Hosk::eOk);
    ASSERT_NE(KalImpMassElemBRep::cast(read.get()), nullptr);
    ASSERT_EQ(read->getBody(placed), Hosk::eOk);
    EXPECT_NEAR(placed.interval().lower.x, 120.0, kTolerance);
    EXPECT_NEAR(placed.volume(), 320.0, 1e-6);

    // An element without a shape, or with an empty one, has no solid and the entity no extents.
    KalImpMassElem plain;
    EXPECT_EQ(plain.getBody(placed), Hosk::eInvalidInput);
    KalDbMassElem entity;
    ZyDbExtents extents;
    EXPECT_EQ(entity.getLocalExtents(extents), Hosk::eNoExtents);
    entity.setImp(KalMassElem::copy(*read));
    ASSERT_EQ(entity.getLocalExtents(extents), Hosk::eOk);
    EXPECT_NEAR(extents.minPoint().x, 20.0, kTolerance);
    EXPECT_NEAR(extents.maxPoint().x, 30.0, kTolerance);
}
