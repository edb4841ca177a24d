// The protocol extensions that the loaded module puts on the window class: the factory that makes windows and
// corner window samples by sub-type, with its setting that holds windows to their wall's width when they are
// moved, and the anchoring extension that keeps corner windows from the anchor reactor.
#include "KalCornerWindowScene.h"

#include "KalWindow/KalWindowProtocolExtensions.h"
#include "KalWindow/KalWindowUtils.h"

#include <gtest/gtest.h>

namespace {

KalWindowFactoryBySubTypePE* factory()
{
    return KalWindowFactoryBySubTypePE::cast(KalDbWindow::desc()->queryX(KalObjectFactoryBySubTypePE::desc()));
}

const KalAnchorObjectPE* anchoring()
{
    return KalAnchorObjectPE::cast(KalDbWindow::desc()->queryX(KalAnchorObjectPE::desc()));
}

// Leaves the setting as the module made it, whatever a test does.
struct ProximityRestored {
    ~ProximityRestored() { KalWindowUtils::setForceWindowCenterCurveProximity(false); }
};

} // namespace

TEST(KalWindowExtensions, TheFactoryMakesWindowsAndCornerWindowSamplesBySubType)
{
    KalCornerWindowScene scene;
    const KalWindowFactoryBySubTypePE* windows = factory();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->createObjectBySubType(nullptr), nullptr);

    const Kal::SubTypeDataBase cornerSample(KalWindowFactoryBySubTypePE::kCornerWindowSample);
    std::unique_ptr<KalDbEntity> made = windows->createObjectBySubType(&cornerSample);
    auto* sample = KalDbWindow::cast(made.get());
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->isCornerWindowSample());
    EXPECT_TRUE(sample->getCornerWindowFlag());
    // A sample outside a drawing has legs of 36 inches.
    double current = 0.0;
    double connected = 0.0;
    sample->getCornerWindowLegWidths(current, connected);
    EXPECT_EQ(current, 36.0);
    EXPECT_EQ(connected, 36.0);

    const Kal::SubTypeDataBase ordinary;
    windows->setObjectSubType(sample, &ordinary);
    EXPECT_FALSE(sample->isCornerWindowSample());
    made = windows->createObjectBySubType(&ordinary);
    ASSERT_NE(KalDbWindow::cast(made.get()), nullptr);
    EXPECT_FALSE(KalDbWindow::cast(made.get())->isCornerWindowSample());
    windows->setObjectSubType(made.get(), &cornerSample);
    EXPECT_TRUE(KalDbWindow::cast(made.get())->isCornerWindowSample());
    // Nothing happens to an entity that is no window, or without data.
    KalDbWall wall;
    windows->setObjectSubType(&wall, &cornerSample);
    windows->setObjectSubType(made.get(), nullptr);
    EXPECT_TRUE(KalDbWindow::cast(made.get())->isCornerWindowSample());
}

TEST(KalWindowExtensions, TheAnchorReactorMayRemoveAnythingButACornerWindow)
{
    KalCornerWindowScene scene;
    const KalAnchorObjectPE* extension = anchoring();
    ASSERT_NE(extension, nullptr);
    ASSERT_NE(KalAnchorWindowPE::cast(extension), nullptr);
    KalDbWindow window;
    EXPECT_TRUE(extension->canBeRemovedInAnchorReactor(&window));
    window.setCornerWindowFlag(true);
    EXPECT_FALSE(extension->canBeRemovedInAnchorReactor(&window));
    KalDbWall wall;
    EXPECT_TRUE(extension->canBeRemovedInAnchorReactor(&wall));
    EXPECT_TRUE(extension->canBeRemovedInAnchorReactor(nullptr));
}

TEST(KalWindowExtensions, ForcedProximityMovesAWindowToAWallWithinItsOwnWidth)
{
    // Two parallel walls 6 wide, 20 apart, and a corner-flagged window 40 wide with its frames, which its anchor
    // need not keep inside its wall. Moved onto the second wall, 20 from the first wall's centre line, it stays on
    // the first by its own width; held to the wall's width, it has left the first wall and goes to the second.
    const ProximityRestored restored;
    EXPECT_FALSE(KalWindowUtils::forceWindowCenterCurveProximity());
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force);
        KalCornerWindowScene scene;
        const ZyDbObjectId first = scene.wallOf(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0));
        const ZyDbObjectId second = scene.wallOf(ZyGePoint3d(0, 20, 0), ZyGePoint3d(120, 20, 0));
        const ZyDbObjectId window = scene.cornerWindow(first, 40.0, 40.0, false);
        KalWindowUtils::setForceWindowCenterCurveProximity(force);
        EXPECT_EQ(KalWindowUtils::forceWindowCenterCurveProximity(), force);
        scene.scene().edit<KalDbWindow>(window, [](KalDbWindow& made) {
            EXPECT_EQ(made.setLocation(ZyGePoint3d(40, 20, KalCornerWindowScene::kSill)), Hosk::eOk);
        });
        const auto placed = scene.scene().read<KalDbWindow>(window);
        const auto anchor = scene.scene().read<KalDbAnchorOpeningBaseToWall>(placed->anchorId());
        EXPECT_EQ(anchor->curveId(), force ? second : first);
    }
}
