// The schematic representation of mass elements: the solid where the element stands, under the stream's
// transform; nothing for an element without a solid.
#include "Display/KalDbDispRepMassElemSchem.h"
#include "Display/KalStreamCollectBodies.h"
#include "MassElements/KalDbMassElem.h"

#include "KalRmCString.h"

#include "Moldex/Body.h"

#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTight = 1e-9;

TEST(KalMassElemDisplay, TheSchematicViewDrawsTheSolidWhereTheElementStands)
{
    KalDbMassElem element;
    ASSERT_EQ(element.setEcs(ZyGeMatrix3d::translation({100, 0, 0})), Hosk::eOk);
    const KalDbDispRepMassElemSchem representation;
    EXPECT_EQ(representation.worksWith(), KalDbMassElem::desc());
    {
        KalStreamCollectBodies stream;
        EXPECT_FALSE(representation.draw(&element, stream, nullptr));
        EXPECT_TRUE(stream.bodies().empty());
    }
    auto* solid = KalImpMassElemBRep::cast(element.massElemImp());
    ASSERT_NE(solid, nullptr);
    ASSERT_EQ(solid->setBody(Moldex::Body::box({0, 0, 0}, {2, 3, 4}), KalImpMassElemBRep::kLocalBody), Hosk::eOk);
    // A block placement pushed around the draw moves it further.
    KalStreamCollectBodies stream;
    stream.pushXform(ZyGeMatrix3d::translation({0, 50, 0}));
    EXPECT_TRUE(representation.draw(&element, stream, nullptr));
    Moldex::Body drawn;
    ASSERT_TRUE(stream.getBody(drawn));
    EXPECT_NEAR(drawn.volume(), 24.0, kTight);
    EXPECT_NEAR(drawn.interval().lower.x, 100.0, kTight);
    EXPECT_NEAR(drawn.interval().lower.y, 50.0, kTight);

    KalRmCString name;
    representation.viewTypeDisplayName(name);
    KalRmCString schematic;
    KalDbDispRep::standardRepTypeName(3, schematic);
    EXPECT_EQ(name.str(), schematic.str());
}

} // namespace
