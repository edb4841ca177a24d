// Wall modifier styles: the profile rule, the standard profile, undo of a replaced profile and copying.
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalImpWallStyle.h"

#include "Display/KalStreamCurves.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGePolyline2d.h"

namespace {

// Checks wall modifier styles, whose single profile must run from the origin to a point on the
// positive x axis. Profiles are handed over in a unique pointer that the style takes only when it
// accepts the shape. The point list gathered here, each segment's start followed by the last end,
// lets a profile be compared as a whole after undo and after reopening. The remaining tests cover
// a style with no profile, which copies and draws without failing.
std::vector<ZyGePoint2d> pointsOf(const KalGePolyline2d& polyline)
{
    std::vector<ZyGePoint2d> points;
    for (int index = 0; index < polyline.count(); ++index) {
        points.push_back(polyline.segmentAt(index)->startPoint());
    }
    if (!polyline.isEmpty()) {
        points.push_back(polyline.endPoint());
    }
    return points;
}

// An open box hanging one unit below the axis: it starts at the origin and ends at (1,0), as the
// rule asks. Four points make three segments.
const std::vector<ZyGePoint2d> kStandardBox = {{0, 0}, {0, -1}, {1, -1}, {1, 0}};

} // namespace

TEST(KalWallModStyle, TakesOnlyProfilesFromTheOriginToThePositiveXAxis)
{
    struct Case {
        const char* shape;
        std::initializer_list<ZyGePoint2d> points;
        Hosk::ErrorStatus expected;
    };
    // The peak is the pattern and the others spoil only its end: y = 0.5 is off the axis, x = 0
    // has no width and x = -4 lies on the wrong side.
    const Case cases[] = {
        {"a peak", {{0, 0}, {2, 1}, {4, 0}}, Hosk::eOk},
        {"off the axis", {{0, 0}, {2, 1}, {4, 0.5}}, Hosk::eInvalidInput},
        {"back at the origin", {{0, 0}, {2, 1}, {0, 0}}, Hosk::eInvalidInput},
        {"backwards", {{0, 0}, {-2, 1}, {-4, 0}}, Hosk::eInvalidInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        KalImpWallModStyle style;
        std::unique_ptr<KalGePolyline2d> given = polylineThrough(c.points);
        EXPECT_EQ(style.setComponentModDef(given), c.expected);
        // After a refusal the outline is still the caller's and the style still has no profile.
        EXPECT_EQ(given == nullptr, c.expected == Hosk::eOk);
        EXPECT_EQ(style.componentModDef() != nullptr, c.expected == Hosk::eOk);
    }
    KalImpWallModStyle style;
    // A null pointer is refused like a bad shape, so this call cannot be used to remove a profile.
    std::unique_ptr<KalGePolyline2d> none;
    EXPECT_EQ(style.setComponentModDef(none), Hosk::eInvalidInput);
}

TEST(KalWallModStyle, UndoBringsBackTheStandardProfile)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictWallModStyle::getStandardWallModStyle(scene.database());
    ASSERT_FALSE(standard.isNull());
    EXPECT_EQ(pointsOf(*scene.read<KalDbWallModStyle>(standard)->componentModDef()), kStandardBox);
    scene.edit<KalDbWallModStyle>(standard, [](KalDbWallModStyle& style) {
        std::unique_ptr<KalGePolyline2d> peak = polylineThrough({{0, 0}, {2, 1}, {4, 0}});
        EXPECT_EQ(style.setComponentModDef(peak), Hosk::eOk);
    });
    // The peak has two segments and the box three, so the count alone shows that the edit took
    // hold before it is undone.
    EXPECT_EQ(scene.read<KalDbWallModStyle>(standard)->componentModDef()->count(), 2);
    scene.undo();
    EXPECT_EQ(pointsOf(*scene.read<KalDbWallModStyle>(standard)->componentModDef()), kStandardBox);
    // Saving after the undo checks that the restored profile is what gets stored.
    scene.saveAndReopen();
    auto reopened = scene.read<KalDbWallModStyle>(standard);
    EXPECT_EQ(pointsOf(*reopened->componentModDef()), kStandardBox);
    KalSummaryInfo summary;
    ASSERT_EQ(reopened->wallModStyleImp()->summaryInfo(summary), Hosk::eOk);
    ASSERT_EQ(summary.entries().size(), 1u);
    EXPECT_EQ(summary.entries()[0].resource, 15268);
    // The number shown agrees with the box's three segments.
    EXPECT_EQ(std::get<std::int32_t>(summary.entries()[0].value), 3);
}

TEST(KalWallModStyle, ACopyOfAStyleWithoutAProfileHasNone)
{
    KalImpWallModStyle empty;
    KalImpWallModStyle copy;
    std::unique_ptr<KalGePolyline2d> peak = polylineThrough({{0, 0}, {2, 1}, {4, 0}});
    // The target gets a profile first; copying from the empty style must clear it, not just skip
    // the missing one.
    ASSERT_EQ(copy.setComponentModDef(peak), Hosk::eOk);
    ASSERT_EQ(copy.copyFrom(&empty), Hosk::eOk);
    EXPECT_EQ(copy.componentModDef(), nullptr);
    KalImpWallStyle other;
    EXPECT_EQ(copy.copyFrom(&other), Hosk::eInvalidInput);
}

TEST(KalWallModStyle, TheSampleIsTheProfile)
{
    KalImpWallModStyle style;
    KalStreamCurves empty;
    // Without a profile the sample is empty but still counts as drawn.
    EXPECT_TRUE(style.drawSample(empty, false));
    EXPECT_TRUE(empty.curves().empty());
    std::unique_ptr<KalGePolyline2d> peak = polylineThrough({{0, 0}, {2, 1}, {4, 0}});
    ASSERT_EQ(style.setComponentModDef(peak), Hosk::eOk);
    KalStreamCurves stream;
    EXPECT_TRUE(style.drawSample(stream, false));
    // Each side of the peak spans 2 across and 1 up, so it is the square root of 5 long, and the
    // two together about 4.472.
    EXPECT_NEAR(stream.length(), 2.0 * std::sqrt(5.0), 1e-12);
    KalStreamCurves nothing;
    EXPECT_TRUE(style.drawSample(nothing, true));
    EXPECT_TRUE(nothing.curves().empty());
}
