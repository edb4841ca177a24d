/*
 * Builds bodies whose parts touch along one edge or not at all and checks that they come apart
 * again into separate lumps. Boxes are joined with += into a single body, which the KalBodyBoost
 * functions split as a whole, while KalModelerUtils::getConnectedFaces picks out the lump of one
 * given face. Volumes and face counts tell which part came back.
 */
#include "Modeler/KalBodyBoost.h"
#include "Modeler/KalModelerUtils.h"

#include "Moldex/Edge.h"
#include "Moldex/Face.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

TEST(KalBodyBoost, CubesTouchingAlongAnEdgeSplitIntoTwoCubes)
{
    // Unit cubes meeting only along the edge x = 1, y = 1; a third one apart.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    body += Moldex::Body::box(Moldex::Point3d(1, 1, 0), Moldex::Vector3d(1, 1, 1));
    ASSERT_TRUE(body.isValid());
    ASSERT_DOUBLE_EQ(body.volume(), 2.0);
    const auto twins = KalBodyBoost::splitSiameseTwins(body);
    ASSERT_EQ(twins.size(), 2u);
    for (const auto& twin : twins) {
        EXPECT_EQ(twin->faceCount(), 6);
        EXPECT_EQ(twin->vertexCount(), 8);
        EXPECT_DOUBLE_EQ(twin->volume(), 1.0);
        EXPECT_TRUE(twin->isValid(-1));
    }
    // The pieces come in a fixed order here, the one at the origin first.
    EXPECT_LT(twins[0]->interval().lower.x, twins[1]->interval().lower.x);

    body += Moldex::Body::box(Moldex::Point3d(5, 0, 0), Moldex::Vector3d(1, 2, 1));
    EXPECT_EQ(KalBodyBoost::splitSiameseTwins(body).size(), 3u);
    EXPECT_EQ(KalBodyBoost::splitSiameseTwins(Moldex::Body()).size(), 0u);
}

TEST(KalBodyBoost, IslandsKeepTheirCavitiesAndSimpleQueriesNeedNoPadding)
{
    // A box 10 × 10 × 10 with a cavity 2 × 2 × 2, and a unit cube on one of its edges.
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(10, 10, 10));
    body -= Moldex::Body::box(Moldex::Point3d(4, 4, 4), Moldex::Vector3d(2, 2, 2));
    body += Moldex::Body::box(Moldex::Point3d(10, 10, 0), Moldex::Vector3d(1, 1, 1));
    ASSERT_DOUBLE_EQ(body.volume(), 1000.0 - 8.0 + 1.0);
    const auto islands = KalBodyBoost::getIslandBodies(body);
    ASSERT_EQ(islands.size(), 2u);
    EXPECT_DOUBLE_EQ(islands[0]->volume(), 992.0);
    // Six outer faces and six around the cavity: the inner shell shares no edge with the outer
    // one, yet must stay with the box that encloses it.
    EXPECT_EQ(islands[0]->faceCount(), 12);
    EXPECT_TRUE(islands[0]->isValid(-1));
    EXPECT_DOUBLE_EQ(islands[1]->volume(), 1.0);

    // The cube spans 10 to 11 in x and y and 0 to 1 in z; the bounds are compared without a
    // margin, so a padded interval would fail.
    const Moldex::Interval3d box = KalBodyBoost::intervalExact(*islands[1]);
    EXPECT_DOUBLE_EQ(box.lower.x, 10.0);
    EXPECT_DOUBLE_EQ(box.upper.z, 1.0);
    const Moldex::Point3d centre = KalBodyBoost::getCentroid(*islands[1]);
    EXPECT_NEAR(centre.x, 10.5, 1e-12);
    EXPECT_NEAR(centre.z, 0.5, 1e-12);
    EXPECT_TRUE(KalBodyBoost::isEmpty(nullptr));
    EXPECT_FALSE(KalBodyBoost::isEmpty(islands[0].get()));
}

TEST(KalModelerUtilsConnected, GetConnectedFacesCopiesTheFacesLumpOnly)
{
    Moldex::Body body = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    // Twice as long as the unit cube and touching it only along x = 1, y = 1, so the volume of a
    // copied lump, 1 or 2, tells which box it came from.
    body += Moldex::Body::box(Moldex::Point3d(1, 1, 0), Moldex::Vector3d(2, 1, 1));
    ASSERT_DOUBLE_EQ(body.volume(), 3.0);
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        Moldex::Body lump;
        ASSERT_EQ(KalModelerUtils::getConnectedFaces(body, *face, lump), Hosk::eOk);
        // The face's own lump: the unit cube's faces have centres with x + y of at most 1.5, the other box's of at
        // least 2.5.
        double sum = 0.0;
        const Moldex::Edge* edge = face->edgeLoop();
        // The edges form a closed loop without a null end, so the count ends the walk.
        for (int i = 0; i < face->edgeCount(); ++i, edge = edge->next())
            sum += edge->startPoint().x + edge->startPoint().y;
        const bool first = sum / face->edgeCount() < 2.0;
        EXPECT_DOUBLE_EQ(lump.volume(), first ? 1.0 : 2.0);
    }
    const Moldex::Body other = Moldex::Body::box(Moldex::Point3d(0, 0, 0), Moldex::Vector3d(1, 1, 1));
    Moldex::Body lump;
    // The face coincides with one of the unit cube's but belongs to another body, so equal
    // geometry is not enough.
    EXPECT_EQ(KalModelerUtils::getConnectedFaces(body, *other.faceList(), lump), Hosk::eInvalidInput);
    EXPECT_TRUE(lump.isEmpty());
}
