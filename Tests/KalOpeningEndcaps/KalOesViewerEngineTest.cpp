// The preview of an opening endcap style: a sample wall and opening that live only while an engine shows them.
#include "../App/QuintorModule.h"
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "App/QuintorEventReactor.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesViewerEngine.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalStreamCurves.h"

namespace {

// The module is loaded before the drawing is made, so that the drawing gets the module's representations.
struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};
// Base classes are constructed in the order they are listed, so ModuleLoaded has to stay before
// KalScene.
struct ModuleScene : ModuleLoaded, KalScene {};

// All four sides use the same pointed endcap, so the preview has a cap to show on each edge,
// whichever way the opening is turned.
ZyDbObjectId pointedStyle(KalScene& scene)
{
    const ZyDbObjectId pointed = scene.addWith<KalDbEndcapStyle>([](KalDbEndcapStyle& style) {
        std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {1, 1}, {0, 2}});
        EXPECT_EQ(style.addCap(cap, 0), Hosk::eOk);
    });
    return scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(pointed, pointed, pointed, pointed), Hosk::eOk);
    });
}

// The walls and openings of the drawing that are not erased.
std::size_t liveSamples(const KalScene& scene)
{
    std::size_t live = 0;
    for (const ZyRxClass* cls : {KalDbWall::desc(), KalDbOpening::desc()}) {
        std::vector<ZyDbObjectId> ids;
        // The list can still hold entities that were erased, so they are filtered out below before
        // counting.
        QuintorEventReactor::sGetObjectsOfType(ids, scene.database(), cls, false);
        live += static_cast<std::size_t>(
            std::count_if(ids.begin(), ids.end(), [](ZyDbObjectId id) { return !id.isErased(); }));
    }
    return live;
}

} // namespace

TEST(KalOesViewerEngine, TheSampleDrawsAndLeavesNoLiveEntityAndNoUndoStep)
{
    ModuleScene scene;
    const ZyDbObjectId id = pointedStyle(scene);
    const std::size_t stepsBefore = scene.database()->numUndoSteps();
    auto style = scene.read<KalDbOpeningEndcapStyle>(id);
    KalStreamCurves nothing(scene.database());
    // With the second argument true the call succeeds without drawing. A null stream is accepted
    // as well.
    EXPECT_TRUE(style->drawSample(&nothing, true));
    EXPECT_TRUE(nothing.curves().empty());
    EXPECT_TRUE(style->drawSample(nullptr, false));

    KalStreamCurves stream(scene.database());
    EXPECT_TRUE(style->drawSample(&stream, false));
    EXPECT_FALSE(stream.curves().empty());
    // The wall and the opening made for the drawing are erased again by the time drawSample
    // returns.
    EXPECT_EQ(liveSamples(scene), 0u);
    EXPECT_EQ(scene.database()->numUndoSteps(), stepsBefore);
    // Drawing again makes the samples afresh.
    KalStreamCurves again(scene.database());
    EXPECT_TRUE(style->drawSample(&again, false));
    // The first samples are gone, so an equal number of curves shows that nothing was left over
    // from them or added to them.
    EXPECT_EQ(again.curves().size(), stream.curves().size());
    EXPECT_EQ(liveSamples(scene), 0u);
}

TEST(KalOesViewerEngine, OnlyTheFirstEngineOfADrawingChangesTheSamples)
{
    KalScene scene;
    const ZyDbObjectId id = pointedStyle(scene);
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    {
        KalOesViewerEngine first(id, standard, scene.database());
        ASSERT_EQ(first.init(), Hosk::eOk);
        EXPECT_TRUE(first.isInitialized());
        // One wall and one opening.
        EXPECT_EQ(liveSamples(scene), 2u);
        {
            KalOesViewerEngine second(id, standard, scene.database());
            ASSERT_EQ(second.init(), Hosk::eOk);
            // The second engine accepts the call, but the samples belong to the first. When the
            // second ends, it must leave them standing, since the first still draws from them.
            EXPECT_EQ(second.setWs(standard), Hosk::eOk);
        }
        EXPECT_EQ(liveSamples(scene), 2u);
        KalStreamCurves stream(scene.database());
        EXPECT_EQ(first.draw(&stream), Hosk::eOk);
    }
    EXPECT_EQ(liveSamples(scene), 0u);

    // Without a drawing and without init there are no samples. Drawing then returns an error but
    // still puts curves into the stream, so a caller cannot take curves as a sign of success.
    KalOesViewerEngine idle(id, standard, nullptr);
    KalStreamCurves sign(scene.database());
    EXPECT_EQ(idle.draw(&sign), Hosk::eNotInitialised);
    EXPECT_FALSE(sign.curves().empty());
}

TEST(KalOesViewerEngine, AWallStyleThatUsesTheStyleShowsItBest)
{
    KalScene scene;
    const ZyDbObjectId id = pointedStyle(scene);
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    // No wall style uses the new style yet, so the standard wall style is the fallback.
    EXPECT_EQ(KalOesViewerEngine::sBestWallStyleFor(*scene.read<KalDbOpeningEndcapStyle>(id).object()), standard);
    const ZyDbObjectId user = scene.addWith<KalDbWallStyle>(
        [&](KalDbWallStyle& style) { EXPECT_EQ(style.setDefaultDoorOpeningEndcapStyle(id), Hosk::eOk); });
    // Being the default for doors alone is enough for a wall style to be preferred to the standard
    // one.
    EXPECT_EQ(KalOesViewerEngine::sBestWallStyleFor(*scene.read<KalDbOpeningEndcapStyle>(id).object()), user);
}
