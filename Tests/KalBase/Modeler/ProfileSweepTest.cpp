// Lofts of one profile into another along lines, corners and arcs, with volumes worked by hand.
#include "Modeler/KalModelerUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"
#include "Moldex/FaceAttributes.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int kFacets = 128;

std::unique_ptr<KalGeRing> ringThrough(const std::vector<ZyGePoint2d>& points)
{
    auto ring = std::make_unique<KalGeRing>();
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i)
        ring->insertSegmentAt(i, std::make_unique<KalGeCompSegment>(points[static_cast<std::size_t>(i)],
                                                                    points[static_cast<std::size_t>((i + 1) % count)]));
    return ring;
}

KalGeProfile profileOf(const std::vector<std::vector<ZyGePoint2d>>& rings)
{
    KalGeProfile profile;
    for (const auto& ring : rings)
        EXPECT_EQ(profile.addRing(ringThrough(ring)), Hosk::eOk);
    return profile;
}

// A square of the side about the origin, counter-clockwise; with midpoints it has eight vertices.
std::vector<ZyGePoint2d> square(double side, bool midpoints = false)
{
    const double h = side / 2;
    if (midpoints)
        return {{-h, -h}, {0, -h}, {h, -h}, {h, 0}, {h, h}, {0, h}, {-h, h}, {-h, 0}};
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

Moldex::Body sweep(const std::vector<const ZyGeCurve3d*>& path, const KalGeProfile& start, const KalGeProfile& end)
{
    Moldex::Body body;
    EXPECT_EQ(KalModelerUtils::getBodyBySweepFromProfilesCurve(nullptr, body, path, ZyGeMatrix3d::kIdentity, 2, start,
                                                               0.0, end, 0.0, 0.0, kFacets),
              Hosk::eOk);
    EXPECT_TRUE(body.isValid(1));
    return body;
}

} // namespace

TEST(KalProfileSweep, VerticalLoftsFromOneProfileToAnother)
{
    const ZyGeLineSeg3d down(ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, 0, -6));
    const KalGeProfile small = profileOf({square(2)});
    struct Case {
        const char* name;
        KalGeProfile end;
        double volume, halfWidth;
    };
    const Case cases[] = {
        // A prism, also when the end ring has more vertices along the same outline.
        {"same", profileOf({square(2)}), 4 * 6, 1},
        {"more vertices", profileOf({square(2, true)}), 4 * 6, 1},
        // A frustum: H / 3 · (A1 + A2 + √(A1·A2)).
        {"frustum", profileOf({square(4, true)}), 6.0 / 3 * (4 + 16 + 8), 2},
    };
    for (const Case& c : cases) {
        Moldex::Body body;
        ASSERT_EQ(KalModelerUtils::getBodyFromProfilesCurveSweep(nullptr, body, down, ZyGeMatrix3d::kIdentity, 2, small,
                                                                 0.0, c.end, 0.0, 0.0, kFacets),
                  Hosk::eOk)
            << c.name;
        EXPECT_TRUE(body.isValid(1)) << c.name;
        EXPECT_NEAR(body.volume(), c.volume, 1e-9) << c.name;
        // On a vertical path the profile keeps world x and y.
        EXPECT_NEAR(body.interval().upper.x, c.halfWidth, 1e-12) << c.name;
        EXPECT_NEAR(body.interval().lower.z, -6, 1e-12) << c.name;
    }
    // Unequal ring counts are refused.
    Moldex::Body body = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
    const KalGeProfile holed = profileOf({square(4), square(2)});
    EXPECT_EQ(KalModelerUtils::getBodyFromProfilesCurveSweep(nullptr, body, down, ZyGeMatrix3d::kIdentity, 2, small,
                                                             0.0, holed, 0.0, 0.0, kFacets),
              Hosk::eInvalidInput);
    EXPECT_TRUE(body.isEmpty());
}

TEST(KalProfileSweep, HorizontalPathsPutXLeftOfTravelAndYUp)
{
    // A rectangle 1 wide and 2 high with a hole, along +X for 10: it lies left of travel, at +Y, and above.
    const std::vector<ZyGePoint2d> outer = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    const std::vector<ZyGePoint2d> hole = {{0.25, 0.5}, {0.25, 1.5}, {0.75, 1.5}, {0.75, 0.5}};
    const KalGeProfile profile = profileOf({outer, hole});
    const ZyGeLineSeg3d along(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0));
    const Moldex::Body body = sweep({&along}, profile, profile);
    EXPECT_NEAR(body.volume(), (2 - 0.5) * 10, 1e-9);
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower.y, 0, 1e-12);
    EXPECT_NEAR(box.upper.y, 1, 1e-12);
    EXPECT_NEAR(box.upper.z, 2, 1e-12);
    EXPECT_NEAR(box.upper.x, 10, 1e-12);
}

TEST(KalProfileSweep, ChainsAreMitredAndArcsTurnTheSection)
{
    // A profile centred on the path keeps its area across a mitre, so the volume is area times the path's
    // length.
    const KalGeProfile profile = profileOf({square(2)});
    const ZyGeLineSeg3d first(ZyGePoint3d(0, 0, 5), ZyGePoint3d(10, 0, 5));
    const ZyGeLineSeg3d second(ZyGePoint3d(10, 0, 5), ZyGePoint3d(10, 10, 5));
    EXPECT_NEAR(sweep({&first, &second}, profile, profile).volume(), 4 * 20, 1e-9);
    // On an arc the square turns about the axis: between two radial planes a facet angle apart lies a prism
    // over the trapezoid of radii 9 and 11, of area sin(angle) · (11² − 9²) / 2, and height 2.
    const ZyGeCircArc3d quarter(ZyGePoint3d(0, 0, 0), ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, 10, 0, M_PI / 2);
    const int facets = kFacets / 4;
    const double facetAngle = 2 * M_PI / kFacets;
    const Moldex::Body bend = sweep({&quarter}, profile, profile);
    EXPECT_NEAR(bend.volume(), facets * std::sin(facetAngle) * (11 * 11 - 9 * 9) / 2 * 2, 1e-9);
    // The end section stands square to the arc's end tangent, across x = 0 from radius 9 to 11.
    EXPECT_NEAR(bend.interval().upper.y, 11, 1e-9);
    EXPECT_NEAR(bend.interval().lower.x, 0, 1e-9);
}

TEST(KalProfileSweep, CapsAreMarkedAlongTheTravelBeforeTheMatrixMovesThem)
{
    // Down the Z axis, then turned a quarter about X: the travel's end cap, facing -Z on the path, faces +Y.
    const ZyGeLineSeg3d down(ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, 0, -6));
    const KalGeProfile section = profileOf({square(2)});
    const ZyGeMatrix3d turn = ZyGeMatrix3d::rotation(std::numbers::pi / 2, ZyGeVector3d::kXAxis, ZyGePoint3d::kOrigin);
    Moldex::Body body;
    ASSERT_EQ(KalModelerUtils::getBodyFromProfilesCurveSweep(nullptr, body, down, turn, 2, section, 0.0, section, 0.0,
                                                             0.0, kFacets),
              Hosk::eOk);
    ASSERT_EQ(body.faceCount(), 6);
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const double y = face->plane().normal.y;
        const std::uint32_t expected = y > 0.5    ? Moldex::kMarkTop
                                       : y < -0.5 ? Moldex::kMarkBottom
                                                  : Moldex::kMarkMinusX;
        EXPECT_EQ(face->materialMark(), expected) << y;
    }
}
