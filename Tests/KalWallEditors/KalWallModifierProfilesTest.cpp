// The component outlines that the plan modifier editor works on: the plan of one component with only its
// modifier edges marked, as it is and with a modifier replaced, the component without modifiers and the face
// edge a modifier lies along, the two edges of a component, and whether a style reads the same from either end,
// which decides whether a reversed wall keeps its component overrides.
#include "KalModifiedWallFixture.h"

#include "KalWallStyles/KalWallCompOverride.h"

#include "ZyGeCurve2d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTolerance = 1e-6;
// The wall's plan, 5000 by 200, and the modifier of the checks, 500 by 150.
constexpr double kWallArea = KalEditedWall::kLength * KalEditedWall::kWidth;
constexpr double kModifierArea = 500.0 * 150.0;
// Markers of component 0: the first modifier on face 1 and on face 0.
constexpr std::int32_t kRightModifierMarker = 1201;
constexpr std::int32_t kLeftModifierMarker = 1301;

int countOf(const std::vector<std::int32_t>& markers, std::int32_t marker)
{
    return static_cast<int>(std::count(markers.begin(), markers.end(), marker));
}

} // namespace

TEST(KalWallModifierProfiles, AComponentsOutlineMarksOnlyItsModifierAtTheElevationsItSpans)
{
    KalModifiedWall edited;
    edited.addModifier({});

    std::unique_ptr<KalGeProfile> profile = edited.modifierProfile(0, 1000.0);
    ASSERT_NE(profile, nullptr);
    EXPECT_NEAR(profile->area(), kWallArea + kModifierArea, kTolerance);
    const std::vector<std::int32_t> markers = markersOf(*profile);
    EXPECT_EQ(countOf(markers, kRightModifierMarker), 3);
    EXPECT_EQ(countOf(markers, 0), static_cast<int>(markers.size()) - 3);
    const auto* modifier = edited.scene.read<KalDbWall>(edited.wall)->getWallModifierAt(0);
    expectVertices(KalWallModifierUtils::getWallModifierPolyline(profile.get(), 0, modifier).get(),
                   {{1000, -100}, {1000, -250}, {1500, -250}, {1500, -100}});

    // Above its range the component is plain; so is a component the style does not have.
    profile = edited.modifierProfile(0, 2500.0);
    ASSERT_NE(profile, nullptr);
    EXPECT_NEAR(profile->area(), kWallArea, kTolerance);
    EXPECT_EQ(countOf(markersOf(*profile), 0), static_cast<int>(markersOf(*profile).size()));
    EXPECT_EQ(edited.modifierProfile(1, 1000.0), nullptr);
}

TEST(KalWallModifierProfiles, AReplacedModifierShowsOnAScratchWallAndTheWallStaysAsItWas)
{
    KalModifiedWall edited;
    edited.addModifier({});
    std::unique_ptr<KalWallModifier> onTheLeft =
        edited.modifier({.face = KalWallModifier::kLeftFace, .component = 0}, edited.standardStyle());
    edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
        std::unique_ptr<KalGeProfile> profile =
            KalWallModifierUtils::getWallModifierProfile(&wall, 0, onTheLeft.get(), 1000.0);
        ASSERT_NE(profile, nullptr);
        EXPECT_NEAR(profile->area(), kWallArea + kModifierArea, kTolerance);
        EXPECT_EQ(countOf(markersOf(*profile), kRightModifierMarker), 0);
        // The left face runs back along the ring.
        expectVertices(KalWallModifierUtils::getWallModifierPolyline(profile.get(), 0, onTheLeft.get()).get(),
                       {{1500, 100}, {1500, 250}, {1000, 250}, {1000, 100}});
        EXPECT_EQ(countOf(markersOf(*profile), kLeftModifierMarker), 3);

        // Both modifiers at once, by the array form.
        const std::vector<const KalWallModifier*> both{wall.getWallModifierAt(0), onTheLeft.get()};
        profile = KalWallModifierUtils::getWallModifierProfile(&wall, std::vector<int>{0}, both, 1000.0);
        ASSERT_NE(profile, nullptr);
        EXPECT_NEAR(profile->area(), kWallArea + 2.0 * kModifierArea, kTolerance);

        profile = KalWallModifierUtils::getWallComponentProfileFromWallWithNoModifiers(&wall, onTheLeft.get(), 1000.0);
        ASSERT_NE(profile, nullptr);
        EXPECT_NEAR(profile->area(), kWallArea, kTolerance);

        // The face a modifier on face 1 lies along, found from a point beside it.
        const std::unique_ptr<ZyGeCurve2d> edge = KalWallModifierUtils::getConstraintCurveForWallModifier(
            &wall, wall.getWallModifierAt(0), 1000.0, ZyGePoint2d(1200, -300));
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(edge->distanceTo(ZyGePoint2d(2500, -100)), 0.0, kTolerance);
        EXPECT_TRUE(KalWallModifierUtils::validComponentProfiles(&wall, std::vector<double>{1000.0, 2500.0}));
        EXPECT_EQ(wall.wallModifierCount(), 1);
    });
    EXPECT_NEAR(edited.planArea(1000.0), kWallArea + kModifierArea, kTolerance);
}

