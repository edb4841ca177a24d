// The wall of the editor checks with plan modifiers on it: modifiers of the standard style (a unit square below
// the axis, so that a modifier of width w and depth d adds a w by d box to its face), placed by the distance of
// their nearer edge from the wall's start, over a range of absolute elevations.
#pragma once

#include "KalWallEditorsFixture.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"

#include "Anchors/KalCurveAnchorRules.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

struct KalModifierPlacement {
    double width = 500.0;
    double depth = 150.0;
    double distance = 1000.0;
    double bottom = 500.0;
    double top = 2000.0;
    KalWallModifier::FaceType face = KalWallModifier::kRightFace;
    int component = 0;
};

struct KalModifiedWall : KalEditedWall {
    ZyDbObjectId standardStyle() { return KalDictWallModStyle::getStandardWallModStyle(scene.database()); }

    std::uint16_t componentId(int index) { return scene.read<KalDbWallStyle>(style)->getComponentAt(index)->id(); }

    std::unique_ptr<KalWallModifier> modifier(const KalModifierPlacement& placement, ZyDbObjectId modifierStyle)
    {
        auto made = std::make_unique<KalWallModifier>();
        EXPECT_EQ(made->setModifierStyleId(modifierStyle), Hosk::eOk);
        made->setComponentId(componentId(placement.component));
        EXPECT_EQ(made->setWidth(placement.width), Hosk::eOk);
        EXPECT_EQ(made->setDepth(placement.depth), Hosk::eOk);
        EXPECT_EQ(made->setAppliesToFaces(placement.face), Hosk::eOk);
        made->xPosition()->setOffsetType(KalCurveAnchor::kXFromStart);
        made->xPosition()->setMeasureTo(KalCurveAnchor::kMeasureToMinimum);
        made->xPosition()->setDistance(placement.distance);
        EXPECT_EQ(made->startElevation()->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
        made->startElevation()->setElevationOffset(placement.bottom);
        EXPECT_EQ(made->endElevation()->setElevationType(KalWallElev::kAbsolute), Hosk::eOk);
        made->endElevation()->setElevationOffset(placement.top);
        return made;
    }

    void addModifier(const KalModifierPlacement& placement, ZyDbObjectId modifierStyle = ZyDbObjectId::kNull)
    {
        std::unique_ptr<KalWallModifier> made =
            modifier(placement, modifierStyle.isNull() ? standardStyle() : modifierStyle);
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) { EXPECT_EQ(edited.addWallModifier(made), Hosk::eOk); });
    }

    // A second component, the given width on the left of the first, the wall's one (200 wide about the baseline).
    void addComponentOnTheLeft(double width)
    {
        scene.edit<KalDbWallStyle>(style, [&](KalDbWallStyle& wallStyle) {
            auto component = std::make_unique<KalWallStyleComp>();
            component->position()->setEdgeOffset(kWidth / 2.0);
            component->position()->setWidth(width);
            ASSERT_EQ(wallStyle.addComponent(component), Hosk::eOk);
        });
    }

    // The outline of the component in the plan at the elevation, with only its modifier edges marked.
    std::unique_ptr<KalGeProfile> modifierProfile(int component, double elevation)
    {
        std::unique_ptr<KalGeProfile> profile;
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            profile = KalWallModifierUtils::getWallModifierProfile(&edited, component, elevation);
        });
        return profile;
    }

    // The area of the wall's plan at the elevation, every component summed.
    double planArea(double elevation)
    {
        double total = 0.0;
        scene.edit<KalDbWall>(wall, [&](KalDbWall& edited) {
            KalWallPlanSection section;
            EXPECT_EQ(edited.getPlanViewForInPlaceEditor(section, elevation, elevation), Hosk::eOk);
            for (int index = 0; index < section.componentProfileCount(); ++index) {
                int component = -1;
                if (const KalGeProfile* profile = section.getProfileAt(index, component)) {
                    total += profile->area();
                }
            }
        });
        return total;
    }

    int modifierCount() { return scene.read<KalDbWall>(wall)->wallModifierCount(); }
};

// The vertices of a polyline, start to end.
inline std::vector<ZyGePoint2d> verticesOf(const KalGePolyline2d& polyline)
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

inline void expectVertices(const KalGePolyline2d* polyline, const std::vector<ZyGePoint2d>& expected,
                           double tolerance = 1e-6)
{
    ASSERT_NE(polyline, nullptr);
    const std::vector<ZyGePoint2d> points = verticesOf(*polyline);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_NEAR(points[index].x, expected[index].x, tolerance) << index;
        EXPECT_NEAR(points[index].y, expected[index].y, tolerance) << index;
    }
}

// The markers of the segments of the profile's first ring.
inline std::vector<std::int32_t> markersOf(const KalGeProfile& profile)
{
    std::vector<std::int32_t> markers;
    const KalGeRing* ring = profile.count() > 0 ? profile.ringAt(0) : nullptr;
    for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
        const KalGeCompSegment* segment = KalGeCompSegment::cast(ring->segmentAt(index));
        markers.push_back(segment != nullptr ? segment->gsMarker() : 0);
    }
    return markers;
}
