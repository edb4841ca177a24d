// The pieces that the openings cut out of a wall section: where the cuts lie, which pieces come of them, the
// ends they touch, and the faces each piece keeps, for straight and curved walls.
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanFaces.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The two faces of one component, given as outlines in the wall's coordinates, with free ends.
class TwoFaces : public KalWallPlanFaces {
public:
    TwoFaces(std::unique_ptr<KalGePolyline2d> right, std::unique_ptr<KalGePolyline2d> left)
    {
        m_faces[0] = std::move(right);
        m_faces[1] = std::move(left);
    }
    int faceCount() const override { return 2; }
    int componentIndex(int) const override { return 0; }
    int twin(int face) const override { return 1 - face; }
    bool isSingleLine(int) const override { return false; }
    bool hasModifier(int) const override { return false; }
    bool hasCompOverride(int) const override { return false; }
    bool solutionAt(int, bool, double, Solution&) const override { return false; }
    std::unique_ptr<KalGePolyline2d> partnerClippedPolyline(int, bool, double) const override { return nullptr; }
    ZyGePoint2d jointLocation(int, bool, double) const override { return {}; }
    std::unique_ptr<KalGePolyline2d> clippedPolyline(int face, double) const override
    {
        return std::make_unique<KalGePolyline2d>(*m_faces[face]);
    }
    bool startsWall() const override { return true; }
    bool endsWall() const override { return true; }

private:
    std::unique_ptr<KalGePolyline2d> m_faces[2];
};

std::unique_ptr<KalGePolyline2d> straightFace(double y, double from, double to)
{
    auto line = std::make_unique<KalGePolyline2d>();
    std::unique_ptr<KalGeSegment2d> segment =
        std::make_unique<KalGeSegment2d>(ZyGePoint2d(from, y), ZyGePoint2d(to, y));
    EXPECT_EQ(line->addSegment(segment), Hosk::eOk);
    return line;
}

std::unique_ptr<KalGePolyline2d> arcFace(double radius, double wallRadius, double sweep)
{
    auto arc = std::make_unique<KalGePolyline2d>();
    std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>(
        std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0.0, wallRadius), radius, 0.0, sweep, -ZyGeVector2d::kYAxis));
    EXPECT_EQ(arc->addSegment(segment), Hosk::eOk);
    return arc;
}

ZyGeDoubleArray positions(std::initializer_list<double> values)
{
    ZyGeDoubleArray array;
    for (const double value : values) {
        array.append(value);
    }
    return array;
}

} // namespace