TEST(KalWallModifierProfiles, AComponentsEdgesComeFaceOneFirstAndTheNearestNamesItsFace)
{
    KalModifiedWall edited;
    edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
        const KalDbWallStyle* style = wall.openWallStyle();
        ASSERT_NE(style, nullptr);
        std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
        KalWallModifierUtils::appendComponentCurves(&wall, style->getComponentAt(0), style, curves);
        const std::uint16_t id = style->getComponentAt(0)->id();
        wall.closeWallStyle();
        ASSERT_EQ(curves.size(), 2U);
        EXPECT_NEAR(curves[0]->distanceTo(ZyGePoint2d(2500, -100)), 0.0, kTolerance);
        EXPECT_NEAR(curves[1]->distanceTo(ZyGePoint2d(2500, 100)), 0.0, kTolerance);

        KalWallModifier::FaceType face = KalWallModifier::kBothFaces;
        const std::unique_ptr<ZyGeCurve2d> nearest =
            KalWallModifierUtils::getClosestComponentCurve(&wall, id, ZyGePoint2d(2000, 90), face);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(face, KalWallModifier::kLeftFace);
        EXPECT_NEAR(nearest->distanceTo(ZyGePoint2d(0, 100)), 0.0, kTolerance);
        EXPECT_EQ(KalWallModifierUtils::getClosestComponentCurve(&wall, 4711, ZyGePoint2d(0, 0), face), nullptr);
    });
}

TEST(KalWallModifierProfiles, ACurvedWallsComponentEdgesAreArcsAboutItsCentre)
{
    // A quarter arc of radius 5000 turning left from the origin, its centre at (0, 5000) in the wall's frame:
    // the right face, face 1, is the outer edge.
    constexpr double kRadius = 5000.0;
    KalModifiedWall edited;
    edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
        wall.set(ZyGePoint3d(0, 0, 0),
                 ZyGePoint3d(kRadius * std::sin(std::numbers::pi / 4.0),
                             kRadius * (1.0 - std::cos(std::numbers::pi / 4.0)), 0),
                 ZyGePoint3d(kRadius, kRadius, 0), ZyGeVector3d::kZAxis);
        ASSERT_TRUE(wall.isArcWall());
        const std::uint16_t id = edited.componentId(0);
        KalWallModifier::FaceType face = KalWallModifier::kBothFaces;
        std::unique_ptr<ZyGeCurve2d> nearest =
            KalWallModifierUtils::getClosestComponentCurve(&wall, id, ZyGePoint2d(0, -90), face);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(face, KalWallModifier::kRightFace);
        EXPECT_NEAR(nearest->distanceTo(ZyGePoint2d(0, -100)), 0.0, kTolerance);
        nearest = KalWallModifierUtils::getClosestComponentCurve(&wall, id, ZyGePoint2d(0, 90), face);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(face, KalWallModifier::kLeftFace);
        EXPECT_NEAR(nearest->distanceTo(ZyGePoint2d(0, 100)), 0.0, kTolerance);
    });
}

TEST(KalWallModifierProfiles, AStyleIsSymmetricWhenItsComponentsPairOffAboutItsMiddle)
{
    struct Component {
        const wchar_t* name;
        double edge;
        double width;
    };
    struct Case {
        const char* what;
        std::vector<Component> components;
        bool symmetric;
    };
    const Case cases[] = {
        {"one component", {{L"Brick", -100, 200}}, true},
        {"a mirrored pair", {{L"Brick", -100, 100}, {L"Brick", 0, 100}}, true},
        {"names differing in case", {{L"Brick", -100, 100}, {L"brick", 0, 100}}, false},
        {"widths differing", {{L"Brick", -100, 100}, {L"Brick", 0, 150}}, false},
        {"a centred middle", {{L"Brick", -150, 100}, {L"Air", -50, 100}, {L"Brick", 50, 100}}, true},
        {"a middle off centre", {{L"Brick", -150, 100}, {L"Air", -50, 50}, {L"Brick", 50, 100}}, false},
    };
    for (const Case& c : cases) {
        KalModifiedWall edited;
        edited.scene.edit<KalDbWallStyle>(edited.style, [&](KalDbWallStyle& style) {
            while (style.numComponents() > 0) {
                ASSERT_EQ(style.removeComponentAt(0), Hosk::eOk);
            }
            for (const Component& made : c.components) {
                auto component = std::make_unique<KalWallStyleComp>();
                ASSERT_EQ(component->setName(made.name), Hosk::eOk);
                component->position()->setEdgeOffset(made.edge);
                component->position()->setWidth(made.width);
                ASSERT_EQ(style.addComponent(component), Hosk::eOk);
            }
        });
        edited.scene.edit<KalDbWall>(edited.wall, [&](KalDbWall& wall) {
            EXPECT_EQ(KalWallModifierUtils::hasSymmetricWallStyle(&wall), c.symmetric) << c.what;
            // A reversed wall keeps its component overrides only on a symmetric style.
            auto override = std::make_unique<KalWallCompOverride>();
            override->setComponentId(edited.componentId(0));
            ASSERT_EQ(wall.addWallCompOverride(override), Hosk::eOk);
            wall.reverseParams();
            EXPECT_EQ(wall.wallCompOverrideCount(), c.symmetric ? 1 : 0) << c.what;
        });
    }
}
