// The module's reflected-ceiling views of mask blocks, multi-view blocks and mass elements: each draws as its
// base does, is listed under the reflected-ceiling view name, and shows in the standard reflected set.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalRcpDisplay/KalDbDispRepMaskBlockRefRcp.h"
#include "KalRcpDisplay/KalDbDispRepMassElemRcp.h"
#include "KalRcpDisplay/KalDbDispRepMvBlockRefRcp.h"

#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamCollectBodies.h"
#include "MassElements/KalDbMassElem.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An absolute tolerance. Near 100 neighbouring doubles lie about 1.4e-14 apart, so this leaves
// room for rounding in the solids but not for a real difference.
constexpr double kTight = 1e-9;
constexpr int kReflectedView = 4;

// A constructor cannot hold a fatal ASSERT, which returns, so a failed load is reported and the
// test runs on.
struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

// Bases are constructed in the order listed, so the module is loaded before the scene sets itself
// up. Swapping them would reverse that.
struct RcpScene : ModuleLoaded, KalScene {
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
};

TEST(KalRcpDisplay, TheReflectedSetShowsAMassElementAsItsSchematicViewDoes)
{
    RcpScene scene;
    const ZyDbObjectId element = scene.addWith<KalDbMassElem>([](KalDbMassElem& made) {
        // The shift tells local from world coordinates: a box that starts at x = 0 in the element
        // must appear at x = 100 in what is drawn.
        ASSERT_EQ(made.setEcs(ZyGeMatrix3d::translation({100, 0, 0})), Hosk::eOk);
        auto* solid = KalImpMassElemBRep::cast(made.massElemImp());
        // The cast gives null if the element holds another kind of implementation, and setBody
        // below needs a real one.
        ASSERT_NE(solid, nullptr);
        // The sides give a volume of 2 * 3 * 4 = 24, the number checked at the end. Being a local
        // body, it is still to be moved by the element's coordinate system.
        ASSERT_EQ(solid->setBody(Moldex::Body::box({0, 0, 0}, {2, 3, 4}), KalImpMassElemBRep::kLocalBody), Hosk::eOk);
    });
    const ZyDbObjectId reflected = KalDictDispRepSet(scene.database()).getStandardViewSet(L"Reflected");
    ASSERT_FALSE(reflected.isNull());
    {
        const auto set = scene.read<KalDbDispRepSet>(reflected);
        // findView gives an index, so 0 is already a hit. The class name in the message tells
        // which of the three views the set lacks.
        for (const ZyRxClass* cls :
             {KalDbDispRepMaskBlockRefRcp::desc(), KalDbDispRepMassElemRcp::desc(), KalDbDispRepMvBlockRefRcp::desc()})
            EXPECT_GE(set->findView(scene.representation(cls)), 0) << cls->name();
    }

    KalStreamCollectBodies stream(scene.database());
    // The set goes in before the entity is streamed, so that the solid collected is the one this
    // set shows.
    stream.pushViewSet(reflected);
    {
        const auto entity = scene.read<ZyDbEntity>(element);
        stream.stream(entity.object(), true);
    }
    Moldex::Body inReflected;
    ASSERT_TRUE(stream.getBody(inReflected));
    // The schematic view draws the same solid.
    KalStreamCollectBodies direct(scene.database());
    {
        const auto entity = scene.read<ZyDbEntity>(element);
        // Calls the view directly, without a display set, which gives a second solid to compare
        // with.
        EXPECT_TRUE(KalDbDispRepMassElemSchem().draw(entity.object(), direct, nullptr));
    }
    Moldex::Body schematic;
    ASSERT_TRUE(direct.getBody(schematic));
    // The fixed numbers are needed beside the comparisons: two views that were wrong in the same
    // way would still agree with each other.
    EXPECT_NEAR(inReflected.volume(), 24.0, kTight);
    EXPECT_NEAR(inReflected.volume(), schematic.volume(), kTight);
    EXPECT_NEAR(inReflected.interval().lower.x, 100.0, kTight);
    EXPECT_NEAR(inReflected.interval().lower.x, schematic.interval().lower.x, kTight);
}

TEST(KalRcpDisplay, EachIsListedAsAReflectedViewAndKeepsItsBasesMarkers)
{
    KalRmCString reflectedName;
    KalDbDispRep::standardRepTypeName(kReflectedView, reflectedName);
    // The flag is the answer expected from hasReliableGsMarkers: true for the mass element view,
    // false for the two block views.
    const std::pair<std::unique_ptr<KalDbDispRep>, bool> views[] = {
        {std::make_unique<KalDbDispRepMaskBlockRefRcp>(), false},
        {std::make_unique<KalDbDispRepMvBlockRefRcp>(), false},
        {std::make_unique<KalDbDispRepMassElemRcp>(), true},
    };
    // Bound by reference because the pairs hold unique_ptr, which cannot be copied.
    for (const auto& [view, reliable] : views) {
        KalRmCString name;
        view->viewTypeDisplayName(name);
        EXPECT_EQ(name.str(), reflectedName.str()) << view->isA()->name();
        EXPECT_EQ(view->hasReliableGsMarkers(), reliable) << view->isA()->name();
    }
    EXPECT_EQ(KalDbDispRepMassElemRcp().worksWith(), KalDbMassElem::desc());
}

TEST(KalRcpDisplay, TheRecordIsTheBasesFollowedByItsOwnVersion)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    // The expected record is put together by hand, the base's own output and then one version
    // number, so the test does not depend on the derived class's writer.
    const KalDbDispRepMassElemSchem base;
    ASSERT_EQ(base.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(KalVersion::kCurrent);
    filer.rewind();
    KalDbDispRepMassElemRcp read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);

    ZyDbPmfFiler written(ZyDb::kCopyFiler);
    ASSERT_EQ(read.pmfOutFields(&written), Hosk::eOk);
    // Comparing the bytes also catches an extra item or a changed order, which reading the record
    // back might hide.
    EXPECT_EQ(written.bytes(), filer.bytes());
}

} // namespace
