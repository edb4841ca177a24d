// The window's cache of the bodies its model display builds: one frame, a sash and a glass per pane, each
// taken once until the window or its style changes.
#include "KalScene.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

namespace {

// The volume tells the tests which body the cache holds: size 2 gives 8 and size 3 gives 27.
std::unique_ptr<KalStorageBody> cube(double size)
{
    return std::make_unique<KalStorageBody>(Moldex::Body::box({0, 0, 0}, {size, size, size}));
}

ZyDbObjectId standardWindow(KalScene& scene)
{
    return scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
        EXPECT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(window.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
    });
}

} // namespace

TEST(KalWindowBodyCache, EachKindAndPaneKeepsTheFirstBodyItIsGiven)
{
    KalScene scene;
    // The window is open for reading throughout, so filling the cache and marking bodies dirty
    // need no edit of the window.
    const auto window = scene.read<KalDbWindow>(standardWindow(scene));
    const auto unknown = static_cast<KalArch::WindowBodyType>(3);
    EXPECT_TRUE(window->body(unknown, 0).isEmpty());
    EXPECT_EQ(window->setBody(unknown, 0, cube(1.0)), Hosk::eBodyCacheRefuses);

    for (const KalArch::WindowBodyType kind :
         {KalArch::kWindowFrameBody, KalArch::kWindowSashBody, KalArch::kWindowGlassBody}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(window->body(kind, 1).isEmpty());
        EXPECT_EQ(window->setBody(kind, 1, cube(2.0)), Hosk::eOk);
        // A second body for an occupied slot is refused and the first one stays, as the volume of
        // 8 instead of 27 shows. A caller has to clear the slot before it can store a new body.
        EXPECT_EQ(window->setBody(kind, 1, cube(3.0)), Hosk::eBodyCacheRefuses);
        EXPECT_NEAR(window->body(kind, 1).volume(), 8.0, 1e-12);
        Moldex::Body copy;
        EXPECT_EQ(window->getBody(kind, 1, copy), Hosk::eOk);
        EXPECT_NEAR(copy.volume(), 8.0, 1e-12);
    }
    // Panes are kept apart; the frame is one whatever the index.
    EXPECT_TRUE(window->body(KalArch::kWindowSashBody, 2).isEmpty());
    EXPECT_NEAR(window->body(KalArch::kWindowFrameBody, 7).volume(), 8.0, 1e-12);

    // Clears one kind of one pane: the glass of the same pane survives until all bodies are marked
    // dirty below, after which the slot accepts a new body again.
    window->setBodyDirty(KalArch::kWindowSashBody, 1);
    EXPECT_TRUE(window->body(KalArch::kWindowSashBody, 1).isEmpty());
    EXPECT_FALSE(window->body(KalArch::kWindowGlassBody, 1).isEmpty());
    window->setAllBodiesDirty();
    EXPECT_TRUE(window->body(KalArch::kWindowGlassBody, 1).isEmpty());
    EXPECT_EQ(window->setBody(KalArch::kWindowGlassBody, 1, cube(3.0)), Hosk::eOk);
    EXPECT_NEAR(window->body(KalArch::kWindowGlassBody, 1).volume(), 27.0, 1e-12);
}

TEST(KalWindowBodyCache, TheSashDepthOfTheStyleShapesSashAndGlassButNotTheFrame)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    // Opens the window anew on each call and closes it on return, so no read is held while the
    // style is edited and the second set of keys is computed after the change.
    const auto keys = [&] {
        const auto window = scene.read<KalDbWindow>(id);
        return std::array<KalBodyCacheComplexKey, 3>{window->windowImp()->bodyKey(KalArch::kWindowFrameBody, 0),
                                                     window->windowImp()->bodyKey(KalArch::kWindowSashBody, 0),
                                                     window->windowImp()->bodyKey(KalArch::kWindowGlassBody, 0)};
    };
    const auto before = keys();
    // The window itself is not touched; its keys must pick up the change from the style. The new
    // depth has to differ from the one the standard style starts with, or the keys would stay
    // equal.
    scene.edit<KalDbWindowStyle>(KalDictWindowStyle::getStandardWindowStyle(scene.database()),
                                 [](KalDbWindowStyle& style) { EXPECT_EQ(style.setSashDepth(2.5), Hosk::eOk); });
    const auto after = keys();
    EXPECT_EQ(before[0], after[0]);
    EXPECT_NE(before[1], after[1]);
    EXPECT_NE(before[2], after[2]);
}

TEST(KalWindowBodyCache, AChangedWindowDropsItsBodies)
{
    KalScene scene;
    const ZyDbObjectId id = standardWindow(scene);
    // The read lasts for this statement alone, so the window is closed again before the edit below
    // opens it.
    EXPECT_EQ(scene.read<KalDbWindow>(id)->setBody(KalArch::kWindowFrameBody, 0, cube(2.0)), Hosk::eOk);
    scene.edit<KalDbWindow>(id, [](KalDbWindow& window) { EXPECT_EQ(window.setHeight(72.0), Hosk::eOk); });
    // No body was marked dirty by hand: changing the height in an edit is enough to empty the
    // slot.
    EXPECT_TRUE(scene.read<KalDbWindow>(id)->body(KalArch::kWindowFrameBody, 0).isEmpty());
}
