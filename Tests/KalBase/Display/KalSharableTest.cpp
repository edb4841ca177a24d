// The variables of a shared piece of graphics: compared name by name, kind by kind and bit by bit, in order.
#include "Display/KalDispRepTData.h"
#include "Display/KalGiSharable.h"
#include "Display/KalStreamHosk.h"

#include "KalRmCString.h"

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

// Draw data that names one value and one object for the piece "Frame" and nothing for any other.
class FrameData : public KalDispRepTData {
public:
    void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const override
    {
        if (name == L"Frame")
            variables.addDouble(L"height", 84.0, 0);
    }
    void getSharableDepedency(std::vector<ZyDbObjectId>& objects) const override
    {
        objects.push_back(ZyDbObjectId::makeStandIn(7));
    }
};

// A component piece whose graphics hold in every view direction.
class AnyDirectionSharable : public KalGiDispCompSharable {
public:
    using KalGiDispCompSharable::KalGiDispCompSharable;
    bool isViewDirShare() const override { return true; }
};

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
    KalGiDispRepSharable(L"KalDbDispRepDoorModel").getDependentVariables(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(KalSharable, AStreamRecordsThePieceWithTheViewItDependsOn)
{
    FrameData data;
    KalGiDispCompSharable frame(L"Frame");
    frame.setDispCompSharableTData(&data);
    AnyDirectionSharable anyDirection(L"Frame");
    anyDirection.setDispCompSharableTData(&data);
    EXPECT_EQ(frame.getShareMethod(), KalGiSharable::kShareByVariables);
    EXPECT_FALSE(frame.isViewportShare() || frame.isViewDirShare() || frame.isDisplaySystemShare());

    KalStreamHosk stream;
    const ZyDbObjectId viewSet = ZyDbObjectId::makeStandIn(11);
    stream.pushViewSet(viewSet);
    const ZyGeVector3d direction(1.0, 0.0, 0.0);
    stream.setViewDir(direction);
    stream.recordSharable(frame);
    stream.recordSharable(anyDirection);
    ASSERT_EQ(stream.sharedPieces().size(), 2U);

    const KalStreamHosk::SharedPiece& recorded = stream.sharedPieces().front();
    EXPECT_EQ(recorded.shareMethod, KalGiSharable::kShareByVariables);
    ASSERT_NE(recorded.variables.find(L"height"), nullptr);
    EXPECT_EQ(recorded.dependentObjects, std::vector<ZyDbObjectId>{ZyDbObjectId::makeStandIn(7)});
    ASSERT_TRUE(recorded.viewDirection.has_value());
    EXPECT_TRUE(recorded.viewDirection->isEqualTo(direction));
    EXPECT_EQ(recorded.viewSet, viewSet);
    // The second holds in any direction, so none is kept; the display set still is.
    EXPECT_FALSE(stream.sharedPieces().back().viewDirection.has_value());
    EXPECT_EQ(stream.sharedPieces().back().viewSet, viewSet);
    EXPECT_EQ(stream.sharedPieces().back().variables, recorded.variables);

    // Another name lists no value of the draw data.
    KalGiSharableVarCollection none;
    KalGiDispCompSharable sash(L"Sash");
    sash.setDispCompSharableTData(&data);
    sash.getDependentVariables(none);
    EXPECT_TRUE(none.isEmpty());
}