TEST(KalWallSectionPieces, OpeningsCutAStraightSectionIntoPieces)
{
    const KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(120.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    const TwoFaces faces(straightFace(-3.0, 0.0, 120.0), straightFace(3.0, 0.0, 120.0));
    const KalDbWallStyle style;
    struct Case {
        const char* what;
        ZyGeDoubleArray cuts;
        std::vector<std::pair<double, double>> pieces;
    };
    const Case cases[] = {
        {"one opening inside", positions({42.0, 78.0}), {{0.0, 42.0}, {78.0, 120.0}}},
        {"two openings", positions({20.0, 30.0, 60.0, 90.0}), {{0.0, 20.0}, {30.0, 60.0}, {90.0, 120.0}}},
        {"one from before the start", positions({-10.0, 30.0}), {{30.0, 120.0}}},
        {"one to beyond the end", positions({90.0, 150.0}), {{0.0, 90.0}}},
        // Overhanging both ends: the opening takes the whole section.
        {"one over the whole wall", positions({-10.0, 150.0}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<KalClippedWallSection>> sections;
        const std::vector<ZyDbObjectId> ids(static_cast<std::size_t>(c.cuts.length()));
        wall.getClippedSections(sections, faces, c.cuts, ids, {}, 42.0, style, ZyGeMatrix3d::kIdentity,
                                ZyDbObjectId::kNull, ZyDbObjectId::kNull);
        ASSERT_EQ(sections.size(), c.pieces.size());
        for (std::size_t index = 0; index < sections.size(); ++index) {
            const KalClippedWallSection& section = *sections[index];
            ASSERT_EQ(section.componentCount(), 2);
            for (int face = 0; face < 2; ++face) {
                const KalGePolyline2d* outline = section.componentPline(face);
                ASSERT_NE(outline, nullptr);
                EXPECT_NEAR(outline->startPoint().x, c.pieces[index].first, 1e-9);
                EXPECT_NEAR(outline->endPoint().x, c.pieces[index].second, 1e-9);
            }
            EXPECT_NEAR(section.length(), c.pieces[index].second - c.pieces[index].first, 1e-9);
            // Only the pieces that keep the wall's own ends touch them.
            EXPECT_EQ(section.startAtJoint(), c.pieces[index].first == 0.0 && index == 0);
            EXPECT_EQ(section.endAtJoint(), c.pieces[index].second == 120.0);
        }
    }
}

TEST(KalWallSectionPieces, AFaceOutsideAPieceKeepsAUnitStandIn)
{
    const KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(120.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    const TwoFaces faces(straightFace(-3.0, 0.0, 120.0), straightFace(3.0, 50.0, 120.0));
    const std::vector<std::unique_ptr<KalGePolyline2d>> polylines = [&] {
        std::vector<std::unique_ptr<KalGePolyline2d>> list;
        list.push_back(faces.clippedPolyline(0, 0.0));
        list.push_back(faces.clippedPolyline(1, 0.0));
        return list;
    }();
    std::vector<std::unique_ptr<KalClippedWallSection>> sections;
    wall.clipSection(sections, faces, polylines, 10.0, 30.0, ZyDbObjectId::kNull, ZyDbObjectId::kNull, 42.0, false,
                     false, KalDbWallStyle(), ZyGeMatrix3d::kIdentity);
    ASSERT_EQ(sections.size(), 1u);
    const KalGePolyline2d* standIn = sections[0]->componentPline(1);
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->isCollapsed());
    EXPECT_DOUBLE_EQ(standIn->length(), 1.0);
    EXPECT_DOUBLE_EQ(sections[0]->length(), 0.0);
}

TEST(KalWallSectionPieces, OpeningCutsMergeInOrder)
{
    ZyGeDoubleArray params;
    std::vector<ZyGeVector2d> vectors;
    std::vector<ZyDbObjectId> ids;
    const ZyDbObjectId first = ZyDbObjectId::makeStandIn(1);
    const ZyDbObjectId second = ZyDbObjectId::makeStandIn(2);
    KalImpWallArc::insertOpeningParams(params, 1.0, 2.0, vectors, ZyGeVector2d(1.0, 0.0), ids, first, first);
    KalImpWallArc::insertOpeningParams(params, 1.5, 3.0, vectors, ZyGeVector2d(0.0, 1.0), ids, second, second);
    ASSERT_EQ(params.length(), 2);
    EXPECT_DOUBLE_EQ(params[0], 1.0);
    EXPECT_DOUBLE_EQ(params[1], 3.0);
    // The edges that survive keep their own vector and id.
    EXPECT_EQ(ids[0], first);
    EXPECT_EQ(ids[1], second);
    EXPECT_TRUE(vectors[1].isEqualTo(ZyGeVector2d(0.0, 1.0)));

    // A straight wall's edge that coincides with a listed one joins only where the cut meets the opening.
    ZyGeDoubleArray edges = positions({10.0});
    std::vector<ZyDbObjectId> edgeIds(1);
    EXPECT_FALSE(KalImpWallLinear::insertOpeningParams(edges, edgeIds, 0, 90.0, 0.0, 80.0, true, 10.0, first));
    EXPECT_TRUE(KalImpWallLinear::insertOpeningParams(edges, edgeIds, 0, 42.0, 0.0, 80.0, true, 10.0, first));
    EXPECT_EQ(edges.length(), 2);
    EXPECT_EQ(edgeIds[0], first);
}

TEST(KalWallSectionPieces, ACurvedSectionIsCutAlongItsCutVectors)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const ZyGeCircArc3d half(ZyGePoint3d(0.0, 100.0, 0.0), ZyGeVector3d::kZAxis, -ZyGeVector3d::kYAxis, 100.0, 0.0,
                                 kPi);
        ZyGeCircArc3d along = half;
        if (reversed) {
            along.reverseParam();
        }
        const KalImpWallArc wall(along, ZyGeVector3d::kZAxis);
        ASSERT_EQ(wall.isReversed(), reversed);
        // The faces in the stored arc's sense, and in the wall's.
        auto right = arcFace(103.0, 100.0, kPi);
        auto left = arcFace(97.0, 100.0, kPi);
        if (reversed) {
            right->reverse();
            left->reverse();
        }
        const TwoFaces faces(std::move(right), std::move(left));
        // One opening between the angles 1 and 2, cut radially through the wall.
        const ZyGeDoubleArray cuts = positions({1.0, 2.0});
        const std::vector<ZyGeVector2d> vectors = {ZyGeVector2d(std::sin(1.0), -std::cos(1.0)) * 30.0,
                                                   ZyGeVector2d(std::sin(2.0), -std::cos(2.0)) * 30.0};
        std::vector<std::unique_ptr<KalClippedWallSection>> sections;
        wall.getClippedSections(sections, faces, cuts, std::vector<ZyDbObjectId>(2), vectors, 42.0, KalDbWallStyle(),
                                ZyGeMatrix3d::kIdentity, ZyDbObjectId::kNull, ZyDbObjectId::kNull);
        ASSERT_EQ(sections.size(), 2u);
        // In the wall's direction: the first piece touches the wall's start.
        EXPECT_TRUE(sections[0]->startAtJoint());
        EXPECT_FALSE(sections[0]->endAtJoint());
        EXPECT_TRUE(sections[1]->endAtJoint());
        // Each piece is as long as its run along the baseline. Its caps have as much room as its shortest face
        // reaches from the jamb's line into it, square to the line, as the jamb's cap is laid: the face of radius
        // 97, turning through 1 (or pi - 2) from the radial cut, 97 sin 1; beyond the other jamb through the rest.
        const double turn = reversed ? kPi - 2.0 : 1.0;
        const double rest = reversed ? 1.0 : kPi - 2.0;
        EXPECT_NEAR(sections[0]->length(), 100.0 * turn, 1e-6);
        EXPECT_NEAR(sections[0]->capRoom(), 97.0 * std::sin(turn), 1e-6);
        EXPECT_NEAR(sections[1]->length(), 100.0 * rest, 1e-6);
        EXPECT_NEAR(sections[1]->capRoom(), 97.0 * std::sin(rest), 1e-6);
        for (int face = 0; face < 2; ++face) {
            const KalGePolyline2d* outline = sections[0]->componentPline(face);
            ASSERT_NE(outline, nullptr);
            const double faceRadius = face == 0 ? 103.0 : 97.0;
            EXPECT_NEAR(outline->length(), faceRadius * turn, 1e-6);
        }
    }
}
