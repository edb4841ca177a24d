// The variables of a shared piece of graphics: compared name by name, kind by kind and bit by bit, in order.
#include "Display/KalGiSharable.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

KalGiSharableVarCollection frameOf(double height)
{
    KalGiSharableVarCollection variables;
    variables.addDouble(L"frameWidth", 2.0, 0);
    variables.addDouble(L"height", height, 0);
    variables.addObjectId(L"dispRepPropsId", ZyDbObjectId::makeStandIn(3), 1);
    variables.addBool(L"measureToOutsideFrame", false, 1);
    return variables;
}

} // namespace

TEST(KalSharable, VariablesCompareInOrderByNameKindValueAndFlag)
{
    EXPECT_TRUE(frameOf(84.0) == frameOf(84.0));
    EXPECT_FALSE(frameOf(84.0) == frameOf(96.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(frameOf(nan) == frameOf(nan));

    KalGiSharableVarCollection reordered;
    reordered.addDouble(L"height", 84.0, 0);
    reordered.addDouble(L"frameWidth", 2.0, 0);
    KalGiSharableVarCollection ordered;
    ordered.addDouble(L"frameWidth", 2.0, 0);
    ordered.addDouble(L"height", 84.0, 0);
    EXPECT_FALSE(ordered == reordered);

    KalGiSharableVarCollection asSwitch;
    asSwitch.addBool(L"linearSwing", true, 1);
    KalGiSharableVarCollection asNumber;
    asNumber.addDouble(L"linearSwing", 1.0, 1);
    EXPECT_FALSE(asSwitch == asNumber);

    const KalGiSharableVarCollection frame = frameOf(84.0);
    ASSERT_NE(frame.find(L"height"), nullptr);
    EXPECT_EQ(std::get<double>(*frame.find(L"height")), 84.0);
    EXPECT_EQ(frame.find(L"width"), nullptr);
    // A sharable without draw data lists nothing.
    KalGiSharableVarCollection none;
    KalGiDispRepSharable(L"KalDbDispRepDoorModel").getSharableVariables(none);
    EXPECT_TRUE(none.isEmpty());
}
