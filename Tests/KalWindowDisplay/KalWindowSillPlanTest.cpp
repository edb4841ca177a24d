// The sill plan display of windows: the two sill outlines of a window in a wall and of one in no wall, and the
// components chosen by the cut plane.
#include "KalWindowDisplayScene.h"

#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindowSillPlan.h"

#include "Display/KalDispComp.h"

namespace {

const std::wstring& sillA()
{
    static const std::wstring name = KalDbDispPropsWindowSillPlan::sillPropsADispCompName();
    return name;
}
const std::wstring& sillB()
{
    static const std::wstring name = KalDbDispPropsWindowSillPlan::sillPropsBDispCompName();
    return name;
}

struct SillScene : KalWindowDisplayScene {
    SillScene()
    {
        const ZyDbObjectId style = this->style({}, L"Picture");
        wallId = wall({0, 0, 0}, {120, 0, 0}, 96.0);
        windowId = window(style);
        anchor(windowId, wallId, 30.0, 24.0);
    }
    template <class Edit>
    void editSills(Edit&& edit)
    {
        this->edit<KalDbDispPropsWindowSillPlan>(defaults(KalDbDispRepWindowSillPlan::desc()), edit);
    }
    // The stream's lines in the window's own coordinates along and across the wall; they lie on the wall's
    // base plane, below the window's origin at its sill.
    KalDrawnLines drawInWindowCoordinates(ZyDbObjectId id, const std::vector<const ZyRxClass*>& others = {})
    {
        KalComponentLines stream(database());
        draw(id, KalDbDispRepWindowSillPlan::desc(), stream, others);
        KalDrawnLines local = stream.drawn();
        ZyGeMatrix3d toWindow = read<KalDbWindow>(id)->ecs();
        toWindow.invert();
        for (auto& line : local.lines) {
            EXPECT_NEAR(line.start.z, 0.0, 1e-9);
            line.start.transformBy(toWindow);
            line.end.transformBy(toWindow);
            line.start.z = 0.0;
            line.end.z = 0.0;
        }
        return local;
    }

    ZyDbObjectId wallId;
    ZyDbObjectId windowId;
};

TEST(KalWindowSillPlan, TheSillsOfAWindowInAWallRunToTheWallsFacesAndStandOutFromThem)
{
    SillScene scene;
    scene.editSills([](KalDbDispPropsWindowSillPlan& properties) {
        ASSERT_EQ(properties.setSillExtensionA(2.0), Hosk::eOk);
        ASSERT_EQ(properties.setSillDepthA(1.0), Hosk::eOk);
    });
    const KalDrawnLines drawn = scene.drawInWindowCoordinates(scene.windowId);
    // The frame, 5 deep, is centred in the wall 6 wide: the faces lie at -0.5 and 5.5, and the rough opening
    // is 40 wide.
    const std::vector<KalDrawnLines::Line> a = drawn.of(sillA());
    ASSERT_EQ(a.size(), 3U);
    EXPECT_TRUE(drawn.hasLine({-2, 5.5, 0}, {-2, 6.5, 0}, 1e-9));
    EXPECT_TRUE(drawn.hasLine({-2, 6.5, 0}, {42, 6.5, 0}, 1e-9));
    EXPECT_TRUE(drawn.hasLine({42, 6.5, 0}, {42, 5.5, 0}, 1e-9));
    // Sill B has no sizes: one line along the face.
    const std::vector<KalDrawnLines::Line> b = drawn.of(sillB());
    ASSERT_EQ(b.size(), 1U);
    EXPECT_TRUE(drawn.hasLine({0, -0.5, 0}, {40, -0.5, 0}, 1e-9));
}

TEST(KalWindowSillPlan, ASillThatDoesNotReachOutOfTheWallStartsInsideTheJambs)
{
    SillScene scene;
    // Depth -0.5 meets the face at 5.5 with the frame's face at 5: the sill starts at the jambs, its corners
    // stay 2 beyond the rough opening.
    scene.editSills([](KalDbDispPropsWindowSillPlan& properties) {
        ASSERT_EQ(properties.setSillExtensionA(2.0), Hosk::eOk);
        ASSERT_EQ(properties.setSillDepthA(-0.5), Hosk::eOk);
    });
    const KalDrawnLines drawn = scene.drawInWindowCoordinates(scene.windowId);
    EXPECT_TRUE(drawn.hasLine({-2, 5.5, 0}, {-2, 5, 0}, 1e-9));
    EXPECT_TRUE(drawn.hasLine({-2, 5, 0}, {42, 5, 0}, 1e-9));
    EXPECT_TRUE(drawn.hasLine({42, 5, 0}, {42, 5.5, 0}, 1e-9));
    EXPECT_EQ(drawn.of(sillA()).size(), 3U);
}

TEST(KalWindowSillPlan, AWindowInNoWallShowsItsNosingsOpenTowardsTheFrame)
{
    KalWindowDisplayScene scene;
    const ZyDbObjectId style = scene.style({}, L"Picture");
    const ZyDbObjectId id = scene.window(style);
    scene.edit<KalDbDispPropsWindowSillPlan>(
        scene.defaults(KalDbDispRepWindowSillPlan::desc()),
        [](KalDbDispPropsWindowSillPlan& properties) { ASSERT_EQ(properties.setSillDepthB(1.0), Hosk::eOk); });
    KalComponentLines stream(scene.database());
    scene.draw(id, KalDbDispRepWindowSillPlan::desc(), stream);
    // No wall: the nosing stands on the frame's face; nothing is drawn across the opening on that face.
    const std::vector<KalDrawnLines::Line> b = stream.of(sillB());
    ASSERT_EQ(b.size(), 3U);
    EXPECT_TRUE(stream.hasLine({0, 0, 0}, {0, -1, 0}));
    EXPECT_TRUE(stream.hasLine({0, -1, 0}, {40, -1, 0}));
    EXPECT_TRUE(stream.hasLine({40, -1, 0}, {40, 0, 0}));
}

TEST(KalWindowSillPlan, AboveTheCutPlaneTheSillsTakeTheirComponentsAboveIt)
{
    SillScene scene;
    scene.edit<KalDbDispPropsWallPlan>(scene.defaults(KalDbDispRepWallPlan::desc()),
                                       [](KalDbDispPropsWallPlan& properties) {
                                           ASSERT_EQ(properties.setUseConfigCutPlane(false), Hosk::eOk);
                                           ASSERT_EQ(properties.setCutPlaneElevation(20.0), Hosk::eOk);
                                       });
    const std::vector<const ZyRxClass*> wallPlan = {KalDbDispRepWallPlan::desc()};
    KalDrawnLines above = scene.drawInWindowCoordinates(scene.windowId, wallPlan);
    EXPECT_TRUE(above.of(sillA()).empty());
    EXPECT_EQ(above.of(KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlaneDispCompName()).size(), 1U);
    EXPECT_EQ(above.of(KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlaneDispCompName()).size(), 1U);
    // Not following the cut plane, the sills always take their own components.
    scene.editSills([](KalDbDispPropsWindowSillPlan& properties) {
        ASSERT_EQ(properties.setRespectContainerCutPlane(false), Hosk::eOk);
    });
    KalDrawnLines own = scene.drawInWindowCoordinates(scene.windowId, wallPlan);
    EXPECT_EQ(own.of(sillA()).size(), 1U);
    EXPECT_EQ(own.of(sillB()).size(), 1U);
}

} // namespace
